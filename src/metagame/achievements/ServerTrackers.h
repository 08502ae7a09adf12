#pragma once

#include "metagame/achievements/AchievementTrackerConfig.h"
#include "metagame/island/GameModeConfig.h"

// The kinds of achievement that the server counts. The client only stores and exports their settings.
namespace Vantreel {

class GameItemConfig;

/// What these kinds share: there is no tracker on the client.
class ServerTrackerConfig : public AchievementTrackerConfig {
    REFLECTED(ServerTrackerConfig, AchievementTrackerConfig);

public:
    bool IsServerTracker() const final { return true; }
    void Instantiate(Achievement&, std::unique_ptr<BaseAchievementTracker>&) final {}
};

/// Follows the levels of the listed items.
class ItemLevelTrackerConfig final : public ServerTrackerConfig {
    REFLECTED(ItemLevelTrackerConfig, ServerTrackerConfig);
    JSON_RECORD(ItemLevelTrackerConfig);

public:
    std::vector<Ref<GameItemConfig>> GameItemConfigs;

    /// Of the entries that have an id.
    std::vector<std::string> JsonExportItemConfigIds() const;
};

/// Counts the missions of one kind that were won without losing health.
class PerfectHealthTrackerConfig final : public ServerTrackerConfig {
    REFLECTED(PerfectHealthTrackerConfig, ServerTrackerConfig);
    JSON_RECORD(PerfectHealthTrackerConfig);

public:
    MissionGameMode MissionType = MissionGameMode::Camp;
};

/// Counts finished islands.
class IslandCompletedTrackerConfig final : public ServerTrackerConfig {
    REFLECTED(IslandCompletedTrackerConfig, ServerTrackerConfig);
    JSON_RECORD(IslandCompletedTrackerConfig);
};

/// Counts rescued survivors.
class SurvivorRescuedTrackerConfig final : public ServerTrackerConfig {
    REFLECTED(SurvivorRescuedTrackerConfig, ServerTrackerConfig);
    JSON_RECORD(SurvivorRescuedTrackerConfig);
};

/// Counts the missions of one kind that were won unnoticed.
class UndetectedTrackerConfig final : public ServerTrackerConfig {
    REFLECTED(UndetectedTrackerConfig, ServerTrackerConfig);
    JSON_RECORD(UndetectedTrackerConfig);

public:
    MissionGameMode MissionType = MissionGameMode::Camp;
};

} // namespace Vantreel
