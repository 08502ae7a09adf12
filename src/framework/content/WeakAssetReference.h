#pragma once

#include "engine/scene/Object.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// Names an asset by its GUID without loading it. Content writes it as the asset's path.
class WeakAssetReference {
public:
    /// Holds no text at all, and so does not equal a reference that holds the empty text.
    static const WeakAssetReference Empty;

    static WeakAssetReference CreateFromGUID(std::string guid);
    static bool IsNullOrEmpty(const WeakAssetReference& reference) { return reference.IsNullOrEmpty(); }

    /// 32 hexadecimal digits, or empty.
    std::string AssetGUID;

    bool IsNullOrEmpty() const { return AssetGUID.empty(); }

    /// The asset, or with a suffix the one beside it whose name goes on with that. Empty if it is missing or no `T`.
    /// The content manager counts one load whenever this reference does not still know the asset from its last call.
    template <class T>
    Ref<T> Load(std::string_view suffix = {}) const {
        return Load(T::StaticType(), suffix).template As<T>();
    }

    Ref<Object> Load(const TypeInfo& type, std::string_view suffix = {}) const;

    /// Equality, order and hash look only at the GUID, and ignore its case.
    int CompareTo(const WeakAssetReference& other) const;
    bool operator==(const WeakAssetReference& other) const { return CompareTo(other) == 0; }
    std::weak_ordering operator<=>(const WeakAssetReference& other) const { return CompareTo(other) <=> 0; }
    int GetHashCode() const;

    std::string ToString() const;
    bool ReadContent(const Json& json, ContentReader& reader);

private:
    bool IsAbsent() const { return AssetGUID.empty() && !_HoldsText; }

    bool _HoldsText = false;
    mutable std::string _suffix;
    mutable Ref<Object> _WeakAsset;
};

} // namespace Vantreel

template <>
struct std::hash<Vantreel::WeakAssetReference> {
    std::size_t operator()(const Vantreel::WeakAssetReference& reference) const {
        return static_cast<std::size_t>(reference.GetHashCode());
    }
};
