#pragma once

#include "framework/statemachines/ActivityState.h"
#include "metagame/items/GameItemConfigIdentifier.h"
#include "metagame/items/GameItemReward.h"
#include "ui/menus/UIListElement.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Vantreel {

class BaseGameItemConfig;
class LocalizeTextAssigner;

/// One reward of an offer as a tile shows it.
struct OfferItemModel {
    /// The levels gained, the cards or the amount.
    int Amount = 0;
    Ref<BaseGameItemConfig> ItemConfig{};
    Ref<Engine::Sprite> Sprite{};
    bool isGachaCard = false;

    OfferItemModel() = default;
    explicit OfferItemModel(const GameItemReward& reward);
};

/// The small reward tile of the shop's featured offer and of the targeted offer pop-up; a card tile opens the card.
class OfferItemElement final : public UIListElement<OfferItemModel> {
    REFLECTED(OfferItemElement, UIListElement<OfferItemModel>);

public:
    using Model = OfferItemModel;

    ENUM(EItemType, Default, Currency, Hero);

    std::vector<Ref<Image>> Icon;
    Ref<LocalizeTextAssigner> _Amount;
    Ref<Image> RarityFrame;
    Ref<SceneObject> _InfoIcon;
    ActivityStateProperty<EItemType> State;

    void DetermineAndSetState();
    bool IsRewardClickable() const;
    void ShowCardUpgradeInfoScreen();
    GameItemConfigIdentifier ItemConfigId() const;

    EItemType ShownType() const { return _State.State(); }
    const Model& Shown() const { return _Model; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void SetModel(const Model& model) override;
    void Init();

    ActivityState<EItemType> _State;
    Model _Model;
};

} // namespace Vantreel
