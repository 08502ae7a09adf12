/*
 * Tests the manager that leads a new player over the tutorial island: which step it chooses, how
 * the actions of a step run and lock the interface, how it sets itself up with the server and what
 * holds back the first fight. A test usually gives client and server an island with IslandWith,
 * builds steps with StepFor, enters the island view with LoadMap and steps frames until IsRunning.
 * Steps are matched to hordes by mission and ruled out or armed by tutorial flags. After setting a
 * flag, the tests call UpdateCurrentTutorialStep to have the choice made again.
 */
#include "tutorial/IslandTutorialManager.h"

#include "app/AssetUpdater.h"
#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/GlobalTutorialConfig.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/content/ContentManager.h"
#include "framework/core/DontDestroyOnLoad.h"
#include "framework/signals/Signal.h"
#include "metagame/api/ServerSavegame.h"
#include "metagame/map/MetaGameMain.h"
#include "metagame/map/MetaGameMainView.h"
#include "network/session/Session.h"
#include "support/IslandTest.h"
#include "support/MenuParts.h"
#include "tutorial/ScriptedTutorialParts.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialArrow.h"
#include "tutorial/TutorialShowDialogue.h"
#include "tutorial/steps/camera/TutorialMoveCameraOnIsland.h"
#include "tutorial/steps/island/TutorialOpenBox.h"
#include "tutorial/steps/island/TutorialStartHorde.h"
#include "tutorial/steps/island/TutorialUpgradeGachaCard.h"
#include "ui/map/ArchipelagoView.h"
#include "ui/menus/UIButton.h"
#include "ui/system/AdminMessagesPopup.h"
#include "ui/system/NetworkErrorPopup.h"
#include "ui/system/WhatsNewPopup.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::ElementsAre;
using enum ETutorialFlags;

/// The meta-game on the tutorial island, whose manager the test gives its steps before the island view starts.
class IslandTutorialManagerTest : public IslandTest {
protected:
    IslandTutorialManagerTest() {
        // IslandRecord makes an island of this config unless it is given another, so such a record
        // counts as the tutorial island.
        GlobalTutorialConfig::Instance()->SetTutorialIslandConfigId(GuidOf("Islands/Gullhaven"));
        TutorialTracker::UnsetAll();
    }
    ~IslandTutorialManagerTest() override { MetaGameMain::ClearSessionData(); }

    /// The island with these hordes, as the client holds it and as the server answers the next request for it.
    void IslandWith(Json hordes) {
        for (Json& horde : hordes.Items()) {
            // Sets the level here for all hordes; tests that merge a record without this method
            // pass the level themselves.
            horde["hordeLevel"] = 1;
        }
        const Json record = IslandRecord(Json::Object({{"hordes", hordes}}));
        // Client and server get the same record, so the request during the manager's setup does
        // not swap the island for a different one.
        MergeIsland(record);
        Answer("/islands/my", record);
    }

    /// A step triggered by a horde of that sample mission, whose actions are scripted steps on the children of a node.
    static IslandTutorialManager::TutorialStep StepFor(std::string_view mission, int priority, int actions = 0,
                                                       ETutorialFlags flag = None) {
        IslandTutorialManager::TutorialStep step;
        step.TriggerMissionConfigId =
            WeakAssetReference::CreateFromGUID(GuidOf(Format("Missions/Mission_{0}", mission)));
        step.Priority = priority;
        step.UnfinishedTutorialStep = flag;
        if (actions > 0) {
            // Named after mission and priority, such as Camp_Tide2. With no actions the step keeps
            // a null node, so ActionOf must not be used on it.
            step.ActionNode = SceneObject::Create(Format("{0}{1}", mission, priority));
            for (int index = 0; index < actions; ++index) {
                // The order of the children is the order in which the actions run, and the index
                // that ActionOf takes.
                Make<ScriptedTutorialStep>(Format("Action{0}", index), &step.ActionNode->GetTransform());
            }
        }
        return step;
    }

    static Ref<ScriptedTutorialStep> ActionOf(const IslandTutorialManager::TutorialStep& step, int index) {
        // Needs a step made with more than `index` actions.
        return step.ActionNode->GetTransform().GetChild(index).GetSceneObject().GetComponent<ScriptedTutorialStep>();
    }

    /// Loads the meta-game, gives its manager the steps and enters the island view.
    static Ref<IslandTutorialManager> LoadMap(std::vector<IslandTutorialManager::TutorialStep> steps) {
        ContentManager::LoadSceneAdditive("MainMenu");
        Step();
        const Ref<IslandTutorialManager> manager = IslandTutorialManager::Instance();
        EXPECT_TRUE(manager);
        // The manager comes with the scene, and it must have its steps before the island view
        // starts and sets it up.
        manager->TutorialSteps = std::move(steps);
        MetaGameMain::SkipToState = MetaGameMain::EState::IslandView;
        MetaGameMain::Instance()->SwitchToInitalState();
        return manager;
    }

