/*
 * Checks the screens around a single card: the info screen, the celebration screen, the upgrade
 * pop-up, and the reward photo and island preview that lead to them. Stock writes the player's
 * items on the test server and fetches the profile, so screens show state that has travelled the
 * real way. Open shows a screen and discards the requests so far, after which UpgradeRequests
 * counts what a tap really sent. The upgrade runs from the info screen's button through the server
 * to the pop-up, which counts the spent cards down before it reveals the new level.
 */
#include "app/config/GlobalLocalizationConfigs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/TextLabel.h"
#include "framework/content/ContentManager.h"
#include "game/actors/ConfigWithPrefabs.h"
#include "metagame/items/BaseGameItemConfig.h"
#include "metagame/items/EValueType.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/items/ItemLevelData.h"
#include "metagame/items/PurchaseCost.h"
#include "support/MenuParts.h"
#include "support/ProfileTest.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIList.h"
#include "ui/shop/cards/GachaCardStats.h"
#include "ui/shop/cards/GachaItemCardPreviewIslandElement.h"
#include "ui/shop/cards/GachaItemCelebrateScreen.h"
#include "ui/shop/cards/GachaItemInfoScreen.h"
#include "ui/shop/cards/GachaItemUpgradingPopup.h"
#include "ui/shop/cards/RewardItemPhotoListElement.h"
#include "ui/shop/offers/SpendGemsPopup.h"
#include "ui/system/DefaultTooltip.h"

namespace Vantreel {
namespace {

using namespace MenuParts;
using EItemState = GachaItemScreenParts::EItemState;

/// The sample cards on the real server.
class GachaItemScreensTest : public ProfileTest {
protected:
    GachaItemScreensTest() { LoadSharedMenus(); }

    /// Sets the server's stock of the player and fetches the profile.
    void Stock(std::string_view name, int amount, int level = 1, int cards = 0) {
        const std::string configId = IdOf(name).Id();
        GameServer.EditState([&](Json& state) {
            // The same stock is written for each player in the world, so the test does not need to
            // know the account of its own.
            for (auto& [account, player] : state["world"]["players"].Members()) {
                Json& items = player["inventoryItems"];
                const auto held = std::ranges::find_if(
                    items.Items(), [&](Json& stock) { return stock.Get("configId").AsString() == configId; });
                // An item that the player does not have yet starts with nothing but its config id.
                // The line below fills in the rest, so new and existing items end up with the same
                // three values.
                Json& stock = held != items.Items().end() ? *held : items.Add(Json::Object({{"configId", configId}}));
                stock.Set("amount", amount).Set("level", level).Set("cardsAmount", cards);
            }
        });
        // The edit happens on the server alone. Without this fetch, Owned would still give the old
        // amounts.
        Profile().RequestCurrentProfile();
        Settle();
    }

    // Expects the item to be in the profile already, so Stock comes first. Taking the requests at
    // the end removes those made while stocking and opening from later counts.
    template <class Screen>
    Ref<Screen> Open(std::string_view name) {
        Screen::Show(GachaItemScreenModel(Owned(name)));
        StepSeconds(1);
        TakeRequests();
        return Screen::Instance();
    }

    static std::string TextOf(const Component& root, std::string_view path) {
        return Find(root, path).GetComponent<TextLabel>()->Text();
    }

