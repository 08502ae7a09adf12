#include "engine/input/Gestures.h"

#include "engine/rendering/Screen.h"

namespace Engine {

float PixelsToCentimetres(float pixels) {
    constexpr float CentimetresPerInch = 2.54f;
    constexpr float TypicalDpi = 160.0f;
    return pixels * CentimetresPerInch / (Screen::Dpi() > 0.0f ? Screen::Dpi() : TypicalDpi);
}

EGesturePhase Gesture::Phase() const {
    switch (State) {
    case EGestureState::Started:
        return EGesturePhase::Started;
    case EGestureState::InProgress:
        return EGesturePhase::Updated;
    case EGestureState::Failed:
    case EGestureState::Ended:
        return EGesturePhase::Ended;
    case EGestureState::Ready:
        break;
    }
    return EGesturePhase::None;
}

} // namespace Engine
