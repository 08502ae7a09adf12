/*
 * Checks how hordes are placed, moved, timed, selected and removed on a drawn sample island. Tests
 * write horde records into the client's island state, fetch the view for an id and place it with a
 * table of occupied road nodes, standing in for the island's own redraw. Hordes placed with one
 * table avoid each other, so the order of placing matters; a fresh table makes them independent.
 * Selection goes through the island visual and brings up the overhead timer, the road markers and
 * the sounds, while removal runs as a timed death that a running redraw holds up.
 */
#include "app/config/GlobalConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/audio/AudioOutput.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/TextLabel.h"
#include "framework/content/ContentManager.h"
#include "framework/util/AnimatorWrapper.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/IslandHorde.h"
#include "metagame/map/SessionData.h"
#include "network/session/Session.h"
#include "support/IslandTest.h"
#include "support/MathMatchers.h"
#include "support/TestSounds.h"
#include "ui/map/ArchipelagoView.h"
#include "ui/map/GlobalIslandVisualConfig.h"
#include "ui/map/IslandHordeOverheadUI.h"
#include "ui/map/IslandHordeView.h"
#include "ui/menus/UIGameUtils.h"

namespace Vantreel {
namespace {

using RoadInfos = IslandVisual::RoadInfos;

/// The sample island, drawn: its hordes are placed by hand, as each redraw places them.
class IslandHordeMapTest : public IslandTest {
protected:
    IslandHordeMapTest() {
        Config = ContentManager::Load<IslandConfig>("Assets/GameDesign/Islands/Gullhaven.asset");
        Visual = SceneObject::Create("Gullhaven")->AddComponent<IslandVisual>();
        Visual->SetupConfig(Config, nullptr);
        // Its own redraw, which waits for the island HUD, stays off; its views run.
        Visual->SetEnabled(false);
        // The code under test asks for the current island, for instance to find where a fight
        // takes place, so the one built by hand has to be registered.
        ArchipelagoView::SetCurrentIsland(Visual);
        ContentManager::Instantiate<SceneObject>("Assets/Prefabs/Level/Input.prefab");
    }

    /// A level-1 horde unless `members` says otherwise.
    static Json Standing(std::string id, std::string location, const Json& members = Json::Object()) {
        Json record = Horde(std::move(id), std::move(location), "Camp_Stragglers", members);
        if (!members.Has("hordeLevel")) {
            record["hordeLevel"] = 1;
        }
        return record;
    }

    /// Arriving that many hours from now.
    static Json Walking(std::string id, std::string from, std::string to, double hoursLeft,
                        const Json& more = Json::Object()) {
        // Works on a copy, and sets destination and arrival after the extra members, so these two
        // win over entries of the same name.
        Json members = more;
        members["destinationLocationId"] = to;
        // A negative number of hours gives an arrival in the past, which the tests use for a horde
        // that is overdue.
        members["arrivalTime"] = Date(TimeSpan::FromHours(hoursLeft));
        return Standing(std::move(id), std::move(from), members);
    }

    void Populate(const std::vector<Json>& hordes) {
        Json list = Json::Array();
        for (const Json& horde : hordes) {
            list.Add(horde);
        }
        MergeIsland(IslandRecord(Json::Object({{"hordes", list}})));
    }

    // Finds the horde in the client's state and returns its view, which is made at the first call
    // and reused afterwards. An id without a horde throws, so a typing error in a test stops it at
    // once instead of giving a null view.
    Ref<IslandHordeView> ViewOf(const std::string& id) {
        const auto& hordes = Client().Hordes();
        const auto found = std::ranges::find(hordes, id, &IslandHorde::ObjectID);
        if (found == hordes.end()) {
            throw std::runtime_error("no horde " + id);
        }
        bool made = false;
        return Visual->UpdateIslandObject<IslandHordeView>(
            *found, GlobalIslandVisualConfig::Instance()->IslandCampHordePrefab, "Horde", made);
    }

    /// Places the hordes in this order with one table, as a redraw does.
    std::vector<Ref<IslandHordeView>> Place(const std::vector<std::string>& ids) {
        // The table lives for one call only. Each placed horde leaves its node in it for those
        // that follow, so the first id gets its preferred node and later ones have to give way.
        RoadInfos table;
        std::vector<Ref<IslandHordeView>> views;
        for (const std::string& id : ids) {
            views.push_back(ViewOf(id));
            views.back()->SetPosition(table);
        }
        return views;
    }

