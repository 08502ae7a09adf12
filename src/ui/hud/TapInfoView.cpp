#include "ui/hud/TapInfoView.h"

#include "engine/animation/Animator.h"
#include "engine/rendering/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/drawing/CanvasWalk.h"
#include "framework/core/ResetStatics.h"
#include "game/session/InputController.h"
#include "tutorial/TutorialArrow.h"
#include "ui/hud/WorldWidget.h"
#include "ui/hud/WorldWidgetCanvas.h"
#include "ui/island/IslandMessages.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIExtensions.h"
#include "ui/menus/UIMenuBase.h"

namespace Vantreel {

namespace {

using EInputGestures = InputController::EInputGestures;
using Buttons = std::vector<Ref<UIButton>>;

constexpr AnimatorId AppearState{"Appear"};
/// Screen pixels between the buttons and the screen's edge or whatever they keep clear of.
constexpr float ClearPixels = 8.0f;
constexpr float MinPixelsPerUnit = 0.0001f;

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

void TapInfoView::KeepButtonsWithinReach() {
    // The pop-up stands over its target, so a target near an edge of the screen, or under the HUD, would put the
    // buttons over the edge, under the controls and counters that are drawn over the world or under the target's own
    // name plate, where they are hidden and a tap meant for them reaches what lies over them. Then the group of buttons
    // moves, by the shortest way, to where each, and a tutorial's pointer at one, is whole on the screen and clear of
    // all of these.
    for (const Ref<SceneObject>& group : {Buttons1, Buttons2, Buttons3}) {
        if (const Ref<RectTransform> rect = group ? group->GetComponent<RectTransform>() : nullptr) {
            rect->SetAnchoredPosition(Vector2());
        }
    }
    const Ref<SceneObject> group = ActiveButtons();
    const Ref<RectTransform> rect = group ? group->GetComponent<RectTransform>() : nullptr;
    if (!rect) {
        return;
    }
    _Read.Buttons.clear();
    for (const Ref<UIButton>& button : group->GetComponentsInChildren<UIButton>()) {
        _Read.Buttons.push_back(RectUtility::ScreenRect(*button->GetComponent<RectTransform>()));
    }
    // A tutorial's pointer at a button is to be seen with it, over the whole of its bounce. Where that lies is worked
    // out from where the pointer is in its bounce, and comes out a little different in each frame, so it is taken out
    // to whole pixels: it stays the same while the pointer merely bounces, and the place is not searched again.
    for (const Ref<TutorialArrow>& pointer : group->GetComponentsInChildren<TutorialArrow>()) {
        if (const std::optional<Rect> seen = pointer->ScreenRectOverItsMovement()) {
            _Read.Buttons.push_back(Rect::FromMinMax(Vector2(std::floor(seen->XMin()), std::floor(seen->YMin())),
                                                     Vector2(std::ceil(seen->XMax()), std::ceil(seen->YMax()))));
        }
    }
    if (_Read.Buttons.empty()) {
        return;
    }
    _Read.ScreenArea =
        Rect{Vector2(ClearPixels, ClearPixels), Screen::Size() - Vector2(2.0f * ClearPixels, 2.0f * ClearPixels)};
    CollectKeepOutAreas(_Read.KeepOut);
    // The place depends on nothing else, so it is searched again only when one of these has changed: the target, the
    // camera or the buttons have moved, the window has another size, or an area of the HUD has come, gone or moved.
    if (_Searched != _Read) {
        ++_PlaceSearches;
        // With no place clear of everything, the buttons at least stay on the screen.
        _SearchedShift = _PlaceSearch.Shortest(_Read.Buttons, _Read.ScreenArea, _Read.KeepOut);
        if (!_SearchedShift) {
            _SearchedShift = _PlaceSearch.Shortest(_Read.Buttons, _Read.ScreenArea, {});
        }
        if (!_Searched) {
            _Searched.emplace();
        }
        std::swap(*_Searched, _Read);
    }
    const Rect shown = RectUtility::ScreenRect(*rect);
    const Vector2 pixelsPerUnit{shown.width / std::max(rect->GetRect().width, 1.0f),
                                shown.height / std::max(rect->GetRect().height, 1.0f)};
    const Vector2 pixels = _SearchedShift.value_or(Vector2());
    rect->SetAnchoredPosition(Vector2(pixels.x / std::max(pixelsPerUnit.x, MinPixelsPerUnit),
                                      pixels.y / std::max(pixelsPerUnit.y, MinPixelsPerUnit)));
}

Ref<SceneObject> TapInfoView::ActiveButtons() const {
    for (const Ref<SceneObject>& group : {Buttons1, Buttons2, Buttons3}) {
        if (group && group->ActiveSelf()) {
            return group;
        }
    }
    return nullptr;
}

void TapInfoView::CollectKeepOutAreas(std::vector<Rect>& areas) const {
    areas.clear();
    static CanvasWalk walk;
    for (const ShownGraphic& shown : walk.CollectAll()) {
        const Graphic& graphic = *shown.Item;
        const bool seen = shown.Alpha * graphic.Alpha() * graphic.Tint().a > 0.0f;
        const bool takesTaps = graphic.RaycastTarget && shown.Raycaster && shown.BlocksRaycasts;
        if ((!seen && !takesTaps) || graphic.GetTransform().IsChildOf(GetTransform()) || !IsInTheWay(graphic)) {
            continue;
        }
        const Rect area = RectUtility::Intersect(
            RectUtility::Enclose(shown.ScreenCorners(graphic.GetRectTransform().GetRect())), shown.Clip);
        if (area.width > 0.0f && area.height > 0.0f) {
            areas.emplace_back(area.Min() - Vector2(ClearPixels, ClearPixels),
                               area.Size() + Vector2(2.0f * ClearPixels, 2.0f * ClearPixels));
        }
    }
}

bool TapInfoView::IsInTheWay(const Graphic& graphic) const {
    // The tutorial's pointers point at the controls; they are none.
    if (graphic.GetComponentInParent<TutorialArrow>()) {
        return false;
    }
    // What the HUD draws beside the world: the root menu, side menus such as the trap list, and the asynchronous ones
    // such as the resource bar, which shows itself outside the menu stack. Pop-ups, sub-menus and tooltips cover the
    // world and take the taps while they show.
    if (const Ref<UIMenuBase> menu = graphic.GetComponentInParent<UIMenuBase>()) {
        return menu->MenuKind == EMenuKind::RootMenu || menu->MenuKind == EMenuKind::SideMenu ||
               menu->MenuKind == EMenuKind::AsyncPopup;
    }
    // The other widgets over the same target, such as its name plate.
    const Ref<WorldWidget> widget = graphic.GetComponentInParent<WorldWidget>();
    return _Target && widget && widget != _WorldWidget && widget->AttachedTransform() == _Target;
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
