#include "ui/shop/OpenBoxScreen.h"

namespace Vantreel {

REFLECT(OpenBoxScreen, type) {}

[[gnu::weak]] void OpenBoxScreen::OnShowing(const Model&) {
    NotBuiltYet("OpenBoxScreen::OnShowing");
}

} // namespace Vantreel
