#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// Keeps the UI's event system for the whole run. After a press on a button with an enlarged hit area, a finger must
/// move much further than usual before it drags.
class GlobalEventSystem final : public SceneBehaviour {
    REFLECTED(GlobalEventSystem, SceneBehaviour);

public:
    static void CreateInstance();

private:
    void WhenCreated() override;
    void WhenUpdated() override;

    /// In pixels: the present value, and the one that it eases back to.
    float _DragThreshold = 0.0f;
    float _OrgDragThreshold = 0.0f;
};

} // namespace Vantreel
