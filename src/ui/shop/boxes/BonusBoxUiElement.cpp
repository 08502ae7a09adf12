/*
 * Shows the player's bonus box as a progress bar, a cooldown timer and a crate preview, and opens
 * the box on a click once it is full. Player state events lead to UpdateData, which picks the
 * state to show and may start a bar run that WhenUpdated then plays frame by frame.
 * _LastKnownProgress links the two: it holds the fraction the bar was last sent to, and so the
 * start of the next run. Box data is read afresh from the profile, while _WidgetState holds what
 * the player sees, which can lag behind. WhenCreated must set up _WidgetState before WhenStarted
 * asks for the first update.
 */
#include "ui/shop/boxes/BonusBoxUiElement.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/GlobalSoundConfig.h"
#include "engine/math/Math.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "framework/audio/SoundManager.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/signals/Signal.h"
#include "framework/util/TextUtils.h"
#include "metagame/items/BaseGameItem.h"
#include "metagame/items/BoxItemConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/session/SessionSignals.h"
#include "ui/loadout/Render2TextureHelper.h"
#include "ui/loadout/UIModelPreviewRig.h"
#include "ui/loadout/UIModelPreviewRigManager.h"
#include "ui/shop/boxes/OpenBoxScreen.h"
#include "ui/system/DefaultTooltip.h"
#include "ui/system/widgets/SimpleProgressBar.h"

