#pragma once

namespace Vantreel {

/// The building grid was shown or hidden.
struct ShowGridSignal {
    /// True when it is now shown.
    bool Toggled = false;
};

} // namespace Vantreel
