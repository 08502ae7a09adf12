/*
 * Opens the dialog of one island horde and checks its lists, its rewards, its tooltips and the
 * request that starts the fight. The fixture merges a horde with a fixed seed into the island, and
 * tests that need another kind merge their own before they open the dialog by its id. Lists are
 * read back through the models of their elements, and the start of a fight through the lure
 * requests that reached the server. Warnings about full box slots also depend on a count kept in
 * the device's preferences.
 */
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/TextLabel.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/level/hordes/Spawner.h"
#include "metagame/island/IslandHorde.h"
#include "metagame/items/economy/GachaGlobalConfig.h"
#include "support/IslandScreensTest.h"
#include "support/MenuParts.h"
#include "support/TestFinger.h"
#include "support/TestScreen.h"
#include "ui/island/HordeInfoDialog.h"
#include "ui/island/HordeItemElement.h"
#include "ui/island/NoRewardsWarningDialog.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIList.h"
#include "ui/shop/rewards/RewardListElement.h"
#include "ui/system/DefaultTooltip.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HordeInfoDialogTest : public IslandScreensTest {
protected:
    // Sent requests are compared as text, with the verb and path first and the body after a space,
    // so this serves both as a prefix and as the start of a full match.
    static constexpr std::string_view Lure = "POST /islands/isle/attackHorde/h/lure/v2";

    HordeInfoDialogTest() {
        // Two slots, so that the two boxes which some tests put into the profile fill them
        // exactly.
        GachaGlobalConfig::Instance()->MaxSlots = 2;
        MergeIsland(IslandRecord(
            Json::Object({{"hordes", Json::Array({Horde("h", "Chapel", "Camp_Stragglers",
                                                        Json::Object({{"hordeSeed", 77}, {"hordeLevel", 1}}))})}})));
    }

    // The model is built from the horde as the client knows it now, so changes to the island must
    // be merged before this call.
    static Ref<HordeInfoDialog> Open(std::string_view id = "h") {
        HordeInfoDialog::Show(HordeInfoDialog::Model(Client().FindHorde(id)));
        SettleMenus();
        return HordeInfoDialog::Instance();
    }

    // Skips elements that the list keeps but does not show, so hidden ones do not count as chips.
    static std::vector<HordeItemElement::Model> Chips(const Ref<UIList>& list) {
        std::vector<HordeItemElement::Model> chips;
        for (const Ref<UIListElementBase>& element : list->Elements()) {
            if (element->GetSceneObject().ActiveSelf()) {
                chips.push_back(element.As<HordeItemElement>()->GetModel());
            }
        }
        return chips;
    }

    // Empties the record of sent requests, including those that are not lures. A second call
    // therefore reports just the lures sent since the first.
    std::vector<std::string> Lures() {
        Settle();
        std::vector<std::string> lures;
        for (const std::string& sent : TakeSent()) {
            if (sent.starts_with(Lure)) {
                lures.push_back(sent);
            }
        }
        return lures;
    }
};

TEST_F(HordeInfoDialogTest, ListsTheZombiesThatTheGeneratorGivesForTheHordesSeedByHealth) {
    const Ref<HordeInfoDialog> dialog = Open();
    // The list is read only after pending work and two more frames, by which time the busy icon
    // must be gone as well.
    Settle();
    Step(2);
    const Shared<IslandHorde> horde = Client().FindHorde("h");
    // The expected zombies come from the same generator with the horde's own seed, mutations and
    // boss, so the test holds no fixed list that a change of game data would break.
    const auto entries =
        horde->MissionConfig()->GenerateSpawnerEntries(horde->HordeSeed, horde->Mutations, horde->BossConfig, 1);
    ASSERT_FALSE(entries.empty());
    const std::vector<HordeItemElement::Model> chips = Chips(dialog->ZombieList);
    ASSERT_FALSE(chips.empty());
    int shown = 0;
    float lastHealth = 0;
    for (const HordeItemElement::Model& chip : chips) {
        // Counts the generated entries of the chip's zombie type. Four entries of one type must
        // show as one chip with the amount 4.
        const auto ofKind = std::ranges::count(entries, chip.RelatedZombieConfig, &SpawnerEntry::ZombieConfig);
        EXPECT_EQ(chip.Amount, ofKind) << chip.ToolTipTitle;
        // Equal health is allowed, so types with the same maximum may stand in either order.
        EXPECT_GE(chip.RelatedZombieConfig->Health.Max(), lastHealth);
        EXPECT_FALSE(chip.ToolTipTitle.empty());
        lastHealth = chip.RelatedZombieConfig->Health.Max();
        shown += chip.Amount;
    }
    // The loop alone would not notice a type that is missing from the list. The sum does: if 4 and
    // 3 zombies are generated and only the first type has a chip, 4 differs from 7.
    EXPECT_EQ(shown, std::ssize(entries));
    EXPECT_FALSE(dialog->BusyIcon->GetSceneObject().ActiveSelf());
}

