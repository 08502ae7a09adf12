#include "tutorial/GameplayHint.h"

namespace Vantreel {

REFLECT(GameplayHint, type) {}

[[gnu::weak]] void GameplayHint::Show(const Setup&) {
    NotBuiltYet("GameplayHint::Show");
}

[[gnu::weak]] void GameplayHint::Close() {
    NotBuiltYet("GameplayHint::Close");
}

} // namespace Vantreel
