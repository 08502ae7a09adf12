/*
 * Drives the box-opening screen against a stock of 1,000 coins and 300 metal and checks what the
 * player sees at each tap. A test builds rewards with Amount, shows them through Open, turns pages
 * with Tap or NextClicked, then reads the page number, the progress label and the frozen coins on
 * the resource bar. The stock already includes the rewards, so an expected number is the stock
 * minus what is still unrevealed. The length of each step decides whether a tap lands during an
 * animation or after it.
 */
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/ui/TextLabel.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "support/ItemsTest.h"
#include "support/MenuParts.h"
#include "ui/currency/ResourceBar.h"
#include "ui/shop/boxes/OpenBoxScreen.h"
#include "ui/shop/cards/GachaItemListElement.h"

namespace Vantreel {
namespace {

using namespace MenuParts;
using Screen = OpenBoxScreen::EScreenState;

class OpenBoxScreenTest : public ItemsTest {
protected:
    OpenBoxScreenTest() {
        LoadSharedMenus();
        Coins = Give("Coins", 1000);
        Metal = Give("Metal", 300);
        Screen = OpenBoxScreen::Instance();
    }

    static GameItemReward Amount(std::string_view name, int amount) {
        return {.Amount = amount, .ItemConfig = ItemConfigLink(IdOf(name))};
    }

    // The second stepped here starts the opening but does not finish the first page's count, so
    // tests that need a settled page step further.
    void Open(std::vector<GameItemReward> rewards, std::string_view box = "SilverBox") {
        OpenBoxScreen::Show(OpenBoxScreen::Model(AnyConfigOf(box), std::move(rewards)));
        StepSeconds(1);
    }

    int FrozenCoins() const {
        // -1 means that the bar holds no lock on coins, which keeps a released freeze apart from a
        // freeze at 0.
        int frozen = -1;
        return ResourceBar::GetLockedItemAmount(Coins->Config().Get(), frozen) ? frozen : -1;
    }

    std::string Progress() const { return Find(*Screen, "Info/Progress/Text").GetComponent<TextLabel>()->Text(); }

    /// Past the page's card animation and its count-up.
    void Tap(float seconds = 3) {
        Screen->NextClicked();
        StepSeconds(seconds);
    }

