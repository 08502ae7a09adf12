#pragma once

#include "tutorial/conditions/TutorialBuild.h"

namespace Vantreel {

class GameItemConfig;
class TutorialBase;

/// A build-phase condition that plays the tutorial steps on its own children while its gates hold, and ends when the
/// last of them is done. The build phase's HUD holds back its own introductions while one is waited for.
class TutorialBuildAction final : public TutorialBuild {
    REFLECTED(TutorialBuildAction, TutorialBuild);

public:
    /// At least these stand.
    bool _CheckTrapCounts = false;
    int _ExpectedBarricadeCount = 0;
    int _ExpectedTrapCount = 0;
    /// Exactly these stand.
    bool _CheckExactTrapCounts = false;
    int _ExactBarricadeCount = 0;
    int _ExactTrapCount = 0;
    /// The item has not reached the level yet.
    bool _CheckUpgradedItem = false;
    Ref<GameItemConfig> _ItemConfig;
    int _TargetLevel = 1;
    /// No boost has succeeded yet.
    bool _CheckUpgradedTrap = false;

    const std::vector<Ref<TutorialBase>>& Actions() const { return _Actions; }

protected:
    /// Also plays the head step while the gates hold.
    bool CheckActivation() override;
    bool CheckDeactivation() override { return _Actions.empty(); }

private:
    void WhenCreated() override;
    bool GatesHold() const;

    std::vector<Ref<TutorialBase>> _Actions;
};

} // namespace Vantreel
