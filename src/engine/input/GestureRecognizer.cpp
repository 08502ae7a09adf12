#include "engine/input/GestureRecognizer.h"

#include "engine/scene/ComponentRoster.h"
#include "engine/scene/Frame.h"
#include "engine/scene/FrameOrder.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

void StepRecognizers() {
    static Fingers fingers;
    fingers.Update(Input::Touches());
    ComponentRoster<GestureRecognizer>::ForEachRunning("A gesture recogniser",
                                                       [](GestureRecognizer& each) { each.Step(fingers); });
}

const FrameService service("Gestures", EFramePhase::Input, FrameOrder::Gestures, &StepRecognizers);

} // namespace

REFLECT(GestureRecognizer, type) {
    type.FIELD(EventMessageName).FIELD(RequiredFingerCount);
}

void GestureRecognizer::Step(const Fingers& fingers) {
    if (_Gesture->IsUnderWay()) {
        Continue(fingers);
        return;
    }
    _Gesture->State = EGestureState::Ready;
    if (CanBegin(fingers)) {
        Begin(fingers);
    }
}

void GestureRecognizer::RaiseEvent() {
    _Send(GetSceneObject(), EventMessageName.empty() ? DefaultEventMessageName() : EventMessageName);
}

bool GestureRecognizer::CanBegin(const Fingers& fingers) const {
    return fingers.Count() == RequiredFingerCount;
}

void GestureRecognizer::WhenCreated() {
    ComponentRoster<GestureRecognizer>::Add(*this);
}

void GestureRecognizer::WhenDisabled() {
    _Gesture->State = EGestureState::Ready;
    OnFinish();
}

void GestureRecognizer::Begin(const Fingers& fingers) {
    _StartTime = Time::UnscaledTime();
    _Gesture->State = EGestureState::Started;
    _Gesture->StartPosition = _Gesture->Position = fingers.Centre();
    _Gesture->ElapsedTime = 0.0f;
    _Gesture->FingerIds = fingers.Ids();
    OnBegin(fingers);
    if (_Kind == EKind::Continuous) {
        RaiseEvent();
    }
}

void GestureRecognizer::Continue(const Fingers& fingers) {
    _Gesture->State = EGestureState::InProgress;
    _Gesture->ElapsedTime = Time::UnscaledTime() - _StartTime;
    const EGestureState state = fingers.WasCanceled() ? EGestureState::Failed : OnRecognize(fingers);
    if (state == EGestureState::InProgress) {
        return;
    }
    _Gesture->State = state;
    OnFinish();
    if (state == EGestureState::Ended || _Kind == EKind::Continuous) {
        RaiseEvent();
    }
}

} // namespace Engine