    // The version of the last island record merged by the item upgrade test. It is raised before
    // each merge, so the first such record has version 2.
    int IslandVersion = 1;

    static bool IsRunning(const Ref<IslandTutorialManager>& manager) {
        // A manager that is set up is not enough: the view must exist and accept input as well.
        // The instance is tested first because it is null until the view is there.
        return manager->State() == IslandTutorialManager::EState::Initilized && ArchipelagoView::Instance() &&
               ArchipelagoView::Instance()->InteractionsAllowed();
    }
};

TEST_F(IslandTutorialManagerTest, TheStepWithTheSmallestPriorityRunsAndTiesGoToTheEarlierHordeThenTheEarlierStep) {
    IslandWith(Json::Array({Horde("h1", "Chapel", "Camp_Stragglers"), Horde("h2", "Mill", "Camp_Tide")}));
    // Starts without steps, since each case assigns its own to the running manager.
    const Ref<IslandTutorialManager> manager = LoadMap({});
    ASSERT_TRUE(StepUntil([&] { return IsRunning(manager); }));

    // Chosen is an index into Steps, or -1 for none. Case by case: priority 2 beats 5; at equal
    // priority the stragglers win because h1 comes before h2, although their step is listed
    // second; two equal steps for one horde give the first; a step whose flag is set is passed
    // over despite its priority of 1; and no horde has the mission Camp_Pincer.
    const struct {
        std::vector<IslandTutorialManager::TutorialStep> Steps;
        int Chosen;
    } cases[] = {
        {{StepFor("Camp_Stragglers", 5), StepFor("Camp_Tide", 2)}, 1},
        {{StepFor("Camp_Tide", 2), StepFor("Camp_Stragglers", 2)}, 1},
        {{StepFor("Camp_Stragglers", 2), StepFor("Camp_Stragglers", 2)}, 0},
        {{StepFor("Camp_Stragglers", 1, 0, OpenTutorialBoxFirst), StepFor("Camp_Tide", 4)}, 1},
        {{StepFor("Camp_Pincer", 1)}, -1},
    };
    // Matters to the fourth case alone, as no other step there carries a flag.
    TutorialTracker::Set({OpenTutorialBoxFirst});
    for (const auto& [steps, chosen] : cases) {
        manager->TutorialSteps = steps;
        manager->UpdateCurrentTutorialStep();
        EXPECT_EQ(manager->CurrentTutorialStep(), chosen) << "steps: " << steps.size();
        // Choosing once without steps drops the current one, so a case cannot pass on the choice
        // left by the case before.
        manager->TutorialSteps.clear();
        manager->UpdateCurrentTutorialStep();
    }
}

