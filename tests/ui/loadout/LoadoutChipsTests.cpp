/*
 * Checks the chips that the loadout shows for a fight's strengths, weaknesses, mutations and
 * enemies. The fixture sets the mission's weaknesses, and PlaceHorde builds an island record as
 * JSON, deserializes it and hands it to the client's island; both happen before the loadout shows.
 * One test compares the chips with their own models and with the tooltip that a tap opens. The
 * other leaves and reopens the loadout for different hordes and checks which sections show and how
 * they stack.
 */
#include "engine/ui/Image.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/TextLabel.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/operations/BuffConfig.h"
#include "metagame/island/IslandHorde.h"
#include "support/LoadoutTest.h"
#include "support/TestFinger.h"
#include "support/TestScreen.h"
#include "ui/island/HordeItemElement.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIList.h"
#include "ui/system/DefaultTooltip.h"

namespace Vantreel {
namespace {

using testing::IsEmpty;
using testing::Not;

/// The loadout before a fight against a horde of Gullhaven's, whose mission makes the zombies weak against fire.
class LoadoutChips : public LoadoutTest {
protected:
    // The base fixture is constructed first, so Level.Mission can be used here. The assignment
    // replaces the whole list, which leaves exactly one weakness whatever the mission had before.
    LoadoutChips() {
        const auto tarred = ContentManager::Load<BuffConfig>("Assets/GameDesign/Missions/Weaknesses/Tarred.asset");
        Level.Mission->ZombieWeaknesses = {tarred};
    }

    /// Puts the horde "h" on the island with these mutations.
    static void PlaceHorde(const std::vector<std::string>& mutations) {
        const auto island = ContentManager::Load<IslandConfig>("Assets/GameDesign/Islands/Gullhaven.asset");
        // The record lists every location of the island's config, so the locationId that the horde
        // names below is one that the record itself holds.
        Json locations = Json::Array();
        for (const Shared<IslandLocationConfig>& location : island->Locations) {
            locations.Add(Json::Object({{"configId", location->LocationId}}));
        }
        Json guids = Json::Array();
        // Mutations come as bare asset names: "Swift" becomes the guid of
        // Assets/GameDesign/Missions/Mutations/Swift.asset. An empty vector gives an empty array,
        // a horde without mutations.
        for (const std::string& mutation : mutations) {
            guids.Add(ContentManager::ToGuid("Assets/GameDesign/Missions/Mutations/" + mutation + ".asset"));
        }
        const std::string mission = ContentManager::ToGuid("Assets/GameDesign/Missions/Mission_Camp_Stragglers.asset");
        const Json horde = Json::Object({{"objectId", "h"},
                                         {"locationId", island->Locations.at(0)->LocationId},
                                         {"missionConfigId", mission},
                                         {"mutationGuids", guids}});
        // Only the mutation guids differ from one call to the next; the island, its version and
        // the horde's id stay the same.
        const Json record = Json::Object({{"islandId", "isle"},
                                          {"configId", island->ConfigId()},
                                          {"entityVersion", 2},
                                          {"locations", locations},
                                          {"hordes", Json::Array({horde})}});
        auto state = GameJson::Deserialize<IslandState>(record.ToString());
        Island::Client().UpdateFrom(state);
    }

