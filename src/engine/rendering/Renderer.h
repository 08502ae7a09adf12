#pragma once

#include "engine/core/Delegate.h"
#include "engine/math/Bounds.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderDevice.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// The base of components that cameras draw. It is shown while it is enabled.
///
/// It has a material for each sub-mesh. Given none, it wears the plain material of its authored "Shader".
class Renderer : public Component {
    REFLECTED(Renderer, Component);

public:
    bool CastsShadows = true;
    bool ReceivesShadows = true;
    /// Among canvases and things that blend, higher ones are drawn later.
    int SortingLayer = 0;
    int SortingOrder = 0;

    /// Fired for each camera that has the renderer's layer, before the camera draws, also when there is no display.
    Delegate<void()> AboutToRender;

    /// The materials as they are: changing one changes everything that wears it.
    Ref<Material> SharedMaterial() const;
    const std::vector<Ref<Material>>& SharedMaterials() const;
    void SetSharedMaterial(Ref<Material> material);
    void SetSharedMaterials(std::vector<Ref<Material>> materials);

    /// The renderer's private copies, made at the first request. Their names gain " (Instance)", and they are
    /// destroyed with the renderer.
    Ref<Material> GetMaterial();
    const std::vector<Ref<Material>>& GetMaterials();
    /// Materials given here count as private already: they are neither copied nor destroyed.
    void SetMaterial(Ref<Material> material);
    void SetMaterials(std::vector<Ref<Material>> materials);

    /// A box around it, in world space.
    virtual Bounds GetBounds() const = 0;

    /// The enabled renderers, in no particular order.
    static std::span<Renderer* const> AllShown();
    /// Adds what `camera` has to draw.
    virtual void Collect(const Camera& camera, std::vector<DrawItem>& items) = 0;

protected:
    explicit Renderer(const Shader* defaultShader) : _Shader{defaultShader} {}

    void WhenEnabled() override;
    void WhenDisabled() override;

    /// Adds one item like `pattern` for each sub-mesh that has a material.
    void AddSubMeshes(DrawItem pattern, std::vector<DrawItem>& items) const;
    Bounds ToWorld(Bounds local) const;

private:
    struct PrivateMaterial {
        Ref<Material> Instance;
        bool IsOwned;
    };

    /// Its own copies of materials go with it, also when it never ran a hook.
    void CollectDependents(std::vector<Object*>& dependents) override;
    void MakePrivate(Ref<Material>& slot);
    bool IsPrivate(Ref<Material> material) const;
    void Adopt(Ref<Material> material);

    ShaderChoice _Shader;
    mutable std::vector<Ref<Material>> _Materials;
    std::vector<PrivateMaterial> _Private;
    std::size_t _PlaceAmongShown = 0;
};

} // namespace Engine