TEST_F(IslandTutorialManagerTest, TheHeadActionRulesTheHudAndAFinishThatPicksTheNextStepKeepsItsFirstAction) {
    IslandWith(Json::Array({Horde("h1", "Chapel", "Camp_Stragglers")}));
    auto first = StepFor("Camp_Stragglers", 1, 2, OpenTutorialBoxFirst);
    auto second = StepFor("Camp_Stragglers", 2, 2);
    for (const auto& node : {first.ActionNode, second.ActionNode}) {
        // The nodes and their counters have to survive the level change further down, where the
        // same steps are used again.
        node->AddComponent<DontDestroyOnLoad>();
    }
    const Ref<ScriptedTutorialStep> arrow = ActionOf(first, 0);
    const Ref<ScriptedTutorialStep> next = ActionOf(second, 0);
    // Only the waiting second action allows the HUD, so the locked HUD below shows that the head
    // action alone decides.
    ActionOf(first, 1)->AllowIslandHUDButtons = true;
    next->AllowHordeFights = true;
    next->AllowIslandHUDButtons = true;
    bool tapped = false;
    int permissionChanges = 0;
    // Registered before the map loads and kept over that load, so that the changes made while the
    // first step starts are counted.
    Signal<UpdateTutorialPermissionsSignal>::Event +=
        DontUnregisterOnLoad(this, [&](const UpdateTutorialPermissionsSignal&) { ++permissionChanges; });

    // The lambda below captures this variable by reference, so after the level change it is
    // assigned again and not declared anew.
    Ref<IslandTutorialManager> manager = LoadMap({first, second});
    // Like an arrow step, it books its flag when it completes, and that chooses the next step at once.
    arrow->Work = [&] {
        if (tapped) {
            TutorialTracker::Set({OpenTutorialBoxFirst});
            manager->UpdateCurrentTutorialStep();
        }
        // By now the queue may belong to the next step. The manager has to remove the action that
        // has just finished, not whatever stands at the head.
        return tapped;
    };
    // Never completes, so it stays at the head for the checks.
    next->Work = [] { return false; };
    ASSERT_TRUE(StepUntil([&] { return IsRunning(manager) && arrow->Runs > 0; }));
    EXPECT_EQ(manager->ActiveAction(), arrow);
    EXPECT_FALSE(IslandTutorialManager::AllowIslandHUDButtons());
    EXPECT_FALSE(IslandTutorialManager::AllowGachaBoxButtons());
    EXPECT_TRUE(IslandTutorialManager::BlockingHordeFight());
    // A lower bound only, since the number of signals during the start is not what the test is
    // about.
    EXPECT_GE(permissionChanges, 1);

    tapped = true;
    // Enough for the arrow to complete and for the action after it to run at least once.
    Step(2);
    EXPECT_EQ(manager->CurrentTutorialStep(), 1);
    EXPECT_EQ(manager->Actions().size(), 2u) << "the next step's first action is not removed unrun";
    EXPECT_EQ(manager->ActiveAction(), next);
    EXPECT_GE(next->Runs, 1);
    EXPECT_TRUE(IslandTutorialManager::AllowIslandHUDButtons());
    EXPECT_FALSE(IslandTutorialManager::BlockingHordeFight());

    next->Work = [] { return true; };
    Step();
    // The finished action has left the queue, so one of two remains. The replay after the level
    // change has to bring the number back to two.
    EXPECT_EQ(manager->Actions().size(), 1u);
    // The counter survives with its node, so only a rise above this value proves a run after the
    // reload.
    const int runsBefore = next->Runs;
    ChangeLevel("Empty", {"gamedesign"});
    IslandWith(Json::Array({Horde("h1", "Chapel", "Camp_Stragglers")}));
    manager = LoadMap({first, second});
    // Set back before more frames are stepped, so that the replayed action stays in the queue and
    // can be counted.
    next->Work = [] { return false; };
    ASSERT_TRUE(StepUntil([&] { return IsRunning(manager) && next->Runs > runsBefore; }))
        << EnumName(manager->State()) << " " << static_cast<bool>(ArchipelagoView::Instance()) << " " << next->Runs;
    EXPECT_EQ(manager->CurrentTutorialStep(), 1) << "chosen again from the hordes and the flags";
    EXPECT_EQ(manager->Actions().size(), 2u) << "replayed from its first action";
}

TEST_F(IslandTutorialManagerTest, AfterARestartTheStepIsChosenAgainFromTheServersStateAndReplaysFromItsFirstAction) {
    const auto hordes = Json::Array({Horde("h1", "Chapel", "Camp_Stragglers"), Horde("h2", "Mill", "Camp_Tide")});
    // The box first, then the tide's step by its priority, and the stragglers' other step last.
    const auto steps = [] {
        return std::vector{StepFor("Camp_Stragglers", 1, 1, OpenTutorialBoxFirst), StepFor("Camp_Tide", 2, 2),
                           StepFor("Camp_Stragglers", 3, 1)};
    };
    // For a step with two actions: the second never ends, and the first ends at once or never. The
    // step thus comes to rest at action 1 or at action 0.
    const auto runUntilHeld = [](const IslandTutorialManager::TutorialStep& step, bool finishFirst) {
        ActionOf(step, 0)->Work = [finishFirst] { return finishFirst; };
        ActionOf(step, 1)->Work = [] { return false; };
    };
    IslandWith(hordes);
    std::vector before = steps();
    bool opened = false;
    ActionOf(before[0], 0)->Work = [&] {
        if (opened) {
            TutorialTracker::Set({OpenTutorialBoxFirst});
            // Sends the flag off with the savegame, from which the restarted application gets it
            // back.
            ServerSavegame::Save();
            IslandTutorialManager::Instance()->UpdateCurrentTutorialStep();
        }
        return opened;
    };
    runUntilHeld(before[1], true);
    // The manager receives a copy of the list, but the copied steps share their nodes, so ActionOf
    // on `before` still reaches the running actions.
    Ref<IslandTutorialManager> manager = LoadMap(before);
    ASSERT_TRUE(StepUntil([&] { return IsRunning(manager) && ActionOf(before[0], 0)->Runs > 0; }));
    opened = true;
    ASSERT_TRUE(StepUntil([&] { return ActionOf(before[1], 1)->Runs > 0; }));
    EXPECT_EQ(manager->CurrentTutorialStep(), 1);
    EXPECT_EQ(manager->ActiveAction(), ActionOf(before[1], 1)) << "the first action is done";
    // Lets open requests, the upload of the savegame among them, come to an end before the
    // restart.
    Settle();

    RestartApplication();
    ASSERT_FALSE(IslandTutorialManager::Instance());
    StartSession();
    Settle();
    // Has to be set again after the restart, or the island from the server would not count as the
    // tutorial island.
    GlobalTutorialConfig::Instance()->SetTutorialIslandConfigId(GuidOf("Islands/Gullhaven"));
    GlobalFeatureToggleConfig::Instance()->UseEntityVersioning = true;
    ASSERT_TRUE(TutorialTracker::IsSet(OpenTutorialBoxFirst)) << "the flag came back from the server";
    IslandWith(hordes);
    // New nodes with counters at zero, so any run seen from here on belongs to the restarted
    // application.
    const std::vector after = steps();
    // Now the first action is held. It had been completed before the restart, so seeing it active
    // proves that progress within a step is not kept.
    runUntilHeld(after[1], false);
    manager = LoadMap(after);
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(StepUntil([&] { return IsRunning(manager) && ActionOf(after[1], 0)->Runs > 0; }));
    EXPECT_EQ(manager->CurrentTutorialStep(), 1) << "chosen again from the hordes and the flags";
    EXPECT_EQ(manager->ActiveAction(), ActionOf(after[1], 0)) << "replayed from its first action";
    EXPECT_EQ(manager->Actions().size(), 2u);
    EXPECT_EQ(ActionOf(after[0], 0)->Runs, 0) << "the box step is done";
}