    // Takes the waiting requests and counts those that went to the upgrade path. Other calls made
    // in between do not disturb the count.
    int UpgradeRequests() {
        const std::vector<Server::Request> sent = TakeRequests();
        return static_cast<int>(
            std::ranges::count(sent, "/playerProfiles/inventory/upgradeWithGachaCard", &Server::Request::Path));
    }
};

TEST_F(GachaItemScreensTest, UpgradingSpendsCardsAndCoinsCountsDownThenShowsTheNewLevelAndOnlyTheGrownStats) {
    // The shotgun's damage grows at every level; its knockback stays.
    Stock("Coins", 1000);
    // Level 2 with 5 cards, where the next level takes 4: one card is left over, which lets the
    // test tell spending from clearing.
    Stock("Shotgun", 1, 2, 5);
    const Ref<GachaItemInfoScreen> screen = Open<GachaItemInfoScreen>("Shotgun");
    ASSERT_TRUE(IsShown<GachaItemInfoScreen>());
    EXPECT_EQ(TextOf(*screen, "Progress/Text"), "5/4");
    EXPECT_EQ(TextOf(*screen, "Level"), "Level 2");
    EXPECT_TRUE(screen->UpgradeButton->Interactable());
    EXPECT_TRUE(Find(*screen, "UpgradeNow").ActiveSelf());
    EXPECT_EQ(screen->ShownState(), EItemState::Unlocked);
    const int shownStats = screen->StatsBasicList->Count();
    EXPECT_EQ(shownStats, 2) << "damage and knockback";

    // The price is read before the upgrade, because afterwards the item would give the cost of its
    // next level.
    const int price =
        Owned("Shotgun")->GetCosts(InventoryItem::PurchaseAction::UpgradeGachaCard).SpendableCosts.at(0).Amount;
    screen->UpgradeButtonClicked();
    EXPECT_TRUE(screen->UpgradeButton->IsBusy());
    // The second tap comes while the first upgrade is still waiting for the server. The busy
    // button has to swallow it, or the cards and coins would be charged twice.
    screen->UpgradeButtonClicked();
    const Ref<GachaItemUpgradingPopup> popup = GachaItemUpgradingPopup::Instance();
    ASSERT_TRUE(StepUntil([&popup] { return popup->ShowingOrShown(); }));
    EXPECT_EQ(UpgradeRequests(), 1) << "a tap while the upgrade runs does nothing";
    // The profile is already at level 3 while the pop-up still shows level 2: the upgrade is
    // complete, and the pop-up only replays it.
    EXPECT_EQ(Owned("Shotgun")->Level, 3);
    EXPECT_EQ(Owned("Shotgun")->CardAmount, 1);
    EXPECT_EQ(Owned("Coins")->Amount(), 1000 - price);
    EXPECT_EQ(TextOf(*popup, "Level"), "Level 2") << "first the level before the upgrade";

    // Reads the label at each step and keeps it only when it differs from the last one. A
    // fraction, a skipped number or the card's own count would show up as a wrong entry.
    std::vector<std::string> counted;
    while (!popup->IsRevealed() && counted.size() < 200) {
        const std::string shown = popup->ProgressText->GetComponent<TextLabel>()->Text();
        if (counted.empty() || counted.back() != shown) {
            counted.push_back(shown);
        }
        Step();
    }
    EXPECT_THAT(counted, testing::ElementsAre("4/4", "3/4", "2/4", "1/4", "0/4"))
        << "whole numbers, always over the spent count";
    // After the reveal the pop-up changes from the cards spent to the cards held, so the text goes
    // from 0/4 to 1/10.
    StepSeconds(1);
    EXPECT_FALSE(screen->ShowingOrShown()) << "the screen closes after the upgrade";
    EXPECT_EQ(TextOf(*popup, "Level"), "Level 3");
    EXPECT_EQ(popup->ProgressText->GetComponent<TextLabel>()->Text(), "1/10")
        << "then the card's own count: the card left against the 10 that level 4 needs";
    // One card of 10 is not enough for another upgrade, so the bar has the matching colour and is
    // a tenth full.
    EXPECT_EQ(popup->ProgressFillImage->GetColor(), GlobalUIConfig::Instance()->GachaFillColorUpgradeNotPossible);
    EXPECT_FLOAT_EQ(popup->ProgressFillImage->FillAmount(), 0.1f);
    EXPECT_EQ(Find(*popup, "Level").GetComponent<TextLabel>()->GetColor(),
              GlobalUIConfig::Instance()->UpgradedLevelTextColor);
    // The info screen listed two stats. The pop-up leaves out the knockback because its value is
    // the same before and after.
    EXPECT_EQ(popup->StatsBasicList->Count(), 1) << "the damage grows, the knockback does not";
}

// An item's skills act with the curve's column of the item level; its card shows the value that they have.
TEST_F(GachaItemScreensTest, TheCardsShowTheValueOfTheirItemsSkillsAtEveryLevelAndTheFirstUpgradeListsItsGrowth) {
    // Pairs an item with the base value on its card and the curve that its skills use. The card's
    // number has to be the product of the two at any level.
    const struct {
        std::string_view item;
        EValueType type;
        float value;
        VerticalProgressionCurve skills;
    } cases[] = {
        {"Shotgun", EValueType::PhysicalDamage, 40, VerticalProgressionCurve::Weapon_Damage_1},
        {"Firebomb", EValueType::FireDamage, 90, VerticalProgressionCurve::Consumable_Damage_1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        Stock(c.item, 1, 1, 0);
        // The highest level is read from the owned item, so it has to be stocked first.
        const int top = Owned(c.item)->MaxLevel();
        const Ref<ConfigWithVerticalProgression> config =
            Owned(c.item)->Config()->Default()->GetVerticalProgressionConfig();
        ASSERT_TRUE(config);
        const std::vector<float>& skills = config->VerticalProgressionFields.at(c.skills);
        for (int level = 1; level <= top; ++level) {
            Stock(c.item, 1, level, 0);
            // Collect counts levels from 0 while the curve is read by the item level itself: for
            // level 1, Collect gets 0 and the curve gives entry 1. Past the end the last entry
            // holds, so with 5 entries level 7 would read entry 4.
            const std::optional<GachaCardStats> stats =
                GachaCardStats::Collect(*Owned(c.item), nullptr, level - 1, false);
            ASSERT_TRUE(stats);
            ASSERT_FALSE(stats->Basic.empty());
            // Makes sure that the first row is the expected stat before its number is compared.
            ASSERT_EQ(stats->Basic[0].Value.DescValue.Type, c.type);
            EXPECT_FLOAT_EQ(stats->Basic[0].Value.Current(),
                            c.value * skills[std::min<std::size_t>(level, skills.size() - 1)])
                << "level " << level;
        }

        // Sets up the state just after an upgrade from level 1, with one spent card to count down.
        // The pop-up compares level 2 with the level before it.
        Stock(c.item, 1, 2, 1);
        GachaItemUpgradingPopup::Show({.Item = Owned(c.item), .previousCardAmountNeeded = 1});
        ASSERT_TRUE(StepUntil([] { return IsShown<GachaItemUpgradingPopup>(); }));
        const Ref<GachaItemUpgradingPopup> popup = GachaItemUpgradingPopup::Instance();
        ASSERT_TRUE(StepUntil([&popup] { return popup->IsRevealed(); }));
        EXPECT_EQ(popup->StatsBasicList->Count(), 1) << "from level 1 to 2 the first value grows, and only that";
        GachaItemUpgradingPopup::CloseMenu();
        // The next item waits for the pop-up to be shown, and that wait would end at once if this
        // one were still open.
        ASSERT_TRUE(StepUntil([] { return !IsShown<GachaItemUpgradingPopup>(); }));
    }
}

TEST_F(GachaItemScreensTest, WithNothingSpentThePopUpStillRevealsTheNewLevelWithTheCardsOwnCountAndBar) {
    Stock("Shotgun", 1, 1, 0);
    const int top = Owned("Shotgun")->MaxLevel();
    const GlobalUIConfig& ui = *GlobalUIConfig::Instance();
    const std::string maxed = Localize(GlobalLocalizationConfigs::Instance()->GachaItemMaxLevel);
    // The next level takes 4 cards at level 2. None gives an empty bar, 5 give a full one and not
    // one and a quarter, and at the top the text replaces the count whatever is held.
    const struct {
        int level;
        int cards;
        std::string count;
        Color bar;
        float fill;
    } cases[] = {
        {2, 0, "0/4", ui.GachaFillColorUpgradeNotPossible, 0.0f},
        {2, 5, "5/4", ui.GachaFillColorUpgradePossible, 1.0f},
        {top, 3, maxed, ui.GachaFillColorMaxed, 1.0f},
    };
    for (const auto& card : cases) {
        SCOPED_TRACE(testing::Message() << "level " << card.level << " with " << card.cards << " cards");
        Stock("Shotgun", 1, card.level, card.cards);
        // With 0 cards spent there is no count-down to end, so the reveal has to come without one.
        GachaItemUpgradingPopup::Show({.Item = Owned("Shotgun"), .previousCardAmountNeeded = 0});
        StepSeconds(1);
        const Ref<GachaItemUpgradingPopup> popup = GachaItemUpgradingPopup::Instance();
        EXPECT_TRUE(popup->IsRevealed());
        EXPECT_EQ(TextOf(*popup, "Level"), "Level " + std::to_string(card.level));
        EXPECT_EQ(popup->ProgressText->GetComponent<TextLabel>()->Text(), card.count) << "as the card in the list";
        EXPECT_EQ(popup->ProgressFillImage->GetColor(), card.bar) << "in the colour of the card's bar";
        EXPECT_FLOAT_EQ(popup->ProgressFillImage->FillAmount(), card.fill);
        // Closing between cases lets the next level start from a hidden pop-up.
        popup->Close();
        StepSeconds(1);
    }
}

TEST_F(GachaItemScreensTest, HidingThePopUpStopsTheCountDownAndShowingItAgainStartsOver) {
    Stock("Shotgun", 1, 2, 0);
    const GachaItemUpgradingPopup::Model model{.Item = Owned("Shotgun"), .previousCardAmountNeeded = 10};
    GachaItemUpgradingPopup::Show(model);
    // Long enough for the count-down from 10 to have begun, but not to have finished.
    StepSeconds(1.25f);
    const Ref<GachaItemUpgradingPopup> popup = GachaItemUpgradingPopup::Instance();
    EXPECT_LT(popup->AnimatedCardValue(), 10.0f);
    popup->Close();
    // Leaves time in which a count-down that was still running could go on and reveal the level.
    StepSeconds(3);
    EXPECT_FALSE(popup->IsRevealed()) << "the stopped count-down never reveals";
    GachaItemUpgradingPopup::Show(model);
    // The value holds at its start for a moment, so it is still exactly 10 here. A count that went
    // on from where it was stopped would already be lower.
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(popup->AnimatedCardValue(), 10.0f);
    EXPECT_EQ(popup->ProgressText->GetComponent<TextLabel>()->Text(), "10/10");
}

TEST_F(GachaItemScreensTest, AtTheTopTheInfoButtonIsOffWhileTheCelebrationButtonAnswersWithTheRefusal) {
    // This first stock exists to read the highest level, which the second one then uses.
    Stock("Shotgun", 1, 1, 0);
    const int top = Owned("Shotgun")->MaxLevel();
    Stock("Shotgun", 1, top, 5);
    const Ref<GachaItemInfoScreen> info = Open<GachaItemInfoScreen>("Shotgun");
    EXPECT_EQ(info->ShownState(), EItemState::MaxLevel);
    EXPECT_FALSE(info->UpgradeButton->Interactable());
    EXPECT_FALSE(Find(*info, "MaxLevel").GetComponent<TextLabel>()->Text().empty());
    info->Close();
    StepSeconds(1);

    const Ref<GachaItemCelebrateScreen> celebration = Open<GachaItemCelebrateScreen>("Shotgun");
    EXPECT_TRUE(celebration->UpgradeButton->Interactable());
    // This button can be pressed at the top, so the refusal has to come from the click itself: no
    // request is sent, no gems are offered and the screen stays open.
    celebration->UpgradeButtonClicked();
    Settle();
    EXPECT_EQ(UpgradeRequests(), 0);
    EXPECT_TRUE(IsShown<GachaItemCelebrateScreen>());
    EXPECT_FALSE(SpendGemsPopup::Instance()->ShowingOrShown());
}

TEST_F(GachaItemScreensTest, EnoughCardsWithTooFewCoinsIsUpgradableAndOffersTheGems) {
    // 10 coins are too few for the upgrade, while 2 cards are just what level 1 needs. Missing
    // cards switch the button off, missing coins do not.
    Stock("Coins", 10);
    Stock("Shotgun", 1, 1, 2);
    const Ref<GachaItemInfoScreen> info = Open<GachaItemInfoScreen>("Shotgun");
    EXPECT_TRUE(info->UpgradeButton->Interactable()) << "coins are settled by the gem pop-up";
    info->UpgradeButtonClicked();
    StepSeconds(1);
    EXPECT_TRUE(IsShown<SpendGemsPopup>());
    // The gems are offered before anything is sent, so the server never sees an upgrade that
    // cannot be paid.
    EXPECT_EQ(UpgradeRequests(), 0);

    // The stock changes under the open screen, which is not shown again. One card of two then
    // switches the button off and leaves the bar half full.
    Stock("Shotgun", 1, 1, 1);
    EXPECT_FALSE(info->UpgradeButton->Interactable()) << "the screen follows the profile";
    EXPECT_FLOAT_EQ(info->ProgressFillImage->FillAmount(), 0.5f);
}

// With more cards than the next level needs, the hint stands over the bar, clear of it and of the upgrade button, and
// the count stays inside the bar: on a bar of the hint's own colour, a hint behind it would be lost.
TEST_F(GachaItemScreensTest, EnoughCardsShowTheUpgradeHintClearAboveTheBarThatHoldsTheCount) {
    Stock("Shotgun", 1, 2, 7);
    const Ref<GachaItemInfoScreen> screen = Open<GachaItemInfoScreen>("Shotgun");
    const SceneObject& hint = Find(*screen, "UpgradeNow/Text");
    ASSERT_TRUE(hint.ActiveInHierarchy());
    EXPECT_EQ(hint.GetComponent<TextLabel>()->Text(), "Enough cards for an upgrade!");
    EXPECT_EQ(TextOf(*screen, "Progress/Text"), "7/4");

    // All rectangles are taken in screen space, so parts with different parents can be compared
    // directly.
    const Rect bar = RectUtility::ScreenRect(*Find(*screen, "Progress").GetComponent<RectTransform>());
    const Rect button = RectUtility::ScreenRect(*Find(*screen, "Upgrade").GetComponent<RectTransform>());
    const Rect window = RectUtility::ScreenRect(*Find(*screen, "Window").GetComponent<RectTransform>());
    const Rect hintText = DrawnText(hint);
    const Rect count = DrawnText(Find(*screen, "Progress/Text"));
    // The y axis points up: the lower edge of the hint has to be at or above the upper edge of the
    // bar.
    EXPECT_GE(hintText.YMin(), bar.YMax()) << "the hint " << hintText.ToString() << " over the bar " << bar.ToString();
    EXPECT_FALSE(hintText.Overlaps(button)) << hintText.ToString() << " on the button " << button.ToString();
    // For upright rectangles it is enough that the smallest and the largest corner lie inside.
    EXPECT_TRUE(window.Contains(hintText.Min()) && window.Contains(hintText.Max())) << hintText.ToString();
    EXPECT_TRUE(bar.Contains(count.Min()) && bar.Contains(count.Max()))
        << "the count " << count.ToString() << " in the bar " << bar.ToString();
}

TEST_F(GachaItemScreensTest, OnlyAHeroHasTheVoiceOverWhichEndsWithItsCueOrAtTheHiding) {
    Stock("Shotgun", 1, 1, 0);
    const Ref<GachaItemInfoScreen> weapon = Open<GachaItemInfoScreen>("Shotgun");
    EXPECT_FALSE(weapon->_SpeakerElement->ActiveSelf());
    EXPECT_FALSE(weapon->ARButton->GetSceneObject().ActiveSelf()) << "this device has no augmented reality";
    // A weapon has no voice-over, so the toggle has to do nothing, even when it is called directly
    // and not through the hidden speaker.
    weapon->ToogleHeroBioVoiceOver();
    EXPECT_FALSE(weapon->IsVoiceOverPlaying());
    weapon->Close();
    StepSeconds(1);

    const Ref<GachaItemInfoScreen> hero = Open<GachaItemInfoScreen>("Tarvo");
    EXPECT_TRUE(hero->_SpeakerElement->ActiveSelf());
    hero->ToogleHeroBioVoiceOver();
    // The icon switches on at once, before it is known whether the cue really plays.
    EXPECT_TRUE(hero->_SpeakerIconOn->ActiveSelf());
    Step(2);
    // Without a sound device no cue plays, so the toggle finds it ended.
    EXPECT_FALSE(hero->IsVoiceOverPlaying());
    EXPECT_FALSE(hero->_SpeakerIconOn->ActiveSelf());
}

TEST_F(GachaItemScreensTest, TwoValuesOfOneTypeMakeOneStatRowWithTheLaterValueInTheFirstPlace) {
    Stock("Shotgun", 1, 1, 0);
    // This is a reference into the item's config, not a copy, so the value added below is what
    // Collect reads.
    std::vector<ItemLevelData::DescriptionValue>& values = Owned("Shotgun")->Config()->Default()->DescValues;
    ASSERT_EQ(values.size(), 2U);
    // Copied before the vector grows, because growing may move its elements and leave a reference
    // to the first one invalid.
    ItemLevelData::DescriptionValue later = values.front();
    later.Value = 99;
    values.push_back(later);
    const std::optional<GachaCardStats> stats = GachaCardStats::Collect(*Owned("Shotgun"), nullptr, 0, false);
    ASSERT_TRUE(stats);
    // Three values went in: damage, knockback and damage again. The last takes over the row of the
    // first with its 99 and adds no row of its own.
    ASSERT_EQ(stats->Basic.size(), 2U);
    EXPECT_EQ(stats->Basic[0].Value.DescValue.Type, later.Type);
    EXPECT_FLOAT_EQ(stats->Basic[0].Value.DescValue.Value, 99);
}

TEST_F(GachaItemScreensTest, ARewardPhotoOfACardCelebratesItWithTheDefaultSound) {
    Stock("Shotgun", 1, 1, 3);
    const Ref<Canvas> hud = Make<Canvas>("Hud");
    const Ref<SceneObject> made = Instantiate(
        ContentManager::Load<SceneObject>("Assets/GUI/Shop/Cards/RewardPhoto.prefab"), &hud->GetTransform());
    made->SetActive(true);
    const Ref<RewardItemPhotoListElement> photo = made->GetComponent<RewardItemPhotoListElement>();
    // The photo gets a reward of three cards, not an inventory item. The celebration below still
    // has to find the player's own shotgun.
    photo->SetModelFromList(GameItemReward{.NumCards = 3, .ItemConfig = ItemConfigLink(IdOf("Shotgun"))});
    photo->ShowCardUpgradeInfoScreen();
    StepSeconds(1);
    const Ref<GachaItemCelebrateScreen> celebration = GachaItemCelebrateScreen::Instance();
    ASSERT_TRUE(IsShown<GachaItemCelebrateScreen>());
    EXPECT_EQ(celebration->Item(), Owned("Shotgun"));
    // The photo brings no sound of its own, so the default one is asked for and the menu's opening
    // sound stays empty.
    EXPECT_TRUE(celebration->PlayDefaultSound);
    EXPECT_TRUE(celebration->MenuOpenSound.IsNullOrEmpty());
}

TEST_F(GachaItemScreensTest, AnIslandsCardCelebratesWhenCollectedAndOtherwiseExplainsItself) {
    Stock("Shotgun", 1, 1, 0);
    const Ref<Canvas> hud = Make<Canvas>("Hud");
    const Ref<SceneObject> made =
        Instantiate(ContentManager::Load<SceneObject>("Assets/GUI/Island/CardPreview.prefab"), &hud->GetTransform());
    made->SetActive(true);
    const Ref<GachaItemCardPreviewIslandElement> card = made->GetComponent<GachaItemCardPreviewIslandElement>();
    const Ref<BaseGameItemConfig> shotgun = Owned("Shotgun")->Config();

    // The second value says whether the card is collected. With false the plain icon shows and the
    // trigger below explains the card.
    card->SetModelFromList(GachaItemCardPreviewIslandModel(shotgun, false, "Shotgun", "Found here", hud, true));
    EXPECT_TRUE(card->IconItem->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(card->IconItemCollected->GetSceneObject().ActiveSelf());
    card->EXTERN_OnTriggerTooltip();
    StepSeconds(0.5f);
    ASSERT_TRUE(IsShown<DefaultTooltip>());
    const TooltipData& tooltip = ModelOf(*DefaultTooltip::Instance());
    EXPECT_EQ(tooltip.Desc, "Found here");
    // The canvas handed to the model has to reach the tooltip unchanged.
    EXPECT_EQ(tooltip.SpawnerCanvas, hud);
    EXPECT_EQ(tooltip.ForceAlignment, TooltipData::EAlignmentState::BottomLeft);
    // The tooltip is closed so that it is not still open when the collected card is triggered.
    DefaultTooltip::CloseMenu();
    StepSeconds(0.5f);

    card->SetModelFromList(GachaItemCardPreviewIslandModel(shotgun, true, "Shotgun", "Found here", hud, false));
    EXPECT_TRUE(card->IconItemCollected->GetSceneObject().ActiveSelf());
    // The same trigger as before, on the same element: now that the card is collected it opens the
    // celebration and not the tooltip.
    card->EXTERN_OnTriggerTooltip();
    StepSeconds(1);
    ASSERT_TRUE(IsShown<GachaItemCelebrateScreen>());
    EXPECT_TRUE(GachaItemCelebrateScreen::Instance()->PlayDefaultSound);
}

} // namespace
} // namespace Vantreel
