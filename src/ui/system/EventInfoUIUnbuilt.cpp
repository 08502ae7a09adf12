/*
 * Weak fallback for showing the panel, which reports itself and then still passes the model to the
 * base menu.
 */
#include "ui/system/EventInfoUI.h"

namespace Vantreel {

REFLECT(EventInfoUI, type) {}

[[gnu::weak]] void EventInfoUI::OnShowing(const Model& model) {
    NotBuiltYet("EventInfoUI::OnShowing");
    Super::OnShowing(model);
}

} // namespace Vantreel
