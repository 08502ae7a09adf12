/*
 * Draws the level as a small diamond in a corner of the screen, from the camera's `PostRender`
 * event. `WhenCreated` measures the lanes' cells once and derives from them the dot size, the
 * matrix and the fixed dots, on which the drawing methods rely. Spawns and lost camp health only
 * start timers; `WhenUpdated` runs these down, and `DrawMinimap` makes lanes and gates blink while
 * they are above zero. Cells become map positions through `MapCenterOf`, which also keeps whatever
 * lies outside the lanes' bounds on the map's rim.
 */
#include "ui/hud/Minimap.h"

#include "engine/rendering/Camera.h"
#include "engine/rendering/Immediate.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Screen.h"
#include "framework/core/SeededRandom.h"
#include "framework/types/ZSystemRandomExtension.h"
#include "game/actors/hero/Hero.h"
#include "game/actors/zombie/Zombie.h"
#include "game/building/CampsManager.h"
#include "game/level/LevelInstance.h"
#include "game/level/grids/LevelInstancePlacement.h"
#include "game/level/hordes/Spawner.h"
#include "game/session/GameMain.h"
#include "ui/menus/GlobalUIConfig.h"

namespace Vantreel {

namespace {

/// The jitter of the lanes' blinking. Its place in the seeding order is the minimap's.
SeededRandom BlinkRandom{12};

/// Maps of up to this many cells each way keep the largest dots.
constexpr int MinMapCells = 14;
constexpr float ThousandthsOfScreen = 1000.0f;
/// Seconds that a lane blinks after a zombie spawned on it, and the most that is added at random.
constexpr float LaneBlinkSeconds = 5.0f;
constexpr float LaneBlinkJitter = 0.5f;
constexpr float CampFlashSeconds = 3.0f;
/// The blink switches this often a second.
constexpr float BlinksPerSecond = 8.0f;
/// The atlas has 2 x 2 tiles, each 0.45 wide, 0.525 apart.
constexpr float TileStride = 0.525f;
constexpr float TileSize = 0.45f;
constexpr int CellTile = 0;
constexpr int SpawnpointTile = 2;
constexpr int GateTile = 3;
/// A gate's square, in half diagonals of a cell.
constexpr float GateSide = 3.0f;
/// The hero's marker, in cell sides, and the scales of its outline and fill.
constexpr float PlayerWing = 0.75f;
constexpr Vector3 OutlineScale{1.2f, 1.2f, 1.0f};
constexpr Vector3 FillScale{0.8f, 0.8f, 1.0f};
/// The map is a diamond: the hero's heading turns by this much more.
constexpr float MapTurn = 45.0f;

// Tiles are counted along the rows: tile 3 is column 1, row 1, so its corner is (0.525, 0.525) and
// it ends at 0.975.
Vector2 TileCorner(int tile) {
    const int column = tile % 2;
    const int row = tile / 2;
    return {static_cast<float>(column) * TileStride, static_cast<float>(row) * TileStride};
}

float PixelToScreen(int pixels) {
    return static_cast<float>(pixels) / ThousandthsOfScreen;
}

} // namespace

REFLECT(Minimap, type) {
    type.FIELD(_Material);
}

void Minimap::WhenCreated() {
    const Ref<GlobalUIConfig> ui = GlobalUIConfig::Instance();
    // A material linked on the object wins; the configured one is loaded only in its absence.
    if (!_Material && !ui->MinimapMaterial.IsNullOrEmpty()) {
        _Material = ui->MinimapMaterial.Load<Material>();
    }
    _Level = LevelInstance::Instance();
    _Spawner = GameMain::GetSpawner();
    if (_Spawner) {
        _Spawner->ZombieSpawned += {this, &Minimap::OnZombieSpawn};
    }
    if (CampsManager::HasInstance()) {
        CampsManager::Instance()->OnLostCampHealth += {this, &Minimap::OnLostCampHealth};
    }
    _Camera = GetComponent<Camera>();
    if (_Camera) {
        _Camera->PostRender += {this, &Minimap::DrawMinimap};
    }
    // The calls below depend on this count and come after it. Without a level it is 0, so their
    // loops never reach `LaneCells`, which uses `_Level` unchecked.
    _LaneCount = _Level ? _Level->ActiveLaneCount() : 0;
    SetupSizes();
    _ActiveLaneTimer.assign(static_cast<std::size_t>(_LaneCount), 0.0f);
    InitSpawnpointsAndGates();
    RefreshLanes();
}

// The events hold `this`, so what `WhenCreated` subscribed is taken back here. The camps manager
// is asked for again because it was not kept.
void Minimap::WhenDestroyed() {
    if (_Spawner) {
        _Spawner->ZombieSpawned -= {this, &Minimap::OnZombieSpawn};
    }
    if (CampsManager::HasInstance()) {
        CampsManager::Instance()->OnLostCampHealth -= {this, &Minimap::OnLostCampHealth};
    }
    if (_Camera) {
        _Camera->PostRender -= {this, &Minimap::DrawMinimap};
    }
    _Level = nullptr;
    _Spawner = nullptr;
    _Material = nullptr;
}

std::span<const int> Minimap::LaneCells(int lane) const {
    return _Level->GetPlacement().GetLaneCells(ELevelLayer::Default, lane);
}

// Cells are numbered row by row: with 10 columns, cell 37 is x 7, y 3.
MinimapDot Minimap::DotOfCell(int cellId, Color32 color) const {
    const int columns = _Level->GetPlacement().PlacementCellCountX();
    return {.x = cellId % columns, .y = cellId / columns, .color = color};
}

void Minimap::SetupSizes() {
    // -1 stands for "none yet", which works because cell coordinates are not negative. Without any
    // cells all four stay at -1 and the map is 3 by 3.
    int minX = -1;
    int maxX = -1;
    int minY = -1;
    int maxY = -1;
    for (int lane = 0; lane < _LaneCount; ++lane) {
        for (const int cell : LaneCells(lane)) {
            const MinimapDot dot = DotOfCell(cell, {});
            minX = minX < 0 ? dot.x : std::min(minX, dot.x);
            maxX = std::max(maxX, dot.x);
            minY = minY < 0 ? dot.y : std::min(minY, dot.y);
            maxY = std::max(maxY, dot.y);
        }
    }
    _MinCellX = minX;
    _MinCellY = minY;
    // One for counting both ends and two for an empty cell on either side: columns 4 to 13 are 10
    // cells and make a width of 12.
    _MapWidth = maxX - minX + 3;
    _MapHeight = maxY - minY + 3;
    // The tighter axis decides, so that dots stay square and the map fits both ways. The size is
    // cut to whole pixels before it becomes a share of the screen.
    _DotSize = PixelToScreen(std::min(_MapPixelWidth / std::max(_MapWidth, MinMapCells),
                                      _MapPixelHeight / std::max(_MapHeight, MinMapCells)));
    // Half the diagonal of a dot, about 0.707 of its side: a side of 0.02 gives 0.0141. Positions
    // on the diamond are multiples of it.
    _DotSqrt = std::sqrt(_DotSize * 2.0f * _DotSize) * 0.5f;

    const float heightToWidth = static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width());
    const Vector2 top = GetTileCenter(_MapWidth, _MapHeight);
    const Vector2 right = GetTileCenter(_MapWidth, 0);
    const Vector2 bottom = GetTileCenter(0, 0);
    // Moves the diamond so that its right corner comes to x = 1 and its top to y = 1. The
    // horizontal distance is scaled like the map itself, as the matrix scales before it moves.
    const Vector3 translation(1.0f - std::abs(right.x - bottom.x) * heightToWidth, 1.0f - std::abs(top.y - bottom.y),
                              0.0f);
    // Narrowing x by height over width, 0.5625 at 1920 by 1080, keeps the dots from being
    // stretched on a wide screen.
    _Matrix = Matrix4x4::TRS(translation, Quaternion::Identity, {heightToWidth, 1.0f, 1.0f});
}