TEST_F(HordeInfoDialogTest, StartLuresOnceAndCannotBeClosedWhileTheRequestRuns) {
    const Ref<HordeInfoDialog> dialog = Open();
    // The stall holds the answer back until ResumeStalled, which keeps the request running while
    // the test presses start again and tries to close.
    GameServer.AddScript({.Path = "/islands/isle/attackHorde/h/lure",
                          .Status = HttpStatus::Ok,
                          .Body = Json::Object({{"playerProfileVersion", 999}}).ToString(),
                          .Fault = Server::EFault::Stall});
    dialog->FightHorde();
    Step(3);
    // Either button may be the one in use, depending on the player's resources, so one of them
    // being busy is enough.
    EXPECT_TRUE(dialog->FightButtonNoResources->IsBusy() || dialog->FightButton->IsBusy());
    dialog->FightHorde();
    dialog->Close();
    SettleMenus();
    EXPECT_TRUE(dialog->ShowingOrShown());
    ResumeStalled();
    // The exact match proves that the second press sent nothing, and that the request offers no
    // premium currency for missing resources.
    EXPECT_THAT(Lures(), ElementsAre(std::string(Lure) + R"( {"maxPremiumCurrencyForMissingResources":0})"));
    SettleMenus();
    // The close that was tried during the request had no effect; the dialog goes only once the
    // answer has arrived.
    EXPECT_FALSE(dialog->ShowingOrShown());
}

TEST_F(HordeInfoDialogTest, FullBoxSlotsWarnOncePerRunAndAtMostTheDevicesLimit) {
    MergeProfile(Json::Object({{"gachaBoxItems", Json::Array({Box("a", "WoodenBox"), Box("b", "WoodenBox")})}}));
    const Ref<HordeInfoDialog> dialog = Open();
    dialog->FightHorde();
    SettleMenus();
    const Ref<NoRewardsWarningDialog> warning = NoRewardsWarningDialog::Instance();
    EXPECT_TRUE(warning->ShowingOrShown());
    // The count goes up when the warning appears, before the player has answered it.
    EXPECT_EQ(Preferences::GetInt("RewardsWarningCount"), 1);
    EXPECT_THAT(Lures(), IsEmpty());
    // Saying no closes the matter without a fight: the horde's dialog stays open and nothing is
    // sent.
    warning->EXTERN_OnNoPressed();
    SettleMenus();
    EXPECT_TRUE(dialog->ShowingOrShown());
    EXPECT_THAT(Lures(), IsEmpty());

    Answer("/islands/isle/attackHorde/h/lure", Json::Object());
    // The slots are still full, but the warning has been shown in this run, so this press goes
    // straight to the lure and the count stays at 1.
    dialog->FightHorde();
    EXPECT_THAT(Lures(), ElementsAre(testing::StartsWith(std::string(Lure))));
    EXPECT_EQ(Preferences::GetInt("RewardsWarningCount"), 1);
}

TEST_F(HordeInfoDialogTest, AFullDeviceCountNeverWarns) {
    // The stored count already equals the limit, which is enough to suppress the warning: with a
    // limit of 3, a third warning would still show and a fourth would not.
    Preferences::SetInt("RewardsWarningCount", MetaGameGlobalConfig::Instance()->MaxNumOfRewardWarningPopUpAppearances);
    MergeProfile(Json::Object({{"gachaBoxItems", Json::Array({Box("a", "WoodenBox"), Box("b", "WoodenBox")})}}));
    Answer("/islands/isle/attackHorde/h/lure", Json::Object());
    Open()->FightHorde();
    EXPECT_FALSE(NoRewardsWarningDialog::Instance()->ShowingOrShown());
    EXPECT_THAT(Lures(), ElementsAre(testing::StartsWith(std::string(Lure))));
}

