#pragma once

#include "metagame/items/GameItemReward.h"
#include "ui/menus/UIMenu.h"

namespace Vantreel {

class BaseGameItemConfig;

/// A box and what came out of it.
struct OpenBoxScreenModel {
    Ref<BaseGameItemConfig> OpenedBoxConfig{};
    std::vector<GameItemReward> Rewards{};
};

/// Opens a box before the player's eyes and reveals its rewards.
class OpenBoxScreen final : public UIMenu<OpenBoxScreen, OpenBoxScreenModel> {
    REFLECTED(OpenBoxScreen, UIMenu<OpenBoxScreen, OpenBoxScreenModel>);

public:
    using Model = OpenBoxScreenModel;

    /// Called once when the screen closes.
    Callback<void()> OnCloseCallback;

private:
    void OnShowing(const Model& model) override;
};

} // namespace Vantreel
