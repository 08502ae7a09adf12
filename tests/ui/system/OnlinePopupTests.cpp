/*
 * Runs the popups and option menus that depend on the server or on stored preferences, against a
 * test server that can be scripted, stopped and started. Press taps a button and gives the menu a
 * second to react, while a bare Tap is used where the state straight after the tap matters.
 * Requests taken from the server show what was sent, and the preference keys show what was stored
 * and when.
 */
#include "app/ApplicationMain.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/audio/SoundManager.h"
#include "framework/signals/Signal.h"
#include "network/client/HalClient.h"
#include "support/MenuParts.h"
#include "support/ProfileTest.h"
#include "ui/menus/LocalizeTextHelper.h"
#include "ui/menus/UIButton.h"
#include "ui/system/AdminMessagesPopup.h"
#include "ui/system/GeneralPopup.h"
#include "ui/system/options/OptionsLanguageMenu.h"
#include "ui/system/options/OptionsMenu.h"
#include "ui/system/options/PauseConfirmLeaveMenu.h"

namespace Vantreel {
namespace {

using namespace MenuParts;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class OnlinePopupTest : public ProfileTest {
protected:
    OnlinePopupTest() {
        // Set before the menus load, because the tests compare English texts.
        LocalizeTextHelper::SetLanguageID(LanguageCode::EN);
        Make<EventSystem>("EventSystem");
        LoadSharedMenus();
    }

    template <class Menu>
    static void Press(std::string_view path) {
        Tap(*Menu::Instance(), path);
        StepSeconds(1);
    }

    static Ref<OptionsMenu> OpenOptions() {
        OptionsMenu::Show();
        StepSeconds(1);
        return OptionsMenu::Instance();
    }

    /// Stops the server under a request, until that has used up its retries.
    Shared<RestResponse<>> LoseConnection() {
        GameServer.Stop();
        // The response is returned unfinished, so that a test can later see this same request
        // succeed instead of a new one.
        const auto response = HalClient::Instance().Send(EHttpMethod::Get, "/version", nullptr, nullptr);
        StepSeconds(37);
        return response;
    }
};

TEST_F(OnlinePopupTest, AdminMessagesBlockTheGameUntilTheLastIsRead) {
    const std::string unread = "/playerProfiles/messages/unread";
    // The answers are used up in order. The empty list goes to the profile's own request, and the
    // two messages go to the fetch that the popup starts at its second check.
    Answer(unread, Json::Array());
    Answer(unread, Json::Parse(R"([{"id": "a", "text": "First"}, {"id": "b", "text": "Second {0}"}])"));
    Profile().RequestAdminMessages();
    // The game is blocked even though no fetch could start, since it is not yet known whether
    // messages wait. The next check tries again.
    EXPECT_TRUE(AdminMessagesPopup::CheckAndBlockGame()) << "its own fetch is refused as busy";
    Settle();
    EXPECT_TRUE(AdminMessagesPopup::CheckAndBlockGame());
    Settle();
    // Drops the fetches recorded so far, so that the final check sees just the requests that mark
    // messages as read.
    TakeRequests();

    const Ref<AdminMessagesPopup> popup = AdminMessagesPopup::Instance();
    ASSERT_TRUE(popup->ReceivedNewMessages());
    popup->ShowNewMessages();
    StepSeconds(1);
    // The text "Second {0}" has to appear with its braces, which shows that message texts are not
    // treated as format strings. The block holds until the second Ok, and each message is marked
    // as read in its turn.
    for (const char* text : {"First", "Second {0}"}) {
        EXPECT_TRUE(AdminMessagesPopup::CheckAndBlockGame());
        EXPECT_THAT(Texts(*popup), Contains(text));
        Answer("/playerProfiles/messages", Json::Object());
        Press<AdminMessagesPopup>("Ok");
    }
    EXPECT_FALSE(AdminMessagesPopup::CheckAndBlockGame());
    EXPECT_THAT(TakeSent(), ElementsAre(HasSubstr("/a/markAsRead"), HasSubstr("/b/markAsRead")));
}

TEST_F(OnlinePopupTest, AFailedFetchOfAdminMessagesUnblocksForGood) {
    Refuse("/playerProfiles/messages/unread", 0);
    EXPECT_TRUE(AdminMessagesPopup::CheckAndBlockGame());
    Settle();
    // A failed fetch has to lift the block and not start the next blocking fetch, or a server
    // without this service would keep the player out.
    EXPECT_FALSE(AdminMessagesPopup::CheckAndBlockGame());
}

TEST_F(OnlinePopupTest, ALostConnectionWaitsForAnotherPopupAndIsRetriedFromItsOwn) {
    const Ref<GeneralPopup> popup = GeneralPopup::Instance();
    GeneralPopup::Show({.Title = "Another", .NoGamePause = true});
    const auto response = LoseConnection();
    // The lost connection is already known here, but the open popup keeps its content until it is
    // closed.
    EXPECT_THAT(Texts(*popup), ElementsAre("Another"));
    GeneralPopup::CloseMenu();
    StepSeconds(1);
    EXPECT_THAT(Texts(*popup), ElementsAre("Connection lost", testing::_, "Retry", "Restart"));

    // A bare Tap, because the busy state has to be seen before the retry can end.
    Tap(*popup, "CustomA");
    EXPECT_TRUE(popup->CustomButtonB->IsBusy());
    ASSERT_TRUE(StepUntil([&] { return !popup->CustomButtonB->IsBusy(); }, 40)) << "the server is still away";

    GameServer.Start();
    // The server is back but answers 503, which has to count as a failed retry and leave the popup
    // open for another one.
    GameServer.AddScript({.Path = "/version", .Status = 503});
    Tap(*popup, "CustomA");
    ASSERT_TRUE(StepUntil([&] { return !popup->CustomButtonB->IsBusy(); })) << "the server is not ready";

    Press<GeneralPopup>("CustomA");
    // The request made before the connection was lost completes; the caller does not have to send
    // it again.
    EXPECT_TRUE(Await(response)->IsOk());
    StepSeconds(1);
    EXPECT_FALSE(GeneralPopup::IsShown());
}

TEST_F(OnlinePopupTest, OptionsActAtOnceAndAreStoredOnClosing) {
    OpenOptions();
    // The button named On shows the present state, so pressing it switches off. Sound ends up off,
    // while Music goes off and on again, which gives the stored values 0 and 1.
    Press<OptionsMenu>("Sound/On");
    Press<OptionsMenu>("Music/On");
    Press<OptionsMenu>("Music/Off");
    EXPECT_FALSE(SoundManager::SoundEnabled());
    EXPECT_FALSE(Preferences::HasKey("SoundEnabled"));
    Press<OptionsMenu>("Close");
    EXPECT_EQ(Preferences::GetInt("SoundEnabled", -1), 0);
    EXPECT_EQ(Preferences::GetInt("MusicEnabled", -1), 1);
    // Quality was not touched, so closing the menu stores no value for it.
    EXPECT_FALSE(Preferences::HasKey("DefaultQuality"));

    const Ref<OptionsMenu> menu = OpenOptions();
    // The control steps through three levels and wraps around, so 2 is followed by 0.
    const int next = (ToInt(QualityConfig::Active()->DefaultQuality) + 1) % 3;
    Press<OptionsMenu>("Quality/Control");
    // Without texts the second press may neither fail nor move on: the stored value is one step
    // ahead, not two.
    menu->QualityTexts.clear();
    Press<OptionsMenu>("Quality/Control");
    Press<OptionsMenu>("Close");
    EXPECT_EQ(Preferences::GetInt("DefaultQuality", -1), next);
}

TEST_F(OnlinePopupTest, OptionsShowANameThatIsAcceptedAfterARefusal) {
    const Ref<OptionsMenu> menu = OpenOptions();
    menu->OnEditNameClicked();
    // A refused name may not end the menu's listening, or the accepted name that follows would not
    // reach it.
    Signal<>::Fire(EnterPlayernamePopUp::NameChangedSignal{"!", false});
    Profile().ClientState.Name = "Ada";
    Signal<>::Fire(EnterPlayernamePopUp::NameChangedSignal{"Ada", true});
    EXPECT_THAT(Texts(*menu), Contains("Name: Ada"));
}

TEST_F(OnlinePopupTest, ALanguageIsSwitchedOnlyOnceConfirmed) {
    const Ref<OptionsMenu> menu = OpenOptions();
    const auto chooseGerman = [] {
        Press<OptionsMenu>("Language/Control");
        // The second element of the list is German, which the stored language at the end confirms.
        Tap(*OptionsLanguageMenu::Instance()->LanguageList->Elements()[1], "Face");
        StepSeconds(1);
    };
    chooseGerman();
    Press<OptionsLanguageChangeMenu>("No");
    EXPECT_FALSE(Preferences::HasKey(LocalizeTextHelper::PreferredLanguageKey));
    // Another confirmation menu is opened and declined in between, and the language question still
    // has to work after it.
    PauseConfirmLeaveMenu::Show();
    StepSeconds(1);
    Press<PauseConfirmLeaveMenu>("No");

    chooseGerman();
    // Called directly, so the stored language and the redrawn text of the open options menu are
    // checked with no frame in between.
    OptionsLanguageChangeMenu::Instance()->OnYesClick();
    EXPECT_EQ(Preferences::GetInt(LocalizeTextHelper::PreferredLanguageKey), ToInt(LanguageCode::DE));
    EXPECT_THAT(Texts(*menu), Contains("Optionen"));
}

TEST_F(OnlinePopupTest, ALanguageTextWithoutACodeInItsNameStandsForNoLanguage) {
    const auto named = [](std::string name) {
        const auto asset = DataAsset::Create<LocalizeTextAsset>();
        asset->SetName(std::move(name));
        return asset;
    };
    const Ref<SceneObject> holder = SceneObject::Create("Holder");
    // The holder stays inactive while the list is filled, so that the menu becomes active with its
    // final language texts.
    holder->SetActive(false);
    const auto menu = Make<OptionsLanguageMenu>("Languages", &holder->GetTransform());
    menu->LanguageTextAssets = {named("Language_German"), named("Klingon")};
    holder->SetActive(true);
    // The language comes from the asset's name: "Language_German" gives DE, while "Klingon"
    // matches no language and is filed under N.
    EXPECT_EQ(OptionsLanguageMenu::NameOf(LanguageCode::DE), menu->LanguageTextAssets[0]);
    EXPECT_EQ(OptionsLanguageMenu::NameOf(LanguageCode::N), menu->LanguageTextAssets[1]);
}

} // namespace
} // namespace Vantreel
