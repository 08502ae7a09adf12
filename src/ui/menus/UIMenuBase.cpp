/*
 * Runs a menu through its life: registration with the manager, showing, shown, hiding and hidden.
 * The manager starts OnShowFromManager or OnHideFromManager; each runs its overridable steps
 * through RunStep, plays a tween and finishes in OnShown or OnHidden, at once if there is no
 * tween. _Visibility records the current phase and decides whether a late tween callback still
 * counts. _TransitionDetails must be set before the steps, since they read it to choose sounds.
 * Back key presses are heard from OnShowing until hiding begins.
 */
#include "ui/menus/UIMenuBase.h"

#include "app/config/GlobalSoundConfig.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/Dbg.h"
#include "framework/signals/Signal.h"
#include "framework/statemachines/StateTransitionTween.h"
#include "ui/currency/ResourceBarSpawner.h"
#include "ui/menus/stack/UIManagerInternal.h"

namespace Vantreel {
namespace {

using TweenList = std::vector<Ref<StateTransitionTween>>;

constexpr float WindowScaleSeconds = 0.3f;
constexpr float FadeSeconds = 0.25f;

/// Empty without tweens. The sequence is built once, and again after it was killed.
Tween PlaySequence(Tween& cached, const TweenList& tweens) {
    // A finished sequence is still active because auto-kill is off, so it can be restarted instead
    // of being built again.
    if (cached.IsActive()) {
        return cached.Restart().Play();
    }
    if (tweens.empty()) {
        return {};
    }
    cached = Tweens::Sequence().SetAutoKill(false).SetUnscaled();
    for (const Ref<StateTransitionTween>& tween : tweens) {
        tween->JoinTweenerInSequence(cached);
    }
    return cached.Play();
}

void BorrowIfEmpty(TweenList& own, const TweenList& ofWindow, Ref<RectTransform> container) {
    // A menu's own tweens take precedence over those of its window. Once filled, the list is no
    // longer empty, so later calls change nothing.
    if (!own.empty()) {
        return;
    }
    own = ofWindow;
    for (const Ref<StateTransitionTween>& tween : own) {
        tween->SetTargetForWindow(container);
    }
}

} // namespace

REFLECT(UIMenuBase, type) {
    type.FIELD(MenuKind).FIELD(HideGameHints).FIELD(CanQueueMultiple);
    type.FIELD(PlayDefaultSound).FIELD(MenuOpenSound).FIELD(MenuCloseSound);
    type.FIELD(OverrideDefaultBehaviour).FIELD(_BlurredScreenshot).FIELD(_DarkenedBackground);
    type.FIELD(_CloseOnOutsideClick).FIELD(Window).FIELD(WindowSettings).FIELD(ShowTweens).FIELD(HideTweens);
    type.HANDLER(Close);
}

void UIMenuBase::WhenCreated() {
    Super::WhenCreated();
    _Canvas = GetComponentInChildren<Canvas>();
    _Resources = GetComponentInChildren<ResourceBarSpawner>();
    _CanvasGroup = GetComponent<CanvasGroup>();
    UIUtils::MoveToRoot(GetSceneObject(), false);
    if (Window) {
        WindowSettings.CreateWindow({this, &UIMenuBase::Close});
    }
    if (const auto manager = UIManagerInternal::Instance()) {
        // Registration comes last, so the manager receives a menu whose canvas and window are
        // already set up.
        manager->RegisterFromMenu(*this);
    }
}

void UIMenuBase::WhenDestroyed() {
    Super::WhenDestroyed();
    // During shutdown the manager may be gone first; then there is nothing to unregister from.
    if (UIManagerInternal::IsInstantiated()) {
        UIManagerInternal::Instance()->UnregisterFromMenu(*this);
    }
    StopListeningToBackKey();
}

void UIMenuBase::CreatePreview() {
    Super::CreatePreview();
    if (Window) {
        // A preview window gets no close handler.
        WindowSettings.CreateWindow(nullptr);
    }
}

bool UIMenuBase::HasBackgroundEventHandler() const {
    return CloseMenuOnOutsideClick() || DarkenedBackground() || BlurredScreenshot();
}

bool UIMenuBase::IsTransitioning() const {
    return _Visibility == EMenuVisibility::Showing || _Visibility == EMenuVisibility::Hiding;
}

// A menu that the manager has next in line counts as well, although its _Visibility has not
// changed yet.
bool UIMenuBase::ShowingOrShown() const {
    return _Visibility == EMenuVisibility::Showing || _Visibility == EMenuVisibility::Shown ||
           (UIManagerInternal::IsInstantiated() && UIManagerInternal::Instance()->IsNext(*this));
}

void UIMenuBase::SetCanvasOrder(int order) {
    const bool keepsAuthoredOrder = MenuKind == EMenuKind::AsyncPopup || MenuKind == EMenuKind::ErrorPopup;
    // The exchange runs first, so the order is recorded in every case. Going from 10 to 20 moves a
    // popup's canvas to 20, while an error popup only records the 20; setting 20 again touches no
    // canvas.
    if (std::exchange(_CanvasOrder, order) != order && !keepsAuthoredOrder && _Canvas) {
        _Canvas->SetSortingOrder(order);
    }
}

std::string UIMenuBase::ToString() const {
    return Format("{0} | {1} | {2}", MenuTypeName(), MenuKind, _Visibility);
}

Ref<UIMenuBase> UIMenuBase::FindInstance(const TypeInfo& type) {
    const auto manager = UIManagerInternal::Instance();
    // Without a manager the result is null, which RequestClose and CloseAndDestroy accept.
    return manager ? manager->Find(type) : nullptr;
}

void UIMenuBase::RequestShow(Shared<IShowMenuCommand> command) {
    UIManagerInternal::Instance()->Show(std::move(command));
}

void UIMenuBase::RequestClose(Ref<UIMenuBase> menu) {
    if (menu) {
        UIManagerInternal::Instance()->Close(menu);
    }
}

void UIMenuBase::CloseAndDestroy(Ref<UIMenuBase> menu) {
    if (menu) {
        // The request goes first, while the menu object still exists for the manager to work with.
        RequestClose(menu);
        Destroy(menu->GetSceneObject());
    }
}

void UIMenuBase::OnShowFromManager(EMenuTransitionDetails transitionDetails) {
    RunShowSequence(transitionDetails, [this] { OnShowing(); });
}

void UIMenuBase::RunShowSequence(EMenuTransitionDetails transitionDetails, const std::function<void()>& showingStep) {
    _TransitionDetails = transitionDetails;
    RunStep(EMenuVisibility::Showing, showingStep);
    if (const Tween tween = PlayShowTween(); tween.IsActive()) {
        // Both events lead to the same callback, because a killed tween may never complete and the
        // menu would stay in Showing. If both arrive, the visibility check lets only the first
        // through.
        tween.OnComplete({this, &Self::OnShownCallback}).OnKill({this, &Self::OnShownCallback});
    } else {
        OnShownSafe();
    }
}

void UIMenuBase::OnHideFromManager(EMenuTransitionDetails transitionDetails) {
    _TransitionDetails = transitionDetails;
    RunStep(EMenuVisibility::Hiding, [this] { OnHiding(); });
    if (transitionDetails == EMenuTransitionDetails::Closing) {
        // A separate step, so OnClosing still runs when OnHiding has thrown.
        RunStep(EMenuVisibility::Hiding, [this] { OnClosing(); });
    }
    if (const Tween tween = PlayHideTween(); tween.IsActive()) {
        tween.OnComplete({this, &Self::OnHiddenCallback}).OnKill({this, &Self::OnHiddenCallback});
    } else {
        OnHiddenSafe();
    }
}

// Runs one overridable step and makes sure that the menu reaches the outcome even if the step
// throws. If an OnShown override fails before calling its base, _Visibility is still Showing, so
// the object is activated and the state becomes Shown. If it fails after the base call, the state
// already matches and is left alone.
void UIMenuBase::RunStep(EMenuVisibility outcome, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& exception) {
        Dbg::Error(this, "Caught exception in menu({0}): {1}", MenuTypeName(), exception);
        // An override may fail before it has called the base, and a menu stuck half-way would hold up all others.
        if (_Visibility != outcome) {
            SetActive(outcome != EMenuVisibility::Hidden);
            ChangeVisibility(outcome);
        }
    }
}

