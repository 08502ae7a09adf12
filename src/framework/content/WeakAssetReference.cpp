/*
 * Loads assets by GUID through the content manager and keeps the last result with its suffix, so
 * that repeated calls need no new load.
 */
#include "framework/content/WeakAssetReference.h"

#include "engine/content/AssetBundle.h"
#include "engine/content/ContentReader.h"
#include "engine/math/NameHash.h"
#include "engine/text/Strings.h"
#include "framework/content/ContentManager.h"

namespace Vantreel {

const WeakAssetReference WeakAssetReference::Empty;

WeakAssetReference WeakAssetReference::CreateFromGUID(std::string guid) {
    WeakAssetReference reference;
    reference.AssetGUID = std::move(guid);
    reference._HoldsText = true;
    return reference;
}

Ref<Object> WeakAssetReference::Load(const TypeInfo& type, std::string_view suffix) const {
    if (IsNullOrEmpty()) {
        return nullptr;
    }
    // There is one cache slot: alternating between two suffixes asks the content manager each
    // time, and so does an asset that was not found.
    if (!_WeakAsset || _suffix != suffix) {
        _WeakAsset = AssetAs(ContentManager::Load(*this, type, suffix), type);
        _suffix = suffix;
    }
    // The kept asset may have been fetched for another type, so it is checked again.
    return AssetAs(_WeakAsset, type);
}

int WeakAssetReference::CompareTo(const WeakAssetReference& other) const {
    // Absent text sorts before empty text, and that before any GUID.
    if (IsAbsent() != other.IsAbsent()) {
        return IsAbsent() ? -1 : 1;
    }
    return Strings::CompareIgnoreCase(AssetGUID, other.AssetGUID);
}

int WeakAssetReference::GetHashCode() const {
    // Equality ignores case, so "ab12" and "AB12" must hash alike.
    return NameHash(Strings::ToUpper(AssetGUID));
}

std::string WeakAssetReference::ToString() const {
    return IsNullOrEmpty() ? "<empty>" : Format("AssetGUID: {0}", AssetGUID);
}

bool WeakAssetReference::ReadContent(const Json& json, ContentReader& reader) {
    const bool namesNothing = json.IsNull() || json.AsString().empty();
    *this = CreateFromGUID(namesNothing ? std::string() : reader.GuidOf(json.AsString()));
    return true;
}

} // namespace Vantreel
