#pragma once

#include "engine/animation/AnimationGraph.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// The transforms that one animator moves, each with the pose in which it was found. A figure need not have every
/// bone that its controller names.
class Skeleton {
public:
    Skeleton(Transform& root, std::span<const AnimationGraph::Bone> bones);

    /// All offsets at zero, for the layers to add to.
    std::span<BoneOffset> BeginPose();
    void ApplyPose();

private:
    struct Joint {
        const AnimationGraph::Bone* Bone;
        std::size_t PoseIndex;
        Ref<Transform> Target;
        Vector3 RestPosition;
        Quaternion RestRotation;
        Vector3 RestScale;
    };

    std::vector<Joint> _Joints;
    std::vector<BoneOffset> _Pose;
};

} // namespace Engine
