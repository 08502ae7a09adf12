/*
 * Tests how a manager of tutorial hints picks, delays, forces and finishes them, first on its own
 * and then on the island map. The manager is built on an inactive object and gets its hints as
 * children; Start or Begin then activates the object and calls Init, so the hints have to be in
 * place before that. The tests step frames and read the counters that the scripted hints keep.
 * Tutorial flags, the forced request and the switches of the name hint are static and outlive a
 * manager, so the fixtures clear the flags before and after each test.
 */
#include "tutorial/FreeFlowManager.h"

#include "metagame/api/ServerSavegame.h"
#include "metagame/island/IslandHorde.h"
#include "support/FrameworkTest.h"
#include "support/IslandScreensTest.h"
#include "tutorial/IslandTutorialManager.h"
#include "tutorial/ScriptedTutorialParts.h"
#include "tutorial/freeflow/FreeFlowTriggers.h"
#include "ui/island/HordeInfoDialog.h"
#include "ui/menus/UIManager.h"

namespace Vantreel {

/// A hint whose trigger a test sets; it counts the tests of its trigger.
class ScriptedFreeFlow final : public FreeFlowTutorial {
    REFLECTED(ScriptedFreeFlow, FreeFlowTutorial);

public:
    bool Holds = false;
    int Tests = 0;
    int Finishes = 0;

protected:
    bool CheckTrigger() override {
        // Counted before the answer, so a test can tell a trigger that was asked and said no from
        // one that was not asked.
        ++Tests;
        return Holds;
    }
    void Finished() override { ++Finishes; }
};

REFLECT(ScriptedFreeFlow, type) {}

namespace {

using enum ETutorialFlags;

/// A hint of the manager with one step that completes when `stepDone` says so.
Ref<ScriptedFreeFlow> AddHintTo(FreeFlowManager& manager, ETutorialFlags flag, std::function<bool()> stepDone = {}) {
    // The hint hangs below the manager and its step below the hint. Without `stepDone` the step's
    // Work stays empty, and the tests that leave it so see the hint finish by itself.
    const Ref<ScriptedFreeFlow> hint = FrameworkTest::Make<ScriptedFreeFlow>(EnumName(flag), &manager.GetTransform());
    hint->TutorialId = flag;
    FrameworkTest::Make<ScriptedTutorialStep>("Step", &hint->GetTransform())->Work = std::move(stepDone);
    return hint;
}

class FreeFlowManagerTest : public FrameworkTest {
protected:
    FreeFlowManagerTest() {
        ServerSavegame::Load();
        TutorialTracker::UnsetAll();
        _Manager = Make<FreeFlowManager>("Hints");
        // Off while a test adds its hints; Start switches it on once they are there.
        _Manager->GetSceneObject().SetActive(false);
        // Short enough to step through, yet long enough to check that nothing starts before it has
        // run.
        _Manager->_InitialDelay = 1.0f;
        // The tests run away from the scripted tutorial.
        _Manager->_ActiveInTutorial = true;
    }
    ~FreeFlowManagerTest() override { TutorialTracker::UnsetAll(); }

    /// A hint with one step that completes when `stepDone` says so.
    Ref<ScriptedFreeFlow> AddHint(ETutorialFlags flag, std::function<bool()> stepDone = {}) {
        return AddHintTo(*_Manager, flag, std::move(stepDone));
    }

    void Start() {
        _Manager->GetSceneObject().SetActive(true);
        _Manager->Init();
    }

