/*
 * Turns pointer events into press, release and click calls, and keeps the look in step with
 * whether the button is usable. Canvas groups, the switch and the busy flag all feed
 * InteractableChanged, which picks the OnActive or OnInactive hook. A press records whether the
 * button was usable at that moment, and the click that follows needs both that record and the
 * current state.
 */
#include "ui/menus/UIButtonBase.h"

#include "engine/rendering/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Dbg.h"
#include "game/EngineLayers.h"

namespace Vantreel {
namespace {

constexpr std::string_view HitImageMaterial = "Assets/GlobalAssets/PersistentUI/Materials/UI_Default.mat";

// Starts at the button itself, so a group on the same object counts too. One blocking group
// anywhere up the chain is enough. The alpha test catches 0 but lets a faint 0.01 pass.
bool IsBlockedByCanvasGroup(const Transform& button) {
    for (const Transform* node = &button; node; node = node->Parent().Get()) {
        const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>();
        if (group && (!group->Interactable() || group->Alpha() <= std::numeric_limits<float>::denorm_min())) {
            return true;
        }
    }
    return false;
}

} // namespace

REFLECT(UIButtonBase, type) {
    type.Requires<RectTransform>().FIELD(OnClick).FIELD(OnTooltip).FIELD(_Interactable);
}

void UIButtonBase::WhenCreated() {
    Super::WhenCreated();
    if (!HasOwnImage()) {
        // It makes the whole rectangle take touches.
        const Ref<Image> image = GetSceneObject().AddComponent<Image>();
        image->SetMaterial(ContentManager::Load<Material>(HitImageMaterial));
        image->SetColor(Color::Clear);
    }
}

void UIButtonBase::WhenStarted() {
    Super::WhenStarted();
    WhenCanvasGroupChanged();
}

// The flag starts as true, so a button that starts below no blocking group gets no hook call from
// here, while one below a locked group gets OnInactive once.
void UIButtonBase::WhenCanvasGroupChanged() {
    const bool isAllowed = !IsBlockedByCanvasGroup(GetTransform());
    if (std::exchange(_AllCanvasGroupsVisibleAndInteractable, isAllowed) != isAllowed) {
        InteractableChanged();
    }
}

bool UIButtonBase::HasOwnImage() const {
    return GetComponent<Image>() || GetComponent<RawImage>();
}

bool UIButtonBase::UIButtonClickedThisFrame() {
    return _LastClickedInFrame == Time::FrameCount();
}

// Runs a hook even when the value is unchanged, unlike SetIsBusy. Switching on a busy button still
// ends in OnInactive.
void UIButtonBase::SetInteractable(bool interactable) {
    _Interactable = interactable;
    InteractableChanged();
}

void UIButtonBase::SetIsBusy(bool isBusy) {
    if (std::exchange(_Busy, isBusy) != isBusy) {
        InteractableChanged();
    }
}

void UIButtonBase::InteractableChanged() {
    if (Interactable()) {
        OnActive();
    } else {
        OnInactive();
    }
}

void UIButtonBase::SetOnClickListener(Callback<void()> listener) {
    OnClick.RemoveAllListeners();
    OnClick += std::move(listener);
}

void UIButtonBase::OnPointerDown(PointerEventData&) {
    _PressedWhenWasInteractable = Interactable();
    _IsPressed = true;
    OnPressed();
}

void UIButtonBase::OnPointerUp(PointerEventData&) {
    _IsPressed = false;
    _PressAndHoldTimer.Reset();
    OnTooltip.Invoke(*this);
    OnReleased();
}

void UIButtonBase::OnPointerEnter(PointerEventData&) {
    if (_IsPressed) {
        OnPressed();
    }
}

void UIButtonBase::OnPointerExit(PointerEventData&) {
    OnReleased();
}

void UIButtonBase::OnPointerClick(PointerEventData&) {
    _IsPressed = false;
    // OnPointerUp calls this hook as well, so overrides must bear a repeated call.
    OnReleased();
    // The first test stops a button that turned busy during the press, the second one that became
    // usable only during it.
    if (!Interactable() || !_PressedWhenWasInteractable) {
        return;
    }
    if (GetSceneObject().Layer() != EngineLayers::UINonBlockInput) {
        // Stamped before the listeners run, so they already see UIButtonClickedThisFrame return
        // true.
        _LastClickedInFrame = Time::FrameCount();
    }
    OnClick.Invoke(*this);
}

Routine UIButtonBase::StartPressAndHoldDelay(float delay) {
    _PressAndHoldTimer.Start(delay);
    while (_PressAndHoldTimer.IsOngoing()) {
        co_yield EndOfFrame;
    }
    // Separates a delay that ran out from a timer that OnPointerUp has reset.
    if (_PressAndHoldTimer.HasEnded()) {
        _PressAndHoldTimer.Reset();
        OnTooltip.Invoke(*this);
    }
}

void UIButtonBase::VerifyLinking(const Component& button, const UIEventBase& onClickEvent) {
    for (const EventBinding& binding : onClickEvent.Bindings) {
        // A target that was assigned but no longer exists is passed over without an error, so
        // "null" in the message means that none was ever assigned.
        const bool hasLostTarget = binding.Target.WasAssigned() && !binding.Target;
        if (!hasLostTarget && !binding.FindReceiver(button)) {
            Dbg::Error(button, "Button {0} has invalid link. Method {1} of object {2} not found", button.Name(),
                       binding.Method.empty() ? "<empty>" : binding.Method,
                       binding.Target ? binding.Target->Name() : "null");
        }
    }
}

} // namespace Vantreel
