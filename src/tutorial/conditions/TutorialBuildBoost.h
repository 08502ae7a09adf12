#pragma once

#include "tutorial/TutorialTracker.h"
#include "tutorial/conditions/TutorialBuild.h"

namespace Vantreel {

class CampItem;
class GameItemConfig;
struct PlayerStateChangedEvent;

/// Guides the first boost of a trap: points at the upgrade buttons and blocks selling until a boost has succeeded, then
/// books its flag.
class TutorialBuildBoostTrap final : public TutorialBuild {
    REFLECTED(TutorialBuildBoostTrap, TutorialBuild);

public:
    /// Only this trap counts when set.
    Ref<GameItemConfig> _TrapConfig;
    int _TargetBoostLevel = 1;
    /// Booked when the boost has been done; with `None` the condition plays every time.
    ETutorialFlags _TutorialFinishedFlag = ETutorialFlags::FinishedTutorialBoostTrapStarted;

    /// The selected trap is the one to boost, below the target and affordable.
    bool IsBoostableRelevant() const;

protected:
    bool CheckActivation() override;
    bool CheckDeactivation() override;
    void ConditionActivated() override;
    void ConditionDeactivated() override;
};

/// Waits until a camp item of a config has reached a boost level, or, without `_ShouldWaitForFinish`, until the boost
/// to it has started.
class TutorialBoostTrap final : public TutorialBuild {
    REFLECTED(TutorialBoostTrap, TutorialBuild);

public:
    Ref<GameItemConfig> _ItemConfig;
    bool _ShouldWaitForFinish = true;
    int _TargetBoostLevel = 1;

    const Shared<CampItem>& FoundCampItem() const { return _CampItem; }

protected:
    bool CheckActivation() override;
    bool CheckDeactivation() override;
    void ConditionDeactivated() override;

private:
    void WhenStarted() override;
    void OnPlayerStateChanged(const PlayerStateChangedEvent&) { FindCampItem(); }
    /// The last of the level's camp items of that config; the earlier one stays when none matches.
    void FindCampItem();

    Shared<CampItem> _CampItem;
};

} // namespace Vantreel