TEST_F(HordeInfoDialogTest, TheDailyResetIsCountedOnTheLocalClock) {
    const DateTime day(2026, 12, 28);
    // From 15:30 to the next reset at 4:00 it is 8 hours 30 minutes to midnight and 4 hours more,
    // so 12 and 30. At 2:00 the reset is still to come on the same day, and at 4:00 sharp the
    // result is zero and not a full day.
    EXPECT_EQ(HordeInfoDialog::TimeUntilDailyReset(day.AddHours(15.5), 4), std::pair(12, 30));
    EXPECT_EQ(HordeInfoDialog::TimeUntilDailyReset(day.AddHours(2), 4), std::pair(2, 0));
    EXPECT_EQ(HordeInfoDialog::TimeUntilDailyReset(day.AddHours(4), 4), std::pair(0, 0));
}

TEST_F(HordeInfoDialogTest, AfterTheDailyLimitACampHordeListsOnlyItsBox) {
    // Reaching the limit is enough, it need not be passed. The profile has to say so before the
    // dialog opens and fills its rewards.
    MergeProfile(
        Json::Object({{"numHordeRewardsEarnedToday", MetaGameGlobalConfig::Instance()->MaxHordeRewardsPerDay}}));
    const Ref<HordeInfoDialog> dialog = Open();
    EXPECT_TRUE(dialog->RewardsUnavailableBadge->ActiveSelf());
    std::vector<std::string> rewards;
    for (const Ref<UIListElementBase>& element : dialog->RewardList->Elements()) {
        if (element->GetSceneObject().ActiveSelf()) {
            const RewardListElement::Model& row = element.As<RewardListElement>()->GetModel();
            rewards.push_back(Format("{0} x{1}", row.Reward.ItemConfig->Name(), row.Amount));
        }
    }
    // One matcher for the whole list, so any other visible reward beside the box fails the test.
    EXPECT_THAT(rewards, ElementsAre(testing::HasSubstr("WoodenBox")));
}

