#pragma once

#include "engine/rendering/Material.h"
#include "game/navigation/NavigationGrid.h"

namespace Vantreel {

/// The plane just above the ground that shows where the player may build.
class PlacementGridOverlay {
public:
    /// Does nothing when the game design names no grid material.
    void Create(const GridBase& grid, Transform& parent);
    void Release();

    void SetVisible(bool visible);
    void UpgradeGridTexture(const NavigationGrid& grid, const CellArray<bool>& noPlaceArea);
    void SetShaderParameters(const GridBase& grid);

private:
    Ref<SceneObject> _GridVizualization;
    Ref<Material> _GridMaterial;
    Ref<Texture2D> _GridTextureLinear;
};

} // namespace Vantreel
