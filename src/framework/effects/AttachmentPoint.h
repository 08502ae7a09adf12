#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// A marker below one of a model's bones, such as a hand or a muzzle, at which things are placed or attached.
class AttachmentPoint final : public SceneBehaviour {
    REFLECTED(AttachmentPoint, SceneBehaviour);

public:
    Vector3 Position() const { return GetTransform().Position(); }
    Quaternion Rotation() const { return GetTransform().Rotation(); }
};

} // namespace Vantreel
