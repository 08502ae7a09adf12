/*
 * Tests which dialogue plays when the player joins an island, finishes it or meets its end boss,
 * and how often. MakeManager builds an inactive root with one child for each dialogue and
 * activates it when all is in place. Join announces an island by a signal, while the other two
 * kinds are started by a call that returns whether a dialogue plays. The tests read the outcome
 * from Runs, which lists the run counts of the steps in the order of their dialogues, and end a
 * dialogue by setting the shared Done.
 */
#include "tutorial/IslandDialogsManager.h"

#include "engine/storage/Preferences.h"
#include "framework/content/ContentManager.h"
#include "framework/core/DontDestroyOnLoad.h"
#include "framework/signals/Signal.h"
#include "metagame/island/IslandConfig.h"
#include "support/IslandTest.h"
#include "tutorial/IslandDialog.h"
#include "tutorial/ScriptedTutorialParts.h"
#include "ui/map/ArchipelagoView.h"

namespace Vantreel {
namespace {

using EPlayMode = IslandDialog::EPlayMode;

/// A manager whose dialogues the test makes, each with one scripted step that runs until `Done`.
class IslandDialogsManagerTest : public IslandTest {
protected:
    // An empty Island leaves the dialogue without an island config. Active switches only the
    // dialogue's own object, whatever its root does.
    struct Dialog {
        EPlayMode Mode;
        std::string_view Island;
        bool Active = true;
    };

    Ref<IslandDialogsManager> MakeManager(const std::vector<Dialog>& dialogs) {
        const Ref<SceneObject> root = SceneObject::Create("Dialogs");
        root->SetActive(false);
        // Keeps the manager and its dialogues over the level change in the first test.
        root->AddComponent<DontDestroyOnLoad>();
        for (const Dialog& wanted : dialogs) {
            const Ref<SceneObject> object = SceneObject::Create("Dialog", &root->GetTransform());
            object->SetActive(wanted.Active);
            const Ref<IslandDialog> dialog = object->AddComponent<IslandDialog>();
            dialog->PlayMode = wanted.Mode;
            if (!wanted.Island.empty()) {
                dialog->IslandConfig = WeakAssetReference::CreateFromGUID(GuidOf(Format("Islands/{0}", wanted.Island)));
            }
            const Ref<ScriptedTutorialStep> step = Make<ScriptedTutorialStep>("Talk", &object->GetTransform());
            // Reads the member anew on each run, so a test can set Done while the step is running.
            step->Work = [this] { return Done; };
            // Inactive dialogues are listed too, so an index here is the index in `dialogs`.
            Steps.push_back(step);
        }
        // Added after the children, and the root is activated after that, so the manager finds all
        // its dialogues when it starts.
        const Ref<IslandDialogsManager> manager = root->AddComponent<IslandDialogsManager>();
        root->SetActive(true);
        Step();
        return manager;
    }

    static Ref<IslandConfig> Config(std::string_view name) {
        return ContentManager::Load<IslandConfig>(Format("Assets/GameDesign/Islands/{0}.asset", name));
    }

    static void Join(std::string_view island) {
        // Merged before the signal, so that whoever receives the signal already finds the new
        // island.
        MergeIsland(IslandRecord(Json::Object(), island));
        Signal<>::Fire(IslandStatusChangedSignal{.OnIsland = true});
    }

    std::vector<int> Runs() const {
        std::vector<int> runs;
        for (const Ref<ScriptedTutorialStep>& step : Steps) {
            runs.push_back(step->Runs);
        }
        return runs;
    }

