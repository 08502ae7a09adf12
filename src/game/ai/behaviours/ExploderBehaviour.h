#pragma once

#include "game/actors/zombie/Zombie.h"
#include "game/ai/AIConfig.h"

namespace Vantreel {

/// Composes an `ExploderBehaviour`. The zombie's `ExploderAttack` skill must kill it, since nothing else does.
class ExploderConfig final : public BehaviourConfig {
    REFLECTED(ExploderConfig, BehaviourConfig);

public:
    /// Seconds.
    float ExplodeCountdown = 5.0f;
    /// The share of its health at which the countdown starts. At 0 or less, every death is an explosion.
    float ExplodeHealthTrigger = 0.5f;
    /// Without it, the countdown waits for the hero to come into the skill's range.
    bool IgnorePlayerRange = false;
    WeakAssetReference PumpEffect;
    /// On the zombie while the behaviour is active.
    std::vector<Ref<BuffConfig>> Buffs;
};

/// A weakened zombie runs at the hero and explodes, once: when its countdown ends or when it is killed before that.
class ExploderBehaviour final : public Zombie::ZombieBehaviour {
private:
    void OnPreload() override;
    void OnInit() override;
    bool IsRunnable() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    const ExploderConfig& Config() const { return ConfigAs<ExploderConfig>(); }
    bool ExplodeTimerActive() const;
    bool IsTriggered() const;
    void StartCountdown();
    void Explode();
    void OnDying(const DamagedArgs& args);
    void OnDied(const DamagedArgs& args);

    Shared<Skill> _ExploderSkill;
    /// In game time.
    float _ExplodeTime = Math::Infinity;
    EffectHandle _PumpEffectRef;
    bool _HasStartedExploderSkill = false;
};

} // namespace Vantreel
