/*
 * Turns a list of zombie groups into timed spawner entries, loads them and pauses the lanes in
 * use. `Validate` runs after loading and brings the numbers into range, which the generator relies
 * on when it uses the lane as an array index. The generator walks the groups in list order and
 * keeps a separate earliest start time for each lane.
 */
#include "tutorial/steps/fight/TutorialLoadSpawner.h"

#include "engine/text/Format.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/level/hordes/HordeGenerator.h"
#include "game/level/hordes/Spawner.h"
#include "game/session/GameMain.h"

namespace Vantreel {

REFLECT(TutorialLoadSpawner::Group, type) {
    type.FIELD(DisplayLabel).FIELD(Lane).FIELD(Wave).FIELD(PauseBeforeNewWave).FIELD(ZombieConfig).FIELD(Amount);
}

REFLECT(TutorialLoadSpawner, type) {
    type.FIELD(Groups).AfterLoad(&TutorialLoadSpawner::Validate);
}

namespace {

constexpr int LaneCount = 8;
constexpr int MaxWave = 32;
constexpr int MaxAmount = 32;

} // namespace

void TutorialLoadSpawner::Group::Validate() {
    const Ref<Vantreel::ZombieConfig> config = ZombieConfig.Load<Vantreel::ZombieConfig>();
    DisplayLabel = config ? Format("Lane {0} - {1} x {2}", Lane, config->Name(), Amount) : "None";
    Lane = std::clamp(Lane, 1, LaneCount);
    Wave = std::clamp(Wave, 1, MaxWave);
    Amount = std::clamp(Amount, 1, MaxAmount);
}

void TutorialLoadSpawner::Validate() {
    for (Group& group : Groups) {
        group.Validate();
    }
}

bool TutorialLoadSpawner::Run() {
    // The step returns false until both the game and its spawner exist, so the horde is loaded
    // once they do.
    if (!GameMain::Instance()) {
        return false;
    }
    const Ref<Spawner> spawner = GameMain::GetSpawner();
    if (!spawner) {
        return false;
    }
    spawner->Load(GenerateSpawnerEntries());
    for (int usedLane = 0; usedLane < spawner->UsedLaneCount(); ++usedLane) {
        // `usedLane` only counts through the lanes in use; `GetLaneIndex` gives the lane that it
        // stands for.
        spawner->SetLanePaused(spawner->GetLaneIndex(usedLane), true);
    }
    return true;
}

std::vector<SpawnerEntry> TutorialLoadSpawner::GenerateSpawnerEntries() const {
    std::vector<SpawnerEntry> entries;
    // The earliest time at which the next zombie of each lane may come, 0 for all lanes at first.
    std::array<float, LaneCount> laneStartTimes{};
    std::optional<int> previousLane;
    std::optional<int> previousWave;
    for (const Group& group : Groups) {
        const int laneIndex = group.Lane - 1;
        float& laneStart = laneStartTimes.at(laneIndex);
        // Compares with the group directly before this one in the list, so the order of `Groups`
        // matters. Both optionals are empty for the first group, which therefore gets no wave
        // break.
        if (previousLane == group.Lane && previousWave != group.Wave) {
            const float time = std::max(laneStart, HordeGenerator::GetLatestFreeTimeForLane(entries, laneIndex));
            // This entry carries no zombie, only the condition that the lane be empty. With a
            // latest free time of 6, a lane start of 0 and a pause of 3, it stands at 6 and the
            // new wave's zombies start at 9 or later.
            entries.push_back(
                {.Time = time, .LaneIndex = laneIndex, .ContinueCondition = EContinueCondition::LaneEmpty});
            laneStart = time + group.PauseBeforeNewWave;
        }
        previousWave = group.Wave;
        previousLane = group.Lane;
        for (int each = 0; each < group.Amount; ++each) {
            const Ref<ZombieConfig> config = group.ZombieConfig.Load<ZombieConfig>();
            // Asked again for each zombie, because the entries added so far are part of the
            // question. The lane start is only a lower bound.
            const float time = std::max(laneStart, HordeGenerator::GetLatestFreeTimeForLane(entries, laneIndex));
            // `VisualWave` counts from 0, so wave 1 is stored as 0.
            entries.push_back(
                {.Time = time, .LaneIndex = laneIndex, .ZombieConfig = config, .VisualWave = group.Wave - 1});
        }
    }
    // Runs last, when the list holds all entries.
    HordeGenerator::CalculateZombieSidewayOffsets(entries);
    return entries;
}

} // namespace Vantreel
