#include "game/session/InputController.h"

#include "app/config/GlobalConfig.h"

namespace Vantreel {

void InputController::WhenCreated() {
    _Instance = this;
    _Config = GlobalConfig::Instance();
}

} // namespace Vantreel
