#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "engine/scene/Transform.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// Moves its object at a constant velocity.
class Move final : public SceneBehaviour {
    REFLECTED(Move, SceneBehaviour);

public:
    /// World units per second.
    Vector3 Velocity;

private:
    void WhenUpdated() override;
};

/// Spins its object about one of its own axes.
class Rotate final : public SceneBehaviour {
    REFLECTED(Rotate, SceneBehaviour);

public:
    float DegreesPerSecond = 360;
    Vector3 Axis{0, 0, 1};
    bool IgnoreTimeScale = false;

private:
    void WhenCreated() override;
    void WhenUpdated() override;
};

/// Turns its object about the world's up axis. The angle follows the game clock, so it jumps after a stop.
class RotateObject final : public SceneBehaviour {
    REFLECTED(RotateObject, SceneBehaviour);

public:
    bool StartRotateOnAwake = false;
    /// Degrees per second.
    float Speed = 10;

    void StartStopRotating(bool start) { _Rotate = start; }

private:
    void WhenCreated() override;
    void WhenUpdated() override;

    bool _Rotate = false;
};

/// Sets its object's world rotation before its first frame.
class SetRotation final : public SceneBehaviour {
    REFLECTED(SetRotation, SceneBehaviour);

public:
    /// Not angles but a quaternion's x, y and z, with w = 0: half a turn about this direction.
    Vector3 Rotation;

private:
    void WhenStarted() override;
};

/// Copies the local placement of another transform after every frame's updates.
class GhostTransform final : public SceneBehaviour {
    REFLECTED(GhostTransform, SceneBehaviour);

public:
    Ref<Transform> Target;
    bool CopyLocalPosition = true;
    bool CopyLocalRotation = true;
    bool CopyLocalScale = true;
    /// Whether its object goes when the target is missing.
    bool DestroyIfNull = true;

    /// Makes one hierarchy follow another, pairing children by index.
    static void SetupRecursive(Ref<Transform> targetRoot, Ref<Transform> ghostRoot);

    void Refresh();

private:
    void WhenLateUpdated() override { Refresh(); }
};

} // namespace Vantreel