    bool Done = false;
    std::vector<Ref<ScriptedTutorialStep>> Steps;
};

TEST_F(IslandDialogsManagerTest, AJoinedDialoguePlaysOncePerDeviceAndStillAfterALevelChange) {
    MakeManager({{EPlayMode::JoinIsland, "Blackmere"}, {EPlayMode::JoinIsland, "Gullhaven"}});
    ChangeLevel("Empty", {"gamedesign"});
    Join("Gullhaven");
    Step(2);
    EXPECT_EQ(Runs(), (std::vector<int>{0, 2}));
    // The third run returns true and ends the dialogue, so the count stays at 3 however many
    // frames and joins follow.
    Done = true;
    Step(3);
    Join("Gullhaven");
    Step(3);
    EXPECT_EQ(Runs(), (std::vector<int>{0, 3})) << "played on this device already";

    // What has been played is remembered in the preferences, so clearing them stands for a new
    // device. Done is still true, so the replay takes a single run, from 3 to 4.
    Preferences::DeleteAll();
    Join("Gullhaven");
    Step();
    EXPECT_EQ(Runs(), (std::vector<int>{0, 4})) << "another device plays it again";
}

TEST_F(IslandDialogsManagerTest, AFinishedDialoguePlaysOnceWhileTheMapWaitsAndOnlyTheFirstOfTwoPlays) {
    const Ref<IslandDialogsManager> manager = MakeManager({{EPlayMode::FinishIsland, "Gullhaven", false},
                                                           {EPlayMode::FinishIsland, "Gullhaven"},
                                                           {EPlayMode::FinishIsland, "Gullhaven"}});
    EXPECT_EQ(manager->Dialogs().size(), 2u) << "an inactive dialogue is not collected";
    EXPECT_TRUE(manager->PlayIslandFinishedDialogs(Config("Gullhaven")));
    EXPECT_TRUE(manager->IsPlayingDialog());
    Step(3);
    EXPECT_EQ(Runs(), (std::vector<int>{0, 3, 0}));
    Done = true;
    Step(2);
    EXPECT_FALSE(manager->IsPlayingDialog());

    // Asking a second time for the same island finds its dialogue played and starts nothing, not
    // even the second one.
    EXPECT_FALSE(manager->PlayIslandFinishedDialogs(Config("Gullhaven")));
    EXPECT_FALSE(manager->IsPlayingDialog());
    EXPECT_FALSE(manager->PlayIslandFinishedDialogs(Config("Blackmere"))) << "none for that island";
}

TEST_F(IslandDialogsManagerTest, AnEndBossDialoguePlaysEveryTimeFromItsStartForAnyIslandWithoutOneOfItsOwn) {
    const Ref<IslandDialogsManager> manager =
        MakeManager({{EPlayMode::IslandBoss, "Blackmere"}, {EPlayMode::IslandBoss, ""}});
    // The dialogue without an island, which serves Gullhaven because the other belongs to
    // Blackmere.
    const Ref<ScriptedTutorialStep> step = Steps[1];
    step->DelayTime = 1.0f;
    Done = true;
    for (int round = 1; round <= 2; ++round) {
        EXPECT_TRUE(manager->PlayIslandEndBossDialogs(Config("Gullhaven")));
        // 0.5 s is short of the 1 s delay and another second makes 1.5 s. With Done set, the first
        // run after the delay ends the dialogue, so each round adds exactly one run.
        StepSeconds(0.5f);
        EXPECT_EQ(step->Runs, round - 1) << "its delay is spent anew";
        StepSeconds(1.0f);
        EXPECT_EQ(step->Runs, round);
        EXPECT_FALSE(manager->IsPlayingDialog());
    }
    EXPECT_EQ(step->Resets, 2) << "each start clears what the step remembers";
    EXPECT_EQ(Steps[0]->Runs, 0);
}

TEST_F(IslandDialogsManagerTest, ADialogueWithoutAnIslandOtherThanAnEndBossOneIsReported) {
    // The manager starts in the frame that MakeManager steps, so the error is there when it
    // returns.
    MakeManager({{EPlayMode::JoinIsland, ""}});
    ExpectError("IslandConfig is not defined for IslandDialog");
}

} // namespace
} // namespace Vantreel
