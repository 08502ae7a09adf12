/*
 * Weak definitions of the edit jobs' methods, which report their own name through `NotBuiltYet`
 * and yield to ordinary definitions at link time.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/building/EditJobs.h"

namespace Vantreel {

[[gnu::weak]] void EditJob::Perform(bool) {
    NotBuiltYet("EditJob::Perform");
}

[[gnu::weak]] auto EditJob::TryFinish() -> bool {
    NotBuiltYet("EditJob::TryFinish");
    // Reads as a job still under way, and the job keeps its object.
    return {};
}

[[gnu::weak]] RotationJob::RotationJob(Ref<Blocker> blocker) : EditJob(blocker) {
    // The base class still stores the blocker, but `_IsTrap` stays false.
    NotBuiltYet("RotationJob::RotationJob");
}

[[gnu::weak]] void RotationJob::Apply(Blocker&, float) {
    NotBuiltYet("RotationJob::Apply");
}

[[gnu::weak]] auto RotationJob::ClampDir(int) -> int {
    NotBuiltYet("RotationJob::ClampDir");
    // Direction 0, whatever was passed in.
    return {};
}

[[gnu::weak]] auto RotationJob::ClampRot(float) -> float {
    NotBuiltYet("RotationJob::ClampRot");
    return {};
}

[[gnu::weak]] void RotationJob::SetStartRotation(float) {
    NotBuiltYet("RotationJob::SetStartRotation");
}

[[gnu::weak]] void RotationJob::RotateBy(float) {
    NotBuiltYet("RotationJob::RotateBy");
}

[[gnu::weak]] auto RotationJob::Step(Blocker&, bool) -> bool {
    NotBuiltYet("RotationJob::Step");
    // Not done, so `EditJob::Perform` would not call `OnDone` on this answer.
    return {};
}

[[gnu::weak]] void RotationJob::AutoRotate() {
    NotBuiltYet("RotationJob::AutoRotate");
}

[[gnu::weak]] void RotationJob::StartAutoRotateToDir(int) {
    NotBuiltYet("RotationJob::StartAutoRotateToDir");
}

[[gnu::weak]] void RotationJob::SetDelta() {
    NotBuiltYet("RotationJob::SetDelta");
}

[[gnu::weak]] MovingJob::MovingJob(Ref<Blocker> blocker) : EditJob(blocker) {
    // `TargetPosition` is not taken from the blocker here.
    NotBuiltYet("MovingJob::MovingJob");
}

[[gnu::weak]] void MovingJob::MoveTo(Vector3) {
    NotBuiltYet("MovingJob::MoveTo");
}

[[gnu::weak]] auto MovingJob::Step(Blocker&, bool) -> bool {
    NotBuiltYet("MovingJob::Step");
    // As with the rotation, the target never counts as reached.
    return {};
}

} // namespace Vantreel
