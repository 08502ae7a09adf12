/*
 * Forwards the text to a linked label and switches a separate root object on and off. Both links
 * must be set before the other methods are used, as Verify only logs a missing one.
 */
#include "ui/hud/TextElement.h"

#include "engine/ui/TextLabel.h"
#include "framework/core/Dbg.h"

namespace Vantreel {

REFLECT(TextElement, type) {
    type.FIELD(_Text).FIELD(_VisualRoot);
}

std::string TextElement::Text() const {
    return _Text->Text();
}

void TextElement::SetText(std::string_view text) {
    _Text->SetText(std::string(text));
}

void TextElement::Enable(bool enable) {
    if (_VisualRoot->ActiveSelf() != enable) {
        _VisualRoot->SetActive(enable);
    }
}

void TextElement::Verify() const {
    if (!_Text) {
        Dbg::Error(*this, "Missing Text reference.");
    }
    if (!_VisualRoot) {
        Dbg::Error(*this, "Missing VisualRoot reference.");
    }
}

} // namespace Vantreel
