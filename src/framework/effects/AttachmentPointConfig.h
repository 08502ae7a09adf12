#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// The attachment points that one kind of model gets when it is set up.
class AttachmentPointConfig final : public DataAsset {
    REFLECTED(AttachmentPointConfig, DataAsset);

public:
    /// Where one point goes.
    struct AttachmentPoint {
        REFLECTED_VALUE(AttachmentPoint);

        std::string Name;

        /// Empty for the model's own object.
        std::string BoneName;

        /// Relative to the bone; the rotation as Euler angles.
        Vector3 Position;
        Vector3 Rotation;
    };

    std::vector<AttachmentPoint> List;

    int Count() const { return static_cast<int>(List.size()); }
    const AttachmentPoint& operator[](int index) const { return List.at(static_cast<std::size_t>(index)); }

    /// Depth first from `parent` itself, without regard to case. An empty name gives `parent`.
    static Ref<Transform> FindBone(Transform& parent, std::string_view boneName);
};

} // namespace Vantreel