    Ref<FreeFlowManager> _Manager;
};

TEST_F(FreeFlowManagerTest, AfterTheDelayTheFirstHintWhoseTriggerHoldsPlaysItsStepsAndBooksItsFlag) {
    // Hints are numbered in the order they are added: quiet is 0, first is 1 and second is 2.
    const Ref<ScriptedFreeFlow> quiet = AddHint(FreeFlow_Builder);
    const Ref<ScriptedFreeFlow> first = AddHint(FreeFlow_Raided);
    const Ref<ScriptedFreeFlow> second = AddHint(FreeFlow_Besieged);
    first->Holds = second->Holds = true;
    Start();

    Step(5, 0.1f);
    EXPECT_EQ(quiet->Tests + first->Tests, 0) << "0.5 s of the 1 s delay";
    // Twelve steps of 0.1 s make 1.2 s, which is past the 1 s delay with room for rounding.
    Step(7, 0.1f);
    EXPECT_EQ(_Manager->ActiveTutorialIndex(), 1);
    EXPECT_GT(quiet->Tests, 0);
    EXPECT_EQ(second->Tests, 0) << "tests stop at the first that holds";
    // The step may already complete within these frames, so a hint that is active and one that is
    // fulfilled both pass.
    EXPECT_TRUE(first->IsActive() || first->IsFullfilled());

    Step(5);
    EXPECT_TRUE(TutorialTracker::IsSet(FreeFlow_Raided));
    EXPECT_EQ(first->Finishes, 1);
    EXPECT_FALSE(first->IsActive());
    EXPECT_FALSE(second->IsActive()) << "one hint an activation";
    EXPECT_FALSE(TutorialTracker::IsSet(FreeFlow_Besieged));
}

TEST_F(FreeFlowManagerTest, AReactivatedManagerStartsTheNextHintButNeverOneThatHasFinished) {
    const Ref<ScriptedFreeFlow> first = AddHint(FreeFlow_Raided);
    const Ref<ScriptedFreeFlow> second = AddHint(FreeFlow_Besieged);
    first->Holds = second->Holds = true;
    Start();
    // The delay takes 1 s of this and the rest is left for the hint to play and finish.
    StepSeconds(1.5f);
    ASSERT_EQ(first->Finishes, 1);

    // The trigger of the first hint still holds, so it is passed over only because it has
    // finished.
    _Manager->Reactivate();
    StepSeconds(1.5f);
    EXPECT_EQ(first->Finishes, 1);
    EXPECT_EQ(second->Finishes, 1);
}

TEST_F(FreeFlowManagerTest, AForcedHintStartsAtOnceWhateverItsTriggerAndTheDelay) {
    const Ref<ScriptedFreeFlow> plain = AddHint(FreeFlow_Raided);
    plain->Holds = true;
    // The step never completes, which keeps the hint active for the checks, and its own trigger
    // stays false.
    const Ref<ScriptedFreeFlow> forced = AddHint(FreeFlow_FailedSwipe, [] { return false; });
    Start();

    FreeFlowManager::ForceTutorial(FreeFlow_FailedSwipe);
    Step();
    EXPECT_TRUE(forced->IsActive());
    EXPECT_EQ(_Manager->ActiveTutorialIndex(), 1);
    // The request is used up when its hint starts.
    EXPECT_EQ(FreeFlowManager::ForcedTutorial(), None);
    // Past the delay, with a trigger that holds, the plain hint would start now if the activation
    // were still open.
    StepSeconds(2.0f);
    EXPECT_FALSE(plain->IsActive()) << "the forced hint used up the activation";
}

TEST_F(FreeFlowManagerTest, AForcedRequestWaitsForAManagerWithItsHintAndIsIgnoredOnceItsFlagIsSet) {
    AddHint(FreeFlow_Raided);
    Start();
    FreeFlowManager::ForceTutorial(FreeFlow_ReplayKit);
    Step();
    EXPECT_EQ(FreeFlowManager::ForcedTutorial(), FreeFlow_ReplayKit) << "no hint of it here";

    _Manager->Reactivate();
    // Whatever is pending from the first request, asking for a hint whose flag is set has to leave
    // None behind.
    TutorialTracker::Set({FreeFlow_ReplayKit});
    FreeFlowManager::ForceTutorial(FreeFlow_ReplayKit);
    EXPECT_EQ(FreeFlowManager::ForcedTutorial(), None);
}

TEST_F(FreeFlowManagerTest, HintsThatWereDoneWhenTheyStartedOrWhoseObjectIsOffNeverTrigger) {
    // Set before Start, so that the hint is already done when the manager initialises.
    TutorialTracker::Set({FreeFlow_Raided});
    const Ref<ScriptedFreeFlow> done = AddHint(FreeFlow_Raided);
    const Ref<ScriptedFreeFlow> off = AddHint(FreeFlow_Besieged);
    done->Holds = off->Holds = true;
    // Start activates the parent only; this child stays off by its own switch.
    off->GetSceneObject().SetActive(false);
    Start();
    StepSeconds(2.0f);
    // Counts cannot be negative, so a sum of zero means that neither trigger was tested.
    EXPECT_EQ(done->Tests + off->Tests, 0);
    EXPECT_EQ(_Manager->ActiveTutorialIndex(), -1);
}

TEST_F(FreeFlowManagerTest, WithABotPlayingManagersNeitherInitialiseNorCountDown) {
    // Given before Start, since the manager has to skip its initialisation as well as the
    // countdown.
    SetCommandLine("-StartHeroBot 1");
    const Ref<ScriptedFreeFlow> hint = AddHint(FreeFlow_Raided);
    hint->Holds = true;
    Start();
    StepSeconds(2.0f);
    EXPECT_TRUE(_Manager->Tutorials().empty());
    // The countdown is taken off this field itself, so an unchanged value shows that no time has
    // passed for it.
    EXPECT_FLOAT_EQ(_Manager->_InitialDelay, 1.0f);
    EXPECT_EQ(hint->Tests, 0);
}

TEST_F(FreeFlowManagerTest, ASidemissionHintClearsTheHordeOfInterestWhenTheIslandHasNone) {
    const Ref<FreeFlowSidemissionType> hint = Make<FreeFlowSidemissionType>("Onslaught", &_Manager->GetTransform());
    hint->_gamemode = MissionGameMode::Onslaught;
    Start();
    Step();
    // Planted after the frame, so that the direct check of the trigger is what has to clear it.
    FreeFlowManager::HordeOfInterest = MakeShared<IslandHorde>("horde", "location", "mission");
    EXPECT_FALSE(hint->CheckTriggerCondition());
    EXPECT_EQ(FreeFlowManager::HordeOfInterest, nullptr);
}

TEST_F(FreeFlowManagerTest, TheNameHintIsActiveUntilItFinishesAndLeavesTheNameRequestOffWhenItGoes) {
    FreeFlowEnterPlayername::ShouldEnterPlayername = true;
    const Ref<FreeFlowEnterPlayername> hint = Make<FreeFlowEnterPlayername>("Name", &_Manager->GetTransform());
    hint->TutorialId = FreeFlow_EnterPlayername;
    _Manager->_InitialDelay = 0.0f;
    Start();
    Step(3);
    EXPECT_TRUE(TutorialTracker::IsSet(FreeFlow_EnterPlayername));
    EXPECT_FALSE(FreeFlowEnterPlayername::ShouldEnterPlayername);
    EXPECT_FALSE(FreeFlowEnterPlayername::IsActive);

    // Raised again after the hint has lowered it, to see that the hint also lowers it when it is
    // destroyed with its manager.
    FreeFlowEnterPlayername::ShouldEnterPlayername = true;
    Destroy(&_Manager->GetSceneObject());
    Step();
    EXPECT_FALSE(FreeFlowEnterPlayername::ShouldEnterPlayername);
    EXPECT_FALSE(FreeFlowEnterPlayername::IsActive) << "done";
    // The switch is static, so the false that this hint leaves would carry over into later tests
    // in the same process.
    FreeFlowEnterPlayername::IsActive = true;
}

/// Managers on the island map, with its menus and the player's island.
class FreeFlowOnTheMapTest : public IslandScreensTest {
protected:
    FreeFlowOnTheMapTest() {
        ServerSavegame::Load();
        TutorialTracker::UnsetAll();
        // The island's one horde, which the dialog test opens by its id.
        MergeIsland(IslandRecord(Json::Object(
            {{"hordes", Json::Array({Horde("h", "Chapel", "Camp_Stragglers", Json::Object({{"hordeLevel", 1}}))})}})));
    }
    ~FreeFlowOnTheMapTest() override { TutorialTracker::UnsetAll(); }