void UIMenuBase::OnShownSafe() {
    RunStep(EMenuVisibility::Shown, [this] { OnShown(); });
}

void UIMenuBase::OnHiddenSafe() {
    RunStep(EMenuVisibility::Hidden, [this] { OnHidden(); });
}

void UIMenuBase::OnShownCallback() {
    // A show tween killed after hiding has begun arrives with the state at Hiding and must not
    // turn the menu back to Shown.
    if (_Visibility == EMenuVisibility::Showing) {
        OnShownSafe();
    }
}

void UIMenuBase::OnHiddenCallback() {
    // Likewise, a hide tween that ends after the menu is being shown again must not deactivate it.
    if (_Visibility == EMenuVisibility::Hiding) {
        OnHiddenSafe();
    }
}

void UIMenuBase::OnShowing() {
    SetActive(true);
    if (_Resources) {
        _Resources->Show();
    }
    ChangeVisibility(EMenuVisibility::Showing);
    // Other transitions stay silent, so the sound marks a real opening only.
    if (_TransitionDetails == EMenuTransitionDetails::Opening) {
        PlaySound(MenuOpenSound, &GlobalSoundConfig::MenuOpenSound);
    }
    // Every subscription needs its removal: OnHiding, OnClosing and WhenDestroyed all see to it.
    Signal<ApplicationUtils::BackKeyPressedEvent>::Event += {this, &Self::HearBackKey};
}

