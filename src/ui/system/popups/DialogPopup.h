#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class UIButton;

/// Holds the confirming button of a dialog, whose action is wired in content.
class DialogPopup final : public SceneBehaviour {
    REFLECTED(DialogPopup, SceneBehaviour);

public:
    Ref<UIButton> onYes;
};

} // namespace Vantreel
