#include "engine/animation/Skeleton.h"

namespace Engine {

namespace {

Transform* FindBelow(const Transform& parent, const std::string& name) {
    for (Transform* child : parent.ChildrenInPlace()) {
        if (child->Name() == name) {
            return child;
        }
        if (Transform* descendant = FindBelow(*child, name)) {
            return descendant;
        }
    }
    return nullptr;
}

} // namespace

Skeleton::Skeleton(Transform& root, std::span<const AnimationGraph::Bone> bones) : _Pose(bones.size()) {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (Transform* target = bones[i].Name.empty() ? &root : FindBelow(root, bones[i].Name)) {
            _Joints.push_back(
                {&bones[i], i, target, target->LocalPosition(), target->LocalRotation(), target->LocalScale()});
        }
    }
}

std::span<BoneOffset> Skeleton::BeginPose() {
    std::ranges::fill(_Pose, BoneOffset());
    return _Pose;
}

void Skeleton::ApplyPose() {
    for (const Joint& joint : _Joints) {
        Transform* const target = joint.Target.Get();
        if (!target) {
            continue;
        }
        const BoneOffset& offset = _Pose[joint.PoseIndex];
        if (joint.Bone->Moves) {
            target->SetLocalPosition(joint.RestPosition + offset.Position);
        }
        if (joint.Bone->Turns) {
            target->SetLocalRotation(joint.RestRotation * Quaternion::Euler(offset.Rotation));
        }
        if (joint.Bone->Grows) {
            target->SetLocalScale(Vector3::Scale(joint.RestScale, Vector3::One + offset.Growth));
        }
    }
}

} // namespace Engine
