/*
 * Runs the application's start, level changes and restarts, and checks what each of them keeps,
 * resets or repeats. Hooks and static resets registered at namespace scope act in all these tests,
 * while those made inside a test last as long as their local object. Seeding is checked against
 * values computed separately with Random. Most tests set up state, trigger one lifecycle event
 * through a fixture helper, and then compare what is left.
 */
#include "engine/device/Device.h"
#include "engine/device/PhoneServices.h"
#include "engine/scene/Application.h"
#include "engine/scene/DataAsset.h"
#include "engine/time/Clock.h"
#include "framework/core/ApplicationEntryPoint.h"
#include "framework/core/Dbg.h"
#include "framework/core/DontDestroyOnLoad.h"
#include "framework/core/Hooks.h"
#include "framework/core/ResetStatics.h"
#include "framework/core/SeededRandom.h"
#include "framework/core/SystemInfoLogger.h"
#include "framework/core/UptimeLogger.h"
#include "framework/signals/DelayedSignalDispatcher.h"
#include "framework/types/Range.h"
#include "platform/telemetry/DiagnosticsMarkers.h"
#include "platform/telemetry/SplunkLogProxy.h"
#include "support/ServerTest.h"

#include <array>
#include <gmock/gmock.h>
#include <map>

namespace Vantreel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
// The entry point starts the real application, which looks for its server.
using ApplicationLifecycle = ServerTest;

// Static state with two different lifetimes: PerLevel is reset when a scene unloads, the per-run
// text when the application restarts. Unloads has no reset and keeps counting from test to test.
class Tally {
public:
    static inline std::vector<int> PerLevel;
    static inline int Unloads = 0;

    static std::string& PerRun() { return _PerRun; }

private:
    static void OnSceneUnloading() { ++Unloads; }

    static inline std::string _PerRun;
};

HOOK(SceneUnloading, Tally::OnSceneUnloading);
RESET_STATIC(SceneUnload, Tally::PerLevel);
// This names a private member, so the reset works without opening the class to other code. Readers
// go through PerRun().
RESET_STATIC(ApplicationRestart, Tally::_PerRun);

class UnloadAwareAsset final : public DataAsset, public IDataAssetUnloadingSceneHandler {
    REFLECTED(UnloadAwareAsset, DataAsset);

public:
    int UnloadsSeen = 0;

    // Copies the count at the moment of the call, which lets a test tell whether the
    // SceneUnloading hook ran before the asset was notified.
    void OnDataAssetUnloadingScene() override { UnloadsSeen = Tally::Unloads; }
};

REFLECT(UnloadAwareAsset, type) {}

/// Ends the start hooks before any of the game's, and counts how often that happened.
struct StartBlocker {
    int Attempts = 0;
    // The lambda holds this, so the object must stay where it is while the hook is registered. The
    // priority of -1000 puts it ahead of the other start hooks, and its exception keeps them from
    // running.
    Hook Blocker{EHook::ApplicationStartMethod, "StartBlocker::Block",
                 [this] {
                     ++Attempts;
                     throw Error("start refused");
                 },
                 -1000};
};

void Resume() {
    // Pausing first makes the second call a real change from paused to running.
    Application::SetPaused(true);
    Application::SetPaused(false);
}

TEST_F(ApplicationLifecycle, HooksRunByPriorityAndThenByPlace) {
    std::string calls;
    const Hook late(EHook::GameStartMethod, "A::Late", [&] { calls += 'd'; }, 51);
    // Both hooks have the default priority, so their place decides. Compared by whole path,
    // a/Zebra.cpp would precede z/Ant.cpp; the expected order is the reverse, so the folder does
    // not count.
    const Hook second(EHook::GameStartMethod, {"A::Second", "a/Zebra.cpp"}, [&] { calls += 'c'; });
    const Hook first(EHook::GameStartMethod, {"A::First", "z/Ant.cpp"}, [&] { calls += 'b'; });
    const Hook early(EHook::GameStartMethod, "A::Early", [&] { calls += 'a'; }, -1);
    // A hook without a function is left out of the returned list and logged, and the others still
    // run.
    const Hook missing(EHook::GameStartMethod, "Ghost::Haunt", nullptr);

    EXPECT_THAT(GameStartMethodAttribute::Invoke(), ElementsAre(&early, &first, &second, &late));
    GameStartMethodAttribute::Invoke();
    EXPECT_EQ(calls, "abcdabcd");
    ExpectError("Could not find static method '#Haunt#' in class '#Ghost#'");
}