void UIMenuBase::OnShown() {
    // A killed tween leaves these half-way.
    if (_CanvasGroup) {
        _CanvasGroup->SetAlpha(1.0f);
    }
    // Only the built-in scaling is corrected here; a menu with its own or borrowed tweens keeps
    // the scale they leave.
    if (ShowTweens.empty() && ScalesItsWindow()) {
        WindowSettings.WindowContainer->SetLocalScale(Vector3::One);
    }
    ChangeVisibility(EMenuVisibility::Shown);
}

void UIMenuBase::OnHiding() {
    ChangeVisibility(EMenuVisibility::Hiding);
    if (_TransitionDetails == EMenuTransitionDetails::Closing) {
        PlaySound(MenuCloseSound, &GlobalSoundConfig::MenuCloseSound);
    }
    StopListeningToBackKey();
}

void UIMenuBase::OnClosing() {
    // Repeats the removal in OnHiding, which an override may have failed to reach.
    StopListeningToBackKey();
}

void UIMenuBase::OnHidden() {
    SetActive(false);
    ChangeVisibility(EMenuVisibility::Hidden);
}

void UIMenuBase::ChangeVisibility(EMenuVisibility visibility) {
    // Written before the signal is fired, so listeners that ask the menu see the new state.
    _Visibility = visibility;
    Signal<>::FireDelayed(MenuVisibilityChangedSignal{visibility, this});
}

bool UIMenuBase::HearsBackKey() const {
    // The listener is only compared, never called.
    return SignalChannel<ApplicationUtils::BackKeyPressedEvent>::Instance().Listeners.Contains(
        {const_cast<UIMenuBase*>(this), &Self::HearBackKey});
}

