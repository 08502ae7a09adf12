#include "ui/hud/TapInfoView.h"

#include "engine/animation/Animator.h"
#include "engine/rendering/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/core/ResetStatics.h"
#include "game/session/InputController.h"
#include "ui/hud/WorldWidget.h"
#include "ui/hud/WorldWidgetCanvas.h"
#include "ui/island/IslandMessages.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIExtensions.h"

namespace Vantreel {

namespace {

using EInputGestures = InputController::EInputGestures;
using Buttons = std::vector<Ref<UIButton>>;

constexpr AnimatorId AppearState{"Appear"};

int CallbackCount(std::initializer_list<const SafeDelegate<>*> callbacks) {
    return static_cast<int>(
        std::ranges::count_if(callbacks, [](const SafeDelegate<>* callback) { return static_cast<bool>(*callback); }));
}

void SetActiveIfChanged(const Ref<SceneObject>& object, bool active) {
    if (object && object->ActiveSelf() != active) {
        object->SetActive(active);
    }
}

} // namespace

REFLECT(TapInfoView, type) {
    type.FIELD(DefaultStyle)
        .FIELD(Animator)
        .FIELD(Buttons1)
        .FIELD(Buttons2)
        .FIELD(Buttons3)
        .FIELD(ButtonsA)
        .FIELD(ButtonsB)
        .FIELD(ButtonsC)
        .HANDLER(EXTERNAL_OnClickA)
        .HANDLER(EXTERNAL_OnClickB)
        .HANDLER(EXTERNAL_OnClickC);
}

RESET_STATIC(ApplicationRestart, TapInfoView::DestroyInstance);

Ref<TapInfoView> TapInfoView::Instance() {
    if (!_Instance) {
        _Instance = WorldWidgetCanvas::CreateWidget<TapInfoView>(GlobalUIConfig::Instance()->TapInfoPrefab);
        if (_Instance) {
            _Instance->GetSceneObject().SetActive(false);
        }
    }
    return _Instance;
}

void TapInfoView::DestroyInstance() {
    if (const Ref<TapInfoView> view = std::exchange(_Instance, nullptr)) {
        Destroy(view->GetSceneObject());
    }
}

void TapInfoView::WhenCreated() {
    _WorldWidget = GetComponent<WorldWidget>();
}

void TapInfoView::Show(Ref<Transform> target, bool hideOnTap, SafeDelegate<> clickedA, Ref<Sprite> iconA,
                       SafeDelegate<> clickedB, Ref<Sprite> iconB, SafeDelegate<> clickedC, Ref<Sprite> iconC,
                       Ref<Object> userdata) {
    if (const Ref<TapInfoView> view = Instance()) {
        view->ShowInt(target, hideOnTap, {nullptr, iconA, std::move(clickedA), false, true},
                      {nullptr, iconB, std::move(clickedB), false, true},
                      {nullptr, iconC, std::move(clickedC), false, true}, userdata, false);
    }
}

void TapInfoView::Show1(Ref<Transform> target, bool hideOnTap, UIButtonSettings settingsA, Ref<Object> userdata) {
    if (const Ref<TapInfoView> view = Instance()) {
        view->ShowInt(target, hideOnTap, settingsA, {}, {}, userdata, false);
    }
}

void TapInfoView::Show2(Ref<Transform> target, bool hideOnTap, UIButtonSettings settingsA, UIButtonSettings settingsB,
                        Ref<Object> userdata, bool busyUpdateOnly) {
    if (const Ref<TapInfoView> view = Instance()) {
        view->ShowInt(target, hideOnTap, settingsA, settingsB, {}, userdata, busyUpdateOnly);
    }
}

void TapInfoView::Show3(Ref<Transform> target, bool hideOnTap, UIButtonSettings settingsA, UIButtonSettings settingsB,
                        UIButtonSettings settingsC, Ref<Object> userdata) {
    if (const Ref<TapInfoView> view = Instance()) {
        view->ShowInt(target, hideOnTap, settingsA, settingsB, settingsC, userdata, false);
    }
}

void TapInfoView::Hide() {
    if (_Instance) {
        _Instance->HideInt();
    }
}

void TapInfoView::HideIfTargetIs(const Object& target) {
    if (!_Instance || !_Instance->_Target) {
        return;
    }
    const Transform& current = *_Instance->_Target;
    if (&target == &current || &target == &current.GetSceneObject()) {
        _Instance->HideInt();
    }
}

void TapInfoView::SetInteractable(bool set) {
    if (_Instance) {
        for (const Buttons* slot : {&_Instance->ButtonsA, &_Instance->ButtonsB, &_Instance->ButtonsC}) {
            SetInteractable(*slot, set);
        }
    }
}

Ref<Object> TapInfoView::Userdata() {
    const Ref<TapInfoView> view = Instance();
    return view ? view->_Userdata : nullptr;
}

Ref<TapInfoView> TapInfoView::Shown() {
    return _Instance && _Instance->GetSceneObject().ActiveSelf() ? _Instance : nullptr;
}

bool TapInfoView::IsShowing() {
    const Ref<TapInfoView> view = Instance();
    return view && view->GetSceneObject().ActiveSelf();
}

Ref<Transform> TapInfoView::Target() {
    const Ref<TapInfoView> view = Instance();
    return view ? view->_Target : nullptr;
}

bool TapInfoView::IsTarget(Ref<Transform> target) {
    const Ref<TapInfoView> view = Instance();
    return view && view->_Target == target;
}

void TapInfoView::EXTERNAL_OnClickA() {
    OnClick(_ClickedA);
}

void TapInfoView::EXTERNAL_OnClickB() {
    OnClick(_ClickedB);
}

void TapInfoView::EXTERNAL_OnClickC() {
    OnClick(_ClickedC);
}

void TapInfoView::OnClick(const SafeDelegate<>& clicked) const {
    if (_Target) {
        SafeCall(clicked);
    }
}

void TapInfoView::ShowInt(Ref<Transform> target, bool hideOnTap, const UIButtonSettings& a, const UIButtonSettings& b,
                          const UIButtonSettings& c, Ref<Object> userdata, bool busyUpdateOnly) {
    if (target == _Target) {
        _HideOnFrame = -1;
        if (busyUpdateOnly && !HasBusyChanged(ButtonsA, a.Busy) && !HasBusyChanged(ButtonsB, b.Busy) &&
            !HasBusyChanged(ButtonsC, c.Busy)) {
            return;
        }
    } else {
        HideInt();
    }
    if (!target) {
        return;
    }
    const int count = CallbackCount({&a.Delgate, &b.Delgate, &c.Delgate});
    if (count == 0) {
        return;
    }
    IslandMessages::Hide();

    _Target = target;
    _HideOnTap = hideOnTap;
    _ClickedA = a.Delgate;
    _ClickedB = b.Delgate;
    _ClickedC = c.Delgate;
    _Userdata = userdata;
    ActivateButtons(count);
    if (_WorldWidget) {
        _WorldWidget->AttachToTransform(target);
    }
    GetSceneObject().SetActive(true);
    _IgnoreTapHideUntilFrame = Time::FrameCount() + 1;

    const std::pair<const Buttons*, const UIButtonSettings*> slots[] = {
        {&ButtonsA, &a}, {&ButtonsB, &b}, {&ButtonsC, &c}};
    for (const auto& [buttons, settings] : slots) {
        SetStyle(*buttons, settings->ButtonStyle ? settings->ButtonStyle : DefaultStyle);
    }
    for (const auto& [buttons, settings] : slots) {
        SetIcon(*buttons, settings->Icon);
    }
    for (const auto& [buttons, settings] : slots) {
        SetBusy(*buttons, settings->Busy);
    }
    for (const auto& [buttons, settings] : slots) {
        SetInteractable(*buttons, settings->Interactable);
    }
    if (Animator) {
        Animator->Play(AppearState, 0);
    }
}

void TapInfoView::HideInt() {
    if (!GetSceneObject().ActiveSelf()) {
        return;
    }
    GetSceneObject().SetActive(false);
    _Target = nullptr;
    _ClickedA = nullptr;
    _ClickedB = nullptr;
    _ClickedC = nullptr;
    _Userdata = nullptr;
    _HideOnTap = true;
    ActivateButtons(0);
}

void TapInfoView::ActivateButtons(int count) {
    SetActiveIfChanged(Buttons1, count == 1);
    SetActiveIfChanged(Buttons2, count == 2);
    SetActiveIfChanged(Buttons3, count != 1 && count != 2);
}

bool TapInfoView::TapHides() const {
    const InputController::InputValues input = InputController::CurrentInput();
    switch (input.InputGesture) {
    case EInputGestures::UITap:
        return true;
    case EInputGestures::Tap:
        return !_Target || input.InputObject != _Target;
    default:
        return false;
    }
}

void TapInfoView::WhenLateUpdated() {
    const int frame = Time::FrameCount();
    const bool tapHides = _IgnoreTapHideUntilFrame < frame && _HideOnTap && TapHides();
    // A hide that falls due now is not put off again, or a lost target would hold the pop-up for good.
    if ((tapHides || !_Target) && _HideOnFrame != frame) {
        _HideOnFrame = frame + 1;
    }
    if (_HideOnFrame == frame) {
        HideInt();
    } else if (GetSceneObject().ActiveSelf()) {
        KeepButtonsWithinReach();
    }
}

void TapInfoView::KeepButtonsWithinReach() const {
    // The pop-up stands over its target, and a target near the top of the screen would put the buttons above its
    // edge or under the controls along it, where they are hidden and no tap reaches them. Then the buttons move down
    // until each is on the screen and the topmost thing at its middle and along its upper edge, and the pop-up covers
    // its target instead.
    constexpr float ClearPixels = 8.0f;
    constexpr int MostSteps = 4;
    const Ref<EventSystem> events = EventSystem::Current();
    std::vector<UIRaycastHit> hits;
    for (const Ref<SceneObject>& group : {Buttons1, Buttons2, Buttons3}) {
        const Ref<RectTransform> rect = group ? group->GetComponent<RectTransform>() : nullptr;
        if (!rect) {
            continue;
        }
        rect->SetAnchoredPosition(Vector2());
        if (!group->ActiveSelf()) {
            continue;
        }
        float drop = 0.0f;
        for (int step = 0; step < MostSteps; ++step) {
            float need = 0.0f;
            for (const Ref<UIButton>& button : group->GetComponentsInChildren<UIButton>()) {
                const Rect shown = RectUtility::ScreenRect(*button->GetComponent<RectTransform>());
                if (shown.Center().y > static_cast<float>(Screen::Height()) - ClearPixels) {
                    need = std::max(need, shown.YMax() - static_cast<float>(Screen::Height()) + ClearPixels);
                    continue;
                }
                if (!events) {
                    continue;
                }
                // Its middle and along its upper edge, where what covers it from above shows first.
                const float top = shown.YMax() - ClearPixels;
                for (const Vector2 point :
                     {shown.Center(), Vector2(shown.XMin() + shown.width * 0.25f, top), Vector2(shown.Center().x, top),
                      Vector2(shown.XMax() - shown.width * 0.25f, top)}) {
                    events->RaycastAll(point, hits);
                    if (hits.empty() || hits.front().HitObject->GetTransform().IsChildOf(GetTransform())) {
                        continue;
                    }
                    const Ref<RectTransform> over = hits.front().HitObject->GetComponent<RectTransform>();
                    // Only what lies over the buttons from above is left by moving down.
                    if (const Rect cover = over ? RectUtility::ScreenRect(*over) : Rect();
                        cover.YMin() > shown.YMin()) {
                        need = std::max(need, shown.YMax() - cover.YMin() + ClearPixels);
                    }
                }
            }
            if (need <= 0.0f) {
                break;
            }
            drop += need;
            const float pixelsPerUnit = RectUtility::ScreenRect(*rect).height / std::max(rect->GetRect().height, 1.0f);
            rect->SetAnchoredPosition(Vector2(0.0f, -drop / std::max(pixelsPerUnit, 0.0001f)));
        }
    }
}

void TapInfoView::SetStyle(const Buttons& targets, Ref<SceneObject> style) {
    for (const Ref<UIButton>& button : targets) {
        if (button && (!button->ButtonStyle || button->ButtonStyle != style)) {
            button->SetStyle(style);
        }
    }
}

void TapInfoView::SetIcon(const Buttons& targets, Ref<Sprite> icon) {
    for (const Ref<UIButton>& button : targets) {
        if (button && button->Style() && !button->Style()->Icon.empty()) {
            UIExtensions::SetSprite(button->Style()->Icon, icon);
        }
    }
}

void TapInfoView::SetBusy(const Buttons& targets, bool busy) {
    for (const Ref<UIButton>& button : targets) {
        if (button && button->Style()) {
            button->SetIsBusy(busy);
        }
    }
}

void TapInfoView::SetInteractable(const Buttons& targets, bool interact) {
    for (const Ref<UIButton>& button : targets) {
        if (button && button->Style()) {
            button->SetInteractable(interact);
        }
    }
}

bool TapInfoView::HasBusyChanged(const Buttons& targets, bool busy) {
    return std::ranges::any_of(
        targets, [busy](const Ref<UIButton>& button) { return button && button->Style() && button->IsBusy() != busy; });
}

} // namespace Vantreel
