#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// The widget over the selected trap, with its buttons to confirm, sell and upgrade.
class TrapEditOverheadUI final : public SceneBehaviour {
    REFLECTED(TrapEditOverheadUI, SceneBehaviour);

public:
    /// Says whether the tap-info view over the selected trap shows after a change.
    struct TrapEditorOverheadVisibleSignal {
        bool Visible = false;
    };

    void SetDirty();
    void UpdateTrapOverhead(bool movedSinceStartDrag);
};

} // namespace Vantreel
