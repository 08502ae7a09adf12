/*
 * Follows achievements from the kills that count towards them to the banner that announces a
 * fulfilled tier and the menu rows where its gems are collected. Kills are fired as signals
 * without a fight, and settling afterwards lets the resulting counts arrive before a test looks at
 * the screen. Rows are pooled and may be handed to another achievement while gems still fly, so
 * the tests compare a row by its achievement's id as well as by its state.
 */
#include "engine/rendering/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/TextLabel.h"
#include "framework/content/ContentManager.h"
#include "framework/signals/Signal.h"
#include "game/actors/zombie/Zombie.h"
#include "metagame/achievements/Achievement.h"
#include "metagame/achievements/AchievementState.h"
#include "network/json/GameJson.h"
#include "support/IslandScreensTest.h"
#include "support/MenuParts.h"
#include "support/TestScreen.h"
#include "ui/currency/CurrencyIconAnimatedElement.h"
#include "ui/currency/ResourceBar.h"
#include "ui/island/IslandHud.h"
#include "ui/menus/UIList.h"
#include "ui/system/social/AchievementItemListElement.h"
#include "ui/system/social/AchievementPopup.h"
#include "ui/system/social/AchievementsMenu.h"

namespace Vantreel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using EState = AchievementItemListElement::EAchievementState;

/// The sample's "Slayer" counts every kill; its first tier is fulfilled at 10 and pays 5 gems.
class AchievementScreenTest : public IslandScreensTest {
protected:
    AchievementScreenTest() {
        // Named searches the achievements held by this state, so they have to be requested and
        // received before a test begins.
        AchievementState::Instance().RequestAchievements();
        Settle();
    }

    static Shared<Achievement> Named(std::string_view file) {
        for (const auto& [id, achievement] : AchievementState::Instance().Achievements) {
            // Matches the end of the asset's path. The leading slash in "/Slayer.asset" keeps a
            // longer file name with the same ending from matching; without any match the result is
            // null.
            if (ContentManager::ToPath(id).ends_with(file)) {
                return achievement;
            }
        }
        return nullptr;
    }

    // Fires one event for each kill, so ten kills count ten times, and settles once after the last
    // of them.
    static void Kill(int zombies, DamageType damage = DamageType::Default) {
        for (int count = 0; count < zombies; ++count) {
            Signal<>::Fire(ZombieKillsEvent{.DamageType = damage});
        }
        Settle();
    }

    static std::vector<Ref<AchievementItemListElement>> Rows() {
        std::vector<Ref<AchievementItemListElement>> rows;
        for (const Ref<UIListElementBase>& element : AchievementsMenu::Instance()->AchievementList->Elements()) {
            rows.push_back(element.As<AchievementItemListElement>());
        }
        return rows;
    }

    static Ref<AchievementItemListElement> RowOf(const Shared<Achievement>& achievement) {
        for (const Ref<AchievementItemListElement>& row : Rows()) {
            if (row->AchievementId() == achievement->ConfigId) {
                return row;
            }
        }
        return nullptr;
    }

    // Counts the currency icons at present under the resource bar; zero means that no flight is
    // under way.
    static int Flying() {
        return static_cast<int>(ResourceBar::Instance()->GetComponentsInChildren<CurrencyIconAnimatedElement>().size());
    }

    // Taking the sent requests also uses them up, so a call sees only what was sent since the last
    // one. Other traffic is left out.
    std::vector<std::string> Collections() {
        std::vector<std::string> sent;
        for (const std::string& line : TakeSent()) {
            if (line.find("/collect/") != std::string::npos) {
                sent.push_back(line);
            }
        }
        return sent;
    }
};

TEST_F(AchievementScreenTest, AFulfilledTierSlidesInABannerThatClosesItselfAfterFiveSeconds) {
    const Ref<AchievementPopup> popup = AchievementPopup::Instance();
    Kill(10);
    ASSERT_EQ(popup->Visibility(), EMenuVisibility::Shown);
    EXPECT_THAT(MenuParts::Texts(*popup), Contains("Slayer"));
    StepSeconds(3);
    EXPECT_EQ(popup->Visibility(), EMenuVisibility::Shown);
    // Together with the three seconds before, this makes six, one past the five that the banner
    // stays.
    StepSeconds(3);
    EXPECT_NE(popup->Visibility(), EMenuVisibility::Shown);
}

// A tier is often fulfilled by a reward that is flying to the currency bar at that moment.
TEST_F(AchievementScreenTest, TheBannerStandsClearOfTheCurrencyBarOverTheMap) {
    IslandHud::Show();
    // As the map does once its view is ready.
    ResourceBar::Instance()->SetGlobalHidden(false);
    SettleMenus();
    Kill(10);
    const Ref<AchievementPopup> popup = AchievementPopup::Instance();
    ASSERT_EQ(popup->Visibility(), EMenuVisibility::Shown);
    SaveScreenshot("achievement-banner.png");
    const Rect banner = RectUtility::ScreenRect(*MenuParts::Find(*popup, "Banner").GetComponent<RectTransform>());
    std::vector<Rect> rows;
    for (const Ref<ResourceBarCurrencyElement>& row :
         ResourceBar::Instance()->GetComponentsInChildren<ResourceBarCurrencyElement>()) {
        // A hidden row takes no place on the screen, so its rectangle must not count as an
        // overlap.
        if (row->GetSceneObject().ActiveInHierarchy()) {
            rows.push_back(RectUtility::ScreenRect(row->GetRectTransform()));
        }
    }
    // Without a visible row the loop below would pass without comparing anything.
    ASSERT_FALSE(rows.empty()) << "the map shows the coins and gems";
    for (const Rect& row : rows) {
        EXPECT_FALSE(banner.Overlaps(row)) << banner.ToString() << " over " << row.ToString();
    }
}

