#pragma clang diagnostic ignored "-Wunused-private-field"
#include "ui/shop/RewardsMenu.h"

namespace Vantreel {

[[gnu::weak]] RewardsModel::RewardsModel(const std::vector<Shared<BaseGameItem>>&) {
    NotBuiltYet("RewardsModel::RewardsModel");
}

REFLECT(RewardsMenu, type) {}

} // namespace Vantreel