/// The steps that the meta-game's scene holds, on the sample's tutorial island.
TEST_F(IslandTutorialManagerTest, TheAuthoredStepsFollowTheCampHordesAndMoveOnFromTheBoxToTheCardByTheirFlags) {
    GlobalTutorialConfig::Instance()->SetTutorialIslandConfigId(GuidOf("Islands/TutorialIsland"));
    // One horde whose mission belongs to the given camp; the camp alone decides which authored
    // steps can match.
    const auto hordeOf = [](int camp) {
        const std::string mission = GuidOf(Format("Missions/Island_Tutorial_PlayerCamp_{0}", camp));
        return Json::Array({Json::Object(
            {{"objectId", "h1"}, {"locationId", "Wreck"}, {"missionConfigId", mission}, {"hordeLevel", 1}})});
    };
    const auto onIsland = [&](int camp) {
        const Json record = IslandRecord(Json::Object({{"hordes", hordeOf(camp)}}), "TutorialIsland");
        MergeIsland(record);
        Answer("/islands/my", record);
    };
    onIsland(2);
    // LoadMap is not used here because it would replace the authored steps with its own.
    ContentManager::LoadSceneAdditive("MainMenu");
    Step();
    const Ref<IslandTutorialManager> manager = IslandTutorialManager::Instance();
    ASSERT_TRUE(manager);
    MetaGameMain::SkipToState = MetaGameMain::EState::IslandView;
    MetaGameMain::Instance()->SwitchToInitalState();
    ASSERT_TRUE(StepUntil([&] { return IsRunning(manager); }));

    // The mentor speaks first, or the camera shows the camp, with the HUD and the fights locked; the step's own action
    // then allows what it needs.
    const auto lastAction = [&] {
        // Checks the opening action and the locks it keeps, then returns the last action of the
        // queue. The steps are not played through, so the permissions of that last action are read
        // from its fields.
        const Ref<TutorialBase> head = manager->ActiveAction();
        EXPECT_TRUE(head.As<TutorialShowDialogue>() || head.As<TutorialMoveCameraToCamp>());
        EXPECT_FALSE(IslandTutorialManager::AllowIslandHUDButtons() || IslandTutorialManager::AllowGachaBoxButtons() ||
                     IslandTutorialManager::AllowCardCollectionButton());
        EXPECT_TRUE(IslandTutorialManager::BlockingHordeFight());
        return manager->Actions().back();
    };
    // Camp 2 triggers three steps in turn: the box at index 1, the card at 2 and the fight at 3.
    // The flag of one that is done hands over to the next.
    EXPECT_EQ(manager->CurrentTutorialStep(), 1) << "the box comes first";
    const Ref<TutorialBase> box = lastAction();
    ASSERT_TRUE(box.As<TutorialOpenBox>());
    // Each step opens just the part of the interface that it needs and leaves the others shut.
    EXPECT_TRUE(box->AllowBoxButtons && !box->AllowCardCollectionButton && !box->AllowHordeFights);

    TutorialTracker::Set({OpenTutorialBoxFirst});
    manager->UpdateCurrentTutorialStep();
    EXPECT_EQ(manager->CurrentTutorialStep(), 2) << "then the card";
    const Ref<TutorialBase> card = lastAction();
    ASSERT_TRUE(card.As<TutorialUpgradeGachaCard>());
    EXPECT_TRUE(card->AllowCardCollectionButton && !card->AllowBoxButtons && !card->AllowHordeFights);

    // With both flags set only the fights are left: camp 2 leads to step 3, camp 1 to step 0 and
    // camp 3 to step 4.
    TutorialTracker::Set({FinishedUpgradeGachaCard});
    for (const auto& [camp, step] : {std::pair{2, 3}, std::pair{1, 0}, std::pair{3, 4}}) {
        onIsland(camp);
        manager->UpdateCurrentTutorialStep();
        EXPECT_EQ(manager->CurrentTutorialStep(), step) << "camp " << camp;
        const Ref<TutorialBase> fight = lastAction();
        ASSERT_TRUE(fight.As<TutorialStartHorde>()) << "camp " << camp;
        EXPECT_TRUE(fight->AllowHordeFights && !fight->AllowIslandHUDButtons) << "camp " << camp;
    }
}

