#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

class BaseGameItem;

/// The pages of the rewards menu.
struct RewardsModel {
    RewardsModel() = default;
    explicit RewardsModel(const std::vector<Shared<BaseGameItem>>& items);
};

/// Presents rewards one page at a time.
class RewardsMenu final : public UIMenu<RewardsMenu, RewardsModel> {
    REFLECTED(RewardsMenu, UIMenu<RewardsMenu, RewardsModel>);
};

} // namespace Vantreel
