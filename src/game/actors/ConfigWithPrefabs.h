#pragma once

#include "framework/content/WeakAssetReference.h"
#include "framework/types/VerticalProgressionCurve.h"

namespace Vantreel {

/// A configuration whose numbers grow with the item's level.
class ConfigWithVerticalProgression : public DataAsset {
    REFLECTED(ConfigWithVerticalProgression, DataAsset);

public:
    /// One curve a line: its name and a factor per level, separated by ";". Dropped once it has been imported.
    std::vector<std::string> verticalProgressionData;
    /// The factors of each curve, by 0-based level.
    std::map<VerticalProgressionCurve, std::vector<float>> VerticalProgressionFields;

private:
    void ImportProgression();
};

/// A configuration that has a model for each variation or item level.
class ConfigWithPrefabs : public ConfigWithVerticalProgression {
    REFLECTED(ConfigWithPrefabs, ConfigWithVerticalProgression);

public:
    virtual WeakAssetReference GetPrefab(int /*variationIndex*/) const { return WeakAssetReference::Empty; }
};

/// A configuration with one model for all variations.
class ConfigWithSinglePrefab : public ConfigWithPrefabs {
    REFLECTED(ConfigWithSinglePrefab, ConfigWithPrefabs);

public:
    WeakAssetReference GetPrefab(int) const override { return _Prefab; }

private:
    WeakAssetReference _Prefab;
};

} // namespace Vantreel
