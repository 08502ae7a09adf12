/*
 * Converts item configuration identifiers to and from bare GUIDs, renders them for logs, and
 * defines their equality and order on top of the asset reference.
 */
#include "metagame/items/GameItemConfigIdentifier.h"

#include "framework/content/ContentManager.h"
#include "network/json/ValueConverters.h"

namespace Vantreel {

JSON_MEMBERS(GameItemConfigIdentifier, json) {
    json.ConvertWith(
        GameItemConfigIdentifierJsonConverter(&GameItemConfigIdentifier::Id, &GameItemConfigIdentifier::SetId));
}

const GameItemConfigIdentifier GameItemConfigIdentifier::Invalid;

void GameItemConfigIdentifier::SetId(const std::string& guid) {
    // An empty id clears the reference instead of creating one from an empty GUID.
    AssetReference = guid.empty() ? WeakAssetReference() : WeakAssetReference::CreateFromGUID(guid);
}

std::string GameItemConfigIdentifier::DebugName() const {
    return ContentManager::ToPath(AssetReference);
}

std::string GameItemConfigIdentifier::DebugNameShort() const {
    return ContentManager::GetAssetNameWithoutExtension(AssetReference);
}

std::string GameItemConfigIdentifier::ToString() const {
    return Format("[GameItemConfigIdentifier: Id={0}, DebugName={1}, IsValid={2}]", Id(), DebugName(), IsValid());
}

bool GameItemConfigIdentifier::operator==(const GameItemConfigIdentifier& other) const {
    // Both ids must be non-empty before front() may be read. A differing first character, even if
    // only by case, settles the result; otherwise the references decide.
    if (IsValid() && other.IsValid() && Id().front() != other.Id().front()) {
        return false;
    }
    return AssetReference == other.AssetReference;
}

// If just one side is valid, the invalid one sorts first, since an empty string compares below any
// other.
int GameItemConfigIdentifier::CompareTo(const GameItemConfigIdentifier& other) const {
    // Among the invalid ones, an absent GUID comes before an empty one.
    return IsValid() || other.IsValid() ? Id().compare(other.Id()) : AssetReference.CompareTo(other.AssetReference);
}

} // namespace Vantreel
