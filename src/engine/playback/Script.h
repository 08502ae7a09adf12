#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Vector2.h"

namespace Engine {

/// What a player would do, written down one action a line. Times are seconds that ignore the time scale.
///
///     await MainMenu 20          # until an active object has that name, for at most 20 s
///     tap MainMenu/Play          # a name, which may be preceded by names of its ancestors
///     await-gone "Loading Screen"
///     await-text Menu/Title "Spielen" 10  # until a shown object of that name, or one below it, shows the text
///     await-unseen Models "Main Camera" 0  # until no renderer on or below a shown "Models" is in that camera's view
///     await-seen Models Preview/Camera 5   # until one is
///     wait 1.5
///     drag Hero 900,400 0.5      # points are pixels from the bottom left corner
///     type "Some text"
///     key Escape
///     scroll 640,400 -3          # turns of the mouse wheel over a place; negative ones pinch the fingers together
///     screenshot map.png         # a picture of the screen, where there is one
///     measure loadout 10         # 10 s of frames played and timed as a person's window plays them
///     hide Preview/Heroes        # switches off the renderers of the shown objects of that name and of those below
///     show Preview/Heroes        # switches those renderers on again
///     resize 1024x768            # the screen, and the window where there is one, takes that size in pixels
///
/// A tap or a drag first waits for the objects it names to show and hold still, and a tap for a switched-off button
/// to take taps again. The lines can also be the strings of a JSON array.
struct Script {
    static constexpr float DefaultPatience = 60;
    static constexpr float DefaultDragSeconds = 0.3f;

    /// A screen point, or wherever the named object is shown.
    using Place = std::variant<Vector2, std::string>;

    struct Wait {
        float Seconds;
    };
    struct Await {
        std::string Name;
        bool IsPresent;
        float Patience;
        /// What the object must show, in its own label or in one below it; anything when absent.
        std::optional<std::string> Text;
    };
    /// Looks at every shown object of the name, and at the first shown camera of its name, enabled or not.
    struct AwaitSight {
        std::string Name;
        std::string Camera;
        bool IsSeen;
        float Patience;
    };
    struct Tap {
        Place At;
    };
    struct Drag {
        Place From;
        Place To;
        float Seconds;
    };
    struct Press {
        EKey Key;
    };
    struct Type {
        std::string Text;
    };
    struct Scroll {
        Place At;
        float Notches;
    };
    struct Screenshot {
        std::string File;
    };
    /// The player that runs the script plays these frames in real time and times them under the stretch's name.
    struct Measure {
        std::string Stretch;
        float Seconds;
    };
    struct Hide {
        std::string Name;
        bool IsHidden;
    };
    struct Resize {
        int Width;
        int Height;
    };

    using Action =
        std::variant<Wait, Await, AwaitSight, Tap, Drag, Press, Type, Scroll, Screenshot, Measure, Hide, Resize>;

    struct Line {
        int Number;
        Script::Action Action;
    };

    std::vector<Line> Lines;

    /// Throws a `FormatError` that names the line.
    static Script Parse(std::string_view text);
};

} // namespace Engine
