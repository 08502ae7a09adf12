#pragma once

#include "framework/content/AssetEnum.h"
#include "framework/content/WeakAssetReference.h"
#include "game/operations/FilterValues.h"

namespace Vantreel {

class AudioCueConfig;

/// A family of buffs, such as "Burning", that filters can detect and that stacks are counted by. Its name is its
/// identity.
class BuffCategoryConfig final : public DataAsset, public IActorFilterAsset, public AssetEnumFlags {
    REFLECTED(BuffCategoryConfig, DataAsset);

public:
    AssetEnum<BuffCategoryConfig>::Value EnumValue() const;
    AssetFilter GetFilter() const override;

private:
    mutable std::optional<AssetEnum<BuffCategoryConfig>::Value> _EnumValue;
};

/// The sound that plays while a buff runs.
class BuffAudioConfig final : public DataAsset {
    REFLECTED(BuffAudioConfig, DataAsset);

public:
    WeakAssetReference Active;

    Ref<AudioCueConfig> ActiveAudioCue() const;
    void CreatePool() const;
};

} // namespace Vantreel
