#pragma once

#include "framework/statemachines/ActivityState.h"
#include "ui/menus/UIListElement.h"

namespace Engine {
class Canvas;
class Image;
} // namespace Engine

namespace Vantreel {

class BaseGameItemConfig;
class LocalizeTextAssigner;

/// An item that the next level of another unlocks.
struct NextUnlockItemListElementModel {
    /// Of the screen; the tooltip opens there.
    Ref<Engine::Canvas> Canvas{};
    Ref<BaseGameItemConfig> Config{};
    /// The level that the unlocked item has.
    int Level = 0;
};

/// One entry of the item screen's list of what the next level unlocks.
class NextUnlockItemListElement final : public UIListElement<NextUnlockItemListElementModel> {
    REFLECTED(NextUnlockItemListElement, UIListElement<NextUnlockItemListElementModel>);

public:
    using Model = NextUnlockItemListElementModel;

    ENUM(ELevelState, Level1, LevelMax, LevelNotMax, NotUpgradable);

    Ref<Image> Icon;
    Ref<LocalizeTextAssigner> LevelText;
    ActivityStateProperty<ELevelState> LevelState;

    void EXTERN_OnTriggerTooltip();

    ELevelState CurrentLevelState() const { return _LevelState.State(); }

private:
    void WhenCreated() override;
    void SetModel(const Model& model) override;

    ActivityState<ELevelState> _LevelState;
    Model _Data;
};

} // namespace Vantreel
