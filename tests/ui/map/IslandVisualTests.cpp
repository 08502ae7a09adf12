/*
 * Feeds island records with rising versions to an island visual and checks what its redraw leaves
 * in the scene. A redraw runs over several frames, so the tests either wait for its end or step a
 * single frame to look at it halfway. Views are looked up by horde id, and a held reference turns
 * false once its object is destroyed. The last test feeds in a finished session instead of a
 * changed record.
 */
#include "app/config/GlobalFeatureToggleConfig.h"
#include "framework/content/ContentManager.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/IslandMissionConfig.h"
#include "metagame/map/MetaGameMain.h"
#include "support/IslandTest.h"
#include "ui/island/IslandHud.h"
#include "ui/map/ArchipelagoView.h"
#include "ui/map/IslandHordeView.h"
#include "ui/map/IslandVisual.h"

namespace Vantreel {
namespace {

/// The current island, close up, with the island HUD shown: the redraw waits for that HUD.
class IslandVisualTest : public IslandTest {
protected:
    // The visual gets its config before it becomes the current island, so nothing that asks for
    // the current island meets one without a config.
    IslandVisualTest() {
        ContentManager::LoadSceneAdditive("PersistentUI");
        Make<IslandHud>("IslandHud");
        IslandHud::Show();
        _Visual = Make<IslandVisual>("Island_Gullhaven");
        _Visual->SetupConfig(ContentManager::Load<IslandConfig>("Assets/GameDesign/Islands/Gullhaven.asset"), nullptr);
        ArchipelagoView::SetCurrentIsland(_Visual);
    }

    // The current island is static and would otherwise outlive this test's visual.
    ~IslandVisualTest() override { ArchipelagoView::SetCurrentIsland(nullptr); }

    static Json H(std::string id, std::string location) {
        return Horde(std::move(id), std::move(location), "Camp_Stragglers", Json::Object({{"hordeLevel", 1}}));
    }

    // Within a test each further merge carries a higher version than the one before.
    static Json Hordes(int version, Json hordes, Json eventHordes = Json::Array()) {
        return IslandRecord(Json::Object(
            {{"entityVersion", version}, {"hordes", std::move(hordes)}, {"eventHordes", std::move(eventHordes)}}));
    }

    // The view is found under the inner horde id, such as e1, and not under the outer event-e1.
    static Json EventHorde(std::string id) {
        return Json::Object({{"objectId", "event-" + id},
                             {"islandHordeResponse", Horde(id, "Beacon", "Event", Json::Object({{"hordeLevel", 1}}))}});
    }

    Ref<IslandHordeView> View(std::string_view id) const { return _Visual->FindVisualObject<IslandHordeView>(id); }

    // Waits for the running redraw to end, then gives one more frame for what it left to settle. A
    // timeout ends only this helper, so the calling test goes on with its own checks.
    void Redraw() {
        ASSERT_TRUE(StepUntil([&] { return !_Visual->IsUpdating(); }));
        Step();
    }

    Ref<IslandVisual> _Visual;
};

TEST_F(IslandVisualTest, ARedrawKeepsTheViewsItReusesAndRemovesVanishedOnesOnlyWhenItHasEnded) {
    MergeIsland(Hordes(1, Json::Array({H("a", "Chapel")})));
    Redraw();
    const Ref<IslandHordeView> gone = View("a");
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->GetSceneObject().Name(), "Horde_a");

    MergeIsland(Hordes(2, Json::Array({H("c", "Cliffs")})));
    // A single frame lands inside the redraw: the old view is already marked but must still exist.
    Step();
    EXPECT_TRUE(gone);
    EXPECT_TRUE(gone->MarkedForCleanup);
    Redraw();
    const Ref<IslandHordeView> kept = View("c");
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->MarkedForCleanup);
    // A horde view that goes falls and sinks first.
    StepSeconds(12);
    EXPECT_FALSE(gone);

    MergeIsland(Hordes(3, Json::Array({H("c", "Cliffs")})));
    Redraw();
    // Comparing references shows that the view was reused; a newly built one for the same id would
    // differ.
    EXPECT_EQ(View("c"), kept);
}

