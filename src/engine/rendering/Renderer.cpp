/*
 * Keeps what all renderers share: their materials, the list of renderers now enabled, and the step
 * that turns a geometry into draw items. Materials are shared until `GetMaterial` or
 * `GetMaterials` is called, which swaps in copies that belong to this renderer alone. To draw, a
 * renderer fills in a `DrawItem` as a pattern and passes it to `AddSubMeshes`, which completes it
 * for each sub-mesh. Enabling and disabling must alternate, because each renderer remembers its
 * place in the list.
 */
#include "engine/rendering/Renderer.h"

#include "engine/core/Immortal.h"
#include "engine/rendering/Geometry.h"
#include "engine/scene/Instantiate.h"

namespace Engine {

REFLECT(Renderer, type) {
    type.FIELD(CastsShadows).FIELD(ReceivesShadows).FIELD(SortingLayer).FIELD(SortingOrder);
    type.FIELD(_Shader).FIELD(_Materials).Shorthand("Material", &Renderer::SetSharedMaterial);
}

namespace {

struct ShownRenderers : std::vector<Renderer*> {};

} // namespace

Ref<Material> Renderer::SharedMaterial() const {
    return SharedMaterials().front();
}

const std::vector<Ref<Material>>& Renderer::SharedMaterials() const {
    // Fills the first slot on demand, so callers may use `front()` without a check. Setting an
    // empty list therefore brings the plain material back.
    if (_Materials.empty()) {
        _Materials.push_back(Material::Plain(_Shader.Chosen));
    }
    return _Materials;
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
    _Materials.resize(std::max<std::size_t>(_Materials.size(), 1));
    _Materials.front() = material;
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> materials) {
    _Materials = std::move(materials);
}

Ref<Material> Renderer::GetMaterial() {
    SharedMaterials();
    // Only the first call makes a copy; later ones find the slot private and return the same
    // material.
    MakePrivate(_Materials.front());
    return _Materials.front();
}

const std::vector<Ref<Material>>& Renderer::GetMaterials() {
    SharedMaterials();
    for (Ref<Material>& slot : _Materials) {
        MakePrivate(slot);
    }
    return _Materials;
}

void Renderer::SetMaterial(Ref<Material> material) {
    // Registers the material as private, so that `GetMaterial` hands back this very one and not a
    // copy. It is not owned, so `CollectDependents` leaves it out.
    Adopt(material);
    SetSharedMaterial(material);
}

void Renderer::SetMaterials(std::vector<Ref<Material>> materials) {
    for (const Ref<Material>& material : materials) {
        Adopt(material);
    }
    SetSharedMaterials(std::move(materials));
}

bool Renderer::IsPrivate(Ref<Material> material) const {
    return std::ranges::find(_Private, material, &PrivateMaterial::Instance) != _Private.end();
}

void Renderer::MakePrivate(Ref<Material>& slot) {
    if (slot && !IsPrivate(slot)) {
        const Ref<Material> copy = Instantiate(slot);
        copy->SetName(slot->Name() + " (Instance)");
        _Private.push_back({.Instance = copy, .IsOwned = true});
        slot = copy;
    }
}

void Renderer::Adopt(Ref<Material> material) {
    // Drops entries whose material is gone, which would otherwise pile up with repeated calls.
    std::erase_if(_Private, [](const PrivateMaterial& entry) { return !entry.Instance; });
    if (material && !IsPrivate(material)) {
        _Private.push_back({.Instance = material, .IsOwned = false});
    }
}

std::span<Renderer* const> Renderer::AllShown() {
    // The span views the live list, so enabling or disabling a renderer while going through it can
    // skip entries or leave the span dangling.
    return Immortal<ShownRenderers>();
}

void Renderer::WhenEnabled() {
    ShownRenderers& shown = Immortal<ShownRenderers>();
    _PlaceAmongShown = shown.size();
    shown.push_back(this);
}

void Renderer::WhenDisabled() {
    ShownRenderers& shown = Immortal<ShownRenderers>();
    // Removes in constant time by moving the last entry into the gap: disabling A in A, B, C
    // leaves C, B, and C takes over place 0. The order of the list is therefore not kept. For the
    // last entry itself the two assignments change nothing.
    shown[_PlaceAmongShown] = shown.back();
    shown.back()->_PlaceAmongShown = _PlaceAmongShown;
    shown.pop_back();
}

void Renderer::CollectDependents(std::vector<Object*>& dependents) {
    for (const PrivateMaterial& entry : _Private) {
        if (entry.IsOwned && entry.Instance) {
            dependents.push_back(entry.Instance.Get());
        }
    }
}

void Renderer::AddSubMeshes(DrawItem pattern, std::vector<DrawItem>& items) const {
    const std::vector<Ref<Material>>& materials = SharedMaterials();
    pattern.ReceivesShadows = ReceivesShadows;
    pattern.Owner = InstanceId();
    pattern.Sorting = {SortingLayer, SortingOrder};
    // Slots pair materials with sub-meshes by index; whatever is left over on either side is not
    // drawn.
    for (std::size_t slot = 0; slot < std::min(materials.size(), pattern.Shape->SubMeshes.size()); ++slot) {
        // A slot that was never assigned hides its sub-mesh, while one whose material has since
        // gone falls back to the plain material below.
        if (!materials[slot].WasAssigned() || pattern.Shape->SubMeshes[slot].empty()) {
            continue;
        }
        // A copy of an object can outlive the private materials that it took over from the original.
        pattern.Surface = (materials[slot] ? materials[slot] : Material::Plain(_Shader.Chosen)).Get();
        pattern.SubMesh = static_cast<int>(slot);
        pattern.CastsShadows = CastsShadows && pattern.Surface->GetShader()->Blend == EBlend::Opaque;
        items.push_back(pattern);
    }
}

Bounds Renderer::ToWorld(Bounds local) const {
    const Matrix4x4 placement = GetTransform().LocalToWorldMatrix();
    // Adds up how far each turned axis reaches, which gives the upright box around the turned one.
    // With extents of 1 and a turn of 45 degrees about y, x reaches 0.707 + 0.707 = 1.414.
    const auto reachAlong = [](Vector4 axis, float extent) {
        return Vector3(std::abs(axis.x), std::abs(axis.y), std::abs(axis.z)) * extent;
    };
    const Vector3 extents = reachAlong(placement.Columns[0], local.Extents.x) +
                            reachAlong(placement.Columns[1], local.Extents.y) +
                            reachAlong(placement.Columns[2], local.Extents.z);
    return {placement.MultiplyPoint3x4(local.Center), extents * 2};
}

} // namespace Engine
