#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/content/WeakAssetReference.h"

namespace Engine {
class RawImage;
}

namespace Vantreel {

class ConfigWithVerticalProgression;

/// A figure as the menus show it.
class MenuCharacter : public SceneBehaviour {
    REFLECTED(MenuCharacter, SceneBehaviour);

public:
    /// The request for a model's preview, and the handle of it.
    struct LoadArgs {
        WeakAssetReference CharacterPath;
        /// Receives the picture.
        Ref<RawImage> Image;
        bool Pause = false;

        bool IsCompleted() const;
        /// Does nothing before the model is loaded.
        void SetAnimatorParam(int hash, int value);
    };

    /// The "_Menu" variant of a model, or the model itself when it has none.
    static WeakAssetReference TryGetMenuAssetReference(const WeakAssetReference& reference);

    Ref<ConfigWithVerticalProgression> Config() const;
};

} // namespace Vantreel
