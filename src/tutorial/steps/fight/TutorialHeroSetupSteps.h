#pragma once

#include "framework/content/WeakAssetReference.h"
#include "tutorial/TutorialBase.h"

namespace Vantreel {

class GameItemConfig;

/// Keeps the hero alive: its health does not fall below a share of its maximum for the rest of the level.
class TutorialSetMinHealth final : public TutorialBase {
    REFLECTED(TutorialSetMinHealth, TutorialBase);

public:
    /// Percent of the hero's maximum health; 0 removes the minimum.
    int HealthThreshold = 0;

    bool Run() override;
    void Finish() override {}
};

/// Places a scripted companion at the step's place.
class TutorialSpawnCompanion final : public TutorialBase {
    REFLECTED(TutorialSpawnCompanion, TutorialBase);

public:
    /// The companion hero's template object.
    WeakAssetReference CompanionTemplate;
    /// A `GameItemConfig`.
    WeakAssetReference CompanionWeapon;

    bool Run() override;
    void Finish() override {}

private:
    void WhenCreated() override;

    Ref<GameItemConfig> CompanionWeaponItemConfig;
};

} // namespace Vantreel
