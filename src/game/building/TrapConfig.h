#pragma once

#include "game/actors/ActorConfig.h"

namespace Vantreel {

class ActorButtonConfig;
class BuildableConfig;
class FindTargetsConfig;

/// The design of one kind of trap. Its first permanent skill is the one that it fires.
class TrapConfig final : public ActorConfig {
    REFLECTED(TrapConfig, ActorConfig);

public:
    /// Whom it fires at; the second is asked when the first finds nobody. Without the first it never fires by itself.
    Ref<FindTargetsConfig> Trigger;
    Ref<FindTargetsConfig> Trigger2;
    /// It aims at one target for as long as that lives and stays in range. Otherwise it aims at itself.
    bool KeepTarget = false;
    /// The hero's target comes first, when it is in range.
    bool PreferPlayersTarget = false;
    /// With it, the trap also shows its recharge.
    Ref<ActorButtonConfig> TriggerButtonConfig;
    /// Shown while it is in coma.
    Ref<ActorButtonConfig> RepairButtonConfig;
    Ref<BuildableConfig> BuildConfig;
    /// Loops while it works and its skill is idle.
    WeakAssetReference IdleVFX;
    /// Plays while it is in coma.
    WeakAssetReference DestroyedVFX;
    WeakAssetReference BoostVFX;

private:
    void OnPreload() override;
};

} // namespace Vantreel
