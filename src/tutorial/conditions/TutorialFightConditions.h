#pragma once

#include "tutorial/TutorialCondition.h"
#include "tutorial/TutorialTracker.h"

namespace Vantreel {

class ConsumableButton;
class TutorialBase;

/// Points at the health consumable while the hero's health is low. It does not hold the script.
class TutorialConditionHealth final : public TutorialCondition {
    REFLECTED(TutorialConditionHealth, TutorialCondition);

public:
    /// Shares of the hero's maximum health; between them the condition keeps its state.
    float HealthToActivate = 0.5f;
    float HealthToDeactivate = 0.6f;

    bool IsBlockingActions() override { return false; }

protected:
    bool CheckActivation() override;
    bool CheckDeactivation() override;
    void ConditionActivated() override;
    void ConditionDeactivated() override;

private:
    void WhenStarted() override { _WasActivateOnlyOnce = ActivateOnlyOnce; }

    Ref<ConsumableButton> _ConsumableButton;
    /// The button has been usable since the condition showed it. A button that was hidden until then reads as not
    /// interactable until its own update has run, which is no sign that the player used it.
    bool _WasButtonUsable = false;
    bool _WasActivateOnlyOnce = false;
};

/// Plays the steps on its children, as a rule the companion's lesson, the first time a zombie comes near the hero in
/// a late enough wave, and holds the script meanwhile.
class TutorialConditionZombies final : public TutorialCondition {
    REFLECTED(TutorialConditionZombies, TutorialCondition);

public:
    int _MinimalWaveTrigger = 0;
    /// Metres from the hero.
    int _ZombieRange = 5;
    /// Plays once for the player, booking `_TutorialFlag`; otherwise on every run of the level.
    bool _UseTutorialFlag = true;
    ETutorialFlags _TutorialFlag = ETutorialFlags::FinishedCompanion;

    bool HasStarted() const { return _HasStarted; }

protected:
    /// Also plays the head step once started.
    bool CheckActivation() override;
    bool CheckDeactivation() override;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    bool ZombieIsNear() const;

    std::vector<Ref<TutorialBase>> _Actions;
    bool _HasStarted = false;
    bool _IsAlreadyDone = false;
};

} // namespace Vantreel
