#include "ui/loadout/MenuCharacter.h"

#include "framework/content/ContentManager.h"

namespace Vantreel {

WeakAssetReference MenuCharacter::TryGetMenuAssetReference(const WeakAssetReference& reference) {
    constexpr std::string_view suffix = "_Menu";
    if (reference.IsNullOrEmpty() || !ContentManager::Exists(reference, suffix)) {
        return reference;
    }
    const std::string path = ContentManager::ToEntry(reference)->PathWithSuffix(suffix);
    return WeakAssetReference::CreateFromGUID(ContentManager::ToGuid(path));
}

} // namespace Vantreel
