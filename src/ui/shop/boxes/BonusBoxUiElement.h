#pragma once

#include "engine/tween/Tween.h"
#include "framework/statemachines/ActivityState.h"
#include "metagame/profile/BonusBoxHolder.h"
#include "ui/loadout/MenuCharacter.h"
#include "ui/menus/UIBase.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class RawImage;
class TextLabel;
} // namespace Engine

namespace Vantreel {

class SimpleProgressBar;
struct PlayerStateChangedEvent;
struct RequestBusyChangedSignal;

/// The daily bonus box on the HUD: a bar of zombies killed against those needed, the box, and once the day's openings
/// are used up the time to the next day. A full box opens on a tap; the bar counts up from the value last seen.
class BonusBoxUiElement final : public UIBase {
    REFLECTED(BonusBoxUiElement, UIBase);

public:
    using EState = BonusBoxHolder::EState;

    Ref<SimpleProgressBar> _BoxProgress;
    /// May be missing.
    Ref<TextLabel> _CoolDownTimer;
    Ref<RawImage> ItemIcon;
    /// The pulsing copy of the bar's number.
    Ref<CanvasGroup> _EffectCG;
    Ref<TextLabel> _EffectProgressText;
    ActivityStateProperty<EState> State;

    void OnClicked();

    EState ShownState() const { return _WidgetState.State(); }
    bool IsAnimating() const { return _AnimationActive; }
    static float LastKnownProgress() { return _LastKnownProgress; }

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void WhenUpdated() override;

    void OnPlayerStateChanged(const PlayerStateChangedEvent& event);
    void OnRequestBusyChanged(const RequestBusyChangedSignal& signal);
    void UpdateData();
    void SetProgress(float current, int max);
    void SpawnCrateModel();
    void RefreshCrateModel();
    void Pulse();
    void ShowCooldown();

    static inline float _LastKnownProgress = 0;
    static inline bool _FirstStart = true;

    bool IsEnabled = false;
    Shared<MenuCharacter::LoadArgs> _LoadingArgs;
    bool _AnimationActive = false;
    float _AnimationLengthInSec = 2;
    Tween _EffectSeq;
    bool _HasPulsed = false;
    float _AnimStartValue = 0;
    float _AnimEndValue = 0;
    float _AnimStartTime = 0;
    float _AnimLastValue = 0;
    ActivityState<EState> _WidgetState;
    Ref<Canvas> _Canvas;
};

} // namespace Vantreel
