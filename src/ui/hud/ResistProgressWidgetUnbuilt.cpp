/*
 * Weak definitions that each report their own name through NotBuiltYet and do nothing more; an
 * ordinary definition of the same function wins over them at link time.
 */
#include "ui/hud/ResistProgressWidget.h"

namespace Vantreel {

REFLECT(ResistProgressWidget, type) {}

[[gnu::weak]] auto ResistProgressWidget::Instance() -> Ref<ResistProgressWidget> {
    NotBuiltYet("ResistProgressWidget::Instance");
    return {};
}

[[gnu::weak]] void ResistProgressWidget::Show(int) {
    NotBuiltYet("ResistProgressWidget::Show");
}

[[gnu::weak]] void ResistProgressWidget::Resist() {
    NotBuiltYet("ResistProgressWidget::Resist");
}

[[gnu::weak]] void ResistProgressWidget::Hide() {
    NotBuiltYet("ResistProgressWidget::Hide");
}

} // namespace Vantreel
