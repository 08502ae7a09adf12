#pragma once

#include "framework/Vantreel.h"
#include "framework/content/WeakAssetReference.h"

namespace Vantreel {

/// The models that one slot of a body can get.
class BodyPartConfig final : public DataAsset {
    REFLECTED(BodyPartConfig, DataAsset);

public:
    struct Entry {
        REFLECTED_VALUE(Entry);

        WeakAssetReference Model;
        /// In percent.
        float Probability = 0.0f;
    };

    std::vector<Entry> Variations;

    bool Verify() const;

    /// By probability; what those leave of 100 percent is shared evenly. Null without variations.
    const Entry* GetRandom() const;
};

/// The variations of a character's body, slot by slot. A slot without any keeps its authored mesh.
class BodyConfig final : public DataAsset {
    REFLECTED(BodyConfig, DataAsset);

public:
    Ref<BodyPartConfig> Hair;
    Ref<BodyPartConfig> Head;
    Ref<BodyPartConfig> Torso;
    Ref<BodyPartConfig> Arm;
    Ref<BodyPartConfig> Legs;
    Ref<BodyPartConfig> LowerLeg;
    Ref<BodyPartConfig> Extra;

    bool Verify() const;
};

} // namespace Vantreel