TEST_F(HordeInfoDialogTest, EachChipShowsItsIconUncoveredWithItsCountOrItsNameAndATapOpensItsTooltip) {
    const Json mutations = Json::Array({GuidOf("Missions/Mutations/Swift"), GuidOf("Missions/Mutations/Barnacled")});
    MergeIsland(IslandRecord(Json::Object(
        {{"hordes",
          Json::Array({Horde("m", "Chapel", "Camp_Tide",
                             Json::Object({{"hordeSeed", 77}, {"hordeLevel", 2}, {"mutationGuids", mutations}}))})}})));
    const Ref<HordeInfoDialog> dialog = Open("m");
    Settle();
    Step(2);

    // What a list's chips should look like: Counted ones show a number and the others their name,
    // and Coloured ones have an overlay that is not fully transparent.
    struct Row {
        const char* Name;
        Ref<UIList> List;
        bool Counted;
        bool Coloured;
    };
    const Row rows[] = {
        {"zombies", dialog->ZombieList, true, false},
        {"mutations", dialog->MutationList, false, false},
        {"weaknesses", dialog->WeaknessesList, false, true},
    };
    std::vector<std::string> names;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        const std::vector<Ref<HordeItemElement>> chips = row.List->GetComponentsInChildren<HordeItemElement>();
        ASSERT_FALSE(chips.empty());
        for (const Ref<HordeItemElement>& chip : chips) {
            const HordeItemElement::Model& model = chip->GetModel();
            ASSERT_TRUE(model.Sprite) << model.ToolTipTitle;
            EXPECT_EQ(chip->Image->GetSprite(), model.Sprite);
            const Color overlay = chip->OverlayImage->GetColor();
            EXPECT_EQ(overlay, model.OverlayColor);
            EXPECT_EQ(overlay.a > 0, row.Coloured) << "a weakness is marked in its damage's colour";
            // Every picture drawn after the icon leaves it in sight: none that shows lies over it.
            const Rect icon = RectUtility::ScreenRect(chip->Image->GetRectTransform());
            // Relies on the children coming in the order in which they are drawn: images before
            // the icon lie behind it and may overlap it, and fully transparent ones after it hide
            // nothing.
            bool afterIcon = false;
            for (const Ref<Engine::Image>& image : chip->GetComponentsInChildren<Engine::Image>()) {
                if (image == chip->Image) {
                    afterIcon = true;
                } else if (afterIcon && image->GetColor().a > 0) {
                    EXPECT_FALSE(RectUtility::ScreenRect(image->GetRectTransform()).Overlaps(icon))
                        << image->GetSceneObject().Name() << " covers the icon of " << model.ToolTipTitle;
                }
            }
            // Exactly one of the two labels shows, so a counted chip must hide its name and a
            // named one its count.
            const SceneObject& amount = chip->AmountText->GetSceneObject();
            const SceneObject& title = chip->MutationTitle->GetSceneObject();
            EXPECT_EQ(amount.ActiveInHierarchy(), row.Counted);
            EXPECT_EQ(title.ActiveInHierarchy(), !row.Counted);
            if (row.Counted) {
                EXPECT_EQ(amount.GetComponent<TextLabel>()->Text(), std::to_string(model.Amount));
            } else {
                EXPECT_EQ(title.GetComponent<TextLabel>()->Text(), model.ToolTipTitle);
                // Compares the drawn words with the chip from left to right only, so a long name
                // that runs out over a neighbour fails.
                const Rect drawn = MenuParts::DrawnText(title);
                const Rect chipRect = RectUtility::ScreenRect(chip->GetRectTransform());
                EXPECT_GE(drawn.x, chipRect.x) << model.ToolTipTitle;
                EXPECT_LE(drawn.x + drawn.width, chipRect.x + chipRect.width) << model.ToolTipTitle;
                names.push_back(model.ToolTipTitle);
            }
        }

        // One chip for each list is enough to check the tooltip, and it is tapped after the loop
        // because the tooltip could lie over the others.
        const Ref<HordeItemElement> chip = chips.back();
        TestFinger::Tap(chip->GetSceneObject());
        ASSERT_TRUE(StepUntil([] { return MenuParts::IsShown<DefaultTooltip>(); }));
        const TooltipData& tooltip = MenuParts::ModelOf(*DefaultTooltip::Instance());
        EXPECT_EQ(tooltip.Title, chip->GetModel().ToolTipTitle);
        EXPECT_EQ(tooltip.Desc, chip->GetModel().ToolTipDescription);
        DefaultTooltip::Instance()->ManualHide();
        // The next list waits for a tooltip to be shown, so the old one must be gone first or that
        // wait would end at once on the wrong texts.
        ASSERT_TRUE(StepUntil([] { return !DefaultTooltip::Instance()->ShowingOrShown(); }));
    }
    // Names are gathered in the order of the rows and only from chips without a count: the two
    // mutations merged above, then the weakness.
    EXPECT_THAT(names, ElementsAre("Swift", "Barnacled", "Tarred"));
    SaveScreenshot("horde-dialog-chips.png");
}

TEST_F(HordeInfoDialogTest, ASideMissionListsItsCratesThenItsGoldenCratesEachWithItsPicture) {
    // Replaces the fixture's horde with a side mission that expires in two hours, and it must be
    // merged before the dialog looks up its id.
    MergeIsland(IslandRecord(Json::Object(
        {{"hordes",
          Json::Array({Horde(
              "s", "Chapel", "Survivor",
              Json::Object({{"hordeSeed", 77}, {"hordeLevel", 1}, {"expiresAt", Date(TimeSpan::FromHours(2))}}))})}})));
    const Ref<HordeInfoDialog> dialog = Open("s");
    Settle();
    ASSERT_TRUE(dialog->LootList->GetSceneObject().ActiveInHierarchy());

    std::vector<std::pair<std::string, int>> crates;
    for (const Ref<HordeItemElement>& chip : dialog->LootList->GetComponentsInChildren<HordeItemElement>()) {
        const HordeItemElement::Model& model = chip->GetModel();
        EXPECT_TRUE(model.Sprite) << model.ToolTipTitle << " has no picture, and draws as a plain square";
        EXPECT_EQ(chip->Image->GetSprite(), model.Sprite);
        // Keeps the order of the list, so the match below checks that the plain crates come before
        // the golden ones as well as both amounts.
        crates.emplace_back(model.ToolTipTitle, model.Amount);
    }
    EXPECT_THAT(crates,
                ElementsAre(std::pair<std::string, int>("Crates", 5), std::pair<std::string, int>("Golden crates", 1)));
    SaveScreenshot("horde-dialog-crates.png");
}

} // namespace
} // namespace Vantreel
