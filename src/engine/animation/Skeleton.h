#pragma once

#include "engine/animation/AnimationGraph.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// The transforms that one animator moves, each with the pose in which it was found. A figure need not have every
/// bone that its controller names.
///
/// Most bones of a figure hold still in most frames, so each joint keeps the offset that it gave its bone last. While
/// the bone still holds what that gave and nothing else has moved it, the same offset is passed over without reading
/// the bone's transform, as setting it again would change nothing.
class Skeleton {
public:
    Skeleton(Transform& root, std::span<const AnimationGraph::Bone> bones);
    ~Skeleton();
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    /// All offsets at zero, for the layers to add to.
    std::span<BoneOffset> BeginPose();
    void ApplyPose();

private:
    struct Joint {
        std::size_t PoseIndex;
        bool Moves;
        bool Turns;
        bool Grows;
        /// Whether the bone holds exactly what `Given` gave it, cleared by the bone's every move. Only the joint that
        /// the bone points at keeps it up to date; a bone posed by two skeletons points at the first.
        bool InPlace = false;
        BoneOffset Given;
        Ref<Transform> Target;
        Vector3 RestPosition;
        Quaternion RestRotation;
        Vector3 RestScale;
    };

    static bool IsSame(const BoneOffset& offset, const BoneOffset& given);
    static void Pose(Joint& joint, const BoneOffset& offset);

    std::vector<Joint> _Joints;
    std::vector<BoneOffset> _Pose;
};

} // namespace Engine
