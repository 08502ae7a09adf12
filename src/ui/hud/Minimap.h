#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "framework/Vantreel.h"

#include <map>

namespace Engine {
class Camera;
class Material;
} // namespace Engine

namespace Vantreel {

class LevelInstance;
class Spawner;
class Zombie;

/// One cell of the minimap: a placement cell's column and row, and its colour.
struct MinimapDot {
    int x = 0;
    int y = 0;
    Color32 color;
};

/// Draws, over the picture of the camera beside it, a small map of the lanes turned by 45 degrees: blinking lanes on
/// which zombies have just spawned, the living zombies, the gates at the camp, the spawn points and the hero.
class Minimap final : public SceneBehaviour {
    REFLECTED(Minimap, SceneBehaviour);

public:
    /// For when a lane's path has changed.
    void RefreshLanes();

    /// Lets the zombie's lane blink for a little over five seconds, unless it blinks already.
    void OnZombieSpawn(Ref<Zombie> zombie);
    /// Lets the gates blink for three seconds, unless they blink already.
    void OnLostCampHealth(int health);

    /// Seconds for which the lane still blinks.
    float ActiveLaneTimer(int lane) const { return _ActiveLaneTimer.at(static_cast<std::size_t>(lane)); }
    const std::vector<MinimapDot>& Gates() const { return _Gates; }
    const std::vector<MinimapDot>& Spawnpoints() const { return _Spawnpoints; }
    int LaneDotCount() const { return static_cast<int>(_Lanes.size()); }
    /// In screen heights.
    float DotSize() const { return _DotSize; }

private:
    /// The map's size budget, in thousandths of the screen's height.
    static constexpr int _MapPixelWidth = 200;
    static constexpr int _MapPixelHeight = 200;

    void WhenCreated() override;
    void WhenUpdated() override;
    void WhenDestroyed() override;

    void SetupSizes();
    void InitSpawnpointsAndGates();
    void DrawMinimap();
    void DrawDot(const MinimapDot& dot, int tile) { DrawDot(dot.x, dot.y, dot.color, tile); }
    void DrawDot(int x, int y, Color32 color, int tile);
    void DrawGates(int x, int y, Color32 color, int tile);
    void DrawPlayer();
    Vector2 MapCenterOf(int column, int row) const;
    Vector2 GetTileCenter(int x, int y) const;
    Vector2 ConvertOffsetIntoRotatedOffset(Vector2 offset) const;
    std::span<const int> LaneCells(int lane) const;
    MinimapDot DotOfCell(int cellId, Color32 color) const;

    Ref<Material> _Material;
    /// The side of a cell's diamond, and half its diagonal, in screen heights.
    float _DotSize = 0.0f;
    float _DotSqrt = 0.0f;
    /// In cells, with a border of one cell all round.
    int _MapWidth = 0;
    int _MapHeight = 0;
    int _MinCellX = 0;
    int _MinCellY = 0;
    int _LaneCount = 0;
    /// Seconds, by lane.
    std::vector<float> _ActiveLaneTimer;
    float _CampFlashTimer = 0.0f;
    std::vector<MinimapDot> _Gates;
    std::vector<MinimapDot> _Spawnpoints;
    /// Each lane cell once, by placement cell id.
    std::map<int, MinimapDot> _Lanes;
    Ref<LevelInstance> _Level;
    Ref<Vantreel::Spawner> _Spawner;
    Ref<Camera> _Camera;
    Matrix4x4 _Matrix = Matrix4x4::Identity;
};

} // namespace Vantreel
