#pragma once

#include "game/session/InputController.h"

namespace Vantreel {

/// Keeps the latest gesture of each kind for a moment, so that one given during an attack is not lost.
class InputBuffer {
public:
    using InputValues = InputController::InputValues;

    /// Takes this frame's input, drops what is older than `timeOut` seconds and selects the oldest gesture.
    void Update(const InputValues& input, float timeOut);
    /// The selected gesture or, without one, the latest plain input. It stays readable after `Consume`.
    const InputValues& Current() const { return _Input; }
    /// The selected input is not selected again.
    void Consume();

private:
    using EInputGestures = InputController::EInputGestures;

    struct BufferedInput {
        InputValues Input;
        /// In game time.
        float Time = 0.0f;
    };

    void Store(const InputValues& input);
    std::optional<BufferedInput>& Slot(EInputGestures gesture) { return _LastInput[ToInt(gesture)]; }

    std::array<std::optional<BufferedInput>, ToInt(EInputGestures::Count)> _LastInput;
    std::optional<EInputGestures> _CurrentInput;
    InputValues _Input;
};

} // namespace Vantreel
