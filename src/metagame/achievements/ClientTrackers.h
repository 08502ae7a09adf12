#pragma once

#include "game/actors/DamageType.h"
#include "metagame/achievements/AchievementTrackerConfig.h"

// The kinds of achievement that the client counts, one for each relevant event.
namespace Vantreel {

class ActorConfig;
class ConsumableConfig;
class SkillConfig;
struct ConsumableUsedEvent;
struct ScaredSeagullEvent;
struct ZombieKillsEvent;

/// A step that counts for the tutorial's achievement. No step announces itself yet.
struct TutorialStepTriggeredEvent {};

/// Counts the uses of the listed consumables; with none listed, nothing.
class ConsumableAmountUsedTrackerConfig final : public AchievementTrackerConfig {
    REFLECTED(ConsumableAmountUsedTrackerConfig, AchievementTrackerConfig);
    JSON_RECORD(ConsumableAmountUsedTrackerConfig);

public:
    std::vector<Ref<ConsumableConfig>> ConsumableConfigs;

    bool IsRelevant(const ConsumableUsedEvent& use) const;
    bool IsServerTracker() const override { return false; }
    void Instantiate(Achievement& achievement, std::unique_ptr<BaseAchievementTracker>& instance) override;

private:
    void DropEmptyEntries();
};

/// Counts the seagulls that flee from the player.
class ScaredSeagullAchievementTrackerConfig final : public AchievementTrackerConfig {
    REFLECTED(ScaredSeagullAchievementTrackerConfig, AchievementTrackerConfig);
    JSON_RECORD(ScaredSeagullAchievementTrackerConfig);

public:
    static bool IsRelevant(const ScaredSeagullEvent&) { return true; }
    bool IsServerTracker() const override { return false; }
    void Instantiate(Achievement& achievement, std::unique_ptr<BaseAchievementTracker>& instance) override;
};

/// Counts steps of the tutorial.
class TutorialAchievementTrackerConfig final : public AchievementTrackerConfig {
    REFLECTED(TutorialAchievementTrackerConfig, AchievementTrackerConfig);
    JSON_RECORD(TutorialAchievementTrackerConfig);

public:
    static bool IsRelevant(const TutorialStepTriggeredEvent&) { return true; }
    bool IsServerTracker() const override { return false; }
    void Instantiate(Achievement& achievement, std::unique_ptr<BaseAchievementTracker>& instance) override;
};

/// Counts the kills that meet all three conditions. An empty list, or `Default`, is met by any kill.
class ZombieKillsTrackerConfig final : public AchievementTrackerConfig {
    REFLECTED(ZombieKillsTrackerConfig, AchievementTrackerConfig);
    JSON_RECORD(ZombieKillsTrackerConfig);

public:
    /// Of the killer.
    std::vector<Ref<ActorConfig>> ActorConfigs;
    DamageType KilledBy = DamageType::Default;
    std::vector<Ref<SkillConfig>> SkillConfigs;

    bool IsRelevant(const ZombieKillsEvent& kill) const;
    bool IsServerTracker() const override { return false; }
    void Instantiate(Achievement& achievement, std::unique_ptr<BaseAchievementTracker>& instance) override;

private:
    void DropEmptyEntries();
};

using ConsumableAmountUsedTracker = AchievementTracker<ConsumableAmountUsedTrackerConfig, ConsumableUsedEvent>;
using ScaredSeagullAchievementTracker = AchievementTracker<ScaredSeagullAchievementTrackerConfig, ScaredSeagullEvent>;
using TutorialAchievementTracker = AchievementTracker<TutorialAchievementTrackerConfig, TutorialStepTriggeredEvent>;
using ZombieKillsTracker = AchievementTracker<ZombieKillsTrackerConfig, ZombieKillsEvent>;

} // namespace Vantreel
