#pragma once

#include "engine/scene/Object.h"
#include "framework/util/InspectorAttributes.h"

// What authoring tools use to offer assets for a field. The game never reads any of it.

namespace Vantreel {

/// Says which kind of asset a `WeakAssetReference` field accepts.
struct WeakAssetReferenceAttribute : FieldAttribute {
    explicit WeakAssetReferenceAttribute(const TypeInfo& type = Object::StaticType(), bool inherit = true)
        : Type(&type), Inherit(inherit) {}

    const TypeInfo* Type;
    /// Derived classes are accepted too.
    bool Inherit;
};

/// Offers the assets of two folders for a field that holds an asset directly.
struct AssetPopupAttribute : FieldAttribute {
    std::string EnumDirectoryPathA;
    std::string EnumDirectoryPathB;
    std::string DefaultValue;
    /// When empty, anything is allowed.
    std::vector<const TypeInfo*> AssignableFromAny;

    bool IsObjectAllowed(Ref<Object> object) const {
        return !object || AssignableFromAny.empty() ||
               std::ranges::any_of(AssignableFromAny, [&](const auto* type) { return object->GetType().IsA(*type); });
    }
};

/// Queries of an editor's asset database. The game has none, so they find nothing.
namespace GameAssetUtils {

inline std::vector<std::string> FindAllUids(const TypeInfo&, std::string_view /*filter*/,
                                            std::span<const std::string> /*directories*/) {
    return {};
}

inline std::vector<Ref<Object>> FindAllAssets(const TypeInfo&, std::string_view /*filter*/,
                                              std::span<const std::string> /*directories*/) {
    return {};
}

inline const TypeInfo* GetBaseType(const TypeInfo&) {
    return nullptr;
}

} // namespace GameAssetUtils
} // namespace Vantreel
