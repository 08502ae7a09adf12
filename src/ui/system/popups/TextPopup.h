#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

class LocalizeTextAssigner;

/// A pop-up with one text, shown with a sound of negative feedback.
class TextPopup final : public UIMenu<TextPopup, std::string> {
    REFLECTED(TextPopup, UIMenu<TextPopup, std::string>);

public:
    /// Each shows the text.
    std::vector<Ref<LocalizeTextAssigner>> Text;

protected:
    void OnShowing(const std::string& text) override;
};

} // namespace Vantreel