TEST_F(ApplicationLifecycle, EntryPointStartsOnceWithOptionsFirstAndThenGoes) {
    SetCommandLine("-SetSeed 42");
    SeededRandom generator(4);
    std::vector<int> draws;
    // Priority -99 places this draw just after the seeding, so it must yield the first value of
    // the seeded sequence.
    const Hook afterSeeding(
        EHook::ApplicationStartMethod, "Test::Draw", [&] { draws.push_back(generator.Next()); }, -99);

    const auto entry = SceneObject::Create("Entry")->AddComponent<ApplicationEntryPoint>();
    Resume();
    Step();
    EXPECT_FALSE(entry);
    // Seeding again puts the generator back to its start, so its next value equals the one drawn
    // during startup. The single entry in draws also shows that Resume did not start the
    // application again.
    InitializeRandomizerAttribute::ApplicationStartMethod();
    EXPECT_THAT(draws, ElementsAre(generator.Next()));
}

TEST_F(ApplicationLifecycle, WhatOnlyTheStartMakesLivesThroughEveryRestart) {
    RunStartHooks();
    // Each restart must leave exactly one of each object, neither lost nor doubled. The second
    // round catches what the first restart might have broken.
    for (int restart = 0; restart < 2; ++restart) {
        RestartApplication();
        EXPECT_THAT(FindObjectsOfType<DelayedSignalDispatcher>(), SizeIs(1));
        EXPECT_THAT(FindObjectsOfType<SplunkLogProxy>(), SizeIs(1));
        EXPECT_THAT(FindObjectsOfType<DbgExceptionMarker>(), SizeIs(1));

        Log::Exception(Error("lost"));
        Step();
        ExpectError("<Exception>: Error: lost");
        // Emptying the errors makes the next round prove its own exception report.
        TakeErrors();
    }
}

TEST_F(ApplicationLifecycle, OnAndroidEveryResumeRetriesTheStart) {
    StartBlocker start;
    Device::Facts().Platform = ERuntimePlatform::Android;
    // With the permission denied, the expansion files are still fetched but the start hooks are
    // held back, so Attempts stays 0.
    LaunchContext::Instance().DeniedPermissions = {"android.permission.WRITE_EXTERNAL_STORAGE"};
    const auto entry = SceneObject::Create("Entry")->AddComponent<ApplicationEntryPoint>();
    EXPECT_EQ(ExpansionFileService::Instance().FetchCount, 1);
    EXPECT_EQ(start.Attempts, 0);

    LaunchContext::Instance().DeniedPermissions.clear();
    for (const int attempt : {1, 2}) {
        // The blocker makes each start fail, so the entry point stays alive and tries again on the
        // next resume.
        Resume();
        Step();
        EXPECT_EQ(start.Attempts, attempt);
        EXPECT_TRUE(entry);
    }
    ExpectError("start refused", 2);
}

TEST_F(ApplicationLifecycle, ASeedFollowsFromTheOrderNumberAndReturnsAfterEachUnload) {
    Random master(42);
    // The largest index used below is 43 + 98 = 141, so 150 draws are enough.
    std::vector<int> draws(150);
    std::ranges::generate(draws, [&] { return master.Next(); });

    // The k-th class takes draw number k + 1 + order, counted from 1.
    for (const auto [order, k] : {std::pair{1, 1}, {4, 4}, {34, 28}, {98, 43}}) {
        SeededRandom generator(order);
        SetCommandLine("-SetSeed 42");
        // The master's draw is not the result but the seed of a further generator. For order 34
        // and k 28 that seed is draws[62], and the first value drawn from it is expected.
        const int expected = Random(draws.at(k + order)).Next();
        EXPECT_EQ(generator.Next(), expected) << order;
        ChangeLevel();
        EXPECT_EQ(generator.Next(), expected) << order;
    }

    const float drawn = Range(0, 1000).Random();
    EXPECT_NE(Range(0, 1000).Random(), drawn);
    ChangeLevel();
    // Range draws from a seeded generator as well, so the level change takes it back to the same
    // first value.
    EXPECT_EQ(Range(0, 1000).Random(), drawn);

    // A negative seed is not used. The clock's ticks, cut to 32 bits, take its place.
    SetCommandLine("-SetSeed -5");
    EXPECT_EQ(InitializeRandomizerAttribute::Seed(), static_cast<std::int32_t>(Clock::UtcNow().Ticks()));
}

