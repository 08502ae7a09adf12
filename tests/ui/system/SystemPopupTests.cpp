/*
 * Opens the system popups for errors, bans, sign-in, terms, news and notifications, and checks
 * their texts, their buttons and whether game time stands still meanwhile. GeneralPopup and
 * NetworkErrorPopup are single instances that serve one dialog after another, so much of the
 * checking is about what a dialog may leave behind for the next. Callbacks are counted or written
 * to lists, which also shows calls that should not have come. Opened links are read back from the
 * Browser object.
 */
#include "app/AssetUpdater.h"
#include "app/config/GlobalFeatureToggleConfig.h"
#include "engine/device/Browser.h"
#include "engine/http/Uri.h"
#include "engine/scene/Application.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/File.h"
#include "engine/time/Time.h"
#include "engine/ui/TextLabel.h"
#include "network/errors/NetworkErrorUI.h"
#include "support/MenuParts.h"
#include "support/MenuTest.h"
#include "support/TestFinger.h"
#include "ui/menus/LocalizeTextHelper.h"
#include "ui/system/AgreementMenu.h"
#include "ui/system/GameCenterPopups.h"
#include "ui/system/GeneralPopup.h"
#include "ui/system/NetworkErrorPopup.h"
#include "ui/system/PlayerBlockedPopup.h"
#include "ui/system/TextNotification.h"
#include "ui/system/WhatsNewPopup.h"
#include "ui/system/options/OptionsMenu.h"

namespace Vantreel {
namespace {

using namespace MenuParts;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

constexpr std::string_view FileScheme = "file://";

class SystemPopupTest : public MenuTest {
protected:
    SystemPopupTest() { LoadSharedMenus(); }

    // Status and error code are set independently, because the choice of popup and buttons depends
    // on both.
    static ErrorResult<BackendErrorCode> Failure(int status, BackendErrorCode code, std::string message = {}) {
        const auto response = MakeShared<ErrorResponse>();
        response->StatusCode = status;
        response->ErrorCode = ToInt(code);
        response->Message = std::move(message);
        return ErrorResult<BackendErrorCode>(response);
    }

    static bool IsGameTimeRunning() {
        // Two frames, so that the delta time read afterwards comes from a frame that began after
        // the pause had changed.
        Step(2);
        return Time::DeltaTime() > 0;
    }

    // Tries both ways of leaving a popup without an answer: the back key and a tap in the corner
    // of the screen, beside the popup.
    static void TryToDismiss() {
        PressBackKey();
        TestFinger::Tap(Vector2(10, 10));
        Settle();
    }

