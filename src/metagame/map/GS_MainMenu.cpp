/*
 * Takes the title screen from a hidden play button to the island map. On start it loads the
 * background, then fades in at once or leaves that to a routine that asks again each frame whether
 * a pop-up still blocks. Pressing play runs the fade-out and then hands over to MetaGameMain.
 * StartGame relies on the animator that FadeIn found; without one it switches to the map directly.
 */
#include "metagame/map/GS_MainMenu.h"

#include "app/config/GlobalSoundConfig.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/audio/SoundManager.h"
#include "framework/content/ContentManager.h"
#include "framework/core/CoroutineManager.h"
#include "metagame/map/MetaGameMain.h"
#include "tutorial/IslandTutorialManager.h"
#include "ui/system/AdminMessagesPopup.h"
#include "ui/system/WhatsNewPopup.h"

namespace Vantreel {

REFLECT(GS_MainMenu, type) {
    type.FIELD(_BackgroundUI).FIELD(_BackgroundImage).FIELD(PlayButton);
    type.HANDLER(StartGame).HANDLER(StartIslandView).HANDLER(FadeIn);
}

namespace {

constexpr std::string_view FadeInState = "MainMenuFadeIn";
constexpr std::string_view FadeOutState = "MainMenuFadeOut";
/// When the controller has no fade-out clip.
constexpr float DefaultFadeOutSeconds = 1.0f;

/// Both are asked every time, in this order: the first may start the request for admin messages.
bool BlockingUIPending() {
    // Stored in two variables because a direct || would skip the second question whenever the
    // first says yes.
    const bool blockedByAdmin = AdminMessagesPopup::CheckAndBlockGame();
    const bool whatsNew = WhatsNewPopup::NeedShow();
    return blockedByAdmin || whatsNew;
}

void SetPlayButtonAlpha(const Ref<CanvasGroup>& button, float alpha) {
    if (button) {
        button->SetAlpha(alpha);
    }
}

} // namespace

void GS_MainMenu::WhenStarted() {
    SetPlayButtonAlpha(PlayButton, 0);
    if (!_BackgroundImage.IsNullOrEmpty()) {
        if (const Ref<Texture> texture = ContentManager::Load<Texture>(_BackgroundImage); texture && _BackgroundUI) {
            _BackgroundUI->SetTexture(texture);
        }
        // Set once Load has been called, whether or not a texture came back, so that WhenDestroyed
        // pairs the call with an Unload.
        _BackgroundLoaded = true;
    }
    if (BlockingUIPending()) {
        CoroutineManager::StartSafeCoroutine(ShowBlockingUIThenFadeIn());
    } else {
        FadeIn();
    }
}

// The news pop-up is opened once, before the loop; admin messages can arrive at any time, so they
// are looked for on each pass. The fade-in comes only when neither blocks any more.
Routine GS_MainMenu::ShowBlockingUIThenFadeIn() {
    if (WhatsNewPopup::NeedShow()) {
        WhatsNewPopup::Show();
    }
    while (true) {
        if (!BlockingUIPending()) {
            FadeIn();
            co_return;
        }
        if (const Ref<AdminMessagesPopup> admin = AdminMessagesPopup::Instance();
            admin && admin->ReceivedNewMessages()) {
            admin->ShowNewMessages();
        }
        co_yield EndOfFrame;
    }
}

void GS_MainMenu::FadeIn() {
    // When a horde starts by itself the button keeps its alpha of 0, no logo sound plays and
    // _Animator stays empty.
    if (IslandTutorialManager::IsHordeAutoStart()) {
        return;
    }
    SetPlayButtonAlpha(PlayButton, 1);
    _Animator = GetComponent<Animator>();
    if (_Animator) {
        _Animator->Play(AnimatorId(FadeInState));
    }
    if (const Ref<GlobalSoundConfig> sounds = GlobalSoundConfig::Instance()) {
        SoundManager::Play(sounds->MainMenuLogoSound, Vector3::Zero);
    }
}

void GS_MainMenu::StartGame() {
    if (_Animator && _Animator->Controller()) {
        _Animator->Play(AnimatorId(FadeOutState));
        // A fade-out clip of 0.6 seconds gives a delay of 0.6; with no clip of that name the delay
        // stays at 1 second.
        float delay = DefaultFadeOutSeconds;
        for (const AnimationClip* clip : _Animator->Controller()->Clips()) {
            if (clip->Name == FadeOutState) {
                delay = clip->Length;
            }
        }
        // The switch waits for the clip to play out, while the play sound below starts without
        // waiting.
        CallAfter(delay, {this, &GS_MainMenu::StartIslandView});
    } else {
        StartIslandView();
    }
    if (const Ref<GlobalSoundConfig> sounds = GlobalSoundConfig::Instance()) {
        SoundManager::Play(sounds->MainMenuPlaySound, Vector3::Zero);
    }
}

void GS_MainMenu::StartIslandView() {
    if (const Ref<MetaGameMain> machine = MetaGameMain::Instance()) {
        machine->ShowIslandView();
    }
}

void GS_MainMenu::WhenDestroyed() {
    if (_BackgroundLoaded) {
        ContentManager::Unload(_BackgroundImage);
        _BackgroundLoaded = false;
    }
}

} // namespace Vantreel
