/*
 * Finds the menu variant of a model by its name suffix, and loads the figure's configuration from
 * one reference, either as the actor type or as the vertical progression type.
 */
#include "metagame/items/MenuTemplate.h"

#include "framework/content/ContentManager.h"
#include "game/actors/ActorConfig.h"

namespace Vantreel {

REFLECT(MenuTemplate, type) {}

WeakAssetReference MenuTemplate::TryGetMenuAssetReference(const WeakAssetReference& reference) {
    // Callers can compare the result with their reference to learn whether a variant exists.
    if (reference.IsNullOrEmpty() || !ContentManager::Exists(reference, MenuSuffix)) {
        return reference;
    }
    const std::string path = ContentManager::ToEntry(reference)->PathWithSuffix(MenuSuffix);
    return WeakAssetReference::CreateFromGUID(ContentManager::ToGuid(path));
}

Ref<Vantreel::ActorConfig> MenuTemplate::ActorConfig() const {
    return _ActorConfig.Load<Vantreel::ActorConfig>();
}

Ref<ConfigWithVerticalProgression> MenuTemplate::Config() const {
    return _ActorConfig.Load<ConfigWithVerticalProgression>();
}

} // namespace Vantreel