TEST_F(ApplicationLifecycle, EveryClassGeneratorTakesAPlaceOfTheSeedingTableOfItsOwn) {
    // The seeded classes' orders, as the seeding takes them.
    constexpr std::array table{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                               23, 25, 26, 27, 33, 34, 35, 37, 38, 39, 40, 41, 42, 45, 46, 47, 48, 49, 50, 51, 98, 99};
    Random master(42);
    std::vector<int> draws(200);
    std::ranges::generate(draws, [&] { return master.Next(); });
    std::map<int, int> orderByFirstDraw;
    for (std::size_t k = 1; k <= table.size(); ++k) {
        // Maps the first value of each seeded generator back to its order. Order 25 is the 24th
        // entry, for example, so its seed is draws[49]. The highest index is 44 + 99 = 143, within
        // the 200 draws.
        orderByFirstDraw.emplace(Random(draws.at(k + table[k - 1])).Next(), table[k - 1]);
    }

    SetCommandLine("-SetSeed 42");
    std::vector<int> orders;
    // The lookup works only while each generator stands at the start of its sequence, because the
    // map knows first values alone.
    for (SeededRandom* generator : SeededRandom::All()) {
        const auto order = orderByFirstDraw.find(generator->Next());
        ASSERT_NE(order, orderByFirstDraw.end()) << "a generator whose order the table does not have";
        orders.push_back(order->second);
    }
    // adjacent_find sees equal neighbours only, so the orders must be sorted first.
    std::ranges::sort(orders);
    EXPECT_EQ(std::ranges::adjacent_find(orders), orders.end()) << "two generators share an order";
    // Without a lower bound, an empty list of generators would pass the checks above.
    EXPECT_GE(orders.size(), 30u);
}

TEST_F(ApplicationLifecycle, StaticsAreResetOnTheirOwnOccasionOnly) {
    const auto asset = DataAsset::Create<UnloadAwareAsset>();
    // Earlier tests have already raised this count, so the test compares against its present
    // value.
    const int unloads = Tally::Unloads;
    Tally::PerLevel = {1};
    Tally::PerRun() = "run";
    ChangeLevel();
    EXPECT_THAT(Tally::PerLevel, IsEmpty());
    EXPECT_EQ(Tally::PerRun(), "run");
    EXPECT_EQ(asset->UnloadsSeen, unloads + 1);

    Tally::PerLevel = {2};
    // The failing reset is logged under its class and member name. It must not keep PerRun from
    // being reset in the same restart.
    const ResetStaticsAttribute broken(
        ResetStaticsAttribute::EWhen::ApplicationRestart, {"Cache::Clear", "A.cpp"}, +[] { throw Error("stuck"); });
    RestartApplication();
    // A restart is not the occasion PerLevel was registered for, so its value stays.
    EXPECT_THAT(Tally::PerLevel, ElementsAre(2));
    EXPECT_EQ(Tally::PerRun(), "");
    ExpectError("Reset Member #Cache#.#Clear# failed");
}

TEST_F(ApplicationLifecycle, KeptObjectsOutliveLevelsAndMostEndWithARestart) {
    const auto level = SceneObject::Create("Level");
    level->GetTransform().SetPosition({1, 2, 3});
    const auto kept = SceneObject::Create("Kept", level->GetTransform());
    Utils::SafeDontDestroyOnLoad(kept);
    // A second call on the same object must not add a second component.
    Utils::SafeDontDestroyOnLoad(kept);
    EXPECT_THAT(kept->GetComponents<IDontDestroyOnLoad>(), SizeIs(1));

    const auto adopted = SceneObject::Create("Adopted");
    // The component is added while the object is inactive, so the flag is already false when the
    // object is activated.
    adopted->SetActive(false);
    adopted->AddComponent<DontDestroyOnLoad>()->DestroyOnApplicationRestart = false;
    adopted->SetActive(true);
    // Even as a child of the level, the object must outlive it.
    adopted->GetTransform().SetParent(level->GetTransform());

    ChangeLevel();
    EXPECT_FALSE(level);
    ASSERT_TRUE(kept && adopted);
    // Kept had no offset from Level, so leaving its parent must preserve the world position it had
    // there.
    EXPECT_EQ(kept->GetTransform().Position(), Vector3(1, 2, 3));

    RestartApplication();
    EXPECT_FALSE(kept);
    EXPECT_TRUE(adopted);
}

TEST_F(ApplicationLifecycle, OnlyAMobileDeviceIsDescribedInTheLog) {
    SystemInfoLogger::Log();
    Device::Facts().Platform = ERuntimePlatform::Android;
    SystemInfoLogger::Log();
    // The first call, made before the platform changed, must write nothing. One line is expected
    // in a debug build and none otherwise. The model still reads PC because only the platform was
    // replaced.
    EXPECT_THAT(LinesWith("\ndeviceModel: PC\n"), SizeIs(Dbg::IsDebugBuild ? 1 : 0));
}

TEST_F(ApplicationLifecycle, AnAutomatedRunQuitsAfterFifteenMinutesInOneLevel) {
    SetCommandLine("-IsJenkins 1");
    SceneObject::Create("Watchdog")->AddComponent<UptimeLogger>();
    // The two steps lie on either side of the limit, at 14.5 and 15.5 minutes, with no level
    // change between them.
    StepSeconds(14.5f * 60);
    EXPECT_FALSE(Application::IsQuitRequested());
    StepSeconds(60);
    EXPECT_TRUE(Application::IsQuitRequested());
    ExpectError("Terminating application!");
}

} // namespace
} // namespace Vantreel
