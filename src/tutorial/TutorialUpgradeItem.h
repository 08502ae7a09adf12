#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class BaseGameItemConfig;

/// The tutorial's wait for the player to upgrade one item, which is then the only one that the tutorial lets the player
/// buy or upgrade.
class TutorialUpgradeItem {
public:
    /// The item that the running upgrade step wants upgraded, or none.
    static inline Ref<BaseGameItemConfig> ActiveButton;
};

} // namespace Vantreel
