#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// Asks for a rating in the store.
class RateOurGamePopup final : public UIMenu<RateOurGamePopup> {
    REFLECTED(RateOurGamePopup, UIMenu<RateOurGamePopup>);

public:
    static void Increment3StarsCounter();
};

} // namespace Vantreel
