/*
 * Weak fallbacks for the methods of a push: they report their own names to `NotBuiltYet` and touch
 * neither the agent nor the state. A strong definition of the same method takes their place at
 * link time. Those with a result return its empty value.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/operations/Push.h"

namespace Vantreel {

// An empty handle is also the answer to a refused push, so a caller that handles refusal handles
// this too.
[[gnu::weak]] auto Push::TryStart(Agent&, const PushConfig&, const OperationContext&) -> Shared<Push> {
    NotBuiltYet("Push::TryStart");
    return {};
}

// False reads as still running, so a push updated through this one does not finish.
[[gnu::weak]] auto Push::Update() -> bool {
    NotBuiltYet("Push::Update");
    return {};
}

[[gnu::weak]] auto Push::InterruptFromAgent() -> bool {
    NotBuiltYet("Push::InterruptFromAgent");
    return {};
}

[[gnu::weak]] void Push::Standup() {
    NotBuiltYet("Push::Standup");
}

[[gnu::weak]] Push::Push(Agent&, const PushConfig&, const OperationContext&) {
    NotBuiltYet("Push::Push");
}

// False reads as a refusal.
[[gnu::weak]] auto Push::Start() -> bool {
    NotBuiltYet("Push::Start");
    return {};
}

[[gnu::weak]] auto Push::CreatePath(float) -> bool {
    NotBuiltYet("Push::CreatePath");
    return {};
}

[[gnu::weak]] auto Push::ApplyDirectionOffset(Vector3) const -> Vector3 {
    NotBuiltYet("Push::ApplyDirectionOffset");
    return {};
}

[[gnu::weak]] auto Push::ApplyMaxDistance(Vector3, float) const -> Vector3 {
    NotBuiltYet("Push::ApplyMaxDistance");
    return {};
}

[[gnu::weak]] void Push::PlayPushAnimation() {
    NotBuiltYet("Push::PlayPushAnimation");
}

[[gnu::weak]] auto Push::UpdateMoving() -> bool {
    NotBuiltYet("Push::UpdateMoving");
    return {};
}

[[gnu::weak]] void Push::UpdateEasedRotation() {
    NotBuiltYet("Push::UpdateEasedRotation");
}

// False reads as penetration left over, so the slide would go on.
[[gnu::weak]] auto Push::TouchActors(Vector3, Vector3) -> bool {
    NotBuiltYet("Push::TouchActors");
    return {};
}

[[gnu::weak]] void Push::Collide() {
    NotBuiltYet("Push::Collide");
}

[[gnu::weak]] void Push::ReachEnd() {
    NotBuiltYet("Push::ReachEnd");
}

[[gnu::weak]] void Push::Send(Ref<OperationList>, const OperationContext&) const {
    NotBuiltYet("Push::Send");
}

} // namespace Vantreel
