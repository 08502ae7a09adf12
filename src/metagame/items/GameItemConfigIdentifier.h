#pragma once

#include "engine/json/JsonRecord.h"
#include "framework/content/WeakAssetReference.h"

namespace Vantreel {

/// Names an item configuration by its asset's GUID. It travels as the bare GUID; content writes the asset's path.
class GameItemConfigIdentifier {
    JSON_RECORD(GameItemConfigIdentifier);

public:
    static const GameItemConfigIdentifier Invalid;

    WeakAssetReference AssetReference;

    GameItemConfigIdentifier() = default;
    explicit GameItemConfigIdentifier(std::string guid)
        : AssetReference(WeakAssetReference::CreateFromGUID(std::move(guid))) {}
    explicit GameItemConfigIdentifier(WeakAssetReference reference) : AssetReference(std::move(reference)) {}

    const std::string& Id() const { return AssetReference.AssetGUID; }
    void SetId(const std::string& guid);
    bool IsValid() const { return !Id().empty(); }
    void Reset() { AssetReference = {}; }

    /// The asset's path, and its file name without the extension.
    std::string DebugName() const;
    std::string DebugNameShort() const;
    std::string ToString() const;

    /// Ignores the case of every character but the first.
    bool operator==(const GameItemConfigIdentifier& other) const;
    /// Ignores case, so that equal identifiers hash alike.
    int GetHashCode() const { return AssetReference.GetHashCode(); }
    /// Ordinal: negative, zero or positive.
    int CompareTo(const GameItemConfigIdentifier& other) const;

    bool ReadContent(const Json& json, ContentReader& reader) { return AssetReference.ReadContent(json, reader); }
};

} // namespace Vantreel

template <>
struct std::hash<Vantreel::GameItemConfigIdentifier> {
    std::size_t operator()(const Vantreel::GameItemConfigIdentifier& identifier) const {
        return static_cast<std::size_t>(identifier.GetHashCode());
    }
};