namespace Vantreel {
namespace {

// A pulse has two halves, one up and one down, so it lasts 0.1 seconds in all.
constexpr float PulseHalfSeconds = 0.05f;
constexpr float PulseTitleScale = 1.15f;
// The copy shrinks to this size while it fades out, so the next pulse grows from here back to 1.
constexpr float PulseCopyEndScale = 0.5f;
constexpr int PercentSteps = 100;

bool IsOn() {
    return GlobalFeatureToggleConfig::Instance()->FeatureToggleBonusBox;
}

/// A fresh copy of the player's bonus box.
BonusBoxHolder Current() {
    return PlayerProfile::Client().ClientState.BonusBox;
}

} // namespace

REFLECT(BonusBoxUiElement, type) {
    type.FIELD(_BoxProgress)
        .FIELD(_CoolDownTimer)
        .FIELD(ItemIcon)
        .FIELD(_EffectCG)
        .FIELD(_EffectProgressText)
        .FIELD(State)
        .HANDLER(OnClicked);
}

void BonusBoxUiElement::WhenCreated() {
    Super::WhenCreated();
    _Canvas = GetComponentInParent<Canvas>(EInactive::Include);
    // With the feature off the widget sets up no state and subscribes to nothing.
    if (!IsOn()) {
        return;
    }
    _WidgetState = ActivityState<EState>(State);
    const BonusBoxHolder box = Current();
    // While the flag is set, the box's own progress is taken over, so there is no gap to animate.
    // Otherwise the remembered value is shown, and the next update runs the bar on from there.
    if (std::exchange(_FirstStart, false)) {
        _LastKnownProgress = box.Progress();
    }
    SetProgress(_LastKnownProgress, box.MaxAmount());
    Signal<RequestBusyChangedSignal>::Event += {this, &BonusBoxUiElement::OnRequestBusyChanged};
}

void BonusBoxUiElement::WhenStarted() {
    if (!IsOn()) {
        return;
    }
    _AnimationActive = false;
    Signal<PlayerStateChangedEvent>::Event += {this, &BonusBoxUiElement::OnPlayerStateChanged};
    // An empty event stands in for the first real one, so the widget need not wait for a change to
    // show its data.
    OnPlayerStateChanged({});
}

void BonusBoxUiElement::WhenEnabled() {
    if (!IsOn()) {
        return;
    }
    // Must come before SpawnCrateModel, which returns at once while IsEnabled is false.
    IsEnabled = true;
    SpawnCrateModel();
}

void BonusBoxUiElement::WhenDisabled() {
    IsEnabled = false;
    Render2TextureHelper::SetModel(_LoadingArgs, nullptr);
}

void BonusBoxUiElement::WhenDestroyed() {
    // Cleared, as in WhenDisabled, so that a later SpawnCrateModel cannot ask for a new preview.
    IsEnabled = false;
    Render2TextureHelper::SetModel(_LoadingArgs, nullptr);
    Signal<PlayerStateChangedEvent>::Event -= {this, &BonusBoxUiElement::OnPlayerStateChanged};
    Signal<RequestBusyChangedSignal>::Event -= {this, &BonusBoxUiElement::OnRequestBusyChanged};
    Super::WhenDestroyed();
}

void BonusBoxUiElement::OnPlayerStateChanged(const PlayerStateChangedEvent&) {
    UpdateData();
}

void BonusBoxUiElement::OnRequestBusyChanged(const RequestBusyChangedSignal&) {
    // Takes the state straight from the box and leaves the bar, the timer and the crate alone.
    if (GetSceneObject().ActiveInHierarchy()) {
        _WidgetState.SetState(Current().State());
    }
}

// Current is a fraction and max the full amount: 0.5 of 30 sets the bar to 15. The text reads the
// value back from the bar and cuts off decimals, so 12.5 shows as 12; without a bar it shows 0.
void BonusBoxUiElement::SetProgress(float current, int max) {
    if (_BoxProgress) {
        _BoxProgress->MaxValue = max;
        _BoxProgress->SetProgress(static_cast<float>(max) * current);
    }
    if (_EffectProgressText) {
        const int value = _BoxProgress ? static_cast<int>(_BoxProgress->ProgressValue()) : 0;
        _EffectProgressText->SetRichText(true);
        // The alpha tag makes all after the number transparent but keeps its room in the layout,
        // so only the number is seen.
        _EffectProgressText->SetText(
            Format("{0}<alpha=#00> / {1}", Utils::ToSeparatedString(value), Utils::ToSeparatedString(max)));
    }
}

void BonusBoxUiElement::ShowCooldown() {
    if (_CoolDownTimer) {
        _CoolDownTimer->SetText(Utils::ToStringDynamicDHHMMSS(Current().RemainingCooldown()));
    }
}

void BonusBoxUiElement::UpdateData() {
    if (_EffectCG) {
        // Hides a copy of the number that a pulse may have left visible.
        _EffectCG->SetAlpha(0);
    }
    _AnimationActive = false;
    const BonusBoxHolder box = Current();
    EState state = box.State();
    // A box that has just filled first fills its bar.
    if (state == EState::Fullfilled && _LastKnownProgress < 1) {
        // With 0.8 remembered and the box full, the bar runs from 0.8 to 1 as InProgress. By the
        // end 1 is remembered, so the UpdateData call from WhenUpdated passes this test and shows
        // the full box.
        state = EState::InProgress;
    }
    _WidgetState.SetState(state);
    switch (state) {
    case EState::Cooldown:
        // The bar starts from empty after a cooldown: if the box then stands at 0.2, it runs from
        // 0 to 0.2.
        _LastKnownProgress = 0;
        ShowCooldown();
        break;
    case EState::Fullfilled:
        RefreshCrateModel();
        break;
    case EState::InProgress:
        if (!_BoxProgress) {
            break;
        }
        // A second event with the same progress during a run takes the other branch, since the run
        // was switched off above, and the bar jumps to its end.
        if (_LastKnownProgress != box.Progress()) {
            _AnimationActive = true;
            _AnimStartTime = Time::GameTime();
            _AnimStartValue = _LastKnownProgress;
            _AnimEndValue = box.Progress();
            _AnimLastValue = _AnimStartValue;
            _BoxProgress->MaxValue = box.MaxAmount();
        } else {
            SetProgress(box.Progress(), box.MaxAmount());
        }
        // The target is remembered as soon as the run starts, not when it ends. The closing
        // UpdateData relies on this to see a full box as full.
        _LastKnownProgress = box.Progress();
        break;
    case EState::Busy:
        break;
    }
}

void BonusBoxUiElement::WhenUpdated() {
    if (!IsOn()) {
        return;
    }
    ShowCooldown();
    if (!_AnimationActive) {
        return;
    }
    const BonusBoxHolder box = Current();
    const float factor = (Time::GameTime() - _AnimStartTime) / _AnimationLengthInSec;
    const float current = Math::SmoothStep(_AnimStartValue, _AnimEndValue, factor);
    // Catches a fall in progress: from 0.8 to 0.3 the first value lies near 0.8, above the end, so
    // the bar jumps to 0.3 instead of running backwards.
    if (current > _AnimEndValue) {
        SetProgress(_AnimEndValue, box.MaxAmount());
        if (box.State() == EState::Fullfilled) {
            UpdateData();
        }
        _AnimationActive = false;
        return;
    }
    SetProgress(current, box.MaxAmount());
    // Compares whole percents between two frames: 0.254 to 0.261 goes from 25 to 26 and counts,
    // 0.261 to 0.268 does not.
    const bool isNewPercent =
        static_cast<int>(current * PercentSteps) != static_cast<int>(_AnimLastValue * PercentSteps);
    // Without the number's copy no pulse plays; the bar still runs to its end.
    if (_EffectCG && (!_HasPulsed || (!_EffectSeq.IsActive() && isNewPercent))) {
        Pulse();
    }
    if (current < _AnimEndValue) {
        _AnimLastValue = current;
        return;
    }
    if (box.State() == EState::Fullfilled) {
        UpdateData();
    }
    _AnimationActive = false;
}

// Fades the copy in while it and the title grow, then fades it out while both shrink. Append
// starts a new half, and Join runs a tween alongside it.
void BonusBoxUiElement::Pulse() {
    const Ref<TextLabel> title = _BoxProgress ? _BoxProgress->TitleText() : nullptr;
    const Ref<CanvasGroup> group = _EffectCG;
    // Captures the group by value, because the tween goes on calling these lambdas after Pulse has
    // returned.
    const auto fade = [group](float alpha) {
        return Tweens::Float(
            group, [group] { return group->Alpha(); }, [group](float value) { group->SetAlpha(value); }, alpha,
            PulseHalfSeconds);
    };
    Tween sequence = Tweens::Sequence();
    sequence.Append(fade(1));
    if (title) {
        sequence.Join(Tweens::Scale(&title->GetTransform(), PulseTitleScale, PulseHalfSeconds));
    }
    if (_EffectProgressText) {
        sequence.Join(Tweens::Scale(&_EffectProgressText->GetTransform(), 1.0f, PulseHalfSeconds));
    }
    sequence.Append(fade(0));
    if (title) {
        sequence.Join(Tweens::Scale(&title->GetTransform(), 1.0f, PulseHalfSeconds));
    }
    if (_EffectProgressText) {
        sequence.Join(Tweens::Scale(&_EffectProgressText->GetTransform(), PulseCopyEndScale, PulseHalfSeconds));
    }
    // Kept so that WhenUpdated can tell whether this pulse is still playing.
    _EffectSeq = sequence;
    _HasPulsed = true;
    SoundManager::Play(GlobalSoundConfig::Instance()->CountingUpSound, Vector3());
}

void BonusBoxUiElement::SpawnCrateModel() {
    const BonusBoxHolder box = Current();
    const Ref<BoxItemConfig> config = box.Config();
    if (!IsEnabled || !config) {
        return;
    }
    const HashString animation =
        box.State() == EState::Fullfilled ? UIModelPreviewRig::DefaultAnimation : UIModelPreviewRig::NoAnimation;
    const WeakAssetReference prefab = BaseGameItem::GetPrefab(*config, 1);
    // Only the animation is compared with the loaded preview, so calling again in the same state
    // does not build a second one.
    if (prefab.IsNullOrEmpty() || (_LoadingArgs && _LoadingArgs->Animation == animation)) {
        return;
    }
    const auto args = MakeShared<MenuCharacter::LoadArgs>();
    args->CharacterPath = prefab;
    args->Image = ItemIcon;
    args->Animation = animation;
    UIModelPreviewRigManager::CreatePreview(args);
    Render2TextureHelper::SetModel(_LoadingArgs, args);
}

void BonusBoxUiElement::RefreshCrateModel() {
    // With no preview yet, SpawnCrateModel builds one and, the box being full, picks the default
    // animation itself.
    if (!_LoadingArgs) {
        SpawnCrateModel();
        return;
    }
    _LoadingArgs->Play(HashString("Default"), 0, false);
}

void BonusBoxUiElement::OnClicked() {
    if (!IsOn()) {
        return;
    }
    const BonusBoxHolder box = Current();
    const Ref<BoxItemConfig> config = box.Config();
    // Goes by the state on show, not the box's own: while a full box is still filling its bar, a
    // click brings the tooltip.
    if (_WidgetState.State() != EState::Fullfilled) {
        if (!config) {
            return;
        }
        const Ref<RectTransform> rect = GetComponent<RectTransform>();
        const Vector2 size = rect ? rect->GetRect().Size() : Vector2();
        const Vector3 position = GetTransform().Position();
        // Moves the anchor by half the width and the full height: position (100, 50) with size 80
        // by 40 gives (140, 90). Without a RectTransform the size is zero and the position stays.
        TooltipData tooltip{.SpawnerCanvas = _Canvas,
                            .Title = Localize(config->ItemName()),
                            .Desc = Localize(config->GetDescLocAsset()),
                            .Position = {position.x + size.x * 0.5f, position.y + size.y, position.z},
                            .RefObject = &GetSceneObject(),
                            .CloseOnRelease = true,
                            .ForceAlignment = TooltipData::EAlignmentState::BottomLeft};
        tooltip.SetRewardItem({.ItemConfig = ItemConfigLink(config->ConfigId)});
        DefaultTooltip::Show(std::move(tooltip));
        return;
    }
    // The config is captured by value so that it is still held when the rewards arrive; only then
    // does the open-box screen show.
    PlayerProfile::Client().RequestStartOpenGachaBox({this, [config](const std::vector<GameItemReward>& rewards) {
                                                          OpenBoxScreen::Show(OpenBoxScreen::Model(config, rewards));
                                                      }});
}

} // namespace Vantreel
