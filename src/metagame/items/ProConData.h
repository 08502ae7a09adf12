#pragma once

#include "framework/content/WeakAssetReference.h"

namespace Vantreel {

class LocalizeTextAsset;

/// One advantage or disadvantage in an item's description.
struct ProConData {
    REFLECTED_VALUE(ProConData);

    ENUM(EType, Pro, Con);

    EType Type = EType::Pro;
    Ref<LocalizeTextAsset> Desc;
    /// Empty for the usual icon of the type.
    WeakAssetReference OverrideIcon{};
};

} // namespace Vantreel
