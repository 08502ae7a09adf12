#pragma once

#include <string_view>

namespace Engine {

/// The places in a frame where the engine's services do their work.
enum class EFramePhase {
    /// Before anything else: finished loads and network answers are delivered.
    Begin,
    /// Touches, gestures and UI events.
    Input,
    /// After `WhenFixedUpdated`, zero or more times a frame: physics.
    FixedStep,
    /// After updates and routines: animators, tweens, sound.
    Animation,
    /// After late updates.
    Layout,
    /// Camera hooks and drawing.
    Cameras,
    /// After end-of-frame routines, before destruction.
    End,
};

/// Enters a service's function into every frame. Declare one as a static beside the service:
///
///     static const FrameService tweenStep("Tweens", EFramePhase::Animation, FrameOrder::Tweens, &StepTweens);
struct FrameService {
    /// Within a phase, lower orders run first, then by name. FrameOrder.h holds every order.
    FrameService(std::string_view name, EFramePhase phase, int order, void (*step)());
};

namespace Frame {

/// Runs one whole frame that lasts `realSeconds`, by which a driven `Clock` is advanced first.
void Step(float realSeconds);

} // namespace Frame
} // namespace Engine