    static std::vector<Ref<HordeItemElement>> Chips(const Ref<UIList>& list) {
        return list->GetComponentsInChildren<HordeItemElement>();
    }
};

TEST_F(LoadoutChips, EachChipShowsWhatItStandsForAndATapOpensItsTooltip) {
    PlaceHorde({"Swift", "Barnacled"});
    OpenLoadout();
    Settle();
    EXPECT_TRUE(Loadout()->_MutationPanel->ActiveSelf());

    // Named tells whether the row's chips show their title, Coloured whether their overlay has an
    // alpha above zero.
    struct Row {
        const char* Name;
        Ref<UIList> List;
        bool Named;
        bool Coloured;
    };
    const Row rows[] = {
        {"strengths", Loadout()->_DamageTypeList, true, true},
        {"weaknesses", Loadout()->_WeaknessList, true, true},
        {"mutations", Loadout()->_MutationList, true, false},
        {"enemies", Loadout()->_EnemyList, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        const std::vector<Ref<HordeItemElement>> chips = Chips(row.List);
        // An empty row would pass the loop below without a single check, and chips.front() needs
        // at least one element.
        ASSERT_THAT(chips, Not(IsEmpty()));
        for (const Ref<HordeItemElement>& chip : chips) {
            const HordeItemModel& model = chip->GetModel();
            ASSERT_THAT(model.ToolTipTitle, Not(IsEmpty()));
            ASSERT_THAT(model.ToolTipDescription, Not(IsEmpty()));
            EXPECT_TRUE(chip->Image->GetSprite());
            const SceneObject& title = chip->MutationTitle->GetSceneObject();
            // The title object is there on the enemy chips too, but inactive itself or through a
            // parent, so it can be fetched for every row.
            EXPECT_EQ(title.ActiveInHierarchy(), row.Named);
            if (row.Named) {
                EXPECT_EQ(title.GetComponent<TextLabel>()->Text(), model.ToolTipTitle);
                // The name stays on its chip, clear of the one beside it.
                const Rect chipRect = RectUtility::ScreenRect(chip->GetRectTransform());
                // Both edges are checked: on a chip at x 100 with a width of 60, the text must lie
                // between 100 and 160.
                const Rect drawn = MenuParts::DrawnText(title);
                EXPECT_GE(drawn.x, chipRect.x) << model.ToolTipTitle;
                EXPECT_LE(drawn.x + drawn.width, chipRect.x + chipRect.width) << model.ToolTipTitle;
            }
            const Color overlay = chip->OverlayImage->GetColor();
            EXPECT_EQ(overlay, model.OverlayColor);
            EXPECT_EQ(overlay.a > 0, row.Coloured) << "a chip of a damage type is ringed in its colour";
        }

        // One chip stands for its row. The tooltip must match this chip's model and also refer to
        // this very scene object, which is compared by address.
        const Ref<HordeItemElement> chip = chips.front();
        TestFinger::Tap(chip->GetSceneObject());
        ASSERT_TRUE(StepUntil([] { return MenuParts::IsShown<DefaultTooltip>(); }));
        const TooltipData& tooltip = MenuParts::ModelOf(*DefaultTooltip::Instance());
        EXPECT_EQ(tooltip.Title, chip->GetModel().ToolTipTitle);
        EXPECT_EQ(tooltip.Desc, chip->GetModel().ToolTipDescription);
        EXPECT_EQ(DefaultTooltip::Instance()->GetReferencedObject(), &chip->GetSceneObject());
        // The model decides which hitpoints to expect: a chip tied to a zombie needs a positive
        // number, any other the NoHitpoints marker.
        if (const Ref<ZombieConfig> zombie = chip->GetModel().RelatedZombieConfig) {
            EXPECT_GT(tooltip.Hitpoints, 0) << "a zombie's tooltip gives its hitpoints";
        } else {
            EXPECT_EQ(tooltip.Hitpoints, TooltipData::NoHitpoints);
        }
        if (row.List == Loadout()->_MutationList) {
            SaveScreenshot("loadout-chip-tooltip.png");
        }
        // The next row's wait only asks whether a DefaultTooltip is shown. One still open would
        // end that wait at once, and the old title would be compared with the new chip.
        DefaultTooltip::Instance()->ManualHide();
        ASSERT_TRUE(StepUntil([] { return !DefaultTooltip::Instance()->ShowingOrShown(); }));
    }
}

TEST_F(LoadoutChips, TheMutationsShowOnlyForAHordeWithMutationsAndASideMissionShowsNoEnemies) {
    struct Case {
        const char* Name;
        std::vector<std::string> Mutations;
        MissionGameMode Mode;
        bool ShowsMutations;
        bool ShowsEnemies;
    };
    const Case cases[] = {
        {"a camp horde without mutations", {}, MissionGameMode::Camp, false, true},
        {"a camp horde with a mutation", {"Swift"}, MissionGameMode::Camp, true, true},
        {"a side mission", {}, MissionGameMode::Onslaught, false, false},
    };
    bool opened = false;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // Mode and horde are set while the loadout is not showing, so that it opens with them.
        Mode().GameMode = test.Mode;
        PlaceHorde(test.Mutations);
        // Only the first case has to open the level. The later ones come back to the same loadout,
        // so the third, without mutations, also proves that the second's chip is gone.
        if (opened) {
            GS_TrapPlacing::Instance()->SwitchToActionPhase();
            ASSERT_TRUE(StepUntil([] { return Loadout()->ShowingOrShown(); }));
        } else {
            OpenLoadout();
            opened = true;
        }
        Settle();
        EXPECT_EQ(Loadout()->_MutationPanel->ActiveInHierarchy(), test.ShowsMutations);
        EXPECT_EQ(Chips(Loadout()->_MutationList).size(), test.Mutations.size());
        EXPECT_EQ(Loadout()->_EnemyList->GetSceneObject().ActiveInHierarchy(), test.ShowsEnemies);
        // The rows that show stand one under the other, without a gap where a hidden one would be.
        const Ref<Transform> sections[] = {
            Loadout()->_DamageTypeList->GetTransform().Parent(), Loadout()->_WeaknessList->GetTransform().Parent(),
            &Loadout()->_MutationPanel->GetTransform(), Loadout()->_EnemyList->GetTransform().Parent()};
        // Holds the last visible section. Hidden ones are skipped without changing it, so the
        // section after a hidden one is measured against the one before it.
        std::optional<Rect> above;
        for (const Ref<Transform>& section : sections) {
            if (!section->GetSceneObject().ActiveInHierarchy()) {
                continue;
            }
            const Rect rect = RectUtility::ScreenRect(*section->GetComponent<RectTransform>());
            if (above) {
                // y grows upwards, so this is the gap between the upper section's bottom and this
                // one's top. With the upper bottom at 500 and this section at y 400, 90 high, the
                // gap is 10 and the limit 18.
                EXPECT_NEAR(above->y - (rect.y + rect.height), 0, rect.height * 0.2f)
                    << section->GetSceneObject().Name();
            }
            above = rect;
        }
        // The loadout must be gone before the next case, whose wait would otherwise be met by the
        // screen still showing.
        Loadout()->OnBackButtonClicked();
        ASSERT_TRUE(StepUntil([] { return !Loadout()->ShowingOrShown(); }));
    }
}

} // namespace
} // namespace Vantreel
