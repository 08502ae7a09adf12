#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/content/WeakAssetReference.h"

namespace Vantreel {

/// A component that can start loading its own assets before it needs them.
class IPreloadableAssets {
public:
    virtual void PreloadAssets() = 0;

protected:
    ~IPreloadableAssets() = default;
};

/// Starts loading assets when its object is created, and never releases them.
class PreloadAssets final : public SceneBehaviour {
    REFLECTED(PreloadAssets, SceneBehaviour);

public:
    std::vector<WeakAssetReference> Assets;

    void Preload();
    void PreloadAssetsInChildren();

private:
    void WhenCreated() override;

    /// Also asks every `IPreloadableAssets` on and below this object, active or not.
    bool _PreloadAssetsInChildren = false;
};

} // namespace Vantreel
