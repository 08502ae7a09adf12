#include "game/session/GameMainParameters.h"

namespace Vantreel {

[[gnu::weak]] auto GameMainParameters::GetSceneGUID() const -> std::string {
    NotBuiltYet("GameMainParameters::GetSceneGUID");
    return {};
}

} // namespace Vantreel
