/*
 * Keeps the options screen in step with settings that mostly live elsewhere. The sound and replay
 * handlers write to SoundManager or VideoReplay and then call Refresh, which reads the values back
 * and redraws the controls, so the widgets hold no truth of their own. Quality is the exception:
 * _QualityLevel is a working copy taken at creation, stepped by clicks and handed to QualityConfig
 * on closing. WhenCreated must run before Refresh, because it builds the state objects that
 * Refresh sets. The remaining handlers open other menus, web pages or platform screens.
 */
#include "ui/system/options/OptionsMenu.h"

#include "app/config/InitialClientConfig.h"
#include "engine/device/Browser.h"
#include "framework/audio/SoundManager.h"
#include "framework/signals/Signal.h"
#include "framework/util/VideoReplay.h"
#include "game/building/GS_TrapPlacing.h"
#include "game/session/GS_Action.h"
#include "metagame/profile/PlayerProfile.h"
#include "platform/signin/SocialPlatformWrapper.h"
#include "ui/hud/DbgMenu.h"
#include "ui/menus/LocalizeTextHelper.h"
#include "ui/menus/UIExtensions.h"
#include "ui/system/PopupActions.h"
#include "ui/system/options/OptionsLanguageMenu.h"
#include "ui/system/popups/CreditsScreen.h"