    Shared<InventoryItem> Coins;
    Shared<InventoryItem> Metal;
    Ref<OpenBoxScreen> Screen;
};

TEST_F(OpenBoxScreenTest, TheBarShowsOnlyTheCoinsThatHaveBeenRevealed) {
    // Building the model is enough to freeze the bar: 1,000 coins in stock minus 100 and 50
    // unrevealed gives 850, before Show is called.
    OpenBoxScreen::Model model(AnyConfigOf("SilverBox"), {Amount("Coins", 100), Amount("Coins", 50)});
    EXPECT_EQ(FrozenCoins(), 850) << "the model freezes the coins before the box";
    OpenBoxScreen::Show(model);
    StepSeconds(0.2f);
    EXPECT_EQ(FrozenCoins(), 850);
    StepSeconds(3);
    EXPECT_EQ(Screen->GetState(), Screen::Opening);
    EXPECT_EQ(FrozenCoins(), 950) << "the first page counts from 850 to 950";
    EXPECT_EQ(Progress(), "950");
    Tap();
    EXPECT_EQ(FrozenCoins(), 1000);
    EXPECT_EQ(Progress(), "1,000");
    // Both rewards have had their page, so this tap leads to the overview.
    Tap();
    EXPECT_EQ(Screen->GetState(), Screen::ContentOverview);
    Screen->Close();
    StepSeconds(1);
    EXPECT_EQ(FrozenCoins(), -1) << "hiding releases every freeze";
}

TEST_F(OpenBoxScreenTest, OneRewardPerTapThenTheOverviewWhichClosesOnlyAfterItsDuration) {
    Open({Amount("Coins", 100), Amount("Metal", 40), Amount("Coins", 10)});
    StepSeconds(3);
    EXPECT_EQ(Screen->Data().RewardPage, 0) << "the first page comes by itself";
    Tap();
    Tap();
    EXPECT_EQ(Screen->Data().RewardPage, 2);
    // NextClicked without a step, unlike Tap, so that no time passes in the overview before the
    // early closing tap below.
    Screen->NextClicked();
    EXPECT_EQ(Screen->GetState(), Screen::ContentOverview);
    // The page number runs one past the last reward: 3 for pages 0 to 2.
    EXPECT_EQ(Screen->Data().RewardPage, 3);
    std::vector<GachaItemFlipState> faces;
    for (const Ref<GachaItemListElement>& card :
         Find(*Screen, "Overview").GetComponentsInChildren<GachaItemListElement>()) {
        faces.push_back(card->Face());
    }
    EXPECT_EQ(faces, std::vector<GachaItemFlipState>(3, GachaItemFlipState::CurrencyFrontside));
    Screen->NextClicked();
    EXPECT_EQ(Screen->GetState(), Screen::ContentOverview) << "too early to close";
    StepSeconds(2);
    Screen->NextClicked();
    StepSeconds(1);
    EXPECT_EQ(Screen->GetState(), Screen::Closed);
    EXPECT_FALSE(Screen->ShowingOrShown());
}

TEST_F(OpenBoxScreenTest, TapsDuringACardAnimationSpeedItUpAndDoNotTurnThePage) {
    Open({Amount("Coins", 100), Amount("Metal", 40)});
    // With the second inside Open this is 1.3 seconds in, while the first card still moves.
    StepSeconds(0.3f);
    Screen->NextClicked();
    Screen->NextClicked();
    StepSeconds(0.6f);
    EXPECT_EQ(Screen->Data().RewardPage, 0);
    EXPECT_EQ(Progress(), "1,000") << "a hundred times faster, the card is in place and the count is done";
}

TEST_F(OpenBoxScreenTest, ABoxThatCannotAnimateStillShowsItsFirstPage) {
    // A currency stands in for the box here. The label then counts metal from 260 to 300, as 40 of
    // the 300 are the reward.
    Open({Amount("Metal", 40), Amount("Coins", 5)}, "Coins");
    StepSeconds(3);
    EXPECT_EQ(Screen->BoxState(), OpenBoxScreen::EBoxState::Opened);
    EXPECT_EQ(Screen->GetState(), Screen::Opening);
    EXPECT_EQ(Progress(), "300");
}

TEST_F(OpenBoxScreenTest, ACompensationFreezesTheBarAtTheRunningTotal) {
    GameItemReward compensation = Amount("Coins", 200);
    compensation.CompensationFor = Compensation{.ItemConfig = ItemConfigLink(IdOf("Shotgun")), .NumCards = 3};
    Give("Shotgun", 0, 5);
    Open({Amount("Coins", 100), compensation});
    StepSeconds(3);
    // 1,000 minus the 100 and the 200 leaves 700, and the first page adds its 100.
    EXPECT_EQ(FrozenCoins(), 800);
    Tap();
    EXPECT_TRUE(Find(*Screen, "Info/Maxed").ActiveInHierarchy());
    EXPECT_EQ(Progress(), "200") << "the page counts the compensation from 0";
    EXPECT_EQ(FrozenCoins(), 1000) << "and the bar shows the total with it";
}

TEST_F(OpenBoxScreenTest, HidingMidPageRunsTheCloseCallbackOnceAndReleasesTheFreezes) {
    // The callback holds its own share of the counter, so the counter stays valid for as long as
    // the screen keeps the callback.
    const auto closed = std::make_shared<int>(0);
    Screen->OnCloseCallback = {Screen, [closed] { ++*closed; }};
    Open({Amount("Coins", 100), Amount("Metal", 40)});
    StepSeconds(0.5f);
    Screen->Close();
    StepSeconds(1);
    EXPECT_EQ(*closed, 1);
    EXPECT_EQ(FrozenCoins(), -1);
    // No new callback is set for this second box, so a count of 2 would mean that the old one was
    // kept.
    Open({Amount("Coins", 100)});
    Screen->Close();
    StepSeconds(1);
    EXPECT_EQ(*closed, 1) << "the callback is cleared once it ran";
}

} // namespace
} // namespace Vantreel
