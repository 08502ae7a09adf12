/*
 * Runs a mentor's dialogue over the halted game. Show stores the entries, requests the character's
 * preview, displays the first text and switches the touch input off. Each accepted click moves to
 * the next text, and when there is none the screen fades out and Close gives the input back its
 * former state. The update drives pictures, talking animation and fade on unscaled time. A fake
 * close leaves the object active and only marks it closed, so that a following Show can carry on.
 */
#include "game/session/MentorScreen.h"

#include "engine/animation/Animator.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/core/Globals.h"
#include "framework/util/TimeScaleManager.h"
#include "game/session/InputController.h"
#include "game/session/VoiceOverManager.h"
#include "ui/loadout/Render2TextureHelper.h"
#include "ui/loadout/UIModelPreviewRigManager.h"
#include "ui/menus/LocalizeTextAssigner.h"

namespace Vantreel {

REFLECT(MentorScreen::DialogueEntry, type) {
    type.FIELD(TextToShow).FIELD(ImagesToShow).FIELD(TimerPerImage);
}

REFLECT(MentorScreen::MentorEntry, type) {
    type.FIELD(Left).FIELD(Right);
}

REFLECT(MentorScreen, type) {
    type.FIELD(DarkBackground).FIELD(Mentors).HANDLER(ClickedSpeechBubble);
    type.FIELD(TextBubbleRight).FIELD(TextBubbleImageRight).FIELD(ImageRight).FIELD(RightParent).FIELD(RTImageRight);
    type.FIELD(TextBubbleLeft).FIELD(TextBubbleImageLeft).FIELD(ImageLeft).FIELD(LeftParent).FIELD(RTImageLeft);
}

GLOBAL(MentorScreen, "Assets/Prefabs/Globals/MentorScreen.prefab", GlobalAttribute::EOption::DestroyOnLoad);

namespace {

constexpr const char* FadeOutParameter = "FadeOut";
constexpr const char* TalkTypeParameter = "TalkType";
constexpr int Idle = 0;
constexpr int Talking = 1;
// Real seconds.
constexpr float IgnoreClicksFor = 0.5f;
// A single picture has nothing to change to, so its timer is merely made long.
constexpr float OnlyImageStaysFor = 999.0f;
constexpr float StopTalkingEarlyBy = 0.25f;
constexpr float TalkWithoutVoiceFor = 2.0f;

// With a null `shown` all the parts are hidden; parts that are null themselves are skipped.
void ShowOnly(Ref<Component> shown, std::initializer_list<Ref<Component>> parts) {
    for (const Ref<Component> part : parts) {
        if (part) {
            part->GetSceneObject().SetActive(part == shown);
        }
    }
}

} // namespace

void MentorScreen::WhenCreated() {
    _Instance = this;
    _UIAnimator = GetComponent<Animator>();
    GetSceneObject().SetActive(false);
}

bool MentorScreen::Show(int mentorId, const std::vector<Ref<LocalizeTextAsset>>& textToShow, bool doNotReallyClose,
                        bool isLeftSide, bool showDarkBackGround) {
    std::vector<DialogueEntry> entries;
    for (const Ref<LocalizeTextAsset> text : textToShow) {
        entries.emplace_back().TextToShow = text;
    }
    return Show(mentorId, std::move(entries), doNotReallyClose, isLeftSide, showDarkBackGround);
}

bool MentorScreen::Show(int mentorId, std::vector<DialogueEntry> entriesToShow, bool doNotReallyClose, bool isLeftSide,
                        bool showDarkBackGround) {
    // Refused before any state changes, so a dialogue already on screen carries on.
    if (entriesToShow.empty() || !entriesToShow.front().TextToShow) {
        return false;
    }
    // Guards against a click meant for something else as the screen opens. After a fake close the
    // dialogue is continuing, so no new guard is set.
    if (!std::exchange(_IsFakeClosed, false)) {
        _IgnoreClickTimer = IgnoreClicksFor;
    }
    _UseFakeClose = doNotReallyClose;
    _IsLeftSide = isLeftSide;
    // Calls off a fade still in progress, whose timer would otherwise close the new dialogue.
    _IsFadingOut = false;
    _FadeTimer.reset();
    _EntriesToShow = std::move(entriesToShow);
    // Needs _IsLeftSide set above, since it picks the model and the image by side.
    ShowMentor(mentorId);

    DarkBackground->SetAlpha(showDarkBackGround ? 1.0f : 0.0f);
    LeftParent->SetActive(isLeftSide);
    RightParent->SetActive(!isLeftSide);
    // Also what makes the screen appear, as WhenCreated and a real close leave the object
    // inactive.
    RestartAnimations();
    _UIAnimator->SetBool(FadeOutParameter, false);
    ShowText(0);
    SuspendInput();
    return true;
}

void MentorScreen::SuspendInput() {
    const Ref<InputController> input = InputController::Instance();
    // Tests whether a state is remembered, not whether it is true. A second Show before Close
    // would otherwise record the input as off and leave it off for good. Without a controller,
    // true is remembered.
    if (!_WasInputActive) {
        _WasInputActive = !input || input->IsInputActive();
    }
    if (input) {
        input->SwitchInputActivation(false);
    }
}

void MentorScreen::ShowMentor(int mentorId) {
    // An existing preview is kept, and then neither the id nor the side is looked at.
    if (_Load) {
        return;
    }
    const MentorEntry& mentor = Mentors.at(mentorId);
    _Load = MakeShared<MenuCharacter::LoadArgs>();
    _Load->CharacterPath = _IsLeftSide ? mentor.Left : mentor.Right;
    _Load->Image = _IsLeftSide ? RTImageLeft : RTImageRight;
    _Load->Pause = _TempHidden;
    UIModelPreviewRigManager::CreatePreview(_Load);
}

bool MentorScreen::ShowNextText() {
    return ShowText(_CurrentTextId + 1);
}

bool MentorScreen::ShowText(std::size_t index) {
    // False changes nothing on screen; ClickedSpeechBubble takes it as the end of the dialogue.
    if (index >= _EntriesToShow.size() || !_EntriesToShow[index].TextToShow) {
        return false;
    }
    const DialogueEntry& entry = _EntriesToShow[index];
    const bool hasPictures = !entry.ImagesToShow.empty();
    const Ref<LocalizeTextAssigner> label = hasPictures ? (_IsLeftSide ? TextBubbleImageLeft : TextBubbleImageRight)
                                                        : (_IsLeftSide ? TextBubbleLeft : TextBubbleRight);
    if (!label) {
        return false;
    }
    _CurrentTextId = index;
    _TalkType = Talking;
    // Zero, not negative, lets UpdateTalking start the talking animation as soon as the model has
    // loaded.
    _TalkTypeResetDelay = 0.0f;
    // Makes SetNextImage begin at the first picture, and keeps the picture timer still for an
    // entry without any.
    _CurrentImageID.reset();
    ShowOnly(label, {TextBubbleLeft, TextBubbleRight, TextBubbleImageLeft, TextBubbleImageRight});
    ShowOnly(hasPictures ? Picture() : nullptr, {ImageLeft, ImageRight});
    if (hasPictures) {
        SetNextImage();
    }
    label->SetLoca(entry.TextToShow);
    VoiceOverManager::PlayDialog(entry.TextToShow);
    return true;
}

void MentorScreen::SetNextImage() {
    const DialogueEntry& entry = _EntriesToShow.at(_CurrentTextId);
    // Three pictures run 0, 1, 2, 0. The list must not be empty, which ShowText checks before
    // calling.
    _CurrentImageID = _CurrentImageID ? (*_CurrentImageID + 1) % entry.ImagesToShow.size() : 0;
    _ImageTimer = entry.ImagesToShow.size() == 1 ? OnlyImageStaysFor : entry.TimerPerImage;
    // An empty reference still takes its turn, with the previous sprite left showing.
    if (const WeakAssetReference& image = entry.ImagesToShow[*_CurrentImageID]; !image.IsNullOrEmpty()) {
        Picture()->SetSprite(image.Load<Sprite>());
    }
}

void MentorScreen::RestartAnimations() {
    GetSceneObject().SetActive(false);
    GetSceneObject().SetActive(true);
}

void MentorScreen::WhenUpdated() {
    // The object stays active after a fake close, so without this check the time scale would still
    // be held at zero.
    if (_IsFakeClosed) {
        return;
    }
    TimeScaleManager::AddScale(0.0f);
    if (_CurrentImageID) {
        _ImageTimer -= Time::UnscaledDeltaTime();
        if (_ImageTimer <= 0.0f) {
            SetNextImage();
        }
    }
    _IgnoreClickTimer = std::max(0.0f, _IgnoreClickTimer - Time::UnscaledDeltaTime());
    UpdateTalking();
    UpdateFade();
}

void MentorScreen::UpdateTalking() {
    // A negative delay means that the animation is already back to idle.
    if (!_Load || !_Load->IsCompleted() || _TalkTypeResetDelay < 0.0f) {
        return;
    }
    _TalkTypeResetDelay -= Time::UnscaledDeltaTime();
    if (_TalkTypeResetDelay > 0.0f) {
        return;
    }
    _Load->SetAnimatorParam(AnimatorId(TalkTypeParameter).Hash, _TalkType);
    // Runs twice per text: first it sends Talking and leaves Idle to be sent when the delay is
    // over. With 3 seconds of voice left the delay is 2.75; with 0.2 left the difference is
    // negative and the 2 seconds apply.
    if (std::exchange(_TalkType, Idle) == Talking) {
        const float voiceLeft = VoiceOverManager::GetCurrentDialogDelay() - StopTalkingEarlyBy;
        _TalkTypeResetDelay = voiceLeft > 0.0f ? voiceLeft : TalkWithoutVoiceFor;
    }
}

void MentorScreen::UpdateFade() {
    if (!_IsFadingOut) {
        return;
    }
    // The animation's length is read once, at the first update after the click, and counted down
    // from there.
    _FadeTimer = _FadeTimer.value_or(_UIAnimator->CurrentState().Length) - Time::UnscaledDeltaTime();
    if (*_FadeTimer < 0.0f) {
        Close();
    }
}

void MentorScreen::ClickedSpeechBubble() {
    // Stops the voice even when the click is then ignored.
    VoiceOverManager::Stop();
    if (_IsFadingOut || _IgnoreClickTimer > 0.0f) {
        return;
    }
    ShowNextText() ? RestartAnimations() : FadeOut();
}

void MentorScreen::FadeOut() {
    VoiceOverManager::Stop();
    _UIAnimator->SetBool(FadeOutParameter, true);
    _IsFadingOut = true;
}

void MentorScreen::Close() {
    VoiceOverManager::Stop();
    Render2TextureHelper::SetModel(_Load, nullptr);
    if (_UseFakeClose) {
        _IsFakeClosed = true;
    } else {
        GetSceneObject().SetActive(false);
    }
    // Emptying the memory lets the next Show record the state afresh, and keeps a second Close
    // from switching the input again.
    const std::optional<bool> wasInputActive = std::exchange(_WasInputActive, std::nullopt);
    if (const Ref<InputController> input = InputController::Instance(); input && wasInputActive) {
        input->SwitchInputActivation(*wasInputActive);
    }
}

bool MentorScreen::IsVisible() const {
    return IsActiveAndEnabled() && !_IsFakeClosed;
}

void MentorScreen::SetHiddenTemporary(bool hide) {
    // Hiding needs a visible screen, and showing needs one hidden by this method, so a closed
    // dialogue cannot be brought back this way.
    if (hide ? !IsVisible() : !_TempHidden) {
        return;
    }
    _TempHidden = hide;
    if (_Load) {
        _Load->Pause = hide;
    }
    GetSceneObject().SetActive(!hide);
}

} // namespace Vantreel
