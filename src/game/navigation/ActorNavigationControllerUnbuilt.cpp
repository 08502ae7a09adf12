#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/navigation/ActorNavigationController.h"

namespace Vantreel {

[[gnu::weak]] void MovementValidationModule::Update(NavigationModule&) {
    // The class name is part of the text, since methods of two classes report here.
    NotBuiltYet("MovementValidationModule::Update");
}

REFLECT(ActorNavigationController, type) {}

[[gnu::weak]] auto ActorNavigationController::SpeedInMeterPerSec() const -> float {
    NotBuiltYet("ActorNavigationController::SpeedInMeterPerSec");
    // Satisfies the return type if the call above comes back, with a speed of zero.
    return {};
}

[[gnu::weak]] auto ActorNavigationController::MoveToGoal(Vector3, EMovementFlags, bool) -> MovementResult {
    NotBuiltYet("ActorNavigationController::MoveToGoal");
    return {};
}

[[gnu::weak]] auto ActorNavigationController::MoveInDirection(Vector3, EMovementFlags) -> MovementResult {
    NotBuiltYet("ActorNavigationController::MoveInDirection");
    return {};
}

[[gnu::weak]] auto ActorNavigationController::GetStatusInfo(StatusInfo) -> bool {
    NotBuiltYet("ActorNavigationController::GetStatusInfo");
    // Value-initialised, so the answer is false for any status.
    return {};
}

[[gnu::weak]] void ActorNavigationController::StopAndRotate(Vector3, EMovementFlags) {
    NotBuiltYet("ActorNavigationController::StopAndRotate");
}

[[gnu::weak]] void ActorNavigationController::Stop(EMovementFlags) {
    NotBuiltYet("ActorNavigationController::Stop");
}

[[gnu::weak]] void ActorNavigationController::UpdateMovement() {
    NotBuiltYet("ActorNavigationController::UpdateMovement");
}

[[gnu::weak]] auto ActorNavigationController::ChaseTarget(Actor&, float, Vector3) -> MovementResult {
    NotBuiltYet("ActorNavigationController::ChaseTarget");
    return {};
}

[[gnu::weak]] auto ActorNavigationController::GetActor() const -> Actor& {
    NotBuiltYet("ActorNavigationController::GetActor");
    // A reference has no empty value to return, so this one throws instead of returning a default.
    throw InvalidOperationError("ActorNavigationController::GetActor has nothing to give yet");
}

[[gnu::weak]] auto ActorNavigationController::Radius() const -> float {
    NotBuiltYet("ActorNavigationController::Radius");
    return {};
}

[[gnu::weak]] auto ActorNavigationController::CollisionDetectionRadius() const -> float {
    NotBuiltYet("ActorNavigationController::CollisionDetectionRadius");
    // Zero as well, without asking `Radius` or the actor.
    return {};
}

[[gnu::weak]] void ActorNavigationController::WhenCreated() {
    // Leaves the move controller empty, so `MoveController()` throws after this version has run.
    NotBuiltYet("ActorNavigationController::WhenCreated");
}

[[gnu::weak]] void ActorNavigationController::WhenStarted() {
    NotBuiltYet("ActorNavigationController::WhenStarted");
}

[[gnu::weak]] void ActorNavigationController::WhenLateUpdated() {
    NotBuiltYet("ActorNavigationController::WhenLateUpdated");
}

[[gnu::weak]] void ActorNavigationController::WhenTriggerEntered(Collider&) {
    // Adds nothing, so the list of neighbours stays empty.
    NotBuiltYet("ActorNavigationController::WhenTriggerEntered");
}

[[gnu::weak]] void ActorNavigationController::WhenTriggerExited(Collider&) {
    NotBuiltYet("ActorNavigationController::WhenTriggerExited");
}

[[gnu::weak]] void ActorNavigationController::CreateNavigationTrigger() {
    NotBuiltYet("ActorNavigationController::CreateNavigationTrigger");
}

[[gnu::weak]] auto ActorNavigationController::StartUnlessArrived() -> MovementResult {
    NotBuiltYet("ActorNavigationController::StartUnlessArrived");
    // `_IsStopped` keeps its initial value of true here.
    return {};
}

[[gnu::weak]] void ActorNavigationController::ReissueGoalIfAsked(EMovementFlags) {
    NotBuiltYet("ActorNavigationController::ReissueGoalIfAsked");
}

[[gnu::weak]] void ActorNavigationController::Simulate(float) {
    NotBuiltYet("ActorNavigationController::Simulate");
}

[[gnu::weak]] void ActorNavigationController::Steer() {
    NotBuiltYet("ActorNavigationController::Steer");
}

[[gnu::weak]] void ActorNavigationController::DetectBeingStuck() {
    NotBuiltYet("ActorNavigationController::DetectBeingStuck");
}

} // namespace Vantreel