TEST_F(IslandTutorialManagerTest, AStepWithoutActionsLetsTheLastActionEndAndThenAllowsEverything) {
    IslandWith(Json::Array({Horde("h1", "Chapel", "Camp_Stragglers")}));
    auto first = StepFor("Camp_Stragglers", 1, 1, OpenTutorialBoxFirst);
    // Made without actions, so it has no node and adds nothing to the queue when it is chosen.
    auto empty = StepFor("Camp_Stragglers", 2);
    const Ref<ScriptedTutorialStep> last = ActionOf(first, 0);
    bool tapped = false;
    Ref<IslandTutorialManager> manager = LoadMap({first, empty});
    last->Work = [&] {
        if (tapped) {
            TutorialTracker::Set({OpenTutorialBoxFirst});
            manager->UpdateCurrentTutorialStep();
        }
        return tapped;
    };
    ASSERT_TRUE(StepUntil([&] { return IsRunning(manager) && last->Runs > 0; }));
    ASSERT_TRUE(IslandTutorialManager::BlockingHordeFight());

    tapped = true;
    // In this one frame the action sets its flag, has the empty step chosen and returns true. It
    // still has to be removed, although the new step brings nothing to replace it.
    Step();
    EXPECT_EQ(manager->CurrentTutorialStep(), 1);
    EXPECT_TRUE(manager->Actions().empty());
    EXPECT_FALSE(manager->ActiveAction());
    // The locks come from the active action, so without one everything is allowed.
    EXPECT_FALSE(IslandTutorialManager::BlockingHordeFight());
    EXPECT_TRUE(IslandTutorialManager::AllowIslandHUDButtons());
    const int runs = last->Runs;
    // Further frames must not run the finished action again.
    Step(3);
    EXPECT_EQ(last->Runs, runs);
}

TEST_F(IslandTutorialManagerTest, WithoutACurrentStepNothingOfAStepIsAppliedUntilOneIsChosen) {
    // The horde has another mission than the step's trigger, so no step can be chosen at first.
    IslandWith(Json::Array({Horde("h1", "Chapel", "Camp_Tide")}));
    auto step = StepFor("Camp_Stragglers", 1, 1);
    // The visible arrow and the mission of the camp visit are effects of the step itself, not of
    // its actions, and must not show before the step is chosen.
    step.VisibleObjects = {TutorialArrowId::Arrow_SelectBox};
    step.CampVisitMissionConfigId = step.TriggerMissionConfigId;
    ActionOf(step, 0)->Work = [] { return false; };
    const Ref<IslandTutorialManager> manager = LoadMap({step});
    ASSERT_TRUE(StepUntil([&] { return IsRunning(manager); }));
    // Some frames more, in case a step's effects are applied only after the view is ready.
    Step(3);
    EXPECT_EQ(manager->CurrentTutorialStep(), -1);
    EXPECT_FALSE(TutorialArrow::IsVisible(TutorialArrowId::Arrow_SelectBox));
    EXPECT_TRUE(Tutorial::CampVisitTutorialMission.IsNullOrEmpty());
    EXPECT_FALSE(IslandTutorialManager::BlockingHordeFight());

    // A newer version with the matching horde. No choice is asked for here: the manager has to
    // notice the change by itself within one frame.
    MergeIsland(IslandRecord(Json::Object(
        {{"entityVersion", 2},
         {"hordes", Json::Array({Horde("h2", "Chapel", "Camp_Stragglers", Json::Object({{"hordeLevel", 1}}))})}})));
    Step();
    EXPECT_EQ(manager->CurrentTutorialStep(), 0);
    EXPECT_EQ(Tutorial::CampVisitTutorialMission, step.CampVisitMissionConfigId);
    EXPECT_TRUE(TutorialArrow::IsVisible(TutorialArrowId::Arrow_SelectBox)) << "applied in the first frame with a step";
}

