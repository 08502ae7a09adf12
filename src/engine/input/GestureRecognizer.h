#pragma once

#include "engine/core/Shared.h"
#include "engine/input/Fingers.h"
#include "engine/input/Gestures.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Watches the fingers for one kind of gesture, before the frame's updates, and reports it by name to the handlers on
/// its own object. A handler takes the record as a `Shared` of its exact class:
///
///     void OnDrag(const Shared<DragGesture>& drag);   // with HANDLER(OnDrag)
///
/// A recogniser that is disabled drops its gesture without a report.
class GestureRecognizer : public Component {
    REFLECTED(GestureRecognizer, Component);

public:
    /// Empty for the usual name of its kind.
    std::string EventMessageName;
    int RequiredFingerCount = 1;

    /// One frame of recognition.
    void Step(const Fingers& fingers);

protected:
    /// A discrete gesture is reported when it has ended; a continuous one also when it starts and when it fails.
    enum class EKind { Discrete, Continuous };

    template <class G>
    GestureRecognizer(Shared<G> gesture, EKind kind)
        : _Gesture(gesture),
          _Kind(kind),
          _Send([gesture](SceneObject& object, std::string_view name) { object.SendMessage(name, gesture); }) {}

    /// The record that was given to the constructor.
    template <class G>
    G& Record() const {
        return dynamic_cast<G&>(*_Gesture);
    }

    void RaiseEvent();

    virtual std::string_view DefaultEventMessageName() const = 0;
    /// By default, whenever exactly the required number of fingers is down.
    virtual bool CanBegin(const Fingers& fingers) const;
    /// The record's positions are at the fingers' centre by then.
    virtual void OnBegin(const Fingers& fingers) = 0;
    /// Gives the gesture's next state. A continuous recogniser raises its event here for as long as it is in progress.
    virtual EGestureState OnRecognize(const Fingers& fingers) = 0;
    /// The gesture has ended, failed or been dropped, and is about to be reported.
    virtual void OnFinish() {}

private:
    void WhenCreated() override;
    void WhenDisabled() override;

    void Begin(const Fingers& fingers);
    void Continue(const Fingers& fingers);

    Shared<Gesture> _Gesture;
    EKind _Kind;
    std::function<void(SceneObject&, std::string_view)> _Send;
    float _StartTime = 0.0f;
};

} // namespace Engine
