#include "game/actors/hero/InputBuffer.h"

namespace Vantreel {

void InputBuffer::Update(const InputValues& input, float timeOut) {
    Store(input);

    _CurrentInput.reset();
    for (std::optional<BufferedInput>& entry : _LastInput) {
        // A time of 0 is that of an entry never filled, so a gesture stored before game time first moved is dropped.
        if (entry && (entry->Time == 0.0f || entry->Time < Time::GameTime() - timeOut)) {
            entry.reset();
        }
        if (entry && (_CurrentInput.value_or(EInputGestures::None) == EInputGestures::None ||
                      entry->Time < Slot(*_CurrentInput)->Time)) {
            _CurrentInput = entry->Input.InputGesture;
        }
    }
    _Input = _CurrentInput ? Slot(*_CurrentInput)->Input : InputValues();
}

void InputBuffer::Consume() {
    if (const auto gesture = std::exchange(_CurrentInput, std::nullopt)) {
        Slot(*gesture).reset();
    }
}

void InputBuffer::Store(const InputValues& input) {
    // A double tap begins as a tap, and a swipe or a circle as a drag.
    switch (input.InputGesture) {
    case EInputGestures::DoubleTap:
        Slot(EInputGestures::Tap).reset();
        break;
    case EInputGestures::Swipe:
    case EInputGestures::Circle:
        Slot(EInputGestures::Drag).reset();
        break;
    case EInputGestures::None:
    case EInputGestures::Tap:
    case EInputGestures::Drag:
        break;
    default:
        return;
    }
    Slot(input.InputGesture) = BufferedInput{input, Time::GameTime()};
}

} // namespace Vantreel
