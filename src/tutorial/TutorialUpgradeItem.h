#pragma once

#include "tutorial/TutorialArrowId.h"
#include "tutorial/TutorialTracker.h"
#include "tutorial/conditions/TutorialBuild.h"

namespace Vantreel {

class BaseGameItem;
class BaseGameItemConfig;
class GameItemConfig;
struct PlayerStateChangedEvent;

/// The tutorial's wait for the player to upgrade one item, which is then the only one that the tutorial lets the player
/// buy or upgrade. It holds its runner's steps while the item still has to be upgraded.
class TutorialUpgradeItem final : public TutorialBuild {
    REFLECTED(TutorialUpgradeItem, TutorialBuild);

public:
    /// Authoring data that nothing reads.
    struct Precondition {
        REFLECTED_VALUE(Precondition);

        Ref<GameItemConfig> Item;
        int Amount = 0;
        int Level = 0;
    };

    /// The item that the running upgrade step wants upgraded, or none. Cleared when a scene unloads.
    static inline Ref<BaseGameItemConfig> ActiveButton;

    Ref<GameItemConfig> ItemConfig;
    /// The goal is the target level itself; without it, an upgrade that leads there has started.
    bool ShouldWaitForFinish = true;
    int TargetLevel = 1;
    /// "Flag to mark if player got ressources for the next step."; nothing reads it.
    ETutorialFlags TutotrialRewardFlag = ETutorialFlags::None;
    /// Shown while the condition is active.
    std::vector<TutorialArrowId> TutorialArrowsToShow;
    /// At the upgrade button, while the item's screen shows this item.
    TutorialArrowId TutorialArrowsUpgrade = TutorialArrowId::Arrow_Invalid;
    std::vector<Precondition> Preconditions;

protected:
    bool CheckActivation() override;
    bool CheckDeactivation() override;
    void ConditionActivated() override;
    void ConditionDeactivated() override;

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnPlayerStateChanged(const PlayerStateChangedEvent& event);
    void FindGameItem();
    bool IsItemUsable() const;
    void StopListening();

    Shared<BaseGameItem> _GameItem;
};

} // namespace Vantreel
