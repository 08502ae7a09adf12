/*
 * Drives the text, credits, player name, cross-promotion and gameplay hint pop-ups through their
 * own handlers, and checks what is on screen, what is stored and what reaches the server. The
 * fixtures build on one another: the base one starts telemetry and reads it back, and the derived
 * ones set the configuration or profile data that their pop-up depends on. Opening and closing
 * take time, so SettleMenus stands between a call and a look at its result. Configuration,
 * savegame and pop-up instances are reached through static calls, so a test changes them directly
 * and the pop-up's next decision follows.
 */
#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/GlobalTutorialConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/device/Browser.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/signals/Signal.h"
#include "framework/util/TimeScaleManager.h"
#include "metagame/api/ServerSavegame.h"
#include "platform/telemetry/SplunkConnector.h"
#include "support/IslandScreensTest.h"
#include "support/MenuParts.h"
#include "ui/menus/LocalizeTextHelper.h"
#include "ui/menus/UIButton.h"
#include "ui/system/options/OptionsMenu.h"
#include "ui/system/popups/CreditsScreen.h"
#include "ui/system/popups/CrossPromotionPopup.h"
#include "ui/system/popups/EnterPlayernamePopUp.h"
#include "ui/system/popups/GameplayHintPopUp.h"
#include "ui/system/popups/TextPopup.h"

namespace Vantreel {
namespace {

using namespace MenuParts;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class PopupTest : public IslandScreensTest {
protected:
    // Runs before the constructor body of a derived fixture, so telemetry has started before a
    // test opens its pop-up.
    PopupTest() { SplunkConnector::ApplicationStartMethod(); }

    /// The telemetry events of that name that the server has received.
    std::vector<Json> Reported(std::string_view name) const {
        // The frames pass first so that events still on their way can reach the server before its
        // memory is read.
        Step(12);
        const Json all = GameServer.Memory().Get("clientEvents");
        std::vector<Json> events;
        // Events without a name are passed over, and the rest keep the order of the server's list,
        // so tests can tell the first report from the second by index.
        for (const Json& event : all.Items()) {
            if (event.Has("eventName") && event.At("eventName").AsString() == name) {
                events.push_back(event);
            }
        }
        return events;
    }
};

TEST_F(PopupTest, TextPopupsComeOneAfterTheOther) {
    const Ref<TextPopup> popup = TextPopup::Instance();
    TextPopup::Show("Already under attack");
    // Asked for while the first is still due, this text must neither replace it nor get lost; it
    // appears only after the first has been closed.
    TextPopup::Show("Too far away");
    SettleMenus();
    EXPECT_THAT(Texts(*popup), Contains("Already under attack"));
    popup->Close();
    SettleMenus();
    EXPECT_THAT(Texts(*popup), Contains("Too far away"));
}

TEST_F(PopupTest, TheCreditsScrollByThemselvesEvenInAPauseWrapAroundAndWaitWhileDragged) {
    CreditsScreen::Show();
    SettleMenus();
    const Ref<ScrollView> scroll = Part(*CreditsScreen::Instance(), "Scroll").GetComponent<ScrollView>();
    const float start = scroll->VerticalNormalizedPosition();
    EXPECT_LT(start, 1.0f) << "it has begun to scroll";
    StepSeconds(2);
    // The position is 1 at the top and 0 at the end, so scrolling lowers it: two seconds take
    // twice the speed factor off the start. The tolerance leaves room for the length of a frame.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), start - (2 * CreditsScreen::ScrollingSpeedFactor), 0.002f);

    // The game's time stands still, as under the pause menu of a fight, from which the options open too.
    TimeScaleManager::SetPermanentTimeScale(0);
    // Read again after the scale is set, so that the second measured below lies wholly within the
    // pause.
    const float paused = scroll->VerticalNormalizedPosition();
    StepSeconds(1);
    TimeScaleManager::SetPermanentTimeScale(1);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), paused - CreditsScreen::ScrollingSpeedFactor, 0.002f);