void Minimap::InitSpawnpointsAndGates() {
    _Gates.clear();
    _Spawnpoints.clear();
    _Spawnpoints.reserve(static_cast<std::size_t>(_LaneCount));
    const Ref<GlobalUIConfig> ui = GlobalUIConfig::Instance();
    // Lanes may share an end: with cells 5, 6, 7 and 5, 12, 19 there is one gate at 5, and spawn
    // points at 7 and 19.
    const auto addOnce = [](std::vector<MinimapDot>& dots, MinimapDot dot) {
        if (std::ranges::none_of(dots, [&dot](const MinimapDot& each) { return each.x == dot.x && each.y == dot.y; })) {
            dots.push_back(dot);
        }
    };
    for (int lane = 0; lane < _LaneCount; ++lane) {
        // A lane without cells has neither gate nor spawn point; the others still have theirs.
        const std::span<const int> cells = LaneCells(lane);
        if (cells.empty()) {
            continue;
        }
        addOnce(_Gates, DotOfCell(cells.front(), ui->GateColor));
        addOnce(_Spawnpoints, DotOfCell(cells.back(), ui->SpawnpointColor));
    }
}

void Minimap::RefreshLanes() {
    _Lanes.clear();
    if (!_Level) {
        return;
    }
    const Color32 color = GlobalUIConfig::Instance()->LaneColor;
    for (int lane = 0; lane < _LaneCount; ++lane) {
        for (const int cell : LaneCells(lane)) {
            // Keyed by cell, so a cell that several lanes cross is drawn once.
            _Lanes.try_emplace(cell, DotOfCell(cell, color));
        }
    }
}