TEST_F(IslandTutorialManagerTest, ASetupWhoseRequestFailedOrThatFoundNoHordeIsTriedAgainAfterAPause) {
    // The client holds the tutorial island, but without hordes.
    MergeIsland(IslandRecord());
    Refuse("/islands/my", 500);
    const Ref<IslandTutorialManager> manager = LoadMap({StepFor("Camp_Stragglers", 1)});
    // Waits for the view alone, because IsRunning also needs the setup to be complete, and that
    // has just been refused.
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(ArchipelagoView::Instance()); }));
    Settle();
    TakeErrors();
    EXPECT_EQ(manager->State(), IslandTutorialManager::EState::Initializing);
    // Fights stay locked while the setup is unfinished, even though no step is current.
    EXPECT_TRUE(IslandTutorialManager::BlockingHordeFight());
    // Empties the record of requests, so that whatever turns up next was sent by the new attempt.
    TakeSent();

    // The request now succeeds, but an island without hordes is not enough to finish the setup.
    Answer("/islands/my", IslandRecord());
    ASSERT_TRUE(StepUntil([&] { return !TakeSent().empty(); })) << "tried again";
    Settle();
    EXPECT_EQ(manager->State(), IslandTutorialManager::EState::Initializing) << "no horde yet";

    IslandWith(Json::Array({Horde("h1", "Chapel", "Camp_Stragglers")}));
    // Nothing prompts the manager here; it has to make its next attempt after the pause on its
    // own.
    ASSERT_TRUE(StepUntil([&] { return manager->State() == IslandTutorialManager::EState::Initilized; }));
    EXPECT_EQ(manager->CurrentTutorialStep(), 0);
}

TEST_F(IslandTutorialManagerTest, AnAutoStartingFirstHordeIsLuredOnceTheNewsAreOutOfTheWay) {
    IslandWith(Json::Array({Horde("h1", "Chapel", "Camp_Stragglers")}));
    const Ref<IslandMissionConfig> mission = Island::Client().Hordes().front()->MissionConfig();
    ASSERT_TRUE(mission);
    // Changed on the mission's config, which is shared and outlasts the horde, so it is put back
    // at the end.
    mission->AutoStart = true;
    GlobalFeatureToggleConfig::Instance()->ShowWhatsNewPopup = true;
    // Together with the toggle above this makes the news due, as NeedShow confirms. Otherwise
    // nothing would hold the horde back and the first check would prove nothing.
    AssetUpdater::GameDataPerforceRevision = 5;
    ContentManager::Instantiate<SceneObject>("Assets/GUI/System/WhatsNewPopup.prefab");
    ASSERT_TRUE(WhatsNewPopup::NeedShow());
    Answer("/islands/isle/attackHorde/h1/lure", Json::Object());

    const Ref<IslandTutorialManager> manager = LoadMap({StepFor("Camp_Stragglers", 1)});
    ASSERT_TRUE(StepUntil([&] { return manager->State() == IslandTutorialManager::EState::Initilized; }));
    Settle();
    // Counts the requests that lure horde h1, so that other traffic does not matter.
    const auto lured = [](const std::vector<std::string>& sent) {
        return std::ranges::count_if(
            sent, [](const std::string& line) { return line.find("/h1/lure") != std::string::npos; });
    };
    EXPECT_EQ(lured(TakeSent()), 0) << "held by the news";

    WhatsNewPopup::Show();
    Settle();
    WhatsNewPopup::Instance()->EXTERN_OnCloseClick();
    std::vector<std::string> sent;
    ASSERT_TRUE(StepUntil([&] {
        // TakeSent empties the record on each call, so the lines are gathered in `sent`; a request
        // read in an earlier frame would otherwise be lost.
        for (std::string& line : TakeSent()) {
            sent.push_back(std::move(line));
        }
        return lured(sent) > 0;
    }));
    // Runs on until all is quiet and gathers what is left, so that a second lure would be counted
    // too.
    Settle();
    for (std::string& line : TakeSent()) {
        sent.push_back(std::move(line));
    }
    EXPECT_EQ(lured(sent), 1) << "once";
    mission->AutoStart = false;
}