    PointerEventData drag;
    // The event carries no data of its own; only the calls for the beginning and the end of the
    // drag matter here.
    CreditsScreen::Instance()->OnBeginDrag(drag);
    const float held = scroll->VerticalNormalizedPosition();
    StepSeconds(1);
    // Compared exactly, since a held list may not move at all, not even by the tolerance used
    // above.
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), held);
    CreditsScreen::Instance()->OnEndDrag(drag);

    // Set only after the drag has ended, because the credits stand still while held. One frame at
    // the end, 0, must bring them back to exactly 1.
    scroll->SetVerticalNormalizedPosition(0);
    Step();
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), 1.0f) << "the end jumps back to the start";
}

TEST_F(PopupTest, TheCreditsNameEachLibraryThatShipsApartFromTheToolsThatOnlyMakeThePrograms) {
    // What the game and its server load, down to the decoders of compressed bodies that their HTTP library links, and
    // what only builds, tests, measures or packs them. Each entry begins with the same name in either language.
    const std::vector<std::string_view> shipped{"SDL 2:",          "libepoxy:",     "stb:",
                                                "Bullet Physics:", "GLM:",          "FreeType:",
                                                "DejaVu",          "ICU:",          "JSON for Modern C++:",
                                                "curl:",           "OpenSSL:",      "libzip:",
                                                "XZ Utils:",       "zlib:",         "Brotli:",
                                                "OpenAL Soft:",    "Boost:",        "SQLite:",
                                                "libstdc++",       "GNU C Library:"};
    const std::vector<std::string_view> tools{"eSpeak NG:", "GoogleTest:", "Google Benchmark:", "Recast", "Clang"};
    // Nothing stands for a name that no text begins with, or one that comes before either heading,
    // so a missing entry fails the check just as a misplaced one does.
    enum Under { Nothing, Shipped, Tools };
    // A set keeps equal texts once, so it ends with two members only if the heading differs
    // between the two languages.
    std::set<std::string> shippedHeadings;

    for (const LanguageCode language : {LanguageCode::EN, LanguageCode::DE}) {
        SCOPED_TRACE(EnumName(language));
        LocalizeTextHelper::OverrrideLanguageCode(language);
        CreditsScreen::Show();
        SettleMenus();
        const CreditsScreen& credits = *CreditsScreen::Instance();
        const std::string shippedHeading = Find(credits, "Shipped").GetComponent<TextLabel>()->Text();
        const std::string toolsHeading = Find(credits, "Tools").GetComponent<TextLabel>()->Text();
        // If both headings read the same, the lookup below would take each of them for the shipped
        // one, so the round cannot go on.
        ASSERT_NE(shippedHeading, toolsHeading);
        shippedHeadings.insert(shippedHeading);

        const std::vector<std::string> texts = Texts(credits);
        // The heading above the first entry that begins with that name.
        const auto under = [&](std::string_view name) {
            Under heading = Nothing;
            for (const std::string& text : texts) {
                // Walks the texts in their order and remembers the heading passed last; any other
                // text leaves it as it was. With the shipped heading, "curl: ...", the tools
                // heading and "Clang ..." in that order, "curl:" gives Shipped and "Clang" gives
                // Tools.
                heading = text == shippedHeading ? Shipped : text == toolsHeading ? Tools : heading;
                if (text.starts_with(name)) {
                    return heading;
                }
            }
            return Nothing;
        };
        for (const std::string_view name : shipped) {
            EXPECT_EQ(under(name), Shipped) << name;
        }
        for (const std::string_view name : tools) {
            EXPECT_EQ(under(name), Tools) << name;
        }
        // Closed within the round, so that the next one opens the screen anew after the language
        // has changed.
        CreditsScreen::CloseMenu();
        SettleMenus();
    }
    // The loop ends on German, so English is put back by hand.
    LocalizeTextHelper::OverrrideLanguageCode(LanguageCode::EN);
    EXPECT_EQ(shippedHeadings.size(), 2) << "each language has its own texts";
}

