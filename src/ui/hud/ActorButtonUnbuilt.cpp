#include "ui/hud/ActorButton.h"

namespace Vantreel {

REFLECT(ActorButton, type) {}

[[gnu::weak]] void ActorButton::Initialize(Actor&, ActorButtonConfig&) {
    NotBuiltYet("ActorButton::Initialize");
}

} // namespace Vantreel
