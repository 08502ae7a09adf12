/*
 * Drives the editor of the build phase with a simulated finger and prepared server answers, and
 * checks where objects end up, which cells they block and what is requested. A new trap is dragged
 * from the menu and bought through ConfirmBuild, or is built from code; stored camp items enter
 * through Merge and PlacePlayerSavedBuildable instead. An answer or refusal is registered before
 * the action that sends the request, and Settle lets the reply take effect. Objects are held by
 * Ref, which tests false once the object is destroyed, so a test can watch one being removed or
 * replaced.
 */
#include "game/building/BuildableManager.h"

#include "engine/physics/Collider.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "framework/content/ContentManager.h"
#include "framework/content/NestedPrefab.h"
#include "framework/signals/Signal.h"
#include "game/EngineLayers.h"
#include "game/building/Blocker.h"
#include "game/building/BuildableConfig.h"
#include "game/building/BuildableObject.h"
#include "game/building/GS_TrapPlacing.h"
#include "game/building/Trap.h"
#include "game/building/TrapConfig.h"
#include "game/level/LevelInstance.h"
#include "support/ActionLevelTest.h"
#include "support/MathMatchers.h"
#include "support/TestFinger.h"
#include "ui/campbuilding/TrapEditOverheadUI.h"

namespace Vantreel {
namespace {

using enum EPlacementFailReason;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// The beach in its build phase, a player who can pay for grinders, and the editor of the build phase.
///
/// Cells are placement cells of 3 m, counted from the level's origin.
class BuildableManagerTest : public ActionLevelTest {
protected:
    // The start state has to be set before OpenLevel, so that the level opens in the build phase.
    // The check is an EXPECT because ASSERT returns from the function it stands in and does not
    // compile in a constructor.
    BuildableManagerTest() {
        Mode().StartGamestate = EGamestate::TrapPlacing;
        OpenLevel();
        Merge(Json::Object({{"inventoryItems", Json::Array({Item("Grinder", 0), Item("Metal", 500)})}}));
        Editor = GS_TrapPlacing::Instance()->BuildingManager();
        EXPECT_TRUE(StepUntil([this] { return Editor->IsActiveAndEnabled(); })) << "the HUD shows the editor";
        if (!Editor->TrapOverheadUI) {
            // Whoever edits an object is told so only while the overlay is there.
            Editor->TrapOverheadUI = Make<TrapEditOverheadUI>("TrapOverhead");
        }
    }

    // The added half aims at the cell's centre: Cell(7, 6) is (7.5 * 3, 0, 6.5 * 3) = (22.5, 0,
    // 19.5).
    static Vector3 Cell(int x, int z) {
        return Vector3(x + 0.5f, 0.0f, z + 0.5f) * LevelInstance::PlacementScaleFactor;
    }
    static Vector2 OnScreen(Vector3 point) { return Camera::Main()->WorldToScreenPoint(point).XY(); }
    // Level cells are finer than placement cells: PlacementScaleFactor of them lie along one side
    // of a placement cell. Stored and sent placements count in level cells.
    static CellPos LevelCell(Vector3 point) { return LevelInstance::Instance()->GetCell(point); }
    static bool IsBlocked(Vector3 point) { return LevelInstance::Instance()->IsBlocked(point, ELevelLayer::Default); }
    /// Quarter turns, from 0 to 3.
    static int Facing(const Blocker& blocker) {
        // Rounding takes up small errors in the angle, so 89.9 and 90 degrees both give 1.
        return RotationJob::ClampDir(Math::RoundToInt(blocker.RotationDegree() / RotationJob::QuarterTurn));
    }

    /// A grinder's footprint of one placement cell, on the layer that taps find.
    static Ref<SceneObject> MakeTrapTemplate() {
        const Ref<SceneObject> trap = SceneObject::CreateTemplate("Grinder");
        trap->SetLayer(EngineLayers::Buildable);
        trap->AddComponent<BoxCollider>();
        const Ref<TrapConfig> design = DataAsset::Create<TrapConfig>();
        design->Type = ContentManager::Load<ActorTypeAsset>("Assets/GameDesign/ActorTypes/Trap.asset");
        trap->AddComponent<Vantreel::Trap>()->SetConfig(design);
        const Ref<Blocker> blocker = trap->AddComponent<Blocker>();
        blocker->Config = DataAsset::Create<BlockerConfig>();
        // Nine level cells around the centre, from -1 to 1 on both axes, make up the 3 by 3 of one
        // placement cell.
        for (const int z : {-1, 0, 1}) {
            for (const int x : {-1, 0, 1}) {
                blocker->Config->SetBlocker(x, z, true);
            }
        }
        const Ref<BuildableObject> buildable = trap->AddComponent<BuildableObject>();
        buildable->Config = DataAsset::Create<BuildableConfig>();
        // The blocker and the buildable share one footprint asset, so a change to it reaches both.
        buildable->Config->Blocker = blocker->Config;
        return trap;
    }

