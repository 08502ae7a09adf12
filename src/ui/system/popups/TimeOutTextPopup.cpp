/*
 * Writes one text into all its labels, on showing through UpdateText, which is public so that the
 * text can be replaced while the pop-up is open.
 */
#include "ui/system/popups/TimeOutTextPopup.h"

#include "ui/menus/LocalizeTextAssigner.h"

namespace Vantreel {

REFLECT(TimeOutTextPopup, type) {
    type.FIELD(Text);
}

void TimeOutTextPopup::UpdateText(const std::string& text) {
    for (const Ref<LocalizeTextAssigner> label : Text) {
        label->SetText(text);
    }
}

void TimeOutTextPopup::OnShowing(const std::string& text) {
    Super::OnShowing(text);
    UpdateText(text);
}

} // namespace Vantreel
