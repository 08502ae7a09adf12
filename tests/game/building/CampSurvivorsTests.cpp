/*
 * Builds survivor areas below a CampSurvivors object, sets a number of survivors and reads back
 * which areas and places are switched on. The areas are the object's children, so their order of
 * creation is the order in which they fill. Other tests collect the markers of one area and run
 * the level's own check on a preview left on.
 */
#include "game/actors/npc/NPCMarker.h"
#include "game/building/CampSurvivors.h"
#include "game/level/LevelInstance.h"
#include "support/FrameworkTest.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// Survivor areas of four places each, every place a slot object that holds its marker.
class CampSurvivorsTest : public FrameworkTest {
protected:
    // Markers are collected in the order of creation, so place p of area a is Markers[4 * a + p];
    // place 1 of area 2 is Markers[9].
    void AddAreas(int areas) {
        for (int area = 0; area < areas; ++area) {
            const Ref<SceneObject> areaObject =
                SceneObject::Create(Format("Area{0}", area), &Survivors->GetTransform());
            for (int place = 0; place < PlacesPerArea; ++place) {
                const Ref<SceneObject> slot = SceneObject::Create("Slot", &areaObject->GetTransform());
                Markers.push_back(Make<NPCMarker>("Marker", &slot->GetTransform()));
            }
        }
    }

    static constexpr int PlacesPerArea = 4;

    /// Which areas and which places are active, as 0 and 1.
    std::vector<std::string> Shown() const {
        // ActiveSelf reads an object's own flag and not its parent's. A closed area therefore
        // still reports its places, as in "0:1111".
        std::vector<std::string> shown;
        for (int area = 0; area < Survivors->GetTransform().ChildCount(); ++area) {
            Transform& areaTransform = Survivors->GetTransform().GetChild(area);
            std::string places = areaTransform.GetSceneObject().ActiveSelf() ? "1:" : "0:";
            for (int place = 0; place < areaTransform.ChildCount(); ++place) {
                places += areaTransform.GetChild(place).GetSceneObject().ActiveSelf() ? "1" : "0";
            }
            shown.push_back(places);
        }
        return shown;
    }

    const Ref<CampSurvivors> Survivors = Make<CampSurvivors>("Survivors");
    std::vector<Ref<NPCMarker>> Markers;
};

TEST_F(CampSurvivorsTest, OpensAreasUntilEverySurvivorHasAPlaceAndClosesTheRest) {
    AddAreas(3);
    EXPECT_FALSE(Survivors->GetSceneObject().ActiveSelf()) << "hidden until the survivors are set";
    Survivors->SetSurvivors(6);
    EXPECT_TRUE(Survivors->GetSceneObject().ActiveSelf());
    // Six survivors fill the first area with four and take two places in the second, whose other
    // two are switched off. The third area is closed as a whole and its places keep their flags.
    EXPECT_THAT(Shown(), ElementsAre("1:1111", "1:1100", "0:1111"));

    Survivors->SetSurvivors(12);
    EXPECT_THAT(Shown(), ElementsAre("1:1111", "1:1100", "0:1111")) << "only the first call of a level counts";
}

TEST_F(CampSurvivorsTest, PlacesAtMostFifteen) {
    AddAreas(5);
    Survivors->SetSurvivors(20);
    // Twenty places would hold all twenty survivors, but the cap leaves 15 = 4 + 4 + 4 + 3, so the
    // fourth area has one place off and the fifth stays closed.
    EXPECT_THAT(Shown(), ElementsAre("1:1111", "1:1111", "1:1111", "1:1110", "0:1111"));
}

TEST_F(CampSurvivorsTest, FindsOnlyThePlacesForOneSurvivorAlsoWhenInactive) {
    AddAreas(1);
    // Marker 1 drops out because of its type, while marker 2 stays in the result although its
    // object is off. A null area gives an empty list.
    Markers[1]->Type = ENPCMarkerType::BuildModeLoopAction;
    Markers[2]->GetSceneObject().SetActive(false);
    Transform& firstArea = Survivors->GetTransform().GetChild(0);
    EXPECT_THAT(CampSurvivors::GetSpawnMarkers(&firstArea), ElementsAre(Markers[0], Markers[2], Markers[3]));
    EXPECT_THAT(CampSurvivors::GetSpawnMarkers(nullptr), SizeIs(0));
}

TEST_F(CampSurvivorsTest, TheLevelCheckReportsAPreviewLeftOn) {
    const Ref<LevelInstance> level = Make<LevelInstance>("Level");
    const Ref<CampSurvivors> survivors = Make<CampSurvivors>("CampSurvivors");
    // The level must have found this very object, or switching its preview on below would not
    // reach the check.
    ASSERT_EQ(level->CampSurvivors, survivors);
    level->Verify();
    // With the preview off the check reports nothing, so the error expected further down comes
    // from the flag alone.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    survivors->PreviewEnabled = true;
    level->Verify();
    ExpectError("This level has survivor Preview Enabled. Please disable it on the #CampSurvivors# object.");
    EXPECT_FALSE(survivors->GetSceneObject().ActiveSelf()) << "a build without the editor shows no preview";
}

} // namespace
} // namespace Vantreel