class PlayernameTest : public PopupTest {
protected:
    PlayernameTest() {
        // Notes each change of name as the success flag followed by the name, for instance "True
        // Marta". A refusal carries an empty name and so leaves "False " with its trailing blank.
        Signal<EnterPlayernamePopUp::NameChangedSignal>::Event +=
            {this, [this](const EnterPlayernamePopUp::NameChangedSignal& signal) {
                 Outcomes.push_back(Format("{0} {1}", signal.WasSuccess, signal.PlayerName));
             }};
    }

    static void Open() {
        EnterPlayernamePopUp::Show();
        SettleMenus();
    }

    static Ref<EnterPlayernamePopUp> Popup() { return EnterPlayernamePopUp::Instance(); }
    static InputField& Field() { return *Part(*Popup(), "Name").GetComponent<InputField>(); }
    static UIButton& Ok() { return *Part(*Popup(), "Ok").GetComponent<UIButton>(); }

    // Fills the field and then reports the end of editing with the same text, so the pop-up judges
    // the very name that the field holds when OK is clicked.
    static void Edit(const std::string& name) {
        Field().SetText(name);
        Popup()->OnEndEdit(name);
    }
};

TEST_F(PlayernameTest, ANameOutsideTheLengthRulesIsRefusedEvenWhileTheProfileIsBusy) {
    Open();
    EXPECT_EQ(Field().Text(), Profile().Name());
    // Nothing settles between this request and the first edits, so the profile is still busy when
    // they are judged. The assertion makes sure of that, as otherwise the test would prove nothing
    // about a busy profile.
    Profile().RequestCurrentProfile();
    ASSERT_TRUE(Profile().CheckIfCanChangePlayername("Marta").Busy);
    // Two letters are one too few and 21 one too many; 3 and 20, tried below, are the shortest and
    // longest names that pass.
    for (const std::string& name : {std::string("ab"), std::string(21, 'a')}) {
        Edit(name);
        EXPECT_FALSE(Ok().Enabled()) << name;
    }
    Edit("abc");
    EXPECT_TRUE(Ok().Enabled());
    // Lets the profile request finish, so the longest name is judged with the profile no longer
    // under load.
    Settle();
    Edit(std::string(20, 'a'));
    EXPECT_TRUE(Ok().Enabled());
}

TEST_F(PlayernameTest, OneChangeIsSentAndTheOptionsShowTheNewName) {
    OptionsMenu::Show();
    SettleMenus();
    const Ref<OptionsMenu> options = OptionsMenu::Instance();
    options->OnEditNameClicked();
    SettleMenus();
    Edit("Marta");
    Popup()->OnOKClicked();
    // The second click comes before a frame has passed or the server has answered. It must not
    // send another request, which the count of one below verifies.
    Popup()->OnOKClicked();
    Settle();
    SettleMenus();
    EXPECT_THAT(TakeSent(), Contains(HasSubstr("PUT /playerProfiles/changeMyName")).Times(1));
    EXPECT_THAT(Outcomes, ElementsAre("True Marta"));
    EXPECT_EQ(Profile().Name(), "Marta");
    EXPECT_FALSE(Popup()->ShowingOrShown());
    // The options were open beneath the pop-up the whole time, so they must take up the new name
    // without being opened again.
    EXPECT_THAT(Texts(*options), Contains("Name: Marta"));
}

