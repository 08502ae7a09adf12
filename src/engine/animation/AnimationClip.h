#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/reflection/Reflect.h"

namespace Engine {

/// Calls a handler of the components beside the animator when playback passes a moment of a clip.
struct AnimationEvent {
    REFLECTED_VALUE(AnimationEvent);

    /// Seconds into the clip.
    float Time = 0.0f;
    std::string StringParameter;
    std::string FunctionName = "AnimEvent";
};

/// How one bone moves, relative to its authored pose so that figures of any build can share a clip. The keys of each
/// channel are spread evenly over the clip unless `Times` says otherwise; a single key holds throughout.
struct AnimationTrack {
    REFLECTED_VALUE(AnimationTrack);

    /// The name of an object at any depth below the animator; empty for the animator's own.
    std::string Bone;
    /// Added to the local position.
    std::vector<Vector3> Position;
    /// Euler angles in degrees, applied after the local rotation.
    std::vector<Vector3> Rotation;
    /// Multiplies the local scale.
    std::vector<Vector3> Scale;
    /// Rising shares of the clip's length, from 0 to 1, for each channel with that many keys.
    std::vector<float> Times;
};

/// A timed piece of motion.
struct AnimationClip {
    REFLECTED_VALUE(AnimationClip);

    std::string Name;
    /// Seconds.
    float Length = 1.0f;
    bool Loop = false;
    std::vector<AnimationEvent> Events;
    std::vector<AnimationTrack> Tracks;
    /// How far the figure travels, in its own axes, over the clip's length.
    Vector3 RootMotion;
    /// Degrees that the figure turns over the clip's length.
    float RootYaw = 0.0f;
};

} // namespace Engine
