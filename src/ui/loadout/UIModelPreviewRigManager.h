#pragma once

#include "ui/loadout/MenuCharacter.h"

namespace Engine {
class RenderTexture;
class Texture2D;
} // namespace Engine

namespace Vantreel {

class UIModelPreviewRig;

/// Renders menu models into the images of menus, on rigs from the global pool, within one budget of texture pixels.
class UIModelPreviewRigManager final {
public:
    /// The component behind the facade, found in the scene or made there.
    class UIModelPreviewRigManagerInternal final : public SceneBehaviour {
        REFLECTED(UIModelPreviewRigManagerInternal, SceneBehaviour);

    public:
        /// In the order they were handed out.
        std::vector<Ref<UIModelPreviewRig>> _Rigs;
        /// Shown in an image while it has no rendered picture.
        Ref<Texture2D> _ClearTexture;

        static Ref<UIModelPreviewRigManagerInternal> Instance();

    private:
        void WhenCreated() override;
        void WhenDestroyed() override;
        void WhenUpdated() override;
        void OnUnload(const Shared<MenuCharacter::LoadArgs>& args);

        friend class UIModelPreviewRigManager;
    };

    /// All visible previews together take at most this many texture pixels.
    static constexpr int PixelBudget = 1024 * 1024;
    /// The rig template.
    static const WeakAssetReference PreviewRigPath;

    UIModelPreviewRigManager() = delete;

    /// Starts a preview of `args` in `args.Image`. The screen keeps `args` and releases it with `Destroy`.
    static void CreatePreview(Shared<MenuCharacter::LoadArgs> args);
    /// Has no effect: `LoadArgs::Destroy` releases a preview.
    static void ReleasePreview(const Shared<MenuCharacter::LoadArgs>& args);
    /// The largest texture side a preview may take now, not counting `ignore`.
    static int PreferedTextureSize(Ref<RenderTexture> ignore);
    static Ref<Texture2D> ClearTexture();
};

} // namespace Vantreel
