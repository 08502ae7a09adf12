#pragma once

#include "framework/Vantreel.h"
#include "framework/core/SafeDelegate.h"

namespace Vantreel {

class Camp;
class CampHealthCounter;
struct DamagedArgs;

/// Keeps the one health of a level's camps, and ends the fight when it has run out.
class CampsManager final : public SceneBehaviour {
    REFLECTED(CampsManager, SceneBehaviour);

public:
    Ref<CampHealthCounter> HealthCounterUI;
    SafeDelegate<> OnCampDestroyed;
    /// With what is left after a loss, which may be negative.
    SafeDelegate<int> OnLostCampHealth;

    /// The scene's own, or one that is made for it.
    static Ref<CampsManager> Instance();
    static bool HasInstance() { return static_cast<bool>(_Instance); }

    /// Fills the health as the mission's game mode says.
    void Init();
    void Registrate(Camp& camp);
    void SetGUI(Ref<CampHealthCounter> counter);

    int Health() const { return _LevelHealth; }
    int MaxHealth() const { return _MaxHealth; }
    /// The camps have been captured.
    bool IsDead() const { return _IsDead; }

private:
    void OnKilledOther(const DamagedArgs& args);
    void OnCampDamaged(const DamagedArgs&) { UpdateGUI(); }
    void OnCampHealed(float) { UpdateGUI(); }
    void OnCaptured();
    void LoseHealth(int amount);
    void DamageAllCamps(int amount);
    void UpdateGUI();

    static inline Ref<CampsManager> _Instance;

    int _LevelHealth = std::numeric_limits<int>::max();
    int _MaxHealth = 0;
    bool _IsDead = false;
    bool _ShowedLowHealthNotification = false;
    std::vector<Ref<Camp>> _LevelCamps;
};

} // namespace Vantreel