    /// A manager with its authored defaults and a first hint whose trigger holds, not yet started.
    static Ref<FreeFlowManager> MakeManager(Ref<ScriptedFreeFlow>& hint) {
        const Ref<SceneObject> object = SceneObject::Create("Hints");
        object->SetActive(false);
        const Ref<FreeFlowManager> manager = object->AddComponent<FreeFlowManager>();
        // Added first, so ActiveTutorialIndex reports this hint as 0.
        hint = AddHintTo(*manager, FreeFlow_Besieged);
        hint->Holds = true;
        return manager;
    }

    static void Begin(const Ref<FreeFlowManager>& manager) {
        manager->GetSceneObject().SetActive(true);
        manager->Init();
    }
};

TEST_F(FreeFlowOnTheMapTest, AHintStartsOnlyOnceTheTenSecondsOfTheInitialDelayHaveRun) {
    Ref<ScriptedFreeFlow> hint;
    const Ref<FreeFlowManager> manager = MakeManager(hint);
    Begin(manager);
    // 9.5 s is short of the ten seconds and one more makes 10.5 s, which leaves half a second of
    // margin on either side.
    StepSeconds(9.5f);
    EXPECT_EQ(hint->Tests, 0);
    StepSeconds(1.0f);
    EXPECT_EQ(manager->ActiveTutorialIndex(), 0);
}

TEST_F(FreeFlowOnTheMapTest, WhileTheHordeDialogIsOpenOnlyAForcedHintStartsAndTheDelayWaits) {
    Ref<ScriptedFreeFlow> hint;
    const Ref<FreeFlowManager> manager = MakeManager(hint);
    const Ref<ScriptedFreeFlow> forced = AddHintTo(*manager, FreeFlow_SidemissionOnslaught, [] { return false; });
    manager->_InitialDelay = 1.0f;
    Begin(manager);
    HordeInfoDialog::Show(HordeInfoDialog::Model(Client().FindHorde("h")));
    SettleMenus();
    ASSERT_TRUE(UIManager::IsActive<HordeInfoDialog>(true));

    StepSeconds(2.0f);
    // The dialog was open for twice the delay, yet nothing was taken off it.
    EXPECT_FLOAT_EQ(manager->_InitialDelay, 1.0f);
    EXPECT_EQ(manager->ActiveTutorialIndex(), -1);
    FreeFlowManager::ForceTutorial(FreeFlow_SidemissionOnslaught);
    Step();
    EXPECT_TRUE(forced->IsActive());
    // Forcing one hint does not make the manager test the trigger of the other, even though it
    // holds.
    EXPECT_EQ(hint->Tests, 0);
}

TEST_F(FreeFlowOnTheMapTest, OnTheTutorialIslandOnlyAManagerMarkedToRunInTheTutorialStartsItsHints) {
    // The second argument names the island's config; here it makes the player's island the
    // tutorial island.
    MergeIsland(IslandRecord(Json::Object(), "TutorialIsland"));
    ASSERT_TRUE(IslandTutorialManager::IsOnTutorialIsland());
    Ref<ScriptedFreeFlow> idle;
    const Ref<FreeFlowManager> outside = MakeManager(idle);
    outside->_InitialDelay = 0.0f;
    Begin(outside);
    Ref<ScriptedFreeFlow> running;
    const Ref<FreeFlowManager> inside = MakeManager(running);
    inside->_InitialDelay = 0.0f;
    // The one setting in which the two managers differ.
    inside->_ActiveInTutorial = true;
    Begin(inside);

    Step(3);
    EXPECT_EQ(idle->Tests, 0);
    EXPECT_EQ(outside->ActiveTutorialIndex(), -1);
    EXPECT_EQ(inside->ActiveTutorialIndex(), 0);
}

} // namespace
} // namespace Vantreel
