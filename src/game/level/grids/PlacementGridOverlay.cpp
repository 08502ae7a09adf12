/*
 * Shows the placement grid as a textured plane over the level. Creation makes the plane and a
 * material for it; an upgrade then has the navigation grid draw its cells and the no-place area
 * into a texture and hands that to the material. Without a material, upgrades and shader settings
 * do nothing.
 */
#include "game/level/grids/PlacementGridOverlay.h"

#include "app/config/GlobalConfig.h"
#include "engine/rendering/MeshRenderer.h"

namespace Vantreel {
namespace {

/// Metres.
constexpr float HeightAboveGround = 0.05f;
constexpr float BuiltInPlaneSize = 10.0f;

constexpr ShaderProperty FreeCellTexture = "_FreeCellTex";
constexpr ShaderProperty GridTexture = "_GridTexLinear";
constexpr ShaderProperty GridPlacement = "_GridOffsetWithInvCellSize";

} // namespace

void PlacementGridOverlay::Create(const GridBase& grid, Transform& parent) {
    const Ref<Material> material = GlobalConfig::Instance()->GridCellMaterial.Load<Material>();
    if (!material) {
        return;
    }
    const Vector2 cellCounts(static_cast<float>(grid.CellCountX()), static_cast<float>(grid.CellCountZ()));
    _GridMaterial = Instantiate(material);
    // The texture repeats once per cell: a grid of 20 by 30 cells tiles it 20 times one way and 30
    // the other.
    _GridMaterial->SetTextureScale(FreeCellTexture, cellCounts);

    _GridVizualization = CreatePrimitive(EPrimitive::Plane);
    _GridVizualization->SetName("GridCellsPlane");
    _GridVizualization->GetComponent<MeshRenderer>()->SetMaterial(_GridMaterial);

    const Ref<SceneObject> ground = FindObjectByName("Ground");
    const float height = (ground ? ground->GetTransform() : parent).Position().y + HeightAboveGround;
    const Vector2 size = cellCounts * grid.CellSizeInMeter();
    Transform& plane = _GridVizualization->GetTransform();
    // The plane is placed by its centre, hence half the size on top of the offset: 20 cells of 1.5
    // m from x = -15 give x = 0.
    plane.SetPosition((grid.Offset() + Vector3(size.x, 0.0f, size.y) * 0.5f).WithY(height));
    // The plane's texture runs against both axes.
    plane.SetLocalScale({-size.x / BuiltInPlaneSize, 1.0f, -size.y / BuiltInPlaneSize});
    plane.SetParent(parent);
}

void PlacementGridOverlay::Release() {
    Destroy(_GridTextureLinear);
    Destroy(_GridMaterial);
}

void PlacementGridOverlay::SetVisible(bool visible) {
    if (_GridVizualization) {
        _GridVizualization->SetActive(visible);
    }
}

void PlacementGridOverlay::UpgradeGridTexture(const NavigationGrid& grid, const CellArray<bool>& noPlaceArea) {
    if (_GridMaterial) {
        // The result replaces the old texture, so the material must be given it again right after.
        _GridTextureLinear = grid.UpdateGridTextureWithEncodedEdges(_GridTextureLinear, noPlaceArea);
        SetShaderParameters(grid);
    }
}

void PlacementGridOverlay::SetShaderParameters(const GridBase& grid) {
    if (_GridMaterial) {
        const Vector3 offset = grid.Offset();
        _GridMaterial->SetTexture(GridTexture, _GridTextureLinear);
        _GridMaterial->SetVector(GridPlacement, {offset.x, offset.z, offset.z, 1.0f / grid.CellSizeInMeter()});
    }
}

} // namespace Vantreel