void Minimap::WhenUpdated() {
    const float deltaTime = Time::DeltaTime();
    for (float& timer : _ActiveLaneTimer) {
        // A timer may end a little below zero, so the code tests for above zero and not for
        // equality.
        if (timer > 0.0f) {
            timer -= deltaTime;
        }
    }
    if (_CampFlashTimer > 0.0f) {
        _CampFlashTimer -= deltaTime;
    }
}

void Minimap::OnZombieSpawn(Ref<Zombie> zombie) {
    if (!zombie || !_Level) {
        return;
    }
    // A zombie on a lane that the level does not know has no timer to start.
    const int lane = _Level->GetLaneId(zombie->Lane());
    if (lane < 0 || lane >= static_cast<int>(_ActiveLaneTimer.size())) {
        return;
    }
    float& timer = _ActiveLaneTimer[static_cast<std::size_t>(lane)];
    // A running timer is not restarted: a second zombie after 4 seconds leaves the lane to stop
    // after its first 5 to 5.5.
    if (timer <= 0.0f) {
        timer = LaneBlinkSeconds + ZSystemRandomExtension::Range(BlinkRandom, 0.0f, LaneBlinkJitter);
    }
}

void Minimap::OnLostCampHealth(int /*health*/) {
    // As with the lanes, further losses during a flash do not prolong it.
    if (_CampFlashTimer <= 0.0f) {
        _CampFlashTimer = CampFlashSeconds;
    }
}

// Turns the grid by 45 degrees: a step in x goes right and up, one in y left and up. Cell (3, 1)
// lies 2 half diagonals to the right and 4 up.
Vector2 Minimap::GetTileCenter(int x, int y) const {
    return {static_cast<float>(x - y) * _DotSqrt, static_cast<float>(x + y) * _DotSqrt};
}

// The same turn for a fraction of a cell: (0.5, -0.5) moves one half diagonal to the right.
Vector2 Minimap::ConvertOffsetIntoRotatedOffset(Vector2 offset) const {
    return {(offset.x - offset.y) * _DotSqrt, (offset.y + offset.x) * _DotSqrt};
}

// The added 1 leaves the empty rim free. With a least column of 4 and a width of 12, column 4
// becomes 1, while column 0 is held at 0 and column 20 at 11.
Vector2 Minimap::MapCenterOf(int column, int row) const {
    return GetTileCenter(std::clamp(column - _MinCellX + 1, 0, _MapWidth - 1),
                         std::clamp(row - _MinCellY + 1, 0, _MapHeight - 1));
}

void Minimap::DrawMinimap() {
    // The HUD switches its minimap off while it is hidden, as on the result screen.
    if (!_Level || !_Material || !Enabled()) {
        return;
    }
    const GlobalUIConfig& ui = *GlobalUIConfig::Instance();
    // Every return comes before this push, so the pop at the end always matches it.
    Immediate::PushMatrix();
    Immediate::LoadOrtho();
    Immediate::SetMaterial(_Material);
    Immediate::MultiplyMatrix(_Matrix);
    Immediate::Begin(EBatchKind::Quads);

    // Odd eighths of a second are on: at 2.2 seconds 17.6 is cut to 17, on; at 2.3 seconds 18.4
    // gives 18, off. Lanes and gates share this beat.
    const bool blinkOn = static_cast<int>(Time::GameTime() * BlinksPerSecond) % 2 == 1;
    for (const auto& [cell, dot] : _Lanes) {
        DrawDot(dot, CellTile);
    }
    if (blinkOn) {
        for (int lane = 0; lane < static_cast<int>(_ActiveLaneTimer.size()); ++lane) {
            if (_ActiveLaneTimer[static_cast<std::size_t>(lane)] > 0.0f) {
                // The cells are read from the level again, since `_Lanes` does not tell which lane
                // a cell belongs to. They come after the plain cells that they are to cover.
                for (const int cell : LaneCells(lane)) {
                    DrawDot(DotOfCell(cell, ui.LaneActiveColor), CellTile);
                }
            }
        }
    }
    if (_Spawner) {
        for (const Ref<Zombie>& zombie : _Spawner->GetLivingZombies()) {
            if (zombie && !zombie->IsHiddenOnMinimap) {
                const auto cell = _Level->GetPlacement().GetPlacementCell(zombie->Position());
                DrawDot(cell.X, cell.Z, ui.ZombieColor, CellTile);
            }
        }
    }
    // The gates' colour is chosen for each drawing, and the one stored in their dots is not used;
    // spawn points do use theirs.
    const Color32 gateColor = blinkOn && _CampFlashTimer > 0.0f ? ui.GateActiveColor : ui.GateColor;
    for (const MinimapDot& gate : _Gates) {
        DrawGates(gate.x, gate.y, gateColor, GateTile);
    }
    for (const MinimapDot& spawnpoint : _Spawnpoints) {
        DrawGates(spawnpoint.x, spawnpoint.y, spawnpoint.color, SpawnpointTile);
    }
    Immediate::End();
    // The hero's marker needs triangles and a matrix of its own, so the batch of quads has to be
    // closed first.
    DrawPlayer();
    Immediate::PopMatrix();
}

