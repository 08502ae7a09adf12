#pragma once

#include "game/building/BlockerConfig.h"

namespace Vantreel {

/// Puts its object's footprint on the level's grids. Whoever removes the object also takes it off the level.
class Blocker final : public SceneBehaviour {
    REFLECTED(Blocker, SceneBehaviour);

public:
    Ref<BlockerConfig> Config;
    std::vector<CellPos> RotatedOperationBlockers;

    /// The first valid place of the present edit, if `DoesValidposExist`. The rotation is in degrees.
    float OriginLastValidRotation = 0.0f;
    Vector3 OriginLastValidPosition;
    bool DoesValidposExist = false;
    /// It is a new build that has not been confirmed.
    bool IsBuilding = false;
    /// Bit k is set when a lane runs next to it on the side that k quarter turns face.
    std::uint8_t AutoRotateDirections = 0;

    /// The cells that it blocks, to be shifted by `GetCellOffset`.
    const std::vector<CellPos>& RotatedBlockers() const;
    CellPos GetCellOffset() const { return Config->GetOffset(GetTransform().Position()); }
    bool AffectsLayer(ELevelLayer layer) const { return Config->AffectsLayer(layer); }

    /// A multiple of 90; setting rounds down.
    float RotationDegree() const;
    void SetRotationDegree(float degrees);
    /// Takes the rotation from the object's yaw.
    void InitRotation();

    /// Both as of the last placement update.
    Vector3 GetSnappedPosition() const { return _PrevSnappedPosition; }
    EPlacementFailReason LastPlacementFailReason() const { return _LastFailReason; }

    /// Turns the footprint by the rotation. `RefreshBlockerInfo` spares a barricade that shapes its own.
    void Setup();
    void RefreshBlockerInfo();
    /// Gives it an empty footprint of its own, to be filled by the caller.
    void CreateConfig();

    /// Tests the present place and refreshes the level. In an invalid place it blocks nothing.
    void UpdatePlacedBlocker();
    void ShowBlockers(bool show);
    void RotateTo(float newRotAngle);
    /// Tests again only when the placement cell has changed.
    void Move(Vector3 newPosition);
    void CheckAutoRotation();

    /// Whether `position` lies in the unrotated footprint of an object at `trapPosition`.
    static bool IsPointRelatedToBlocker(Vector3 position, Vector3 trapPosition, Ref<BlockerConfig> config);

private:
    void WhenCreated() override { InitRotation(); }
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnStartEdit();
    void OnEndEdit();

    bool ShapesItsOwnFootprint() const;

    std::vector<CellPos> _RotatedBlockers;
    /// Begins where nothing can stand, so that the first move is always tested.
    Vector3 _PrevSnappedPosition = Vector3::One * -Math::MaxFloat;
    EPlacementFailReason _LastFailReason = EPlacementFailReason::None;
    bool _IsEdited = false;
    /// Clockwise quarter turns.
    int _CurrRotCount = 0;
    Ref<BlockerConfig> _ConfigCreatedViaCode;
};

} // namespace Vantreel
