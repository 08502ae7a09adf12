#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// What the game asks of the process that it runs in.
class ApplicationUtils {
public:
    /// Fired when the device's back key was released. One press is one step back: the listener that acts on it
    /// takes it, and those that hear it after that leave it alone.
    struct BackKeyPressedEvent {
        mutable bool IsTaken = false;
    };

    ApplicationUtils() = delete;

    static constexpr bool isPlaying() { return true; }
    static constexpr bool isPlayingOrWillChangePlaymode() { return true; }

    /// Only the first call counts. The reason is for the reader of the call.
    static void Quit(std::string_view reason);

private:
    static void OnApplicationStartMethod();

    static inline bool _IsQuitting = false;
};

} // namespace Vantreel