    /// As the trap menu does: the finger goes down on a new grinder, which follows it to `to`.
    Ref<Blocker> DragOutOfMenu(Vector3 from, Vector3 to) {
        // The press and the step come first so that CurrentInput already holds the floor point
        // under the finger. The second of steps after the slide gives the trap time to glide to
        // the finger, and the one after the release lets it settle. The trap that is returned has
        // not been bought; that takes a ConfirmBuild from the test.
        TestFinger::Press(OnScreen(from));
        Step();
        const Ref<SceneObject> trap = Editor->DraggedFromMenu(TrapTemplate, CampItem::Create(Owned("Grinder")),
                                                              InputController::CurrentInput().FloorPoint);
        TestFinger::SlideTo(OnScreen(to));
        StepSeconds(1);
        TestFinger::Lift();
        StepSeconds(1);
        return trap->GetComponent<Blocker>();
    }

    // The server's answer to a purchase: the bought item under its new id, with its placement. The
    // cell's Z travels as positionY.
    static Json PlacedAt(std::string id, CellPos cell, float rotation) {
        return Json::Object(
            {{"changedItems", Json::Array({Trap(std::move(id))
                                               .Set("placement", Json::Object({{"positionX", int(cell.X)},
                                                                               {"positionY", int(cell.Z)},
                                                                               {"itemDirection", rotation}}))})},
             {"playerProfileVersion", 1}});
    }

    /// A stored camp item of this level, on a placement cell.
    static Json Stored(std::string id, Vector3 cell, float rotation, std::string_view name = "Grinder") {
        // Takes a world position, such as Cell returns, and stores the level cell that contains
        // it.
        const CellPos at = LevelCell(cell);
        return Trap(std::move(id), 0, name)
            .Set("placement",
                 Json::Object({{"positionX", int(at.X)}, {"positionY", int(at.Z)}, {"itemDirection", rotation}}));
    }

    static Ref<BuildableObject> BuildableOf(std::string_view itemId) {
        // Searches the scene afresh on each call, so after a rebuild it finds the new object,
        // where a Ref kept from before has expired. Objects without a camp item are passed over,
        // and null comes back when nothing shows the item.
        for (const Ref<BuildableObject> buildable : FindObjectsOfType<BuildableObject>()) {
            if (buildable->GameItem() && buildable->GameItem()->ItemId().Id == itemId) {
                return buildable;
            }
        }
        return nullptr;
    }

    // This and FacingOf go through BuildableOf without a null check, so the item has to be in the
    // scene.
    static Vector3 PositionOf(std::string_view itemId) { return BuildableOf(itemId)->GetTransform().Position(); }
    static int FacingOf(std::string_view itemId) { return Facing(*BuildableOf(itemId)->GetComponent<Blocker>()); }

    // TakeSent hands over everything sent so far, so requests to other paths are used up by the
    // same call.
    std::vector<std::string> TakeSentTo(std::string_view pathPart) {
        std::vector<std::string> sent;
        for (std::string& request : TakeSent()) {
            if (request.find(pathPart) != std::string::npos) {
                sent.push_back(std::move(request));
            }
        }
        return sent;
    }

    // What has been taken is gone from the record, so a second call counts only the purchases sent
    // since the first.
    std::vector<std::string> TakePlacements() {
        std::vector<std::string> placements;
        for (const std::string& sent : TakeSent()) {
            if (sent.find("/place/v3") != std::string::npos) {
                placements.push_back(sent);
            }
        }
        return placements;
    }

    // Nothing owns a template built outside a bundle, so the fixture frees it.
    ~BuildableManagerTest() override { DestroyImmediate(TrapTemplate); }

