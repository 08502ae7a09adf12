#pragma once

#include <string_view>

#include "engine/scene/SceneBehaviour.h"
#include "framework/content/WeakAssetReference.h"

namespace Vantreel {

class ActorConfig;
class ConfigWithVerticalProgression;

/// What every menu template of a model carries whether or not a menu shows it: the configuration of the figure, and
/// the rule that finds a model's menu template.
class MenuTemplate : public SceneBehaviour {
    REFLECTED(MenuTemplate, SceneBehaviour);

public:
    /// Ends the name of a model's menu variant, and of the menu variants of its materials.
    static constexpr std::string_view MenuSuffix = "_Menu";

    WeakAssetReference _ActorConfig;

    /// The "_Menu" variant of a model, or the model itself when it has none.
    static WeakAssetReference TryGetMenuAssetReference(const WeakAssetReference& reference);

    /// Each loads the reference of `_ActorConfig`.
    Ref<Vantreel::ActorConfig> ActorConfig() const;
    Ref<ConfigWithVerticalProgression> Config() const;
};

} // namespace Vantreel
