#pragma once

#include "framework/statemachines/ActivityState.h"
#include "metagame/items/GameItemReward.h"
#include "ui/menus/UIListElement.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Vantreel {

class LocalizeTextAssigner;
class StateTransitionEffect;

/// The faces of a box reward card.
ENUM(GachaItemFlipState, Flipside, Frontside, CurrencyFrontside);

/// One reward out of a box, and the face that its card starts on.
struct GachaItemListModel {
    GameItemReward Reward{};
    Ref<Engine::Sprite> Sprite{};
    GachaItemFlipState StartState = GachaItemFlipState::Flipside;

    GachaItemListModel() = default;
    /// A face-up card of an amount or a currency starts on the resource face.
    GachaItemListModel(const GameItemReward& reward, GachaItemFlipState startState);
};

/// One reward of an opened box as a card: its icon, rarity frame, amount and a marker for an item new to the player.
/// A face-down card flips over with a squeeze.
class GachaItemListElement final : public UIListElement<GachaItemListModel> {
    REFLECTED(GachaItemListElement, UIListElement<GachaItemListModel>);

public:
    using Model = GachaItemListModel;
    using EFlipState = GachaItemFlipState;

    static constexpr float FlipHalfSeconds = 0.25f;

    ActivityStateProperty<EFlipState> FlipState;
    /// Squeezed by the flip.
    Ref<RectTransform> TweenRoot;
    /// Shown for more than one unit.
    Ref<SceneObject> MultipleBG;
    Ref<SceneObject> NewIndicator;
    Ref<Image> ItemIcon;
    Ref<Image> RarityImage;
    Ref<LocalizeTextAssigner> ItemAmount;
    Ref<StateTransitionEffect> FlipEffect;

    /// Turns a face-down card over.
    void Flip();

    EFlipState Face() const { return _FlipState.State(); }
    bool IsNewItem() const { return _NewItem; }
    const Model& Shown() const { return _Model; }

private:
    void WhenCreated() override;
    void SetModel(const Model& model) override;
    void Init();

    ActivityState<EFlipState> _FlipState;
    Model _Model;
    Ref<RectTransform> _ThisTransform;
    bool _NewItem = false;
};

} // namespace Vantreel