TEST_F(IslandVisualTest, AChangeWhileZoomedOutIsDrawnOnZoomingIn) {
    MergeIsland(Hordes(1, Json::Array({H("a", "Chapel")})));
    Redraw();
    _Visual->Disable();
    MergeIsland(Hordes(2, Json::Array({H("a", "Chapel"), H("c", "Cliffs")})));
    Step(5);
    // No redraw runs while the visual is disabled, so the new horde has no view although its
    // record has been merged.
    EXPECT_FALSE(_Visual->IsUpdating());
    EXPECT_FALSE(View("c"));

    _Visual->Enable();
    Step();
    Redraw();
    EXPECT_TRUE(View("c"));
}

TEST_F(IslandVisualTest, ASelectionStandsForThreeFrames) {
    MergeIsland(Hordes(1, Json::Array({H("a", "Chapel"), H("b", "Cliffs")})));
    Redraw();
    // Lets three frames pass first, so the selection below does not fall into an earlier hold.
    Step(3);

    _Visual->SetSelectedObject(View("a"));
    // Comes in the same frame as the selection of a, so it is ignored and a stays selected.
    _Visual->SetSelectedObject(View("b"));
    EXPECT_EQ(_Visual->SelectedObject(), View("a"));
    EXPECT_TRUE(View("a")->IsSelected());
    Step(3);
    _Visual->SetSelectedObject(View("b"));
    EXPECT_EQ(_Visual->SelectedObject(), View("b"));
    EXPECT_FALSE(View("a")->IsSelected());
}

TEST_F(IslandVisualTest, EventHordesThatTheServerRemovesDuringTheirPassEndItWithoutAFault) {
    GlobalFeatureToggleConfig::Instance()->FeatureToggleEventHordes = true;
    MergeIsland(Hordes(1, Json::Array(), Json::Array({EventHorde("e1"), EventHorde("e2"), EventHorde("e3")})));
    // Stops as soon as the first event horde has its view. The check that the pass is still
    // running proves that the next merge really arrives in the middle of it.
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(View("e1")); }));
    ASSERT_TRUE(_Visual->IsUpdating());

    MergeIsland(Hordes(2, Json::Array()));
    Redraw();
    // The first wait covers the pass that was interrupted, the second any pass started for the
    // newer record.
    Redraw();
    StepSeconds(12);
    EXPECT_FALSE(View("e1"));
    EXPECT_FALSE(View("e3"));
}

TEST_F(IslandVisualTest, AWonFightIsShownOnceWhereItWasFoughtAndItsRecordCleared) {
    const Vector3 fought{14, 0, 18};
    MergeIsland(Hordes(1, Json::Array({H("a", "Chapel")})));
    Redraw();
    // Won comes first and Lost second; only the win may leave a dying horde, but both must clear
    // the session.
    for (const SessionData::EResult result : {SessionData::EResult::Won, SessionData::EResult::Lost}) {
        const auto session = MakeShared<SessionData>();
        // No horde in the record has this id, so the view has to be built from the session's own
        // data, including its position.
        session->MissionObjectId = "gone";
        session->HordeLevel = 1;
        session->LocationId = "Cliffs";
        session->MissionLocationPosition = fought;
        session->MissionConfig =
            ContentManager::Load<IslandMissionConfig>("Assets/GameDesign/Missions/Mission_Camp_Stragglers.asset");
        session->Result = result;
        // The session has to be in place before the visual is marked dirty, because the redraw
        // that follows consumes it.
        MetaGameMain::SetParameters(session);
        _Visual->SetDirty();
        Redraw();

        EXPECT_FALSE(MetaGameMain::SessionData) << ToInt(result);
        const Ref<SceneObject> dying = FindObjectByName("Horde_<fake dying horde>");
        EXPECT_EQ(static_cast<bool>(dying), result == SessionData::EResult::Won) << ToInt(result);
        if (dying) {
            EXPECT_EQ(dying->GetTransform().Position(), fought);
            EXPECT_FALSE(dying->GetTransform().IsChildOf(*_Visual->SpawnedLocations()));
            // Lets the dying horde vanish, or the search by name in the Lost round would still
            // find it.
            StepSeconds(12);
        }
    }
}

} // namespace
} // namespace Vantreel
