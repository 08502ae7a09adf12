/*
 * Turns taps into a single selected actor and tells listeners when it changes. The static
 * functions all go through one component, which is looked up in the scene, or created, on first
 * use and then remembered. Its update reads the current input and changes the selection only on a
 * tap.
 */
#include "game/actors/ActorSelection.h"

#include "framework/core/Hooks.h"
#include "framework/core/ResetStatics.h"
#include "game/actors/Actor.h"
#include "game/session/InputController.h"

namespace Vantreel {

REFLECT(ActorSelection::ActorSelectionInternal, type) {}

HOOK(ApplicationStartMethod, ActorSelection::ActorSelectionInternal::ApplicationStartMethod);
RESET_STATIC(SceneUnload, ActorSelection::ActorSelectionInternal::_Instance);

ActorSelection::ActorSelectionInternal& ActorSelection::ActorSelectionInternal::Instance() {
    if (!_Instance) {
        _Instance = FindObjectOfType<ActorSelectionInternal>();
    }
    if (!_Instance) {
        _Instance = SceneObject::Create("zzz_ActorInteraction")->AddComponent<ActorSelectionInternal>();
    }
    return *_Instance;
}

void ActorSelection::ActorSelectionInternal::WhenUpdated() {
    const InputController::InputValues input = InputController::CurrentInput();
    if (input.InputGesture != InputController::EInputGestures::Tap) {
        return;
    }
    // A tap on something that is not an actor gives null and so clears the selection.
    const Ref<Actor> tapped = input.InputObject ? input.InputObject->GetComponent<Actor>() : nullptr;
    if (tapped != Selection) {
        // `Selection` is already the new actor when the listeners run, so `Active` agrees with
        // their second argument.
        SelectionChangedCB(std::exchange(Selection, tapped), tapped);
    }
}

Ref<Actor> ActorSelection::Active() {
    return ActorSelectionInternal::Instance().Selection;
}

void ActorSelection::AddListener(SelectionChangedDelegate method) {
    ActorSelectionInternal::Instance().SelectionChangedCB += std::move(method);
}

void ActorSelection::RemoveListener(const SelectionChangedDelegate& method) {
    ActorSelectionInternal::Instance().SelectionChangedCB -= method;
}

} // namespace Vantreel
