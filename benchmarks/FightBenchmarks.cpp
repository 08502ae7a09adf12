#include "FightBenchmarks.h"

#include <malloc.h>

#include <cstdio>
#include <set>

#include "AllocationCounter.h"
#include "HeadlessGame.h"
#include "ProfileWindow.h"
#include "engine/core/LargePages.h"
#include "engine/core/ObjectStorage.h"
#include "engine/scene/Frame.h"
#include "engine/time/Time.h"
#include "framework/content/ContentManager.h"
#include "framework/types/ObjectRegistry.h"
#include "game/actors/zombie/Zombie.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/building/Barricade.h"
#include "game/building/GS_TrapPlacing.h"
#include "game/building/Trap.h"
#include "game/level/LevelInstance.h"
#include "game/level/ZombieLane.h"
#include "game/level/hordes/Spawner.h"
#include "game/navigation/NeighbourStorage.h"
#include "game/session/GS_Result.h"
#include "game/session/GameMain.h"
#include "harrowfen/LevelLauncher.h"
#include "metagame/items/CampItem.h"
#include "metagame/profile/PlayerProfile.h"

namespace Vantreel {
namespace {

using Nanoseconds = std::chrono::duration<double, std::nano>;

constexpr std::string_view Level = "Level_Beach";
constexpr std::string_view WalkerConfig = "Assets/GameDesign/Zombies/Config_Zombie_Walker.asset";
/// The sample fight, as `harrowfen --headless --offline --level Level_Beach -SetSeed 1` plays it.
const std::vector<std::string> GameArguments{"-SetSeed", "1"};

constexpr int WarmUpFrames = 30;
constexpr int FightFrames = 150;
constexpr int DigestFrames = 10;
/// A placed horde stands equally dense for every count, somewhat denser than the crowd of the yardstick: in rows
/// across the lanes, one lane after the other, on the part of each that lies before the camp.
constexpr float HordePartOfLane = 0.4f;
constexpr int ZombiesInRow = 5;
constexpr float ZombieSpacing = 1.2f;
constexpr float RowSpacing = 1.0f;

/// A new player's designs: on each lane a wall of barricades across the passage that the lane takes, from one obstacle
/// to the other, so that the horde must break through, and traps beyond it.
constexpr std::string_view Designs = "Assets/GameDesign/GameItems/Traps/";
struct CampPiece {
    std::string_view Design;
    float PartOfLane;
    /// In placement cells, to the right of the lane.
    float Sideways;
};
constexpr std::array Traps{CampPiece{"Grinder", 0.6f, 0.0f}, CampPiece{"FrostCoil", 0.65f, -3.0f},
                           CampPiece{"Turret", 0.7f, 3.0f}};
constexpr CampPiece Wall{"Barricade", 0.45f, 0.0f};
/// In placement cells to each side.
constexpr int LongestWallHalf = 40;
constexpr std::string_view CampItemPrefix = "benchmark-camp-";

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

template <class T>
int CountActors(auto predicate) {
    int count = 0;
    for (const Ref<Actor> actor : ObjectRegistry<Actor>::Instance()) {
        if (const Ref<T> each = actor ? actor.As<T>() : nullptr; each && predicate(*each)) {
            ++count;
        }
    }
    return count;
}

int FallenBarricades() {
    return CountActors<Barricade>([](const Barricade& barricade) { return barricade.IsDestroyed(); });
}

float LaneLength(int laneIndex) {
    const std::vector<Vector3>& path = Spawner::GetLane(laneIndex)->GetWaypoints(ELevelLayer::Default);
    float length = 0;
    for (std::size_t segment = 1; segment < path.size(); ++segment) {
        length += (path[segment] - path[segment - 1]).Magnitude();
    }
    return length;
}

/// A point of the lane's path, `part` of its length from the start, and the direction of the path there.
std::pair<Vector3, Vector3> AlongLane(int laneIndex, float part) {
    const std::vector<Vector3>& path = Spawner::GetLane(laneIndex)->GetWaypoints(ELevelLayer::Default);
    float remaining = part * LaneLength(laneIndex);
    for (std::size_t segment = 1; segment < path.size(); ++segment) {
        const Vector3 step = path[segment] - path[segment - 1];
        if (remaining <= step.Magnitude() || segment + 1 == path.size()) {
            const Vector3 direction = step.Normalized();
            return {path[segment - 1] + direction * std::min(remaining, step.Magnitude()), direction};
        }
        remaining -= step.Magnitude();
    }
    return {Spawner::GetLane(laneIndex)->StartPoint(), Vector3::Forward};
}

Vector3 Across(Vector3 direction) {
    return {direction.z, 0, -direction.x};
}

/// Stores a camp for the level, as the server would have it, and builds it as the build phase builds a stored camp.
/// The camp stays with the player, and later build phases build it by themselves.
void BuildCamp() {
    PlayerProfile& player = PlayerProfile::Client();
    if (player.FindCampItem(GameItemIdentifier(std::string(CampItemPrefix) + "0"))) {
        return;
    }
    const LevelInstance& level = *LevelInstance::Instance();
    const float cellSize = level.PlacementCellSizeInMeter();
    std::vector<Shared<CampItem>> items;
    std::set<std::pair<int, int>> cells;
    const auto add = [&](std::string_view name, Vector3 position) {
        const auto cell = level.GetCell(position);
        if (!cells.emplace(cell.X, cell.Z).second) {
            return;
        }
        const auto design = player.FindInventoryItem(
            GameItemConfigIdentifier(ContentManager::ToGuid(std::string(Designs) + std::string(name) + ".asset")));
        if (!design) {
            throw InvalidOperationError("A new player has no " + std::string(name) + ".");
        }
        const Shared<CampItem> item = CampItem::Create(design);
        item->SetItemId(GameItemIdentifier(std::string(CampItemPrefix) + std::to_string(items.size())));
        item->CampLayoutId = LevelInstance::GetCurrentLevelGUID();
        item->Placement = {0, cell.X, cell.Z};
        player.ClientState.LocalServer_AddItem(item);
        items.push_back(item);
    };
    const auto isFree = [&](Vector3 position) {
        return level.IsPointInValidTrapPlacingArea(position) && !level.IsBlocked(position, ELevelLayer::Default);
    };
    for (int lane = 0; lane < level.ActiveLaneCount(); ++lane) {
        const auto [point, direction] = AlongLane(lane, Wall.PartOfLane);
        for (const float side : {1.0f, -1.0f}) {
            for (int step = side > 0 ? 0 : 1; step <= LongestWallHalf; ++step) {
                const Vector3 position = point + Across(direction) * side * static_cast<float>(step) * cellSize;
                if (!isFree(position)) {
                    break;
                }
                add(Wall.Design, position);
            }
        }
        for (const CampPiece& piece : Traps) {
            const auto [trapPoint, trapDirection] = AlongLane(lane, piece.PartOfLane);
            add(piece.Design, trapPoint + Across(trapDirection) * piece.Sideways * cellSize);
        }
    }
    GS_TrapPlacing::Instance()->PlacePlayerSavedBuildable(items, false);
}

/// The frames of a fight from the end of its countdown to its result: the cost and the allocations of each, and the
/// costliest frame in which a barricade fell.
void PlayToResult(benchmark::State& state, HeadlessGame& game) {
    std::vector<double> nanoseconds;
    std::vector<double> allocations;
    double fallFrameNanoseconds = 0;
    int falls = 0;
    while (!HeadlessGame::HasResult()) {
        const int fallenBefore = FallenBarricades();
        std::int64_t frameAllocations = 0;
        Nanoseconds frame{};
        game.Step([&] {
            const std::int64_t before = AllocationCounter::Total();
            const auto start = std::chrono::steady_clock::now();
            Frame::Step(HeadlessGame::FrameSeconds);
            frame = std::chrono::steady_clock::now() - start;
            frameAllocations = AllocationCounter::Total() - before;
        });
        if (GameMain::ActiveStateId() != GameMain::EState::Action) {
            continue;
        }
        nanoseconds.push_back(frame.count());
        allocations.push_back(static_cast<double>(frameAllocations));
        if (const int fallen = FallenBarricades(); fallen > fallenBefore) {
            falls += fallen - fallenBefore;
            fallFrameNanoseconds = std::max(fallFrameNanoseconds, frame.count());
        }
    }
    const double median = Median(nanoseconds);
    state.counters["frames"] = static_cast<double>(nanoseconds.size());
    state.counters["medianFrameUs"] = median / 1e3;
    state.counters["slowestFrameUs"] = std::ranges::max(nanoseconds) / 1e3;
    state.counters["medianFrameAllocations"] = Median(allocations);
    state.counters["barricadesFallen"] = falls;
    state.counters["fallFrameUs"] = fallFrameNanoseconds / 1e3;
    state.counters["fallFrameTargetUs"] = std::max(2000.0, 10 * median / 1e3);
}

std::string ResultOf(HeadlessGame& game) {
    const Ref<GS_Result> result = GS_Result::Instance();
    return "digest " + game.Digest() + ", " + (result ? EnumName(result->FinishReason()) : std::string("no result"));
}

/// A new player's fight, as the host plays it. The label has the host's digest, which an optimisation must leave as it
/// was; it is the host's only when nothing else has played frames before in the process.
void SampleFight(benchmark::State& state) {
    const bool isFirst = !HeadlessGame::IsRunning() && Time::FrameCount() == 1;
    HeadlessGame& game = HeadlessGame::Start(GameArguments, isFirst ? std::optional(std::string(Level)) : std::nullopt);
    for (auto _ : state) {
        if (isFirst) {
            Host::LevelLauncher& fight = game.AwaitHostFight();
            PlayToResult(state, game);
            Json summary = Json::Object();
            fight.Summarise(summary);
            state.SetLabel("host's digest " + summary.At("digest").AsString() + ", " + summary.At("reason").AsString());
        } else {
            game.Fight(std::string(Level));
            PlayToResult(state, game);
            state.SetLabel(ResultOf(game) + ", not the host's, as frames were played before it");
        }
    }
}

/// The same level and horde against a camp of traps and barricades on every lane.
void CampFight(benchmark::State& state) {
    HeadlessGame& game = HeadlessGame::Start(GameArguments);
    for (auto _ : state) {
        game.Fight(std::string(Level), BuildCamp);
        PlayToResult(state, game);
        state.SetLabel(ResultOf(game));
    }
}

/// Puts walkers straight onto the lanes, facing along them. Should the lanes be full, another layer of rows goes in
/// between the first.
void PlaceHorde(int count) {
    GameMain& game = *GameMain::Instance();
    const Ref<ZombieConfig> walker = ContentManager::Load<ZombieConfig>(WalkerConfig);
    const int lanes = LevelInstance::Instance()->ActiveLaneCount();
    int lane = 0;
    int layer = 0;
    float along = 0;
    for (int index = 0; index < count; ++index) {
        const int place = index % ZombiesInRow;
        if (index > 0 && place == 0) {
            along += RowSpacing;
        }
        while (along > HordePartOfLane * LaneLength(lane)) {
            along -= HordePartOfLane * LaneLength(lane);
            lane = (lane + 1) % lanes;
            layer += lane == 0 ? 1 : 0;
        }
        game.DebugSpawn(walker, lane);
        const Ref<Zombie> zombie = game.Spawner->GetLivingZombies().back();
        const auto [point, direction] = AlongLane(lane, along / LaneLength(lane));
        const float sideways =
            ZombieSpacing * (static_cast<float>(place) - (ZombiesInRow - 1) / 2.0f + 0.5f * static_cast<float>(layer));
        zombie->GetTransform().SetPosition(point + Across(direction) * sideways);
        zombie->GetTransform().SetForward(direction);
    }
}

/// One whole frame of the fight, hero and camp included, with a horde far larger than the spawner lets live at once.
void Fight(benchmark::State& state) {
    HeadlessGame& game = HeadlessGame::Start(GameArguments);
    const int count = static_cast<int>(state.range(0));
    game.Fight(std::string(Level), BuildCamp);
    PlaceHorde(count);
    for (int frame = 0; frame < WarmUpFrames; ++frame) {
        game.Step();
    }
    {
        // The window opens first, as opening the profiler's pipes allocates.
        const ProfileWindow profile;
        const AllocationCounter counter(state);
        for (auto _ : state) {
            Frame::Step(HeadlessGame::FrameSeconds);
        }
    }
    state.counters["perZombie"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["living"] = GameMain::Instance()->Spawner->LivingZombieCount();
    state.counters["traps"] = CountActors<Trap>([](const Trap&) { return true; });
    state.counters["barricades"] = CountActors<Barricade>([](const Barricade&) { return true; });
    if (GameMain::ActiveStateId() != GameMain::EState::Action) {
        state.SkipWithError("the fight ended before its frames were measured");
        return;
    }
    // The digest of the warm-up and of the frames after the measured ones, which an optimisation must leave as it was.
    for (int frame = 0; frame < DigestFrames; ++frame) {
        game.Step();
    }
    state.SetLabel("digest " + game.Digest());
}

/// How much the process holds.
struct Footprint {
    int Objects = Object::LiveCount();
    double Bytes = static_cast<double>(mallinfo2().uordblks);
    std::size_t ObjectSlabs = Engine::ObjectStorage::SlabCount();
    int NeighbourSlabs = NeighbourStorage::Shared().SlabCount();
    std::size_t LargeRegions = Engine::LargeBlocks::RegionCount();

    /// To the standard error, so that the report shows whether the heap levels off, and when it grows.
    void Print(std::string_view after, int count) const {
        std::fprintf(stderr,
                     "after %s %d: %d objects, %.0f KB in use, %zu object slabs, %d neighbour slabs, %zu regions of "
                     "large blocks\n",
                     std::string(after).c_str(), count, Objects, Bytes / 1024, ObjectSlabs, NeighbourSlabs,
                     LargeRegions);
    }
};

/// 50 level changes, between the map and a fight, and then 10 restarts. What lives after the fifth of each should be
/// what lives after the last; the label says whether the objects, the neighbours' slabs and the regions of large
/// blocks stayed flat.
void LevelChanges(benchmark::State& state) {
    HeadlessGame& game = HeadlessGame::Start(GameArguments);
    constexpr int Changes = 50;
    constexpr int Restarts = 10;
    constexpr int Settled = 5;
    Footprint changed;
    Footprint changesSettled;
    Footprint restarted;
    Footprint restartsSettled;
    for (auto _ : state) {
        for (int change = 1; change <= Changes; ++change) {
            if (change % 2 == 1) {
                game.Fight(std::string(Level));
            } else {
                game.ToMap();
            }
            Footprint& footprint = change == Settled + 1 ? changesSettled : changed;
            footprint = Footprint();
            footprint.Print("change", change);
        }
        for (int restart = 1; restart <= Restarts; ++restart) {
            game.Restart();
            Footprint& footprint = restart == Settled ? restartsSettled : restarted;
            footprint = Footprint();
            footprint.Print("restart", restart);
        }
    }
    state.counters["objectsAfterChange6"] = changesSettled.Objects;
    state.counters["objectsAfterChange50"] = changed.Objects;
    state.counters["kbAfterChange6"] = changesSettled.Bytes / 1024;
    state.counters["kbAfterChange50"] = changed.Bytes / 1024;
    state.counters["objectsAfterRestart5"] = restartsSettled.Objects;
    state.counters["objectsAfterRestart10"] = restarted.Objects;
    state.counters["kbAfterRestart5"] = restartsSettled.Bytes / 1024;
    state.counters["kbAfterRestart10"] = restarted.Bytes / 1024;
    state.counters["neighbourSlabsAfterChange6"] = changesSettled.NeighbourSlabs;
    state.counters["neighbourSlabsAfterRestart10"] = restarted.NeighbourSlabs;
    state.counters["largeRegionsAfterChange6"] = static_cast<double>(changesSettled.LargeRegions);
    state.counters["largeRegionsAfterRestart10"] = static_cast<double>(restarted.LargeRegions);
    const bool isFlat = changed.Objects <= changesSettled.Objects && restarted.Objects <= restartsSettled.Objects &&
                        restarted.NeighbourSlabs <= changesSettled.NeighbourSlabs &&
                        restarted.LargeRegions <= changesSettled.LargeRegions;
    state.SetLabel(isFlat ? "objects flat" : "objects grow");
}

} // namespace

void RegisterFightBenchmarks() {
    benchmark::RegisterBenchmark("SampleFight", SampleFight)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CampFight", CampFight)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Fight", Fight)
        ->Arg(50)
        ->Arg(200)
        ->Arg(500)
        ->Arg(1000)
        ->Arg(2000)
        ->Iterations(FightFrames)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("LevelChanges", LevelChanges)->Iterations(1)->Unit(benchmark::kMillisecond);
}

} // namespace Vantreel
