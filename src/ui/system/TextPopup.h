#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// A pop-up with one text, shown with a sound of negative feedback.
class TextPopup final : public UIMenu<TextPopup, std::string> {
    REFLECTED(TextPopup, UIMenu<TextPopup, std::string>);

protected:
    void OnShowing(const std::string& text) override;
};

} // namespace Vantreel