    // Initialised before the constructor's body runs, so the template exists before the level
    // opens.
    Ref<SceneObject> TrapTemplate = MakeTrapTemplate();
    // Belongs to the level that is open: a test that opens the level again has to fetch the editor
    // again.
    Ref<BuildableManager> Editor;
};

TEST_F(BuildableManagerTest, ATrapDraggedFromTheMenuGlidesTurnsToALaneAndIsBoughtWhereItStands) {
    // A lane runs along the cell to the right of the target, and the cell in between is rock.
    const Vector3 start = Cell(6, 8);
    const Vector3 rock = Cell(10, 7);
    const Vector3 target = Cell(7, 6);

    // Spelled out rather than left to DragOutOfMenu, because there are checks to make between the
    // press and the release.
    TestFinger::Press(OnScreen(start));
    Step();
    const Ref<SceneObject> trap = Editor->DraggedFromMenu(TrapTemplate, CampItem::Create(Owned("Grinder")),
                                                          InputController::CurrentInput().FloorPoint);
    const Ref<Blocker> blocker = trap->GetComponent<Blocker>();
    EXPECT_TRUE(Editor->RequiresDecision());
    EXPECT_EQ(trap->Name(), "Grinder [UBID=0]") << "the run's first build";

    TestFinger::SlideTo(OnScreen(rock), 4);
    // One step has to bring the trap nearer without taking it all the way: more than half a metre
    // must be left.
    const float distanceBefore = Vector3::Distance(trap->GetTransform().Position(), rock);
    Step();
    const float distanceAfter = Vector3::Distance(trap->GetTransform().Position(), rock);
    EXPECT_LT(distanceAfter, distanceBefore);
    EXPECT_GT(distanceAfter, 0.5f) << "it glides rather than jumps";
    StepSeconds(1);
    // Over rock the trap still follows the finger; it is the fail reason that says it cannot stay
    // there.
    EXPECT_THAT(trap->GetTransform().Position(), IsWithin(0.2f, rock));
    EXPECT_EQ(blocker->LastPlacementFailReason(), PositionBlocked);
    EXPECT_FALSE(IsBlocked(start)) << "where it stood is free again";

    TestFinger::SlideTo(OnScreen(target));
    StepSeconds(1);
    TestFinger::Lift();
    StepSeconds(1);
    // Under the finger 0.2 m of play was allowed. Once released on a free cell, the trap has to
    // stand on the cell's centre.
    EXPECT_THAT(trap->GetTransform().Position(), IsAt(target.x, 0, target.z));
    EXPECT_EQ(blocker->LastPlacementFailReason(), None);
    EXPECT_EQ(Facing(*blocker), 1) << "towards the lane at +x";
    // Facing is worked out from the blocker's rotation, so the transform is checked as well: the
    // visible trap has to turn with it.
    EXPECT_NEAR(trap->GetTransform().EulerAngles().y, 90.0f, 0.5f);
    EXPECT_TRUE(Editor->RequiresDecision()) << "a new build waits for its confirmation";

    const CellPos cell = LevelCell(target);
    Answer("/playerProfiles/camp", PlacedAt("new", cell, 90));
    Editor->ConfirmBuild(0);
    Settle();
    const auto placements = TakePlacements();
    ASSERT_THAT(placements, SizeIs(1));
    // The doubled braces are Format's escape for single ones. Cells are sent as whole numbers and
    // the rotation with a decimal, so 90 degrees reads 90.0.
    EXPECT_THAT(
        placements[0],
        HasSubstr(Format(R"("placement":{{"positionX":{0},"positionY":{1},"itemDirection":90.0}})", cell.X, cell.Z)));
    // The local item has given way to the one from the server's answer, which carries the
    // placement too.
    EXPECT_EQ(trap->GetComponent<BuildableObject>()->GameItem(), Placed("new"));
    EXPECT_EQ(Placed("new")->ClientPlacement, CampItem::LevelPlacement(90, cell.X, cell.Z));
    EXPECT_FALSE(Editor->TrapIsSelected());
    EXPECT_TRUE(IsBlocked(target));
}

TEST_F(BuildableManagerTest, ATrapOverABadCellShowsRedAndLosesItsBaseUntilItStandsWhereItMay) {
    // The real prefab is loaded because the checks look at its named parts, which the template
    // made in code does not have.
    const Ref<SceneObject> grinder = ContentManager::Load<SceneObject>("Assets/Prefabs/Buildables/Grinder.prefab");
    TestFinger::Press(OnScreen(Cell(6, 8)));
    Step();
    const Ref<SceneObject> trap = Editor->DraggedFromMenu(grinder, CampItem::Create(Owned("Grinder")),
                                                          InputController::CurrentInput().FloorPoint);
    const auto part = [&trap](std::string_view name) {
        return Ref(&trap->GetTransform().Find(name)->GetSceneObject());
    };
    // Clear stands for a shader without an outline, so one comparison covers both the shader and
    // its colour.
    const auto outline = [&part] {
        const Ref<Material> look = part("Trap_Model")->GetComponentInChildren<Renderer>()->SharedMaterial();
        return look->GetShader()->IsOutlined ? look->GetColor("_OutlineColor") : Color::Clear;
    };
    // Here Clear stands for a marker that is switched off.
    const auto markerColour = [&part] {
        const Ref<NestedPrefab> marker = part("BuildHelpers")->GetComponent<NestedPrefab>();
        return marker->GetSceneObject().ActiveSelf() ? marker->Renderers().at(0)->GetMaterials().at(0)->MainColor()
                                                     : Color::Clear;
    };

    TestFinger::SlideTo(OnScreen(Cell(10, 7)));
    StepSeconds(1);
    ASSERT_EQ(trap->GetComponent<Blocker>()->LastPlacementFailReason(), PositionBlocked) << "over rock";
    EXPECT_EQ(outline(), Color::Red);
    EXPECT_FALSE(part("Trap_Base")->ActiveSelf());
    EXPECT_EQ(part("Trap_Model")->Layer(), EngineLayers::BuildableOverlay);
    EXPECT_EQ(markerColour(), Color::Clear) << "no frame where nothing can stand";

    TestFinger::SlideTo(OnScreen(Cell(7, 6)));
    StepSeconds(1);
    TestFinger::Lift();
    StepSeconds(1);
    ASSERT_EQ(trap->GetComponent<Blocker>()->LastPlacementFailReason(), None);
    EXPECT_EQ(outline(), Color::Clear);
    EXPECT_TRUE(part("Trap_Base")->ActiveSelf());
    EXPECT_EQ(part("Trap_Model")->Layer(), EngineLayers::Buildable);
    // The frame is back and yellow: 235 / 255 is about 0.92 and 4 / 255 about 0.02.
    EXPECT_EQ(markerColour(), Color(1, 235 / 255.0f, 4 / 255.0f, 1));
}

TEST_F(BuildableManagerTest, ARefusedPurchaseRemovesTheNewTrapAndFreesItsCells) {
    const Vector3 target = Cell(11, 6);
    const Ref<Blocker> trap = DragOutOfMenu(Cell(10, 8), target);
    // The cells are taken before anything is bought, so finding them free at the end shows that
    // the refusal released them.
    ASSERT_TRUE(IsBlocked(target));
    Refuse("/playerProfiles/camp", ToInt(PlaceCampItemError::NotEnoughResources));
    int failures = 0;
    Editor->ConfirmBuild(0, {this, [&failures] { ++failures; }});
    Settle();
    // One request went out, so the failure came from the server's refusal and not from a check
    // made beforehand.
    EXPECT_THAT(TakePlacements(), SizeIs(1));
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(trap);
    EXPECT_FALSE(IsBlocked(target));
    EXPECT_EQ(Editor->UnresolvedTrapCount(), 0);
}

TEST_F(BuildableManagerTest, ABuildThatCannotBeBoughtIsRemovedAndReportedWithoutARequest) {
    struct Case {
        std::string_view Why;
        Vector3 Target;
        int Metal;
    };
    // Each case can fail for one reason alone: 500 metal pays for the trap but it stands on rock,
    // while Cell(7, 6) is a good cell but 0 metal does not pay.
    const Case cases[] = {{"it stands on rock", Cell(10, 7), 500}, {"the player cannot pay", Cell(7, 6), 0}};
    for (const Case& test : cases) {
        const Vector3 start = Cell(6, 8);
        const Ref<Blocker> trap = DragOutOfMenu(start, test.Target);
        // Merged after the drag, so the metal is missing at the confirmation and not when the trap
        // is taken from the menu.
        Merge(Json::Object({{"inventoryItems", Json::Array({Item("Metal", test.Metal)})}}));
        int failures = 0;
        Editor->ConfirmBuild(0, {this, [&failures] { ++failures; }});
        Settle();
        EXPECT_THAT(TakePlacements(), IsEmpty()) << test.Why;
        EXPECT_EQ(failures, 1) << test.Why;
        EXPECT_FALSE(trap) << test.Why;
        EXPECT_FALSE(IsBlocked(start)) << test.Why;
        EXPECT_FALSE(Editor->TrapIsSelected()) << test.Why;
    }
}

TEST_F(BuildableManagerTest, AConfirmWhileAnotherPurchaseIsUnderWayDoesNothing) {
    DragOutOfMenu(Cell(6, 8), Cell(7, 6));
    Answer("/playerProfiles/camp", PlacedAt("first", LevelCell(Cell(7, 6)), 0));
    // There is no Settle here, so the first purchase is still waiting for its answer during the
    // second confirmation.
    Editor->ConfirmBuild(0);
    // No finger is needed: the floor point is given directly, on a cell clear of the first trap.
    const Ref<SceneObject> second =
        Editor->DraggedFromMenu(TrapTemplate, CampItem::Create(Owned("Grinder")), Cell(11, 6));
    int failures = 0;
    Editor->ConfirmBuild(0, {this, [&failures] { ++failures; }});
    EXPECT_TRUE(second);
    // The second confirmation is ignored rather than refused: no failure is reported, and the trap
    // stays in place as the current object.
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(Editor->CurrentObject().Object, second);
    EXPECT_TRUE(Editor->RequiresDecision()) << "it still waits for its own confirmation";
    Settle();
    EXPECT_THAT(TakePlacements(), SizeIs(1));
}

TEST_F(BuildableManagerTest, TheAnswerIsMatchedToThePlacementThatWasSent) {
    const Vector3 target = Cell(7, 6);
    const Ref<Blocker> trap = DragOutOfMenu(Cell(6, 8), target);
    const CellPos cell = LevelCell(target);
    Answer("/playerProfiles/camp", PlacedAt("new", cell, 90));
    Editor->ConfirmBuild(0);
    const Shared<CampItem> local = trap->GetComponent<BuildableObject>()->GameItem();
    // One placement cell further along x, which is three level cells. The item is changed after
    // the confirmation and before the answer is handled, so the answer names a cell that the item
    // has since left. A match by the item's present cell would miss it.
    const CampItem::LevelPlacement moved(0, cell.X + LevelInstance::PlacementScaleFactor, cell.Z);
    local->ClientPlacement = moved;
    Settle();
    EXPECT_EQ(trap->GetComponent<BuildableObject>()->GameItem(), Placed("new"));
    EXPECT_EQ(Placed("new")->ClientPlacement, moved) << "the later move is kept";
}

TEST_F(BuildableManagerTest, AnObjectBuiltWhereItCannotStandIsUnresolvedUntilItIsDeleted) {
    // The lane's narrow way in from the north.
    const Vector3 gap = Cell(9, 13);
    const Ref<SceneObject> trap = Editor->Build(TrapTemplate, CampItem::Create(Owned("Grinder")), {.Position = gap});
    // Build returns the object even though it cannot stand. It then counts as unresolved and takes
    // no cells.
    ASSERT_TRUE(trap);
    EXPECT_NE(trap->GetComponent<Blocker>()->LastPlacementFailReason(), None);
    EXPECT_EQ(Editor->UnresolvedTrapCount(), 1);
    EXPECT_FALSE(IsBlocked(gap));

    // With DeleteIfCannotPlace the same build returns null, and the count stays at 1 instead of
    // rising to 2.
    EXPECT_FALSE(Editor->Build(TrapTemplate, CampItem::Create(Owned("Grinder")),
                               {.Position = gap, .DeleteIfCannotPlace = true}));
    EXPECT_EQ(Editor->UnresolvedTrapCount(), 1);

    Editor->DeleteBuidlable(trap);
    // The count has to be right at once; the object itself is checked after a step.
    EXPECT_EQ(Editor->UnresolvedTrapCount(), 0);
    Step();
    EXPECT_FALSE(trap);
}

TEST_F(BuildableManagerTest, InAnotherPlayersCampAnObjectCanBeSelectedButNeitherMovedNorTurned) {
    const Vector3 place = Cell(7, 6);
    // Built while the camp is still the player's own. Changing CampPlayerId afterwards is what
    // locks the editor.
    const Ref<SceneObject> trap = Editor->Build(TrapTemplate, CampItem::Create(Owned("Grinder")), {.Position = place});
    GameMain::Parameters->CampPlayerId = "neighbour";
    ASSERT_TRUE(BuildableManager::IsLocked());

    TestFinger::Tap(OnScreen(place));
    StepSeconds(0.5f);
    EXPECT_EQ(Editor->CurrentObject().Object, trap);
    // In the player's own camp a tap on the selection turns a trap and a drag moves it. Both are
    // tried here, and position and rotation have to stay as they were built.
    TestFinger::Tap(OnScreen(place));
    TestFinger::Drag(OnScreen(place), OnScreen(Cell(10, 6)));
    StepSeconds(1);
    EXPECT_THAT(trap->GetTransform().Position(), IsAt(place.x, 0, place.z));
    EXPECT_EQ(trap->GetComponent<Blocker>()->RotationDegree(), 0);
}

TEST_F(BuildableManagerTest, AnEditedLayoutIsSavedAndComesBackInAFreshLevelAtTheSameCellsAndRotations) {
    const Vector3 first = Cell(7, 6);
    const Vector3 second = Cell(11, 6);
    const Vector3 moved = Cell(11, 8);
    Merge(Json::Object({{"campItems", Json::Array({Stored("a", first, 0), Stored("b", second, 90)})}}));
    GS_TrapPlacing::Instance()->PlacePlayerSavedBuildable();
    EXPECT_THAT(PositionOf("a"), IsAt(first.x, 0, first.z));
    EXPECT_THAT(PositionOf("b"), IsAt(second.x, 0, second.z));
    EXPECT_EQ(FacingOf("b"), 1);

    // The first tap selects and the second turns, taking the facing from 0 to 1.
    TestFinger::Tap(OnScreen(first));
    StepSeconds(0.5f);
    EXPECT_EQ(Editor->CurrentObject().BuildableObject, BuildableOf("a"));
    TestFinger::Tap(OnScreen(first));
    StepSeconds(0.5f);
    EXPECT_EQ(FacingOf("a"), 1) << "a tap on the selection turns it";
    TestFinger::Drag(OnScreen(first), OnScreen(moved), 20);
    StepSeconds(1);
    // Read back rather than written down, since a move can also turn a trap towards a lane. These
    // values are then expected in the item, in the saved request and in the reopened level.
    const int facing = FacingOf("a");
    const float rotation = BuildableOf("a")->GetComponent<Blocker>()->RotationDegree();
    // A tap on an empty cell ends the selection; the item's own placement is compared after that.
    TestFinger::Tap(OnScreen(Cell(6, 5)));
    StepSeconds(0.5f);
    EXPECT_FALSE(Editor->TrapIsSelected());
    const CellPos movedCell = LevelCell(moved);
    const CampItem::LevelPlacement edited(rotation, movedCell.X, movedCell.Z);
    EXPECT_EQ(Placed("a")->ClientPlacement, edited);
    EXPECT_TRUE(IsBlocked(moved));
    EXPECT_FALSE(IsBlocked(first));

    Answer("/playerProfiles/camp", Json::Object({{"removedItems", Json::Array({"b"})}, {"playerProfileVersion", 2}}));
    TestFinger::Tap(OnScreen(second));
    StepSeconds(0.5f);
    Editor->SellSelectedTrap();
    Settle();
    EXPECT_THAT(TakeSentTo("/sell"), SizeIs(1));
    EXPECT_FALSE(BuildableOf("b"));
    EXPECT_FALSE(IsBlocked(second));

    Answer("/playerProfiles/camp",
           Json::Object({{"changedItems", Json::Array({Stored("a", moved, rotation)})}, {"playerProfileVersion", 3}}));
    Profile().RequestUpdateCampLayout();
    Settle();
    const auto saves = TakeSentTo("/updateLayout");
    ASSERT_THAT(saves, SizeIs(1));
    // The rotation is cut to a whole number and given its decimal in the pattern, so that 90
    // matches the 90.0 of the request.
    EXPECT_THAT(saves[0], HasSubstr(Format(
                              R"({{"itemId":"a","placement":{{"positionX":{0},"positionY":{1},"itemDirection":{2}.0}})",
                              movedCell.X, movedCell.Z, int(rotation))));

    // Opening the level again places the profile's items without a call to
    // PlacePlayerSavedBuildable, so what stands there now has come through the stored layout.
    OpenLevel();
    Editor = GS_TrapPlacing::Instance()->BuildingManager();
    EXPECT_THAT(PositionOf("a"), IsAt(moved.x, 0, moved.z));
    EXPECT_EQ(FacingOf("a"), facing);
    EXPECT_FALSE(BuildableOf("b"));
    EXPECT_EQ(Editor->UnresolvedTrapCount(), 0);
}

TEST_F(BuildableManagerTest, AStoredItemThatCannotStandIsUnresolvedInTheOwnCampAndDroppedInAVisitedOne) {
    const Vector3 gap = Cell(9, 13);
    Merge(Json::Object({{"campItems", Json::Array({Stored("stuck", gap, 0)})}}));
    const auto items = Profile().GetCampItems(LevelInstance::GetCurrentLevelGUID());
    // True stands for a visited camp: the item that cannot stand is dropped and the call returns
    // 0. With false, as in the player's own camp, the item stays in the scene as unresolved and
    // the call returns 1.
    EXPECT_EQ(GS_TrapPlacing::Instance()->PlacePlayerSavedBuildable(items, true), 0);
    EXPECT_FALSE(BuildableOf("stuck"));
    EXPECT_EQ(Editor->UnresolvedTrapCount(), 0);

    EXPECT_EQ(GS_TrapPlacing::Instance()->PlacePlayerSavedBuildable(items, false), 1);
    EXPECT_EQ(Editor->UnresolvedTrapCount(), 1);
    // The button leads the player to the unresolved object by selecting it.
    GS_TrapPlacing::Instance()->OnInvalidTrapsButton();
    EXPECT_EQ(Editor->CurrentObject().BuildableObject, BuildableOf("stuck"));

    // Its level changes: it is rebuilt, still unresolved and still selected.
    Placed("stuck")->Level = 2;
    // The new level is noticed while the game steps. The rebuilt object takes the old one's place
    // in the count, which therefore stays at 1 and does not become 2.
    StepSeconds(0.5f);
    ASSERT_TRUE(BuildableOf("stuck"));
    EXPECT_EQ(BuildableOf("stuck")->VisualizedLevel, 2);
    EXPECT_EQ(Editor->UnresolvedTrapCount(), 1);
    EXPECT_EQ(Editor->CurrentObject().BuildableObject, BuildableOf("stuck"));
}

TEST_F(BuildableManagerTest, AStoredItemWhoseCellIsTakenStandsAndIsStoredOnAFreeCellNearby) {
    const Vector3 place = Cell(7, 6);
    // Both items name the same cell. The first one, a, keeps it, and b has to find another.
    Merge(Json::Object({{"campItems", Json::Array({Stored("a", place, 0), Stored("b", place, 90)})}}));
    GS_TrapPlacing::Instance()->PlacePlayerSavedBuildable();
    EXPECT_THAT(PositionOf("a"), IsAt(place.x, 0, place.z));
    const Vector3 moved = PositionOf("b");
    EXPECT_GT(Vector3::Distance(moved, place), 1.0f);
    EXPECT_EQ(FacingOf("b"), 1);
    const CellPos cell = LevelCell(moved);
    // The item's placement follows the object to its new cell, and its rotation of 90 is kept.
    EXPECT_EQ(Placed("b")->ClientPlacement, CampItem::LevelPlacement(90, cell.X, cell.Z));
    EXPECT_EQ(BuildableOf("b")->GetComponent<Blocker>()->LastPlacementFailReason(), None);
    EXPECT_TRUE(IsBlocked(moved));
    EXPECT_EQ(Editor->UnresolvedTrapCount(), 0);
}

TEST_F(BuildableManagerTest, ADesignBuiltFromCodeIsBoughtWithItsCellOrRemovedWhenRefused) {
    const Vector3 bought = Cell(7, 6);
    const CellPos cell = LevelCell(bought);
    Answer("/playerProfiles/camp", PlacedAt("new", cell, 0));
    // Building from a design's id sends the purchase by itself; no ConfirmBuild follows.
    const Ref<SceneObject> trap = Editor->Build(IdOf("Grinder"), {.Position = bought}, 1);
    ASSERT_TRUE(trap);
    Settle();
    const auto placements = TakePlacements();
    ASSERT_THAT(placements, SizeIs(1));
    // The pattern stops before itemDirection, so the rotation is left open.
    EXPECT_THAT(placements[0], HasSubstr(Format(R"("placement":{{"positionX":{0},"positionY":{1},)", cell.X, cell.Z)));
    EXPECT_EQ(trap->GetComponent<BuildableObject>()->GameItem(), Placed("new"));

    const Vector3 refused = Cell(11, 6);
    Refuse("/playerProfiles/camp", ToInt(PlaceCampItemError::NotEnoughResources));
    const Ref<SceneObject> other = Editor->Build(IdOf("Grinder"), {.Position = refused}, 1);
    ASSERT_TRUE(other);
    // The trap already stands and takes its cell while the request is under way; the refusal has
    // to undo both.
    EXPECT_TRUE(IsBlocked(refused));
    Settle();
    EXPECT_THAT(TakePlacements(), SizeIs(1));
    EXPECT_FALSE(other);
    EXPECT_FALSE(IsBlocked(refused));
    // The refusal must not touch the trap that was bought before.
    EXPECT_TRUE(IsBlocked(bought));
}

TEST_F(BuildableManagerTest, AnUpgradingTrapIsSwitchedOffUntilItsUpgradeHasEnded) {
    Merge(Json::Object({{"campItems", Json::Array({WithJob(Stored("t", Cell(7, 6), 0))})}}));
    GS_TrapPlacing::Instance()->PlacePlayerSavedBuildable();
    Step();
    const Ref<Vantreel::Trap> trap = BuildableOf("t")->GetComponent<Vantreel::Trap>();
    EXPECT_FALSE(trap->Enabled());
    EXPECT_TRUE(trap->Mechanic) << "a mechanic works beside it";

    // The same item without its job: this is how the end of the upgrade reaches the trap. Its
    // level is unchanged, so the component found before must still be the one in the scene.
    Merge(Json::Object({{"campItems", Json::Array({Stored("t", Cell(7, 6), 0)})}}));
    Step(2);
    EXPECT_TRUE(trap->Enabled());
    EXPECT_FALSE(trap->Mechanic);
    EXPECT_EQ(BuildableOf("t")->GetComponent<Vantreel::Trap>(), trap) << "the same level needs no new model";
}

TEST_F(BuildableManagerTest, ANewLevelRebuildsTheSelectedTrapInPlaceAndKeepsItSelected) {
    const Vector3 place = Cell(7, 6);
    Merge(Json::Object({{"campItems", Json::Array({Stored("t", place, 90)})}}));
    GS_TrapPlacing::Instance()->PlacePlayerSavedBuildable();
    TestFinger::Tap(OnScreen(place));
    StepSeconds(0.5f);
    // Kept as a Ref to see the old object expire, while BuildableOf finds the one that takes its
    // place.
    const Ref<BuildableObject> old = BuildableOf("t");
    ASSERT_EQ(Editor->CurrentObject().BuildableObject, old);

    Placed("t")->Level = 2;
    StepSeconds(0.5f);
    EXPECT_FALSE(old) << "replaced";
    const Ref<BuildableObject> rebuilt = BuildableOf("t");
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(rebuilt->VisualizedLevel, 2);
    EXPECT_THAT(PositionOf("t"), IsAt(place.x, 0, place.z));
    EXPECT_EQ(FacingOf("t"), 1);
    EXPECT_EQ(Editor->CurrentObject().BuildableObject, rebuilt);
    EXPECT_TRUE(IsBlocked(place));
    EXPECT_EQ(Editor->UnresolvedTrapCount(), 0);
}

TEST_F(BuildableManagerTest, LeavingTheEditModeTellsOfASelectionChangeOnlyWhenATrapWasSelected) {
    std::vector<Ref<Blocker>> heard;
    // Notes the blocker of each signal in order; null means that nothing is selected any more.
    Signal<TrapSelectionChangedSignal>::Event +=
        {this, [&heard](const TrapSelectionChangedSignal& signal) { heard.push_back(signal.Blocker); }};
    const Vector3 place = Cell(7, 6);
    Merge(Json::Object({{"campItems", Json::Array({Stored("t", place, 0)})}}));
    GS_TrapPlacing::Instance()->PlacePlayerSavedBuildable();
    Step();
    EXPECT_EQ(Editor->ExitCurrentEditMode(), BuildableManager::EEditResult::Ok);
    EXPECT_EQ(Editor->ExitCurrentEditMode(), BuildableManager::EEditResult::Ok);
    EXPECT_THAT(heard, IsEmpty()) << "nothing was selected";

    TestFinger::Tap(OnScreen(place));
    StepSeconds(0.5f);
    const Ref<Blocker> trap = BuildableOf("t")->GetComponent<Blocker>();
    ASSERT_EQ(heard, std::vector<Ref<Blocker>>{trap});
    EXPECT_EQ(Editor->ExitCurrentEditMode(), BuildableManager::EEditResult::Ok);
    EXPECT_EQ(Editor->ExitCurrentEditMode(), BuildableManager::EEditResult::Ok);
    // The parentheses around the vector keep the macro from splitting its arguments at the comma
    // inside the braces. Two exits gave one null, because only the first had a selection to end.
    EXPECT_EQ(heard, (std::vector<Ref<Blocker>>{trap, nullptr})) << "once, with none";
    EXPECT_FALSE(Editor->TrapIsSelected());

    // Sold while selected, it has gone; what its listeners last heard is that it was selected.
    Answer("/playerProfiles/camp", Json::Object({{"removedItems", Json::Array({"t"})}, {"playerProfileVersion", 2}}));
    TestFinger::Tap(OnScreen(place));
    StepSeconds(0.5f);
    Editor->SellSelectedTrap();
    Settle();
    // The selected object is gone, yet leaving still has to tell the listeners, and only once. The
    // list is cleared first so that it holds nothing but what the two exits send.
    ASSERT_FALSE(trap);
    heard.clear();
    Editor->ExitCurrentEditMode();
    Editor->ExitCurrentEditMode();
    EXPECT_EQ(heard, std::vector<Ref<Blocker>>{nullptr});
}

TEST_F(BuildableManagerTest, ATappedBarricadeIsSelectedAndMovedButNeverTurned) {
    const Vector3 place = Cell(7, 6);
    const Vector3 moved = Cell(11, 8);
    Merge(Json::Object({{"campItems", Json::Array({Stored("wall", place, 0, "Barricade")})}}));
    GS_TrapPlacing::Instance()->PlacePlayerSavedBuildable();
    TestFinger::Tap(OnScreen(place));
    StepSeconds(0.5f);
    EXPECT_EQ(Editor->CurrentObject().BuildableObject, BuildableOf("wall"));
    // On a trap this second tap would be a quarter turn; the barricade has to stay at 0.
    TestFinger::Tap(OnScreen(place));
    StepSeconds(0.5f);
    EXPECT_EQ(BuildableOf("wall")->GetComponent<Blocker>()->RotationDegree(), 0);

    TestFinger::Drag(OnScreen(place), OnScreen(moved), 20);
    StepSeconds(1);
    EXPECT_THAT(PositionOf("wall"), IsAt(moved.x, 0, moved.z));
    // Moving must not turn it either, although a dragged trap may turn towards a lane.
    EXPECT_EQ(BuildableOf("wall")->GetComponent<Blocker>()->RotationDegree(), 0);
    EXPECT_TRUE(IsBlocked(moved));
}

TEST_F(BuildableManagerTest, ANewTrapLetGoOffTheScreenIsCancelledWithoutARequest) {
    const Vector3 start = Cell(7, 6);
    TestFinger::Press(OnScreen(start));
    Step();
    const Ref<SceneObject> trap = Editor->DraggedFromMenu(TrapTemplate, CampItem::Create(Owned("Grinder")),
                                                          InputController::CurrentInput().FloorPoint);
    // An x of -20 lies beyond the left edge of the screen. Letting go there ends the build by
    // itself, and the trap, its cells and the selection are all given up.
    TestFinger::SlideTo({-20, OnScreen(start).y});
    TestFinger::Lift();
    Settle();
    EXPECT_FALSE(trap);
    EXPECT_FALSE(IsBlocked(start));
    EXPECT_FALSE(Editor->TrapIsSelected());
    EXPECT_THAT(TakePlacements(), IsEmpty());
    EXPECT_THAT(TakeSentTo("/sell"), IsEmpty());
}

} // namespace
} // namespace Vantreel
