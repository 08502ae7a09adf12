#include "engine/animation/Skeleton.h"

#include <bit>
#include <typeinfo>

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
            _Joints.push_back({.Moves = bones[i].Moves,
                               .Turns = bones[i].Turns,
                               .Grows = bones[i].Grows,
                               .PoseIndex = static_cast<std::uint32_t>(i),
                               .Given = {}});
            _Bindings.push_back({.Target = target,
                                 .RestPosition = target->LocalPosition(),
                                 .RestRotation = target->LocalRotation(),
                                 .RestScale = target->LocalScale()});
        }
    }
    // Only a plain transform: setting the position of another kind may do more than store it, even when it is the
    // same. The joints stay where they are from here on.
    for (std::size_t i = 0; i < _Joints.size(); ++i) {
        Transform& target = *_Bindings[i].Target;
        if (!target._PoseInPlace && typeid(target) == typeid(Transform)) {
            target._PoseInPlace = &_Joints[i].InPlace;
        }
    }
}

Skeleton::~Skeleton() {
    for (std::size_t i = 0; i < _Joints.size(); ++i) {
        Transform* const target = _Bindings[i].Target.Get();
        if (target && target->_PoseInPlace == &_Joints[i].InPlace) {
            target->_PoseInPlace = nullptr;
        }
    }
}

std::span<BoneOffset> Skeleton::BeginPose() {
    std::ranges::fill(_Pose, BoneOffset());
    return _Pose;
}

void Skeleton::ApplyPose() {
    for (std::size_t i = 0; i < _Joints.size(); ++i) {
        Joint& joint = _Joints[i];
        const BoneOffset& offset = _Pose[joint.PoseIndex];
        if (!joint.InPlace || !IsSame(offset, joint.Given)) {
            Pose(joint, _Bindings[i], offset);
        }
    }
}

// Bit for bit, so that a value that the bone would not hold exactly, such as a negative zero for a positive one, is
// set again as it would have been.
bool Skeleton::IsSame(const BoneOffset& offset, const BoneOffset& given) {
    using Bits = std::array<std::uint32_t, sizeof(BoneOffset) / sizeof(std::uint32_t)>;
    static_assert(sizeof(BoneOffset) == 9 * sizeof(float));
    const auto offsetBits = std::bit_cast<Bits>(offset);
    const auto givenBits = std::bit_cast<Bits>(given);
    std::uint32_t difference = 0;
    for (std::size_t i = 0; i < offsetBits.size(); ++i) {
        difference |= offsetBits[i] ^ givenBits[i];
    }
    return difference == 0;
}

void Skeleton::Pose(Joint& joint, const Binding& binding, const BoneOffset& offset) {
    Transform* const target = binding.Target.Get();
    if (!target) {
        return;
    }
    // A rotation that is not of unit length to the last bit is stored normalised and so moves the bone in every frame
    // that sets it: such a joint is never in place.
    bool inPlace = true;
    if (joint.Moves) {
        const Vector3 position = binding.RestPosition + offset.Position;
        target->SetLocalPosition(position);
        inPlace = target->_LocalPosition.Equals(position);
    }
    if (joint.Turns) {
        const Quaternion rotation = binding.RestRotation * Quaternion::Euler(offset.Rotation);
        target->SetLocalRotation(rotation);
        inPlace = inPlace && target->_LocalRotation.Equals(rotation);
    }
    if (joint.Grows) {
        const Vector3 scale = Vector3::Scale(binding.RestScale, Vector3::One + offset.Growth);
        target->SetLocalScale(scale);
        inPlace = inPlace && target->_LocalScale.Equals(scale);
    }
    joint.Given = offset;
    joint.InPlace = inPlace && target->_PoseInPlace == &joint.InPlace;
}

} // namespace Engine
