/*
 * Keeps an object's footprint on the level in step with its position and its count of quarter
 * turns. Moving, turning and editing lead to `UpdatePlacedBlocker`, which takes the blocker off
 * the level, tests the snapped place and puts it back if it fits. The snapped position and fail
 * reason it leaves behind steer `Move`, `CheckAutoRotation` and `OnEndEdit`. It needs a config and
 * a level.
 */
#include "game/building/Blocker.h"

#include "game/building/Barricade.h"
#include "game/level/LevelInstance.h"

namespace Vantreel {
namespace {

constexpr float QuarterTurnDegrees = 90.0f;
/// What an object faces after 0 to 3 quarter turns.
constexpr std::array Facings{Vector3::Forward, Vector3::Right, Vector3::Back, Vector3::Left};

} // namespace

REFLECT(Blocker, type) {
    type.FIELD(Config).HANDLER(OnStartEdit).HANDLER(OnEndEdit);
}

void Blocker::WhenStarted() {
    if (Config) {
        Setup();
    }
}

void Blocker::WhenDestroyed() {
    // Only a config made by `CreateConfig` belongs to this blocker and is destroyed; an assigned
    // one is merely let go.
    Destroy(std::exchange(_ConfigCreatedViaCode, nullptr));
    Config = nullptr;
}

float Blocker::RotationDegree() const {
    return static_cast<float>(_CurrRotCount) * QuarterTurnDegrees;
}

void Blocker::SetRotationDegree(float degrees) {
    // Rounds down: 179 degrees count as one turn and read back as 90.
    _CurrRotCount = Math::FloorToInt(degrees / QuarterTurnDegrees);
}

void Blocker::InitRotation() {
    // Rounds to the nearest turn, since an angle of 89.99 would become 0 turns if rounded down.
    _CurrRotCount = Math::RoundToInt(GetTransform().EulerAngles().y / QuarterTurnDegrees);
}

bool Blocker::ShapesItsOwnFootprint() const {
    const Ref<Barricade> barricade = GetComponent<Barricade>();
    if (!barricade) {
        return false;
    }
    const Ref<BarricadeConfig> config = barricade->Config().As<BarricadeConfig>();
    return !config || !config->FixedBlockers;
}

const std::vector<CellPos>& Blocker::RotatedBlockers() const {
    // The cells that a barricade writes itself already follow the level's directions, so turning
    // them would misplace the wall.
    return ShapesItsOwnFootprint() ? Config->Blockers : _RotatedBlockers;
}

void Blocker::Setup() {
    _RotatedBlockers = Config->GetBlockersRotated(_CurrRotCount);
    RotatedOperationBlockers = Config->GetOperationAreaBlockersRotated(_CurrRotCount);
}

void Blocker::RefreshBlockerInfo() {
    if (!ShapesItsOwnFootprint()) {
        Setup();
    }
}

void Blocker::CreateConfig() {
    Destroy(_ConfigCreatedViaCode);
    Config = _ConfigCreatedViaCode = DataAsset::Create<BlockerConfig>();
}

void Blocker::UpdatePlacedBlocker() {
    LevelInstance& level = *LevelInstance::Instance();
    _PrevSnappedPosition = level.SnapToPlacementGrid(GetTransform().Position(), true);
    RefreshBlockerInfo();

    // Removed first, so the test meets a level without this blocker's old cells. If the test
    // fails, it stays off the level.
    level.RemoveBlocker(this);
    _LastFailReason = level.CanPlaceBlocker(*this, ELevelLayer::Default);
    if (_LastFailReason == EPlacementFailReason::None) {
        // Only the first valid place since the edit began is kept as the origin.
        if (!std::exchange(DoesValidposExist, true)) {
            OriginLastValidRotation = RotationDegree();
            OriginLastValidPosition = _PrevSnappedPosition;
        }
        level.AddBlocker(this);
    }
    level.RefreshPlacementGridsIfRequired();
    level.RefreshNavigationGridsIfRequired();
}

void Blocker::ShowBlockers(bool show) {
    if (show) {
        UpdatePlacedBlocker();
    }
}

void Blocker::RotateTo(float newRotAngle) {
    SetRotationDegree(newRotAngle);
    if (_IsEdited) {
        UpdatePlacedBlocker();
    }
}

void Blocker::Move(Vector3 newPosition) {
    GetTransform().SetPosition(newPosition);
    // Movement within one cell costs no placement test. `CheckAutoRotation` comes last because it
    // reads the new fail reason.
    if (LevelInstance::Instance()->SnapToPlacementGrid(newPosition, true) != _PrevSnappedPosition) {
        UpdatePlacedBlocker();
        CheckAutoRotation();
    }
}

void Blocker::CheckAutoRotation() {
    AutoRotateDirections = 0;
    if (_LastFailReason != EPlacementFailReason::None) {
        return;
    }
    const LevelInstance& level = *LevelInstance::Instance();
    const Vector3 centre = level.SnapToPlacementGrid(GetTransform().Position(), true);
    for (std::size_t turns = 0; turns < Facings.size(); ++turns) {
        if (level.IsLaneCell(centre + Facings[turns] * level.PlacementCellSizeInMeter(), ELevelLayer::Default)) {
            // Bit n stands for n quarter turns: lanes ahead and to the left give 1 + 8 = 9.
            AutoRotateDirections |= 1 << turns;
        }
    }
}

bool Blocker::IsPointRelatedToBlocker(Vector3 position, Vector3 trapPosition, Ref<BlockerConfig> config) {
    const Ref<LevelInstance> level = LevelInstance::Instance();
    if (!level || !config) {
        return false;
    }
    // Level cell (5, 7) with an offset of (4, 6) is footprint cell (1, 1).
    const CellPos footprintCell = level->GetCell(position) - config->GetOffset(trapPosition);
    return std::ranges::find(config->Blockers, footprintCell) != config->Blockers.end();
}

void Blocker::OnStartEdit() {
    _IsEdited = true;
    // Reset before the update, so that a valid starting place is recorded as the origin.
    DoesValidposExist = false;
    UpdatePlacedBlocker();
}

void Blocker::OnEndEdit() {
    _IsEdited = false;
    // This is the place of the last placement test, whether or not it passed.
    GetTransform().SetPosition(_PrevSnappedPosition);
}

} // namespace Vantreel