TEST_F(PlayernameTest, ARefusedNameEmptiesTheFieldAndTheBackKeyCannotClose) {
    Open();
    // Has to be in place before OK is clicked, since it decides how the server answers that
    // request.
    Refuse("/playerProfiles/changeMyName", 2600);
    Edit("Marta");
    Popup()->OnOKClicked();
    Settle();
    // The refusal comes first, with an empty name, and the error's pop-up adds the second entry.
    EXPECT_THAT(Outcomes, ElementsAre("False ", "pop-up"));
    EXPECT_EQ(Field().Text(), "");
    // The first closes the error's pop-up.
    for (int press = 0; press < 2; ++press) {
        Signal<>::Fire(ApplicationUtils::BackKeyPressedEvent());
        SettleMenus();
    }
    // By the second press the error is gone and the name pop-up is the one addressed, yet it stays
    // open.
    EXPECT_TRUE(Popup()->ShowingOrShown());
}

class CrossPromotionTest : public PopupTest {
protected:
    // ShouldTrigger answers false while this is off, whatever the number of battles, so each test
    // starts with it on.
    CrossPromotionTest() { GlobalFeatureToggleConfig::Instance()->UseCrossPromo = true; }

    static void Battles(int count) {
        for (int battle = 0; battle < count; ++battle) {
            CrossPromotionPopup::SaveBattlePlayed();
        }
    }
};

TEST_F(CrossPromotionTest, ATriggerFiresFromItsBattleOnItsCampLevelUntilThePopupHasShown) {
    const int level = Profile().CampLevel();
    // Two battles are one short of a trigger set at 3, and the next one reaches it. The same count
    // does not serve another camp level.
    Battles(2);
    EXPECT_FALSE(CrossPromotionPopup::ShouldTrigger(level, 3));
    Battles(1);
    EXPECT_TRUE(CrossPromotionPopup::ShouldTrigger(level, 3));
    EXPECT_FALSE(CrossPromotionPopup::ShouldTrigger(level + 1, 3)) << "another camp level";
    GlobalFeatureToggleConfig::Instance()->UseCrossPromo = false;
    EXPECT_FALSE(CrossPromotionPopup::ShouldTrigger(level, 3));
    GlobalFeatureToggleConfig::Instance()->UseCrossPromo = true;

    CrossPromotionPopup::Show();
    SettleMenus();
    CrossPromotionPopup::Instance()->OnCloseClick();
    SettleMenus();
    // The fourth battle tells two triggers apart: the one at 3 was used up when the pop-up showed,
    // while the one at 4 has only now come due.
    Battles(1);
    EXPECT_FALSE(CrossPromotionPopup::ShouldTrigger(level, 3)) << "shown once on this level";
    EXPECT_TRUE(CrossPromotionPopup::ShouldTrigger(level, 4));
    EXPECT_TRUE(Browser::Instance().OpenedUrls.empty());
    const std::vector<Json> reports = Reported("CrossPromotionPopupShown");
    ASSERT_EQ(reports.size(), 1u);
    // Closing without a choice is reported too, with "None" in the place where a chosen promotion
    // has its address.
    EXPECT_EQ(reports[0].At("userAction"), Json("None"));

    CrossPromotionPopup::ResetBattles();
    // The reset removes the key instead of storing a zero, and the next battle starts again from
    // 1.
    EXPECT_FALSE(ServerSavegame::HasKey(CrossPromotionPopup::NumberOfBattlesOnCampLevel));
    Battles(1);
    EXPECT_EQ(ServerSavegame::GetInt(CrossPromotionPopup::NumberOfBattlesOnCampLevel), 1);
}

TEST_F(CrossPromotionTest, AChosenPromotionOpensItsStorePage) {
    // Both platforms get the same address within a promotion, so the result does not depend on
    // where the test runs. The two promotions differ, which shows that index 1 picks the second.
    MetaGameGlobalConfig::Instance()->Promos = {{.AndroidURL = "https://a.example", .AppleURL = "https://a.example"},
                                                {.AndroidURL = "https://b.example", .AppleURL = "https://b.example"}};
    CrossPromotionPopup::Show();
    SettleMenus();
    CrossPromotionPopup::Instance()->OnPromotionSelected(1);
    SettleMenus();
    EXPECT_THAT(Browser::Instance().OpenedUrls, ElementsAre("https://b.example"));
    EXPECT_EQ(Reported("CrossPromotionPopupShown").at(0).At("userAction"), Json("https://b.example"));
}