    /// The hours that a slow horde needs for one road.
    static double RoadHours() {
        // A slower horde needs longer and a faster server less time: a road of 2 hours at a
        // multiplier of 0.5 and a server speed of 4 would take 2 / 0.5 / 4 = 1 hour.
        const Ref<MetaGameGlobalConfig> config = MetaGameGlobalConfig::Instance();
        return config->RoadDurationInHours / config->HordeSpeedMultiplierSlow / MetaGameGlobalConfig::ServerGameSpeed;
    }

    const IslandRoad& Road(int index) const { return Config->Roads.at(static_cast<std::size_t>(index)); }
    int Nodes(int index) const { return static_cast<int>(Road(index).RelativePositions.size()); }
    // Road nodes are stored relative to the island; this turns one into the world position that a
    // view is expected to have.
    Vector3 NodeAt(int road, int node) const {
        return Config->ToAbsolutePosition(Road(road).RelativePositions.at(static_cast<std::size_t>(node)));
    }

    Ref<IslandConfig> Config;
    Ref<IslandVisual> Visual;
};

TEST_F(IslandHordeMapTest, AWalkingHordeStandsOnTheNodeOfItsProgress) {
    // Walking hordes use the nodes from 1 to last - 1 and leave the road ends alone. On a road of
    // 11 nodes, last is 10: a horde that just set out stands on node 1, an overdue one on 9, and
    // one halfway on 9 / 2 + 1 = 5. The horde going back uses the same road from the other end, so
    // it starts on 9.
    const int last = Nodes(0) - 1;
    Populate({Walking("left", "Chapel", "Market", RoadHours()), Walking("back", "Market", "Chapel", RoadHours()),
              Walking("late", "Chapel", "Market", -1), Walking("half", "Chapel", "Market", RoadHours() / 2)});
    for (const auto& [id, node] : std::vector<std::pair<std::string, int>>{
             {"left", 1}, {"back", last - 1}, {"late", last - 1}, {"half", (last - 1) / 2 + 1}}) {
        // A table for each horde keeps them from pushing each other aside; two of them are
        // expected on the same node.
        RoadInfos own;
        const Ref<IslandHordeView> view = ViewOf(id);
        view->SetPosition(own);
        EXPECT_EQ(view->CurrentRoad(), &Road(0)) << id;
        EXPECT_EQ(view->CurrentRoadIdxPosition(), node) << id;
        EXPECT_THAT(view->GetTransform().Position(), IsWithin(1e-3f, NodeAt(0, node))) << "placed at once: " << id;
    }
}

TEST_F(IslandHordeMapTest, AFightStartsWhereTheShownIslandHasItsHordeAndElseAtTheHordesLocation) {
    Populate({Walking("half", "Chapel", "Market", RoadHours() / 2)});
    const Vector3 onRoad = Place({"half"}).front()->GetTransform().Position();
    const Shared<IslandHorde> horde = Client().Hordes().front();
    const Vector3 atLocation = Config->GetAbsolutePositionForFindLocation("Chapel", false);
    // The two places must lie clearly apart, or the comparisons below could not tell which of them
    // was used.
    ASSERT_GT(Vector3::Distance(onRoad, atLocation), 1);
    // Asks for the parameters anew each time, because the position depends on the island shown at
    // the moment of the call.
    const auto foughtAt = [&] { return horde->GetMetaGameParameters()->MissionLocationPosition; };

    EXPECT_EQ(foughtAt(), onRoad);
    ArchipelagoView::SetCurrentIsland(nullptr);
    EXPECT_EQ(foughtAt(), atLocation) << "no island is shown";
    ArchipelagoView::SetCurrentIsland(Visual);
    EXPECT_EQ(foughtAt(), onRoad);
    // Destroyed at once and without a frame in between, so the lookup meets an island that is
    // still registered but already gone.
    DestroyImmediate(Visual->GetSceneObject());
    EXPECT_EQ(foughtAt(), atLocation) << "the shown island is gone";
}

TEST_F(IslandHordeMapTest, HordesOfOneRedrawNeverShareANodeWhileOneIsFree) {
    Populate({Walking("a", "Chapel", "Market", RoadHours() / 2), Walking("b", "Chapel", "Market", RoadHours() / 2)});
    const std::vector<Ref<IslandHordeView>> views = Place({"a", "b"});
    const int first = views[0]->CurrentRoadIdxPosition();
    // Both hordes prefer the same node. If the first has node 5, the second goes to 7 and not to
    // 6, since 7 has both 6 and 8 empty beside it.
    EXPECT_EQ(views[1]->CurrentRoadIdxPosition(), first + 2) << "two on, with both neighbours free";
}

// Four roads touch the Market: two end there, so their last node is taken, and two begin there, so
// node 0 is. The fifth horde finds no free end and falls back to the location itself, with no road
// assigned.
TEST_F(IslandHordeMapTest, StandingHordesTakeFreeRoadEndsAndThenTheirLocation) {
    Populate({Standing("a", "Market"), Standing("b", "Market"), Standing("c", "Market"), Standing("d", "Market"),
              Standing("e", "Market")});
    const std::vector<Ref<IslandHordeView>> views = Place({"a", "b", "c", "d", "e"});
    EXPECT_THAT(views[0]->GetTransform().Position(), IsWithin(1e-3f, NodeAt(0, Nodes(0) - 1)));
    EXPECT_THAT(views[1]->GetTransform().Position(), IsWithin(1e-3f, NodeAt(1, Nodes(1) - 1)));
    EXPECT_THAT(views[2]->GetTransform().Position(), IsWithin(1e-3f, NodeAt(2, 0)));
    EXPECT_THAT(views[3]->GetTransform().Position(), IsWithin(1e-3f, NodeAt(3, 0)));
    EXPECT_THAT(views[4]->GetTransform().Position(),
                IsWithin(1e-3f, Config->GetAbsolutePositionForFindLocation("Market", false)));
    EXPECT_EQ(views[4]->CurrentRoad(), nullptr);
}

TEST_F(IslandHordeMapTest, AnEventHordeIsPlacedApartAndMayShareANode) {
    Populate({Walking("a", "Chapel", "Market", RoadHours() / 2), Walking("b", "Chapel", "Market", RoadHours() / 2)});
    RoadInfos regular;
    ViewOf("a")->SetPosition(regular);
    RoadInfos ownTable;
    // The second horde would have to step aside in the first table. With an empty one it sees no
    // neighbour and takes the same node.
    const Ref<IslandHordeView> apart = ViewOf("b");
    apart->SetPosition(ownTable);
    EXPECT_EQ(apart->CurrentRoadIdxPosition(), ViewOf("a")->CurrentRoadIdxPosition());
}

TEST_F(IslandHordeMapTest, ANewPlaceIsReachedByAGlideOfHalfAUnitASecondAndAFocusLossSnaps) {
    Populate({Walking("a", "Chapel", "Market", RoadHours())});
    const Ref<IslandHordeView> view = Place({"a"}).front();
    const Vector3 start = view->GetTransform().Position();
    Populate({Walking("a", "Chapel", "Market", RoadHours() / 2)});
    // The view already has a place, so a second placing only sets a target and the view glides
    // there over the next frames.
    Place({"a"});
    const Vector3 target = *view->LerpPosition;
    const float distance = Vector3::Distance(start, target);
    ASSERT_GT(distance, 1);
    // The speed is a share of the way per second. Over 4 units it is 0.5 / 4 = 0.125, so the glide
    // takes 8 seconds; waiting as many seconds as there are units, here 4, therefore ends exactly
    // halfway.
    EXPECT_FLOAT_EQ(view->InterPolationSpeed(), 0.5f / distance);
    StepSeconds(distance);
    EXPECT_THAT(view->GetTransform().Position(), IsWithin(0.05f, Vector3::Lerp(start, target, 0.5f)));
    StepSeconds(distance + 0.2f);
    EXPECT_THAT(view->GetTransform().Position(), IsWithin(0.01f, target)) << "as far as the last step of the glide";
    EXPECT_FALSE(view->PreviousPosition);

    Populate({Walking("a", "Chapel", "Market", RoadHours() / 10)});
    // Resetting makes the view forget where it stood, so the next placing counts as a first one
    // and jumps to the target.
    view->ResetPosition();
    Place({"a"});
    EXPECT_THAT(view->GetTransform().Position(), IsWithin(1e-3f, *view->LerpPosition)) << "no glide";
}

TEST_F(IslandHordeMapTest, ViewsAreReusedById) {
    Populate({Standing("a", "Chapel")});
    const Ref<IslandHordeView> first = ViewOf("a");
    Populate({Standing("a", "Cliffs")});
    // The location changed but the id did not, so the same view must come back. A new one would
    // lose its running glide and its selection.
    EXPECT_EQ(ViewOf("a"), first);
}

TEST_F(IslandHordeMapTest, TheRewardFloatsOverTheHeadOrOneUpWithoutAHeadBone) {
    // The model for level 3 is replaced by a crate, which has no head bone. This has to happen
    // before the view is made, because the view picks its model by level; the level-1 walker keeps
    // its usual one.
    GlobalIslandVisualConfig::Instance()->IslandHordeModelLevel3 =
        WeakAssetReference::CreateFromGUID(ContentManager::ToGuid("Assets/Art/Island/Rewards/Crate.prefab"));
    Populate({Standing("headless", "Chapel", Json::Object({{"hordeLevel", 3}})), Standing("walker", "Cliffs")});
    const Ref<IslandHordeView> headless = ViewOf("headless");
    ASSERT_FALSE(headless->Head());
    EXPECT_THAT(headless->Reward3DTrOffset, IsAt(0, 1, 0));
    const Ref<IslandHordeView> walker = ViewOf("walker");
    ASSERT_TRUE(walker->Head());
    EXPECT_NEAR(walker->Reward3DTrOffset.y, walker->Head()->Position().y - walker->GetTransform().Position().y, 1e-4f);
    EXPECT_GT(walker->Reward3DTrOffset.y, 2);
}

TEST_F(IslandHordeMapTest, TheTimerCountsThePredictedRoadsAndHidesBelowASecond) {
    const Ref<MetaGameGlobalConfig> config = MetaGameGlobalConfig::Instance();
    // Unlike the walking time used for placing, this prediction leaves out the multiplier for slow
    // hordes.
    const double road = config->RoadDurationInHours / MetaGameGlobalConfig::ServerGameSpeed;
    const double idle = config->HordeIdleInHours / MetaGameGlobalConfig::ServerGameSpeed;
    struct Case {
        Json Record;
        double Hours;
    };
    for (const Case& test : {
             // Both cases fit one rule: the arrival time, plus a road for each remaining stop,
             // plus one idle pause fewer than there are stops. With roads of 1 hour and pauses of
             // 0.5, no stop gives 2 - 0.5 = 1.5 hours and two stops give 2 + 2 + 0.5 = 4.5.
             Case{Walking("none", "Chapel", "Market", 2), 2 - idle},
             Case{Walking("two", "Chapel", "Market", 2,
                          Json::Object({{"pathToPlayerCamp", Json::Array({"Quay", "Market"})}})),
                  2 + 2 * road + idle},
         }) {
        Populate({test.Record});
        const Ref<IslandHordeView> view = Place({test.Record.At("objectId").AsString()}).front();
        Visual->SetSelectedObject(view);
        Step(4);
        ASSERT_TRUE(view->OverHeadUI);
        const std::string shown(view->OverHeadUI->TimeText->Text());
        // Four frames at 30 a second have passed since the record was written, so that much is
        // taken off the expected time. The text comes from the formatter the game uses, which
        // keeps the check independent of its layout.
        EXPECT_EQ(shown, UIGameUtils::ToStringDynamicDHHMMSS_Localized(
                             TimeSpan::FromHours(test.Hours) - TimeSpan::FromSeconds(4.0 / 30), nullptr, true))
            << test.Record.ToString();
        Visual->SetSelectedObject(nullptr);
        Step(4);
    }
}

TEST_F(IslandHordeMapTest, AnEarliestArrivalShowsNoTimer) {
    // The horde has a destination but no arrival time, so there is nothing to count down to, and
    // the overhead display must hide both the time and the level.
    Populate({Standing("a", "Chapel", Json::Object({{"destinationLocationId", "Market"}}))});
    const Ref<IslandHordeView> view = Place({"a"}).front();
    Visual->SetSelectedObject(view);
    Step(2);
    ASSERT_TRUE(view->OverHeadUI);
    EXPECT_FALSE(view->OverHeadUI->TimeText->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(view->OverHeadUI->LevelText->GetSceneObject().ActiveSelf());
}

// The tutorial island leaves out the badge, the level and the time, but not what kind of horde it is.
TEST_F(IslandHordeMapTest, TheOverheadNamesTheKindOfHordeAlsoOnTheTutorialIsland) {
    for (const std::string_view island : {"Gullhaven", "TutorialIsland"}) {
        SCOPED_TRACE(island);
        const bool isTutorial = island == "TutorialIsland";
        // The same horde record is used on both islands, so any difference in the display comes
        // from the island alone.
        MergeIsland(
            IslandRecord(Json::Object({{"hordes", Json::Array({Walking("h", "Chapel", "Market", 2)})}}), island));
        const Ref<IslandHordeView> view = Place({"h"}).front();
        Visual->SetSelectedObject(view);
        Step(2);
        ASSERT_TRUE(view->OverHeadUI);
        const IslandHordeOverheadUI& overhead = *view->OverHeadUI;
        ASSERT_TRUE(overhead.Level);
        EXPECT_TRUE(overhead.Level->GetSceneObject().ActiveInHierarchy());
        EXPECT_EQ(overhead.Level->Text(), "Zombie horde");
        EXPECT_EQ(overhead.Actions->ActiveSelf(), !isTutorial);
        EXPECT_EQ(overhead.LevelText->GetSceneObject().ActiveSelf(), !isTutorial);
        EXPECT_EQ(overhead.TimeText->GetSceneObject().ActiveSelf(), !isTutorial);
        Visual->SetSelectedObject(nullptr);
        Step(2);
    }
}

TEST_F(IslandHordeMapTest, ADeselectionDuringTheRewardPopShowsTheRewardAgain) {
    Populate({Standing("a", "Chapel")});
    const Ref<IslandHordeView> view = Place({"a"}).front();
    Visual->SetSelectedObject(view);
    // Four frames are about 0.13 seconds, short enough to catch the pop while it still runs. The
    // last check confirms that it was broken off and did not simply reach its end.
    Step(4);
    Visual->SetSelectedObject(nullptr);
    StepSeconds(0.5f);
    EXPECT_TRUE(view->Reward3DTr->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(view->IsRewardPopDone());
}

TEST_F(IslandHordeMapTest, AHordeAnswersATapAndDiesWithTheSoundsOfItsLevel) {
    AddListener();
    const auto output = AudioOutput::OpenLoopback(24000);
    // The largest sample of what the next fifth of a second renders, the output following each frame.
    const auto peak = [&] {
        float loudest = 0.0f;
        // Six frames of a thirtieth of a second make the fifth. At 24000 samples a second each
        // frame amounts to 24000 / 30 = 800, so the rendering keeps pace with the game.
        for (int frame = 0; frame < 6; ++frame) {
            Step();
            output->Update();
            for (const float sample : output->Render(800)) {
                loudest = std::max(loudest, std::abs(sample));
            }
        }
        return loudest;
    };
    for (const int level : {1, 2, 3}) {
        SCOPED_TRACE(level);
        const std::string id = "h" + std::to_string(level);
        Populate({Standing(id, "Chapel", Json::Object({{"hordeLevel", level}}))});
        const Ref<IslandHordeView> view = Place({id}).front();
        Visual->SetSelectedObject(view);
        Step();
        const std::string tap = "Sfx_Map_Horde_Level" + std::to_string(level);
        EXPECT_THAT(PlayingSounds(), testing::Contains(tap));
        const float tapped = peak();
        // The lower bound shows that the sound is really heard and not merely listed as playing;
        // the upper one keeps it below full scale, where it would clip.
        EXPECT_GT(tapped, 0.01f);
        EXPECT_LT(tapped, 1.0f);
        Visual->SetSelectedObject(nullptr);
        StepSeconds(1.5f);

        view->PlayKillAndDestroy();
        Step();
        EXPECT_THAT(PlayingSounds(), testing::Contains("Sfx_Map_Horde_Death_Level" + std::to_string(level)));
        const float died = peak();
        EXPECT_GT(died, 0.01f);
        EXPECT_LT(died, 1.0f);
        // Longer than the 11 seconds a dying horde stays, so it is gone before the next level
        // begins.
        StepSeconds(11.5f);
    }
}

TEST_F(IslandHordeMapTest, AHordeRemovedFromTheIslandFallsSinksAndGoesElevenSecondsLater) {
    Populate({Standing("a", "Chapel")});
    const Ref<IslandHordeView> view = Place({"a"}).front();
    const Vector3 start = view->GetTransform().Position();
    // Marking is all that happens to a view whose horde has left the island; the view itself
    // starts dying in its next update.
    view->MarkedForCleanup = true;
    Step();
    EXPECT_TRUE(view->IsDying);
    // Together with the frame before, this stops just short of 11 seconds: the horde must still
    // exist and have sunk by more than one unit. The following second passes the limit.
    StepSeconds(10.5f);
    ASSERT_TRUE(view);
    EXPECT_LT(view->GetTransform().Position().y, start.y - 1);
    // The reference turns null when the object is destroyed, which is how the tests recognise a
    // removed view.
    StepSeconds(1);
    EXPECT_FALSE(view);
}

TEST_F(IslandHordeMapTest, AHordeGoesAtOnceWhenThePlayerLeftTheIsland) {
    Populate({Standing("a", "Chapel")});
    const Ref<IslandHordeView> view = Place({"a"}).front();
    // With the client's island state reset there is no death to play, and the marked view must
    // vanish within two frames instead of eleven seconds.
    Client().Reset();
    view->MarkedForCleanup = true;
    Step(2);
    EXPECT_FALSE(view);
}

TEST_F(IslandHordeMapTest, ADyingHordeWithoutAnimatorStillGoes) {
    Populate({Standing("a", "Chapel")});
    const Ref<IslandHordeView> view = Place({"a"}).front();
    Destroy(view->Animator());
    // The frame lets the removal of the animator take effect before the death begins, so the
    // sinking must finish without any animation to lean on.
    Step();
    view->PlayKillAndDestroy();
    StepSeconds(11.5f);
    EXPECT_FALSE(view);
}

TEST_F(IslandHordeMapTest, ASinkThatEndsDuringARedrawIsRemovedOnceTheRedrawHasEnded) {
    Populate({Standing("a", "Chapel")});
    const Ref<IslandHordeView> view = Place({"a"}).front();
    view->PlayKillAndDestroy();
    // The island's own redraw waits for the island HUD, which this test has not.
    Visual->SetEnabled(true);
    Populate({Standing("a", "Chapel"), Standing("b", "Cliffs")});
    ASSERT_TRUE(StepUntil([this] { return Visual->IsUpdating(); }));
    StepSeconds(11.5f);
    ASSERT_TRUE(view) << "no view goes while the redraw runs";
    // Stopping the routines ends the redraw by force. The sink ran out long ago, so the view that
    // was held back must now go within two frames.
    Visual->StopAllRoutines();
    Step(2);
    EXPECT_FALSE(view);
}

TEST_F(IslandHordeMapTest, SelectingAWalkingHordeRunsMarkersAlongItsRoadAndDeselectingReturnsThem) {
    Populate({Walking("a", "Chapel", "Market", RoadHours() / 2,
                      Json::Object({{"pathToPlayerCamp", Json::Array({"Quay"})}}))});
    const Ref<IslandHordeView> view = Place({"a"}).front();
    Visual->SetSelectedObject(view);
    Step();
    const std::size_t filled = view->PathVisualizations().size();
    EXPECT_GT(filled, 4u) << "the rest of this road and the next one";
    // Roads are compared by address, so the marker must point at the very road held by the
    // island's config. Road 2 is the one the horde takes from the Market to the Quay after its
    // present road.
    EXPECT_TRUE(
        std::ranges::any_of(view->PathVisualizations(), [&](const auto& marker) { return marker.Road == &Road(2); }));
    // The markers are listed as soon as the horde is selected, while their objects are checked
    // only after a second has passed.
    StepSeconds(1);
    for (const IslandHordeView::_PathVisualization& marker : view->PathVisualizations()) {
        EXPECT_TRUE(marker.PathVisualObject);
    }
    Step(4);
    Visual->SetSelectedObject(nullptr);
    Step();
    EXPECT_TRUE(view->PathVisualizations().empty());
}

TEST_F(IslandHordeMapTest, MarkersWithoutAnObjectStillRun) {
    // Cleared before the selection, so that no marker can get an object from the start.
    GlobalConfig::Instance()->ZombieLaneEffectPrefab = WeakAssetReference::Empty;
    Populate({Walking("a", "Chapel", "Market", RoadHours() / 2)});
    const Ref<IslandHordeView> view = Place({"a"}).front();
    Visual->SetSelectedObject(view);
    Step(4);
    ASSERT_FALSE(view->PathVisualizations().empty());
    // The progress of a marker must grow even with nothing to draw; a marker that waited for its
    // object would stand still.
    const float before = view->PathVisualizations().front().interpolationValue;
    Step(10);
    EXPECT_GT(view->PathVisualizations().front().interpolationValue, before);
    EXPECT_FALSE(view->PathVisualizations().front().PathVisualObject);
}

} // namespace
} // namespace Vantreel
