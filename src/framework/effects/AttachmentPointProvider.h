#pragma once

#include "framework/effects/AttachmentPoint.h"
#include "framework/effects/AttachmentPointConfig.h"
#include "framework/types/HashString.h"

namespace Vantreel {

/// Makes a model's attachment points and finds them by name.
class AttachmentPointProvider final : public SceneBehaviour {
    REFLECTED(AttachmentPointProvider, SceneBehaviour);

public:
    /// One point that was made.
    struct Entry {
        HashString Name;
        Ref<AttachmentPoint> Point;
        Ref<AttachmentPointConfig> Config;
    };

    /// Makes the config's points below the bones of `owner`. One whose bone is missing is logged and made at the top of
    /// the scene.
    void Add(Transform& owner, AttachmentPointConfig& config);

    /// The oldest point of that name, if any.
    Ref<AttachmentPoint> Find(HashString name) const;

private:
    std::vector<Entry> _Array;
};

} // namespace Vantreel
