#pragma once

#include "engine/scene/DataAsset.h"
#include "framework/content/WeakAssetReference.h"

namespace Vantreel {

class LocalizeTextAsset;

/// How a type of damage is shown.
class DamageTypeConfig final : public DataAsset {
    REFLECTED(DamageTypeConfig, DataAsset);

public:
    /// `Name` is the asset's own.
    Ref<LocalizeTextAsset> DisplayName() const { return _Name; }
    Ref<LocalizeTextAsset> Description() const { return _Description; }
    const WeakAssetReference& Icon() const { return _Icon; }
    Color TintColor() const { return _TintColor; }

private:
    Ref<LocalizeTextAsset> _Name;
    Ref<LocalizeTextAsset> _Description;
    WeakAssetReference _Icon;
    Color _TintColor{1, 1, 1, 1};
};

} // namespace Vantreel
