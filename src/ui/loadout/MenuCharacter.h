#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/content/WeakAssetReference.h"

namespace Vantreel {

class ConfigWithVerticalProgression;

/// A figure as the menus show it.
class MenuCharacter : public SceneBehaviour {
    REFLECTED(MenuCharacter, SceneBehaviour);

public:
    /// The "_Menu" variant of a model, or the model itself when it has none.
    static WeakAssetReference TryGetMenuAssetReference(const WeakAssetReference& reference);

    Ref<ConfigWithVerticalProgression> Config() const;
};

} // namespace Vantreel
