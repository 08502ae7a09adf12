#pragma once

#include "ui/menus/LocalizeTextAsset.h"

namespace Vantreel {

/// The bubble in which a tutorial gives a hint.
class GameplayHint final : public SceneBehaviour {
    REFLECTED(GameplayHint, SceneBehaviour);

public:
    ENUM(HAlignment, Left, Center, Right);
    ENUM(VAlignment, Bottom, Center, Top);

    /// A hint and its place on the screen.
    struct Setup {
        HAlignment HAlign = HAlignment::Left;
        VAlignment VAlign = VAlignment::Bottom;
        Vector3 Offset;
        /// Seconds; with 0 or less it stays until it is closed.
        float Timer = 0.0f;
        Ref<LocalizeTextAsset> TextLocalized;
    };

    void Show(const Setup& setup);
    void Close();
};

} // namespace Vantreel
