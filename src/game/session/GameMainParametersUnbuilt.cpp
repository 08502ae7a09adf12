/*
 * Gives reflection an empty field list and GetSceneGUID a weak, replaceable fallback body.
 */
#include "game/session/GameMainParameters.h"

namespace Vantreel {

REFLECT(GameMainParameters, type) {}

[[gnu::weak]] auto GameMainParameters::GetSceneGUID() const -> std::string {
    NotBuiltYet("GameMainParameters::GetSceneGUID");
    return {};
}

} // namespace Vantreel
