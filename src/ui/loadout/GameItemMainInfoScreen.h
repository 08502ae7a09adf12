#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

class BaseGameItem;

/// The item that the information screen shows.
struct GameItemMainInfoScreenModel {
    Shared<BaseGameItem> Item{};
    bool IsComeFromMenu = false;
};

/// Everything about one of the player's items: its look, numbers, level and upgrades.
class GameItemMainInfoScreen final : public UIMenu<GameItemMainInfoScreen, GameItemMainInfoScreenModel> {
    REFLECTED(GameItemMainInfoScreen, UIMenu<GameItemMainInfoScreen, GameItemMainInfoScreenModel>);

public:
    using Model = GameItemMainInfoScreenModel;

private:
    void OnShowing(const Model& model) override;
};

} // namespace Vantreel