namespace Vantreel {
namespace {

OptionsMenu::EToggle ToToggle(bool isOn) {
    return isOn ? OptionsMenu::EToggle::Enabled : OptionsMenu::EToggle::Disabled;
}

} // namespace

REFLECT(OptionsMenu, type) {
    type.FIELD(SoundEffectsToggle).FIELD(SoundMusicToggle).FIELD(VideoReplayFeatureToggle).FIELD(AchievementsToggle);
    type.FIELD(SignOutOptionAndroid).FIELD(CheatsButton).FIELD(LevelSelectionButton).FIELD(LanguageButton);
    type.FIELD(VideoReplayButton).FIELD(QualityButton).FIELD(QualityTexts);
    type.FIELD(textPlayerName).FIELD(textPlayerID).FIELD(_EditPlayerNameBtn);
    type.HANDLER(OnClickSoundEffectsEnabled).HANDLER(OnClickSoundEffectsDisabled);
    type.HANDLER(OnClickSoundMusicEnabled).HANDLER(OnClickSoundMusicDisabled);
    type.HANDLER(OnClickVideoReplayFeatureEnabled).HANDLER(OnClickVideoReplayFeatureDisabled);
    type.HANDLER(OnClickQualitySettings).HANDLER(OnClickLanguage).HANDLER(OnEditNameClicked);
    type.HANDLER(OnClickDataPrivacy).HANDLER(OnClickHelpSupport).HANDLER(OnClickTermsOfUse).HANDLER(OnClickCredits);
    type.HANDLER(ShowGameCenter).HANDLER(SignOut).HANDLER(OnClickAccounts);
    type.HANDLER(OnClickCheatMenu).HANDLER(OnClickLevelMenu);
}

// Wraps the reflected toggle properties in ActivityState objects, through which Refresh and
// OnShowing switch them.
void OptionsMenu::WhenCreated() {
    Super::WhenCreated();
    _SoundEffectsState = ActivityState(SoundEffectsToggle);
    _SoundMusicState = ActivityState(SoundMusicToggle);
    _VideoReplayFeatureState = ActivityState(VideoReplayFeatureToggle);
    _AchievementsToggle = ActivityState(AchievementsToggle);

    // Special is not one of the levels the button steps through, so the button is hidden and
    // Refresh leaves its title alone.
    _QualityLevel = QualityConfig::Active()->DefaultQuality;
    if (_QualityLevel == EDefaultQuality::Special) {
        QualityButton->SetActive(false);
    }
}

// Polled on update, so the sign-out option follows a change of sign-in state while the menu is
// open.
void OptionsMenu::WhenUpdated() {
    SetActive(SignOutOptionAndroid, SocialPlatformWrapper::Instance().IsAuthenticatedButNotYetValidaded());
}

void OptionsMenu::OnShowing() {
    Super::OnShowing();
    Refresh();
    textPlayerName->SetDefaultLocaWithArgs({PlayerProfile::Client().Name()});
    textPlayerID->SetDefaultLocaWithArgs({PlayerProfile::Client().Id()});
    // The name can be edited only outside a fight and outside trap placing.
    SetActive(_EditPlayerNameBtn, !GameMain::IsActive<GS_Action>() && !GameMain::IsActive<GS_TrapPlacing>());
    _AchievementsToggle.SetState(EPlatformToggle::Android);
    SetActive(CheatsButton, false);
    SetActive(LevelSelectionButton, false);
}

// Drops the name subscription even if no change succeeded, then stores sound and quality. Until
// this point a quality click has changed only _QualityLevel.
void OptionsMenu::OnClosing() {
    Super::OnClosing();
    StopListeningToName();
    SoundManager::SaveSoundSettings();
    QualityConfig::SaveQualitySettings(_QualityLevel);
}

void OptionsMenu::Refresh() {
    _SoundEffectsState.SetState(ToToggle(SoundManager::SoundEnabled()));
    _SoundMusicState.SetState(ToToggle(SoundManager::MusicEnabled()));
    // Shows the switch as off when replay is unavailable, even if IsEnabled is true; the stored
    // flag itself is not changed.
    _VideoReplayFeatureState.SetState(ToToggle(VideoReplay::IsAvailable() && VideoReplay::IsEnabled));
    UIExtensions::SetInteractable(VideoReplayButton, VideoReplay::IsAvailable());

    // The level doubles as an index into QualityTexts, so a level beyond the list keeps the old
    // title instead of making at() throw.
    if (_QualityLevel != EDefaultQuality::Special && ToInt(_QualityLevel) < std::ssize(QualityTexts)) {
        QualityButton->SetTitle(Localize(QualityTexts.at(ToInt(_QualityLevel))));
    }
    // NameOf gives an empty reference for a language that is not offered or before the language
    // menu has been created; the button then keeps its present title.
    if (const Ref<LocalizeTextAsset> language = OptionsLanguageMenu::NameOf(LocalizeTextHelper::LanguageID())) {
        LanguageButton->SetTitle(Localize(language));
    }
}

// Runs from the control shown while sound is on, hence the false; Refresh then brings up the
// opposite control.
void OptionsMenu::OnClickSoundEffectsEnabled() {
    SoundManager::SetSoundEnabled(false);
    Refresh();
}

void OptionsMenu::OnClickSoundEffectsDisabled() {
    SoundManager::SetSoundEnabled(true);
    Refresh();
}

void OptionsMenu::OnClickSoundMusicEnabled() {
    SoundManager::SetMusicEnabled(false);
    Refresh();
}

void OptionsMenu::OnClickSoundMusicDisabled() {
    SoundManager::SetMusicEnabled(true);
    Refresh();
}

// Unlike the sound handlers, the two replay handlers are named after the state they set, not the
// one they leave.
void OptionsMenu::OnClickVideoReplayFeatureEnabled() {
    VideoReplay::IsEnabled = true;
    Refresh();
}

void OptionsMenu::OnClickVideoReplayFeatureDisabled() {
    VideoReplay::IsEnabled = false;
    Refresh();
}

// Steps to the next level and wraps round: with three texts, level 1 becomes 2, and level 2
// becomes 3 % 3 = 0. The check for an empty list also prevents a modulo by zero.
void OptionsMenu::OnClickQualitySettings() {
    if (!QualityTexts.empty()) {
        _QualityLevel = static_cast<EDefaultQuality>((ToInt(_QualityLevel) + 1) % std::ssize(QualityTexts));
        Refresh();
    }
}

// Does nothing while English is forced, as a choice of language is then not on offer.
void OptionsMenu::OnClickLanguage() {
    if (!LocalizeTextHelper::ForceEnglishLanguage) {
        OptionsLanguageMenu::Show();
    }
}

// Unsubscribes first, so that opening the pop-up repeatedly does not leave several subscriptions
// behind, then subscribes before showing it so that no answer is missed.
void OptionsMenu::OnEditNameClicked() {
    StopListeningToName();
    Signal<EnterPlayernamePopUp::NameChangedSignal>::Event += {this, &OptionsMenu::OnPlayernameChanged};
    EnterPlayernamePopUp::Show();
}

// A refusal leaves the pop-up open for another try, so the subscription is kept until a success or
// until this menu closes. The label is reread from the profile in both cases, not taken from the
// signal.
void OptionsMenu::OnPlayernameChanged(const EnterPlayernamePopUp::NameChangedSignal& signal) {
    if (signal.WasSuccess) {
        StopListeningToName();
    }
    textPlayerName->SetDefaultLocaWithArgs({PlayerProfile::Client().Name()});
}

// Names the same object and method pair that OnEditNameClicked adds; the two must match for the
// removal to find it.
void OptionsMenu::StopListeningToName() {
    Signal<EnterPlayernamePopUp::NameChangedSignal>::Event -= {this, &OptionsMenu::OnPlayernameChanged};
}

void OptionsMenu::OnClickDataPrivacy() {
    Browser::Instance().OpenUrl(InitialClientConfig::Instance()->DataPrivacy);
}

void OptionsMenu::OnClickHelpSupport() {
    PopupActions::OpenSupportPage();
}

void OptionsMenu::OnClickTermsOfUse() {
    Browser::Instance().OpenUrl(InitialClientConfig::Instance()->TermsOfUse);
}

// Does nothing if the platform wrapper has not been instantiated.
void OptionsMenu::ShowGameCenter() {
    if (SocialPlatformWrapper::IsInstantiated()) {
        SocialPlatformWrapper::Instance().ShowUi();
    }
}

void OptionsMenu::SignOut() {
    SocialPlatformWrapper::Instance().SignOut();
}

void OptionsMenu::OnClickCredits() {
    CreditsScreen::Show();
}

void OptionsMenu::OnClickCheatMenu() {
    DbgMenu::Show();
}

void OptionsMenu::OnClickLevelMenu() {
    DbgLevelSelectMenu::Show();
}

} // namespace Vantreel
