/*
 * Redraws each material's main texture through that material into the target at the same index,
 * every frame. It works on its own copies of the materials, made on creation and destroyed with
 * the component.
 */
#include "framework/rendering/VFX_TransferShaderData.h"

#include "engine/rendering/Graphics.h"
#include "framework/core/Dbg.h"

namespace Vantreel {

REFLECT(VFX_TransferShaderData, type) {
    type.FIELD(TargetTexture).FIELD(Material);
}

void VFX_TransferShaderData::WhenCreated() {
    for (Ref<Engine::Material>& material : Material) {
        if (material) {
            material = Instantiate(material);
        }
    }
}

void VFX_TransferShaderData::WhenUpdated() {
    // Also true for an empty list, so a component with nothing to draw removes itself.
    if (std::ranges::all_of(Material, std::logical_not())) {
        Destroy(this);
        return;
    }
    // The shorter list sets the limit, and a pair with a missing half is skipped.
    for (std::size_t pair = 0; pair < std::min(Material.size(), TargetTexture.size()); ++pair) {
        if (Material[pair] && TargetTexture[pair]) {
            Graphics::Blit(Material[pair]->MainTexture(), TargetTexture[pair], Material[pair]);
        }
    }
}

void VFX_TransferShaderData::WhenDestroyed() {
    for (const Ref<Engine::Material>& material : Material) {
        DestroyImmediate(material);
    }
}

// Reports each problem and goes on, so one run lists them all.
void VFX_TransferShaderData::Verify() const {
    if (TargetTexture.size() != Material.size()) {
        Dbg::Error(this, "Target texture count differs form material count in VFX_TransferShaderData! Please fix!");
    }
    for (const Ref<Engine::Material>& material : Material) {
        if (!material) {
            Dbg::Error(this, "Material reference is missing in VFX_TransferShaderData!");
        }
    }
    for (const Ref<RenderTexture>& target : TargetTexture) {
        if (!target) {
            Dbg::Error(this, "TargetTexture reference is missing in VFX_TransferShaderData!");
        }
    }
}

} // namespace Vantreel
