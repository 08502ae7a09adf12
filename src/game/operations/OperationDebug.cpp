/*
 * Moves a marker to its context's `Self` and destroys it one frame after its creation.
 */
#include "game/operations/OperationDebug.h"

#include "game/actors/Actor.h"

namespace Vantreel {

REFLECT(OperationDebug, type) {
    type.FIELD(Config).FIELD(ContextLabel);
}

void OperationDebug::WhenCreated() {
    _DestroyOnFrame = Time::FrameCount() + 1;
}

void OperationDebug::WhenStarted() {
    if (const Ref<Actor> self = Context.Self()) {
        GetTransform().SetPosition(self->EditorIconPosition());
    }
}

void OperationDebug::WhenUpdated() {
    // Created in frame 100, it survives that frame's update and goes in frame 101.
    if (Time::FrameCount() >= _DestroyOnFrame) {
        Destroy(GetSceneObject());
    }
}

} // namespace Vantreel
