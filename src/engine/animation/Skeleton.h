#pragma once

#include "engine/animation/AnimationGraph.h"
#include "engine/core/ObjectStorage.h"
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
    /// What every frame reads of a bone; the rest lies apart, in `Binding`.
    struct Joint {
        /// Whether the bone holds exactly what `Given` gave it, cleared by every change of the bone's local values.
        /// Only the joint that the bone points at keeps it up to date; a bone posed by two skeletons points at the
        /// first.
        bool InPlace = false;
        bool Moves;
        bool Turns;
        bool Grows;
        std::uint32_t PoseIndex;
        BoneOffset Given;
    };

    /// What posing a bone reads besides, only in the frames in which its offset changes.
    struct Binding {
        Ref<Transform> Target;
        Vector3 RestPosition;
        Quaternion RestRotation;
        Vector3 RestScale;
    };

    template <class T>
    using List = std::vector<T, StorageAllocator<T>>;

    static bool IsSame(const BoneOffset& offset, const BoneOffset& given);
    static void Pose(Joint& joint, const Binding& binding, const BoneOffset& offset);

    /// Side by side with the other skeletons' and in the order of the joints.
    List<Joint> _Joints;
    List<Binding> _Bindings;
    List<BoneOffset> _Pose;
};

} // namespace Engine
