#pragma once

#include "ui/menus/widgets/UINonStyledButton.h"

namespace Vantreel {

/// A screen button that leaves alone a click that another handler has taken already.
class ButtonExt final : public UINonStyledButton {
    REFLECTED(ButtonExt, UINonStyledButton);

public:
    void OnPointerClick(PointerEventData& event) override;
};

} // namespace Vantreel