// Lets one menu claim a press. If a HUD and a panel both hear it and BackKeyMenu is the panel, the
// HUD gets false and leaves the press open, then the panel marks it as taken. Without a manager or
// such a menu, the first to ask gets it.
bool UIMenuBase::TakeBackKey(const ApplicationUtils::BackKeyPressedEvent& press, const UIMenuBase* menu) {
    if (press.IsTaken) {
        return false;
    }
    const Ref<UIMenuBase> layer =
        UIManagerInternal::IsInstantiated() ? UIManagerInternal::Instance()->BackKeyMenu() : nullptr;
    if (layer && layer.Get() != menu) {
        return false;
    }
    press.IsTaken = true;
    return true;
}

// Several menus hear the key at once, the HUD beneath a panel among them; only the uppermost goes back a step.
void UIMenuBase::HearBackKey(const ApplicationUtils::BackKeyPressedEvent& press) {
    if (TakeBackKey(press, this)) {
        OnBackBtnClicked(press);
    }
}

void UIMenuBase::StopListeningToBackKey() {
    Signal<ApplicationUtils::BackKeyPressedEvent>::Event -= {this, &Self::HearBackKey};
}

// The menu's own sound wins; the member pointer selects the field of the global config to use
// otherwise. With no own sound and PlayDefaultSound off, nothing plays.
void UIMenuBase::PlaySound(const WeakAssetReference& own, WeakAssetReference GlobalSoundConfig::* standard) const {
    if (SoundManager::DisableAudio) {
        return;
    }
    if (!own.IsNullOrEmpty()) {
        SoundManager::Play(own, Vector3::Zero);
    } else if (const auto config = PlayDefaultSound ? GlobalSoundConfig::Instance() : nullptr) {
        SoundManager::Play(*config.*standard, Vector3::Zero);
    }
}

// Tries the tween sequence first, then scaling for a popup's window, then fading for a submenu. An
// empty result tells RunShowSequence to finish at once.
Tween UIMenuBase::PlayShowTween() {
    InitTweensFromWindow();
    if (const Tween sequence = PlaySequence(_CachedShowSequence, ShowTweens); sequence.IsActive()) {
        return sequence;
    }
    if (ScalesItsWindow()) {
        // Starts from zero, since a window that was never hidden would already be at full size.
        WindowSettings.WindowContainer->SetLocalScale(Vector3::Zero);
        return Tweens::Scale(WindowSettings.WindowContainer, 1.0f, WindowScaleSeconds).SetUnscaled();
    }
    if (FadesItsGroup()) {
        _CanvasGroup->SetAlpha(0.0f);
        return Tweens::Fade(_CanvasGroup, 1.0f, FadeSeconds).SetUnscaled();
    }
    return {};
}

Tween UIMenuBase::PlayHideTween() {
    if (const Tween sequence = PlaySequence(_CachedHideSequence, HideTweens); sequence.IsActive()) {
        return sequence;
    }
    if (ScalesItsWindow()) {
        // No start value is set, so hiding in the middle of a show continues from the current
        // scale.
        return Tweens::Scale(WindowSettings.WindowContainer, 0.0f, WindowScaleSeconds).SetUnscaled();
    }
    return FadesItsGroup() ? Tweens::Fade(_CanvasGroup, 0.0f, FadeSeconds).SetUnscaled() : Tween();
}

void UIMenuBase::InitTweensFromWindow() {
    // Called only when showing, which also fills HideTweens in time for the hide that follows.
    if (const Ref<WindowStyle> window = WindowSettings.WindowInstance()) {
        BorrowIfEmpty(ShowTweens, window->ShowTweens, WindowSettings.WindowContainer);
        BorrowIfEmpty(HideTweens, window->HideTweens, WindowSettings.WindowContainer);
    }
}

bool UIMenuBase::ScalesItsWindow() const {
    return MenuKind == EMenuKind::Popup && Window && WindowSettings.WindowContainer;
}

bool UIMenuBase::FadesItsGroup() const {
    return MenuKind == EMenuKind::SubMenu && _CanvasGroup;
}

} // namespace Vantreel
