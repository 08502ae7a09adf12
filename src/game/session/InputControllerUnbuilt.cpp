#include "game/session/InputController.h"

namespace Vantreel {

[[gnu::weak]] auto InputController::CurrentInput() -> InputValues {
    NotBuiltYet("InputController::CurrentInput");
    return {};
}

} // namespace Vantreel
