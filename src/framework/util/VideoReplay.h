#pragma once

#include "framework/Vantreel.h"

/// Screen recording, which none of our platforms offers: the screens keep their switches and nothing is recorded.
namespace Vantreel::VideoReplay {

/// Set by the quality configuration when the device is too weak to record.
inline bool ForceUnavailability = false;
/// The recording button was pressed; reported to telemetry after the result.
inline bool WasClicked = false;
/// The player's recording switch.
inline bool IsEnabled = true;

inline bool IsAvailable() {
    return false;
}

inline bool IsRecording() {
    return false;
}

inline bool IsRecordingAvailable() {
    return false;
}

inline bool HasError() {
    return false;
}

inline bool IsInternalRecordingError(std::string_view) {
    return false;
}

inline std::string Error() {
    return {};
}

inline void StartRecording() {}
inline void StopRecording() {}
inline void Preview() {}
inline void Discard() {}

} // namespace Vantreel::VideoReplay
