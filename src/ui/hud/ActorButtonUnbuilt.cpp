/*
 * Gives ActorButton an empty reflection and weak Initialize, IsInteractible and OnPressedButton
 * that report themselves unbuilt; IsInteractible then answers false.
 */
#include "ui/hud/ActorButton.h"

namespace Vantreel {

REFLECT(ActorButton, type) {}

[[gnu::weak]] void ActorButton::Initialize(Actor&, ActorButtonConfig&) {
    NotBuiltYet("ActorButton::Initialize");
}

[[gnu::weak]] auto ActorButton::IsInteractible() const -> bool {
    NotBuiltYet("ActorButton::IsInteractible");
    return {};
}

[[gnu::weak]] void ActorButton::OnPressedButton() {
    NotBuiltYet("ActorButton::OnPressedButton");
}

} // namespace Vantreel
