/*
 * Switches a button's look by layout and by state, plays its tap sound and scales it for a press.
 * The setters may be called before WhenCreated, since they initialise the style on demand.
 */
#include "ui/menus/UIButtonStyle.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioCueConfig.h"
#include "framework/audio/SoundManager.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIList.h"

namespace Vantreel {
namespace {

constexpr float PressedScale = 0.9f;
constexpr float PressSeconds = 0.1f;

} // namespace

REFLECT(UIButtonStyle, type) {
    type.FIELD(Icon).FIELD(Title).FIELD(OptionalDataObjects).FIELD(List).FIELD(GlintImages);
    type.FIELD(TxtLevel).FIELD(TextLevelObject).FIELD(TxtAmount).FIELD(TextAmountObject).FIELD(RarityImage);
    type.FIELD(TapSound).FIELD(FireOnBackPressed).FIELD(ViewState).FIELD(State);
}

void UIButtonStyle::WhenCreated() {
    Init();
}

// Takes effect once, with _ViewState as the mark. A state set before WhenCreated therefore
// survives, as the later call does not put Normal back.
void UIButtonStyle::Init() {
    if (!_ViewState) {
        _ViewState = ActivityState(ViewState);
        _State = ActivityState(State);
        _State.SetState(EState::Normal);
    }
}

void UIButtonStyle::SetButtonState(EState state) {
    Init();
    _State.SetState(state);
    TweenPressScale(GetTransform(), state == EState::Pressed);
}

void UIButtonStyle::ApplyLayout(ELayout layout) {
    Init();
    _ViewState.SetState(layout);
}

void UIButtonStyle::PlaySound() const {
    if (TapSound && ButtonState() != EState::Inactive) {
        SoundManager::Play(TapSound, Vector3::Zero);
    }
}

void TweenPressScale(Ref<Transform> look, bool isPressed) {
    // Screens set a button's state every frame, which should not start a tween each time.
    const float scale = isPressed ? PressedScale : 1.0f;
    // A quick tap can end while the scale is still 1. The press tween must then be killed, or it
    // would go on to 0.9 after the release.
    if (look && look->LocalScale() == Vector3::One * scale) {
        Tweens::KillOf(look);
    } else {
        // Unscaled time lets the press show even while game time is paused.
        Tweens::Scale(look, scale, PressSeconds).SetUnscaled();
    }
}

} // namespace Vantreel