    /// The texts that the notification pops up until it closes.
    static std::vector<std::string> Notifications() {
        std::vector<std::string> texts;
        const Ref<TextNotification> menu = TextNotification::Instance();
        // The limit of 200 frames keeps a stuck queue from hanging the test; the check for Hidden
        // below then fails instead.
        for (int frame = 0; frame < 200; ++frame) {
            // Texts are collected when playing begins, by comparing the state before and after a
            // frame. A notification that is already playing when this is called is therefore not
            // listed.
            const bool wasPlaying = menu->IsPlaying();
            Step();
            if (menu->IsPlaying() && !wasPlaying) {
                texts.push_back(menu->Text->Text());
            }
        }
        EXPECT_EQ(menu->Visibility(), EMenuVisibility::Hidden);
        return texts;
    }
};

TEST_F(SystemPopupTest, EachErrorGetsThePopupAndTheButtonsThatFitIt) {
    using enum BackendErrorCode;
    struct Case {
        void (*Show)(const ErrorResult<BackendErrorCode>&);
        int Status;
        BackendErrorCode Code;
        Ref<UIMenuBase> Popup;
        std::vector<std::string> Buttons;
    };
    const Ref<UIMenuBase> general = GeneralPopup::Instance();
    const Ref<UIMenuBase> network = NetworkErrorPopup::Instance();
    // The status decides whether the player can go on: PlayerNotInactive offers Support and
    // Restart with 500 but a plain OK with 400. The code decides which popup appears, and can also
    // drop Support, as it does for ClientGameConfigOutdated.
    const std::vector<Case> cases{
        {NetworkErrorUI::DefaultErrorUI, 500, PlayerAlreadyLoggedIn, general, {"Restart"}},
        {NetworkErrorUI::DefaultErrorUI, 500, PlayerNotInactive, general, {"Support", "Restart"}},
        {NetworkErrorUI::DefaultErrorUI, 400, PlayerNotInactive, general, {"OK"}},
        {NetworkErrorUI::DefaultErrorUI, 500, ClientGameConfigOutdated, network, {"Restart"}},
        {NetworkErrorUI::DefaultErrorUI, 500, UnknownError, network, {"Support", "Restart"}},
        {NetworkErrorUI::DefaultErrorUI, 400, HordeNotFound, network, {"OK"}},
        {NetworkErrorUI::AuthenticationErrorUI, 400, AuthenticationFailed, general, {"Support", "Restart"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(EnumName(each.Code));
        each.Show(Failure(each.Status, each.Code));
        Settle();
        // Has to stop the test on a mismatch, since the lines below look for buttons in this popup
        // and close it.
        ASSERT_EQ(UIManager::TopmostMenu(), each.Popup);
        EXPECT_EQ(Texts(Find(*each.Popup, "Buttons").GetTransform()), each.Buttons);
        EXPECT_FALSE(IsGameTimeRunning());
        // Closing has to let time run again; the next case would otherwise start paused and prove
        // nothing.
        each.Popup->Close();
        Settle();
        EXPECT_TRUE(IsGameTimeRunning());
    }
}

TEST_F(SystemPopupTest, AnErrorThatWasShownGetsNoSecondPopup) {
    const auto response = MakeShared<ErrorResponse>();
    // The flag travels with the response, so both handlers can tell that the player has already
    // seen this error.
    response->WasShown = true;
    NetworkErrorUI::DefaultErrorUI(ErrorResult<BackendErrorCode>(response));
    NetworkErrorUI::AuthenticationErrorUI(ErrorResult<BackendErrorCode>(response));
    Settle();
    EXPECT_FALSE(UIManager::TopmostMenu());
}

TEST_F(SystemPopupTest, TheGeneralPopupServesOneModelAtATime) {
    std::vector<std::string> calls;
    // Makes a callback that writes its own word into the shared list. The word is copied because
    // the callback outlives this call.
    const auto notes = [&](std::string call) { return [&calls, call] { calls.push_back(call); }; };
    const Ref<GeneralPopup> popup = GeneralPopup::Instance();

    GeneralPopup::Show({.Buttons = GeneralPopup::Button::Ignore | GeneralPopup::Button::Details,
                        .Title = "First",
                        .Message = "Why",
                        .OnClose = notes("closed 1"),
                        .OnButtonA = notes("A 1"),
                        .DetailsTitle = "More",
                        .DetailsMessage = "Because",
                        .ButtonAText = "Go",
                        .NoGamePause = true,
                        .Tag = "mine"});
    Settle();
    // The popup stays open although it offers Ignore: a back key or a tap beside it is no answer.
    TryToDismiss();
    EXPECT_THAT(Texts(*popup), ElementsAre("First", "Why", "Go"));
    EXPECT_TRUE(IsGameTimeRunning());
    Tap(*popup, "ShowDetails");
    EXPECT_THAT(Texts(*popup), Contains("Because"));
    // Closing from code reports nothing to the first caller, so neither "closed 1" nor "A 1" turns
    // up in the list at the end.
    GeneralPopup::CloseMenu();
    Settle();
    // The tag "mine" goes back to the default marker, so that no later check takes a closed popup
    // for the first caller's.
    EXPECT_EQ(popup->Tag, GeneralPopup::Model::Marker());

    // Sets no message, details or flags, so that anything left from the first model would show up
    // among the texts.
    GeneralPopup::Show(
        {.Title = "Second", .OnClose = notes("closed 2"), .OnButtonA = notes("A 2"), .ButtonAText = "On"});
    Settle();
    EXPECT_THAT(Texts(*popup), ElementsAre("Second", "On"));
    Tap(*popup, "CustomA");
    popup->IgnoreClicked();
    // The second click comes when the popup is already closing, and OnClose may still run just
    // once.
    popup->IgnoreClicked();
    EXPECT_THAT(calls, ElementsAre("A 2", "closed 2"));
}

TEST_F(SystemPopupTest, OnlyACustomNetworkDialogShowsTheCallersButtons) {
    const Ref<NetworkErrorPopup> popup = NetworkErrorPopup::Instance();
    // A button text by itself does not ask for a custom button, so the popup falls back to OK. The
    // overload with four arguments is the one that shows the caller's button.
    NetworkErrorPopup::Show({.Title = "Failed", .ButtonAText = "Again"});
    Settle();
    EXPECT_THAT(Texts(*popup), ElementsAre("Failed", "OK"));
    popup->Close();

    bool wasPressed = false;
    NetworkErrorPopup::Show("Failed", "Badly", "Again", [&] { wasPressed = true; });
    Settle();
    EXPECT_THAT(Texts(*popup), ElementsAre("Failed", "Badly", "Again"));
    Tap(*popup, "CustomA");
    EXPECT_TRUE(wasPressed);
}

TEST_F(SystemPopupTest, ABanIsExplainedCannotBeDismissedAndEndsTheGame) {
    // The message is cut at "due to" and "until", and the blanks around the parts stay: " cheating
    // " and " May" give the double spaces in the expected texts.
    NetworkErrorUI::AuthenticationErrorUI(
        Failure(403, BackendErrorCode::PlayerBanned, "Banned due to cheating until May"));
    Settle();
    TryToDismiss();
    const Ref<PlayerBlockedPopup> popup = PlayerBlockedPopup::Instance();
    EXPECT_THAT(Texts(*popup), ElementsAre("Account blocked", "Reason:  cheating ", "Blocked until  May", "Support"));
    EXPECT_FALSE(IsGameTimeRunning());

    // Support is the one way out: it opens a single page and asks the application to quit.
    Tap(*popup, "Support");
    EXPECT_THAT(Browser::Instance().OpenedUrls, SizeIs(1));
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(SystemPopupTest, TheDetailsOfABanAreFoundInPlainText) {
    const auto details = [](std::string_view message) {
        const auto info = PlayerBlockedPopup::BannedInfo::CreateFromJSon(message);
        // The bar between the two parts makes blanks at their ends visible in the comparison.
        return info.BannedReason + "|" + info.BannedUntilTime;
    };
    // From the text field, the time is what stands between "until" and "Reason", here " May ", and
    // the reason is what follows the colon.
    EXPECT_EQ(details(R"({"text":"Banned until May Reason:spam"})"), "spam| May ");
    EXPECT_EQ(details("Reason: spam"), " spam|");
    // Text without either keyword gives two empty parts and no error.
    EXPECT_EQ(details("Go away"), "|");
}

TEST_F(SystemPopupTest, TheSignInQuestionClosesOnlyWithAnAnswer) {
    const Ref<GameCenterPopups> popup = GameCenterPopups::Instance();
    std::vector<bool> answers;
    popup->OnClick += [&](bool yes) { answers.push_back(yes); };

    popup->ShowPopup(GameCenterPopups::EPopupType::Continue, true);
    Settle();
    // An attempt that counted as an answer would add a third entry to the list checked at the end.
    TryToDismiss();
    EXPECT_NE(popup->Warning->Text(), "");
    Tap(*popup, "Yes");

    // The same popup is used again, so the warning of the first question has to be emptied and not
    // just left unset.
    popup->ShowPopup(GameCenterPopups::EPopupType::Switch, true);
    Settle();
    EXPECT_EQ(Texts(*popup).at(0), "Another account");
    EXPECT_EQ(popup->Warning->Text(), "");
    Tap(*popup, "No");
    EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(SystemPopupTest, TheSlowSignInCanBeSkippedAndItsPopupGoesWhenTheSignInEnds) {
    bool wasSkipped = false;
    NetworkErrorUI::ShowGamecenterAuthenticationTimeOut([&] { wasSkipped = true; });
    Settle();
    Tap(*GeneralPopup::Instance(), "CustomA");
    Settle();
    EXPECT_TRUE(wasSkipped);
    EXPECT_FALSE(GeneralPopup::IsShown());

    // Without a callback, so hiding may not depend on one being set.
    NetworkErrorUI::ShowGamecenterAuthenticationTimeOut(nullptr);
    // Just two frames, so that the request to hide arrives while the popup is still opening.
    Step(2);
    NetworkErrorUI::HideGamecenterAuthenticationTimeOut();
    Settle();
    EXPECT_FALSE(GeneralPopup::IsShown()) << "although it was still opening";

    GeneralPopup::Show(GeneralPopup::Button::Ok, "Another", "");
    Settle();
    // The popup is shared, so hiding has to recognise its own dialog and leave this other one
    // open.
    NetworkErrorUI::HideGamecenterAuthenticationTimeOut();
    Settle();
    EXPECT_TRUE(GeneralPopup::IsShown());
}

TEST_F(SystemPopupTest, ClosingTheAgreementGoesOnButOnlyAcceptingIsStored) {
    int closings = 0;
    AgreementMenu::Show({[&] { ++closings; }});
    Settle();
    // Leaving with the back key still runs the callback, so the game can go on, but nothing is
    // stored and the agreement can be shown again.
    PressBackKey();
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(AgreementMenu::IsAgreementAccepted());

    AgreementMenu::Show({[&] { ++closings; }});
    Settle();
    Tap(*AgreementMenu::Instance(), "Accept");
    EXPECT_EQ(closings, 2);
    EXPECT_TRUE(AgreementMenu::IsAgreementAccepted());
}

TEST_F(SystemPopupTest, TheLinksOfTheTermsScreenTheOptionsAndTheErrorPopupsOpenThePagesThatShipWithTheContent) {
    // The page that a file address of the browser names, once it is known to lie in the shipped content.
    const auto shippedPage = [](const std::string& url) {
        const std::string path = UnescapeUrl(std::string_view(url).substr(0, url.find('?')).substr(FileScheme.size()));
        EXPECT_TRUE(url.starts_with(FileScheme)) << url;
        EXPECT_TRUE(path.starts_with(DataFolders::StreamingAssets().generic_string() + "/Documents/")) << url;
        return File::ReadAll(path);
    };
    const auto opensPage = [&](const UIMenuBase& menu, std::string_view button, std::string_view heading) {
        // Emptied first, so that the single address expected below belongs to this tap.
        Browser::Instance().OpenedUrls.clear();
        Tap(menu, button);
        // Leaves the helper before front() is called on an empty list.
        ASSERT_THAT(Browser::Instance().OpenedUrls, SizeIs(1)) << button;
        EXPECT_THAT(shippedPage(Browser::Instance().OpenedUrls.front()), HasSubstr(heading)) << button;
    };
    constexpr std::string_view terms = "<h1>Harrowfen: terms of use</h1>";
    constexpr std::string_view privacy = "<h1>Harrowfen: privacy note</h1>";
    constexpr std::string_view help = "<h1>Harrowfen: getting help</h1>";

    // Shown without a callback, which the Accept tap below then has to cope with.
    AgreementMenu::Show({});
    Settle();
    opensPage(*AgreementMenu::Instance(), "Terms", terms);
    opensPage(*AgreementMenu::Instance(), "Privacy", privacy);
    Tap(*AgreementMenu::Instance(), "Accept");
    OptionsMenu::Show();
    Settle();
    opensPage(*OptionsMenu::Instance(), "Terms", terms);
    opensPage(*OptionsMenu::Instance(), "Privacy", privacy);
    opensPage(*OptionsMenu::Instance(), "Support", help);
    OptionsMenu::CloseMenu();

    // These two errors are chosen because they lead to different popups that both have a Support
    // button, as the table of cases above shows.
    NetworkErrorUI::DefaultErrorUI(Failure(500, BackendErrorCode::UnknownError));
    Settle();
    opensPage(*NetworkErrorPopup::Instance(), "Support", help);
    NetworkErrorPopup::Instance()->Close();
    NetworkErrorUI::AuthenticationErrorUI(Failure(400, BackendErrorCode::AuthenticationFailed));
    Settle();
    opensPage(*GeneralPopup::Instance(), "Support", help);
}

TEST_F(SystemPopupTest, NewsAreDueOnlyForANewRevisionWithANewText) {
    GlobalFeatureToggleConfig::Instance()->ShowWhatsNewPopup = true;
    AssetUpdater::GameDataPerforceRevision = 5;
    ASSERT_TRUE(WhatsNewPopup::NeedShow());
    WhatsNewPopup::Show();
    Settle();
    // Confirming the news is what records the revision and the text as seen.
    Tap(*WhatsNewPopup::Instance(), "Ok");
    EXPECT_FALSE(WhatsNewPopup::NeedShow());

    // Imitates a restart: the old popup is destroyed at once and a new one placed, so that it
    // knows just what was stored. The language stands in for the content, since another language
    // gives another text.
    const auto isDueInNextRun = [](int revision, LanguageCode language) {
        DestroyImmediate(WhatsNewPopup::Instance()->GetSceneObject());
        Place("Assets/GUI/System/WhatsNewPopup.prefab");
        AssetUpdater::GameDataPerforceRevision = revision;
        LocalizeTextHelper::SetLanguageID(language);
        return WhatsNewPopup::NeedShow();
    };
    EXPECT_FALSE(isDueInNextRun(5, LanguageCode::DE));
    // A new revision with the known text is not due, and asking may not record revision 6 as seen,
    // or the next check would fail.
    EXPECT_FALSE(isDueInNextRun(6, LanguageCode::EN));
    EXPECT_TRUE(isDueInNextRun(6, LanguageCode::DE));
}

TEST_F(SystemPopupTest, NotificationsQueueDropRepeatsAndInterrupt) {
    // The second "A" repeats a text that is still waiting and the empty text has nothing to show,
    // so both are dropped.
    for (const char* text : {"A", "B", "A", ""}) {
        TextNotification::Show({text});
    }
    EXPECT_THAT(Notifications(), ElementsAre("A", "B"));

    const auto whileAIsShown = [](const TextNotificationArgs& args) {
        TextNotification::Show({"A", TextNotificationDuration::ExtraLong});
        TextNotification::Show({"B"});
        // After 0.8 seconds "A" is playing and "B" waits. "A" began before the collecting starts,
        // so it is listed just when it is shown a second time.
        StepSeconds(0.8f);
        TextNotification::Show(args);
        return Notifications();
    };
    EXPECT_THAT(whileAIsShown({"A"}), ElementsAre("B"));
    // InterruptSelf lets the repeat through, but it still queues behind "B".
    EXPECT_THAT(whileAIsShown({.Text = "A", .InterruptSelf = true}), ElementsAre("B", "A"));
    // InterruptOthers puts "C" in front, and the waiting "B" is kept and follows it.
    EXPECT_THAT(whileAIsShown({.Text = "C", .InterruptOthers = true}), ElementsAre("C", "B"));
    // Started but not waited for, so that the fixture is torn down without the queue having been
    // run to its end.
    TextNotification::Show({"Last wave!", TextNotificationDuration::ExtraLong});
    StepSeconds(1);
}

} // namespace
} // namespace Vantreel