void Minimap::DrawDot(int x, int y, Color32 color, int tile) {
    const Vector2 centre = MapCenterOf(x, y);
    // The corners go left, top, right, bottom at half a diagonal from the centre, so the dots of
    // neighbouring cells meet edge to edge.
    const float half = _DotSqrt;
    const Vector2 uv = TileCorner(tile);
    Immediate::SetColor(color);
    Immediate::SetUv(uv);
    Immediate::Vertex({centre.x - half, centre.y, 0.0f});
    Immediate::SetUv(uv + Vector2(0.0f, TileSize));
    Immediate::Vertex({centre.x, centre.y + half, 0.0f});
    Immediate::SetUv(uv + Vector2(TileSize, TileSize));
    Immediate::Vertex({centre.x + half, centre.y, 0.0f});
    Immediate::SetUv(uv + Vector2(TileSize, 0.0f));
    Immediate::Vertex({centre.x, centre.y - half, 0.0f});
}

void Minimap::DrawGates(int x, int y, Color32 color, int tile) {
    const Vector2 centre = MapCenterOf(x, y);
    // Unlike the dots, this square stands upright, and at one and a half cell diagonals it reaches
    // beyond its own cell.
    const float side = GateSide * _DotSqrt;
    const Vector2 corner = centre - Vector2(side, side) * 0.5f;
    const Vector2 uv = TileCorner(tile);
    Immediate::SetColor(color);
    Immediate::SetUv(uv);
    Immediate::Vertex({corner.x, corner.y, 0.0f});
    Immediate::SetUv(uv + Vector2(0.0f, TileSize));
    Immediate::Vertex({corner.x, corner.y + side, 0.0f});
    Immediate::SetUv(uv + Vector2(TileSize, TileSize));
    Immediate::Vertex({corner.x + side, corner.y + side, 0.0f});
    Immediate::SetUv(uv + Vector2(TileSize, 0.0f));
    Immediate::Vertex({corner.x + side, corner.y, 0.0f});
}

void Minimap::DrawPlayer() {
    const Ref<Hero> hero = Hero::Player();
    if (!hero || !_Level) {
        return;
    }
    const GlobalUIConfig& ui = *GlobalUIConfig::Instance();
    const LevelInstancePlacement& placement = _Level->GetPlacement();
    const auto cell = placement.GetPlacementCell(hero->Position());
    const Vector2 offset = placement.PlacementGrid().GetCellOffset(hero->Position());
    // The cell alone would make the marker jump; the offset within it lets the hero glide between
    // cells.
    const Vector2 position = MapCenterOf(cell.X, cell.Z) + ConvertOffsetIntoRotatedOffset(offset);
    // A heading of 45 degrees, along both grid axes at once, gives no turn, and the tip points
    // straight up the map.
    const Quaternion rotation =
        Quaternion::AngleAxis(hero->GetTransform().EulerAngles().y - MapTurn, Vector3(0.0f, 0.0f, -1.0f));
    const float wing = PlayerWing * _DotSize;

    // The same triangle twice, the larger outline first, so that the smaller fill leaves a border
    // of it showing.
    for (const auto& [scale, color] : {std::pair(OutlineScale, ui.PlayerOutlineColor), {FillScale, ui.PlayerColor}}) {
        Immediate::PushMatrix();
        Immediate::LoadOrtho();
        // `_Matrix` is multiplied in again because `LoadOrtho` has just set the matrix up anew.
        // Scale and turn act around the marker's own origin before it is moved to its position.
        Immediate::MultiplyMatrix(_Matrix * Matrix4x4::TRS({position.x, position.y, 0.0f}, rotation, scale));
        Immediate::Begin(EBatchKind::Triangles);
        Immediate::SetColor(color);
        Immediate::Vertex({-wing, -wing, 0.0f});
        Immediate::Vertex({wing, -wing, 0.0f});
        Immediate::Vertex({0.0f, _DotSize, 0.0f});
        Immediate::End();
        Immediate::PopMatrix();
    }
}

} // namespace Vantreel
