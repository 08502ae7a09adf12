#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// Shows how many taps a grabbed hero still needs to break free.
class ResistProgressWidget final : public SceneBehaviour {
    REFLECTED(ResistProgressWidget, SceneBehaviour);

public:
    /// Empty in a scene without one.
    static Ref<ResistProgressWidget> Instance();

    void Show(int max);
    void Resist();
    void Hide();
};

} // namespace Vantreel
