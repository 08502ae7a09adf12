#pragma once

#include "engine/rendering/Material.h"
#include "engine/rendering/Texture.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// Draws the main texture of each material, through that material, into a render texture every frame.
class VFX_TransferShaderData final : public SceneBehaviour {
    REFLECTED(VFX_TransferShaderData, SceneBehaviour);

public:
    /// Paired by index; an incomplete pair is skipped. The materials become private copies at creation.
    std::vector<Ref<RenderTexture>> TargetTexture;
    std::vector<Ref<Engine::Material>> Material;

    /// Logs every incomplete pair.
    void Verify() const;

private:
    void WhenCreated() override;
    void WhenUpdated() override;
    void WhenDestroyed() override;
};

} // namespace Vantreel