TEST_F(IslandTutorialManagerTest, AnAutoStartingFirstHordeWaitsUntilTheLastAdminMessageIsRead) {
    IslandWith(Json::Array({Horde("h1", "Chapel", "Camp_Stragglers")}));
    const Ref<IslandMissionConfig> mission = Island::Client().Hordes().front()->MissionConfig();
    ASSERT_TRUE(mission);
    mission->AutoStart = true;
    // Needed for the tap on the popup's button further down.
    Make<EventSystem>("EventSystem");
    ContentManager::Instantiate<SceneObject>("Assets/GUI/System/AdminMessagesPopup.prefab");
    // One unread message, so closing it also closes the last.
    Answer("/playerProfiles/messages/unread", Json::Parse(R"([{"id": "a", "text": "Maintenance at noon"}])"));
    Answer("/islands/isle/attackHorde/h1/lure", Json::Object());
    std::vector<std::string> sent;
    // Adds the newly sent requests to `sent` before counting, so each call gives the total since
    // the start of the test.
    const auto lures = [&] {
        for (std::string& line : TakeSent()) {
            sent.push_back(std::move(line));
        }
        return std::ranges::count_if(
            sent, [](const std::string& line) { return line.find("/h1/lure") != std::string::npos; });
    };

    const Ref<IslandTutorialManager> manager = LoadMap({StepFor("Camp_Stragglers", 1)});
    ASSERT_TRUE(StepUntil([&] { return manager->State() == IslandTutorialManager::EState::Initilized; }));
    const Ref<AdminMessagesPopup> popup = AdminMessagesPopup::Instance();
    // The messages have to have arrived first, or the wait below would not show that they are what
    // holds the horde back.
    ASSERT_TRUE(StepUntil([&] { return popup->ReceivedNewMessages(); }));
    StepSeconds(2);
    EXPECT_EQ(lures(), 0) << "held while a message is unread";

    popup->ShowNewMessages();
    StepSeconds(1);
    EXPECT_EQ(lures(), 0) << "held while the message shows";
    // In place before the tap, so that a request caused by it finds its answer.
    Answer("/playerProfiles/messages", Json::Object());
    MenuParts::Tap(*popup, "Ok");
    ASSERT_TRUE(StepUntil([&] { return lures() > 0; }));
    Settle();
    // Everything has settled by now, so a repeated lure would have raised the total to two.
    EXPECT_EQ(lures(), 1) << "once";
    mission->AutoStart = false;
}

TEST_F(IslandTutorialManagerTest, ANewPlayerJoinsTheTutorialIslandAndIsSetUpOnIt) {
    // Not merged into the client, so the player starts without an island and can get one only
    // through the join.
    const Json island = IslandRecord(Json::Object(
        {{"hordes", Json::Array({Horde("h1", "Chapel", "Camp_Stragglers", Json::Object({{"hordeLevel", 1}}))})}}));
    Answer("/islands/createJoin",
           Json::Object(
               {{"islandResponse", island},
                {"playerProfileResponse", State(Json::Object({{"entityVersion", Profile().ClientState.Version}}))},
                {"itemRewardResponse", Json::Object({{"rewardItems", Json::Array()}})}}));
    // For the setup, which asks for the island again after the join.
    Answer("/islands/my", island);
    const Ref<IslandTutorialManager> manager = LoadMap({StepFor("Camp_Stragglers", 1)});
    ASSERT_TRUE(StepUntil([&] { return manager->State() == IslandTutorialManager::EState::Initilized; }));
    EXPECT_TRUE(TutorialTracker::IsSet(HasJoinedIsland));
    // The single flag in the first word is HasJoinedIsland, saved without a restart or a change of
    // scene in between.
    EXPECT_EQ(SavedOnTheDevice("TutorialFlags"), "512;0;0;0") << "a kill now brings no second tutorial island";
    EXPECT_TRUE(IslandTutorialManager::IsOnTutorialIsland());
    // The path names the configured tutorial island, and what may follow it is left open.
    EXPECT_THAT(TakeSent(),
                testing::Contains(testing::StartsWith("POST /islands/createJoin/v2/" + GuidOf("Islands/Gullhaven"))));
}

TEST_F(IslandTutorialManagerTest, AJoinOfTheTutorialIslandThatFailsAgainOnItsRetryOffersTheRetryAgain) {
    ContentManager::Instantiate<SceneObject>("Assets/GlobalAssets/PersistentUI/NetworkErrorPopup.prefab");
    // As the session's start installs it; the retry's join has the session's default handling.
    Session::Instance().ConnectionErrorHandler = &MetaGameMainView::ShowError;
    // Refuses two requests: the first join and its first retry.
    Refuse("/islands/createJoin", ToInt(BackendErrorCode::IslandIsLocked), 2);
    LoadMap({StepFor("Camp_Stragglers", 1)});
    const Ref<NetworkErrorPopup> popup = NetworkErrorPopup::Instance();
    // The popup has to come up after each of the two refusals. Pressing its button both times adds
    // two requests to the first join, which makes the three counted at the end.
    for (const char* const attempt : {"first", "retried"}) {
        ASSERT_TRUE(StepUntil([&] { return popup->Visibility() == EMenuVisibility::Shown; })) << attempt;
        // Lets the popup and the requests come to rest, so that the button is pressed on a popup
        // that is fully open.
        Settle();
        EXPECT_EQ(popup->GetDialogType(), NetworkErrorPopup::DialogType::Custom) << attempt;
        ASSERT_TRUE(popup->CustomButtonA->GetSceneObject().ActiveSelf()) << attempt;
        popup->CustomButtonA->OnClick.Invoke(*popup->CustomButtonA);
        Settle();
    }
    EXPECT_THAT(ReceivedPaths("/islands/createJoin"), testing::SizeIs(3));
}