TEST_F(AchievementScreenTest, CollectingATierSendsOneRequestShowsBusyFliesTheGemsAndRefillsTheRow) {
    // Both "Firestarter" (5 kills by fire) and "Slayer" (10 kills) have a tier to collect; the one further past its
    // target comes first.
    Kill(10, DamageType::Fire);
    AchievementsMenu::Show();
    SettleMenus();
    // Clears what opening the menu has sent, so that only the collecting is counted later.
    TakeSent();
    const Shared<Achievement> firestarter = Named("/Firestarter.asset");
    const Shared<Achievement> slayer = Named("/Slayer.asset");
    ASSERT_EQ(Rows().at(0)->AchievementId(), firestarter->ConfigId);
    ASSERT_EQ(Rows().at(1)->AchievementId(), slayer->ConfigId);
    const Ref<AchievementItemListElement> row = Rows().front();
    ASSERT_EQ(row->RowState(), EState::Collectible);
    const int gems = Profile().GetCurrency(IdOf("Gems"));

    // Fetches of the list are held, so that only this test gives the pooled row to another achievement, as a rebuild
    // under the flight would.
    GameServer.AddScript({.Path = "/achievements/my", .Times = 4, .Fault = Server::EFault::Stall});
    row->OnCollect();
    // A second click while the first is being handled must not send anything; the single
    // "/collect/0" below, for the first tier, shows that.
    row->OnCollect();
    EXPECT_EQ(row->RowState(), EState::Busy);
    ASSERT_TRUE(StepUntil([] { return Flying() > 0; }));
    // The gems are already in the profile while their icons are still flying, so the flight is
    // only for show.
    EXPECT_EQ(Profile().GetCurrency(IdOf("Gems")), gems + 5);
    EXPECT_THAT(Collections(), ElementsAre(HasSubstr("/collect/0")));
    EXPECT_EQ(row->RowState(), EState::InProgress);
    // Gives the row to "Slayer" in the middle of the flight. When the flight ends, the refill
    // meant for "Firestarter" must notice this and leave the row alone.
    row->SetModelFromList(AchievementUiElement(slayer));
    StepSeconds(3);

    EXPECT_EQ(Flying(), 0);
    EXPECT_EQ(row->AchievementId(), slayer->ConfigId) << "the refill after the flight is for a row that moved on";
    EXPECT_EQ(row->RowState(), EState::Collectible);
    EXPECT_FALSE(firestarter->IsCollectible());
}

TEST_F(AchievementScreenTest, ACollectThatSendsNothingLeavesTheRowAsItWas) {
    AchievementsMenu::Show();
    SettleMenus();
    TakeSent();
    const Ref<AchievementItemListElement> row = RowOf(Named("/Slayer.asset"));
    // No kill has been counted, so there is nothing to collect and the click must neither turn the
    // row busy nor send a request.
    ASSERT_EQ(row->RowState(), EState::InProgress);
    row->OnCollect();
    EXPECT_EQ(row->RowState(), EState::InProgress);
    Settle();
    EXPECT_TRUE(Collections().empty());
}

TEST_F(AchievementScreenTest, ARowsMedalFollowsTheTiersLeftAndASecretShowsItsNameOnceItsFirstTierIsReached) {
    AchievementsMenu::Show();
    SettleMenus();
    const Ref<AchievementItemListElement> row = Rows().front();
    // Builds a separate achievement from JSON, so the one in the shared state stays untouched. The
    // tracked count is set by hand afterwards, and LinkToConfig ties the copy to its
    // configuration, which holds the tiers and the name.
    const auto copyOf = [](const Shared<Achievement>& of, int count, int collected) {
        auto copy = GameJson::Deserialize<Shared<Achievement>>(Json::Object({{"achievementConfigId", of->ConfigId},
                                                                             {"tierFulfilledCounter", collected},
                                                                             {"tierCollectedCounter", collected}})
                                                                   .ToString());
        copy->TrackerCounter = count;
        copy->LinkToConfig();
        return copy;
    };
    const auto medal = [&] { return Part(*row, "Medal").GetComponent<Image>()->GetSprite()->Name(); };

    // Three tiers: none collected leaves three to go.
    const Shared<Achievement> slayer = Named("/Slayer.asset");
    ASSERT_EQ(slayer->GetTierCount(), 3);
    // Indexed by the number of tiers collected: Tin with all three still to go, Gold with none
    // left.
    const std::string_view medals[] = {"Tin", "Bronze", "Silver", "Gold"};
    for (int collected = 0; collected <= 3; ++collected) {
        row->UpdateAchievement(copyOf(slayer, 0, collected), 0);
        EXPECT_THAT(medal(), HasSubstr(medals[collected])) << collected << " collected";
    }

    const Shared<Achievement> secret = Named("/Gulls.asset");
    ASSERT_TRUE(secret && secret->IsSecret());
    row->UpdateAchievement(copyOf(secret, 0, 0), 0);
    EXPECT_EQ(Part(*row, "Title").GetComponent<TextLabel>()->Text(), "Secret achievement");
    // The count just reaches the first tier's amount while nothing is collected, so reaching the
    // tier is enough to reveal the name.
    row->UpdateAchievement(copyOf(secret, secret->GetCurrentTier().FulfilledAmount, 0), 0);
    EXPECT_EQ(Part(*row, "Title").GetComponent<TextLabel>()->Text(), secret->Name());
}

} // namespace
} // namespace Vantreel
