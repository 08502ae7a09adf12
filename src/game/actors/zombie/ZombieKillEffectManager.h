#pragma once

#include "framework/effects/EffectHandle.h"

namespace Vantreel {

class Actor;
class ZombieConfig;

/// Rewards a spree of kills near the hero, and the last kill of a fight, with a screen effect.
class ZombieKillEffectManager final : public SceneBehaviour {
    REFLECTED(ZombieKillEffectManager, SceneBehaviour);

public:
    Ref<SceneObject> EffectLastKill;
    Ref<SceneObject> EffectZombieKill;
    /// The length of each spree is drawn between these, both included.
    int MinCountEliteZombieKill = 2;
    int MaxCountEliteZombieKill = 4;
    int MinCountNormalZombieKill = 8;
    int MaxCountNormalZombieKill = 12;
    /// Kills farther from the hero, in metres, do not count.
    int MaxRange = 8;

    /// The scene's, or else the template that the global configuration names; it may be missing.
    static Ref<ZombieKillEffectManager> Instance();

    /// Counts a kill that a hero has made.
    void CheckZombieKillEffect(const ZombieConfig& zombieConfig, Actor& zombie);

private:
    struct Spree {
        int Kills = 0;
        int Target = 0;

        void Restart(int minKills, int maxKills);
        bool IsComplete() const { return Kills >= Target; }
    };

    void PlayEffect(Ref<SceneObject> effect);

    static inline Ref<ZombieKillEffectManager> _Instance;

    Spree _EliteSpree;
    Spree _NormalSpree;
    EffectHandle _EffectHandle;
};

} // namespace Vantreel