TEST_F(IslandTutorialManagerTest, APlayerDoneWithTheTutorialLeavesItsIslandOrGetsNoneAgain) {
    Merge(Json::Object(
        {{"entityVersion", Profile().ClientState.Version + 1},
         {"finishedIslands", Json::Array({Json::Object({{"islandConfigId", GuidOf("Islands/Gullhaven")}})})}}));
    // The player is still on the island although it is finished, which is why the manager has to
    // leave it.
    IslandWith(Json::Array({Horde("h1", "Chapel", "Camp_Stragglers")}));
    ASSERT_TRUE(IslandTutorialManager::IsTutorialFinished());
    const Ref<IslandTutorialManager> manager = LoadMap({StepFor("Camp_Stragglers", 1)});
    // The manager takes itself away when there is no tutorial to run, so its absence is the sign
    // to wait for.
    ASSERT_TRUE(StepUntil([] { return !IslandTutorialManager::Instance(); }))
        << EnumName(manager->State()) << IslandTutorialManager::IsTutorialFinished();
    Settle();
    EXPECT_THAT(TakeSent(), testing::Contains("POST /islands/leave"));
}

TEST_F(IslandTutorialManagerTest, APlayerWhoLeftTheTutorialIslandBeforeGetsNoTutorialIsland) {
    // Like the new player, this one has no island on the client; the flag alone tells them apart.
    TutorialTracker::Set({HasJoinedIsland});
    LoadMap({StepFor("Camp_Stragglers", 1)});
    ASSERT_TRUE(StepUntil([] { return !IslandTutorialManager::Instance(); }));
    Settle();
    // The manager is gone without having asked for a tutorial island at any point.
    for (const std::string& sent : TakeSent()) {
        EXPECT_THAT(sent, testing::Not(testing::HasSubstr("createJoin")));
    }
}

TEST_F(IslandTutorialManagerTest, AnItemUpgradeStepIsArmedByItsHordeAndThenRunsForAnyWhileTheItemCanBeUpgraded) {
    // Gives the player a camp level and a Workbench of the given level, with coins and a builder
    // for the upgrade. The version goes up by one with each call, so that each profile replaces
    // the one before.
    const auto holding = [](int campLevel, int level) {
        Merge(Json::Object({{"entityVersion", Profile().ClientState.Version + 1},
                            {"campLevel", campLevel},
                            {"inventoryItems", Json::Array({Item("Coins", 300), Item("Workbench", 1, level)})},
                            {"worker", Builders({""})}}));
    };
    holding(2, 1);
    IslandWith(Json::Array({Horde("h1", "Chapel", "Camp_Tide")}));
    // For a step with an item to upgrade, the flag records that it has been armed, and does not
    // rule the step out as it does for others.
    auto upgrade = StepFor("Camp_Stragglers", 1, 0, FinishedUpgradeGachaCard);
    upgrade.ItemToUpgrade = WeakAssetReference::CreateFromGUID(GuidOf("GameItems/ShipParts/Workbench"));
    // The step applies at camp level 2 while the Workbench is below level 2.
    upgrade.UpgradeToLevel = 2;
    upgrade.CampLevel = 2;
    // The second step matches the tide's horde and is the one chosen whenever the upgrade does not
    // apply, despite the upgrade's smaller priority.
    const Ref<IslandTutorialManager> manager = LoadMap({upgrade, StepFor("Camp_Tide", 5)});
    ASSERT_TRUE(StepUntil([&] { return IsRunning(manager); }));
    EXPECT_EQ(manager->CurrentTutorialStep(), 1) << "not armed yet";

    // Brings profile and island up to date under new versions before it asks for the choice, which
    // depends on both.
    const auto reevaluate = [&](const Json& hordes, int campLevel, int level) {
        holding(campLevel, level);
        MergeIsland(IslandRecord(Json::Object({{"entityVersion", ++IslandVersion}, {"hordes", hordes}})));
        manager->UpdateCurrentTutorialStep();
        return manager->CurrentTutorialStep();
    };
    const Json trigger = Json::Array({Horde("h2", "Chapel", "Camp_Stragglers", Json::Object({{"hordeLevel", 1}}))});
    const Json other = Json::Array({Horde("h3", "Chapel", "Camp_Tide", Json::Object({{"hordeLevel", 1}}))});
    // The horde of the step's own mission is there for the first time, which chooses the step and
    // arms it.
    EXPECT_EQ(reevaluate(trigger, 2, 1), 0);
    EXPECT_TRUE(TutorialTracker::IsSet(FinishedUpgradeGachaCard)) << "armed";
    EXPECT_EQ(reevaluate(other, 2, 1), 0) << "any horde, once armed";
    // Each of the last two calls breaks one condition: first the camp is at level 3 and not 2,
    // then the Workbench has already reached level 2. The choice falls to the tide's step at index
    // 1.
    EXPECT_EQ(reevaluate(other, 3, 1), 1) << "another camp level";
    EXPECT_EQ(reevaluate(other, 2, 2), 1) << "already at its level";
}

} // namespace
} // namespace Vantreel
