/*
 * Weak OnShowing, replaced by an ordinary definition when one is linked.
 */
#include "ui/campbuilding/BuyBuilderMenu.h"

namespace Vantreel {

REFLECT(BuyBuilderMenu, type) {}

[[gnu::weak]] void BuyBuilderMenu::OnShowing() {
    Super::OnShowing();
    NotBuiltYet("BuyBuilderMenu::OnShowing");
}

} // namespace Vantreel