TEST_F(CrossPromotionTest, APromotionWhoseLinkNamesAFileOfTheContentBesideThePagesOpensNothing) {
    // The promotions come with the design data that the server hands out.
    const std::string link = "Documents/../serverdesign.json";
    MetaGameGlobalConfig::Instance()->Promos = {{.AndroidURL = link, .AppleURL = link}};
    CrossPromotionPopup::Show();
    SettleMenus();
    CrossPromotionPopup::Instance()->OnPromotionSelected(0);
    SettleMenus();
    EXPECT_THAT(Browser::Instance().OpenedUrls, testing::IsEmpty());
    // The refusal must be logged exactly once, with the link as it was given.
    EXPECT_THAT(LinesWith("The address \"" + link + "\" names no page of the content, so it is not opened."),
                testing::SizeIs(1));
}

// The row holds a picture for each promotion and no empty ones, those shown standing in the middle of the window.
TEST_F(CrossPromotionTest, TheRowShowsAPictureForEachPromotionAndNoEmptyOnes) {
    const MetaGameGlobalConfig::CrossPromo promo{.AndroidURL = "https://a.example", .AppleURL = "https://a.example"};
    // The count falls from one to none and then rises, so a button left visible or hidden from the
    // round before would be noticed.
    for (const std::size_t count : {1u, 0u, 3u, 4u}) {
        SCOPED_TRACE(Format("{0} promotions", count));
        MetaGameGlobalConfig::Instance()->Promos.assign(count, promo);
        CrossPromotionPopup::Show();
        SettleMenus();
        const Ref<CrossPromotionPopup> popup = CrossPromotionPopup::Instance();
        std::vector<Rect> shown;
        for (std::size_t index = 0; index < popup->promoButtons.size(); ++index) {
            const Image& button = *popup->promoButtons[index];
            EXPECT_EQ(button.GetSceneObject().ActiveInHierarchy(), index < count)
                << "the button of promotion " << index;
            if (button.GetSceneObject().ActiveInHierarchy()) {
                shown.push_back(RectUtility::ScreenRect(button.GetRectTransform()));
            }
        }
        // With no promotions there is no first or last picture to measure, so only the hidden
        // buttons are checked.
        if (!shown.empty()) {
            const Rect row = RectUtility::ScreenRect(*Find(*popup, "Promos").GetComponent<RectTransform>());
            // The middle lies halfway between the left edge of the first picture and the right
            // edge of the last: edges at 100 and 500 give 300, which may differ from the row's
            // centre by at most 1.
            EXPECT_NEAR((shown.front().XMin() + shown.back().XMax()) / 2, row.Center().x, 1)
                << shown.front().ToString() << " to " << shown.back().ToString() << " in " << row.ToString();
        }
        popup->OnCloseClick();
        SettleMenus();
    }
}

class GameplayHintPopUpTest : public PopupTest {
protected:
    GameplayHintPopUpTest() {
        // The tests below count in steps of this interval, except where they set another one.
        MetaGameGlobalConfig::Instance()->LossesAgainstProgressionHordes = 3;
        MergeIsland(IslandRecord());
    }

    // Both values are totals and not additions: Lose(4, 2) after Lose(2, 1) stands for six losses,
    // three more than before. The pop-up counts elite and boss losses together.
    static void Lose(int elite, int boss) {
        Json counters = Json::Array();
        counters.Add(Json::Object({{"type", "HORDE_ELITE_LOSSES"}, {"value", elite}}));
        counters.Add(Json::Object({{"type", "HORDE_BOSS_LOSSES"}, {"value", boss}}));
        MergeProfile(Json::Object({{"counters", Json::Object({{"countersAsList", counters}})}}));
    }

