#pragma once

#include "metagame/items/ProConData.h"
#include "ui/menus/UIMenu.h"

namespace Vantreel {

class BaseGameItem;
class ZombieConfig;

/// What is introduced: a trap or a zombie.
struct IntroTrapZombieScreenModel {
    std::string Title;
    std::string Desc;
    /// -1 for a trap.
    int Hitpoints = -1;
    std::vector<ProConData> ProCons{};
    Ref<ZombieConfig> Zombie{};
    Shared<BaseGameItem> Trap{};
};

/// Introduces a newly unlocked trap or a newly met kind of zombie.
class IntroTrapZombieScreen final : public UIMenu<IntroTrapZombieScreen, IntroTrapZombieScreenModel> {
    REFLECTED(IntroTrapZombieScreen, UIMenu<IntroTrapZombieScreen, IntroTrapZombieScreenModel>);

public:
    using Model = IntroTrapZombieScreenModel;
};

} // namespace Vantreel