    /// Whether the pop-up is asked for at each of these counts of elite losses.
    static std::vector<bool> Visits(std::initializer_list<int> eliteLosses) {
        std::vector<bool> shown;
        for (const int losses : eliteLosses) {
            Lose(losses, 0);
            // Asking has an effect: a visit that answers true also shows the pop-up and uses up
            // that count, so the order of the visits matters.
            shown.push_back(GameplayHintPopUp::ShowIfNeeded());
        }
        return shown;
    }
};

TEST_F(GameplayHintPopUpTest, ItComesAtEveryThirdLossOnlyOnceAndNotAfterTheTutorialIslandsLosses) {
    GlobalTutorialConfig::Instance()->SetTutorialIslandConfigId(GuidOf("Islands/Gullhaven"));
    EXPECT_FALSE(GameplayHintPopUp::ShowIfNeeded());
    // 2 and 1 make three losses, enough for the interval, but they were suffered on the tutorial
    // island. They are stored as the offset that later counts leave out.
    Lose(2, 1);
    EXPECT_FALSE(GameplayHintPopUp::ShowIfNeeded());
    EXPECT_EQ(ServerSavegame::GetInt(GameplayHintPopUp::_CounterOffsetOfTutorial), 3);

    GlobalTutorialConfig::Instance()->SetTutorialIslandConfigId("");
    Lose(2, 1);
    EXPECT_FALSE(GameplayHintPopUp::ShowIfNeeded()) << "no loss since the tutorial";
    // 4 and 2 make six; less the offset of three, this is the third loss that counts.
    Lose(4, 2);
    EXPECT_TRUE(GameplayHintPopUp::ShowIfNeeded()) << "the third loss after the tutorial";
    EXPECT_FALSE(GameplayHintPopUp::ShowIfNeeded()) << "nothing new was lost";
    SettleMenus();
    EXPECT_TRUE(IsShown<GameplayHintPopUp>());
    // Ticked before closing, because the report of the closing carries the choice: its "skip" is
    // true, while that of the showing is still false.
    GameplayHintPopUp::Instance()->OnCheckboxChanged(true);
    GameplayHintPopUp::Instance()->OnCloseClick();
    SettleMenus();

    // Less the offset, 7 and 9 leave 4 and 6. The sixth would be due at an interval of three, so
    // its false comes from the checkbox.
    EXPECT_THAT(Visits({7, 9}), ElementsAre(false, false)) << "switched off";
    // Still the 3 from the one time it was shown, so visits while switched off do not move the
    // stored count.
    EXPECT_EQ(ServerSavegame::GetInt(GameplayHintPopUp::_LastKnownLossesAgainstProgressionHordes), 3);
    const std::vector<Json> reports = Reported("GameplayHintPopUp");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].At("userAction"), Json("shown"));
    EXPECT_EQ(reports[0].At("skip"), Json(false));
    EXPECT_EQ(reports[1].At("userAction"), Json("close"));
    EXPECT_EQ(reports[1].At("skip"), Json(true));
}

TEST_F(GameplayHintPopUpTest, AnIntervalBelowOneSwitchesItOffWithoutWritingAKey) {
    MetaGameGlobalConfig::Instance()->LossesAgainstProgressionHordes = 0;
    // Three and six losses would both be due at the fixture's interval of three, so the answers
    // here come from the 0.
    EXPECT_THAT(Visits({3, 6}), ElementsAre(false, false));
    EXPECT_FALSE(ServerSavegame::HasKey(GameplayHintPopUp::_LastKnownLossesAgainstProgressionHordes));
    MetaGameGlobalConfig::Instance()->LossesAgainstProgressionHordes = 2;
    // At an interval of two, 6 and 8 are due and 7 is not. The second 8 brings no new loss and so
    // does not show the pop-up again.
    EXPECT_THAT(Visits({6, 7, 8, 8}), ElementsAre(true, false, true, false));
}

} // namespace
} // namespace Vantreel
