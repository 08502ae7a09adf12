#pragma once

#include "tutorial/TutorialBase.h"

namespace Vantreel {

/// A tutorial step that moves the island map's camera somewhere and ends when it has arrived, or at once when there
/// is nowhere to go.
class TutorialIslandCameraMove : public TutorialBase {
    REFLECTED(TutorialIslandCameraMove, TutorialBase);

public:
    bool Run() override;
    void Finish() override { _Finished = true; }
    /// The island camera's arrival.
    void MoveFinished() { _Finished = true; }

protected:
    explicit TutorialIslandCameraMove(std::optional<bool> skip) : _Skip(skip), _AuthoredSkip(skip) {}

    /// Starts the move, or sets `_Finished` when there is none to make.
    virtual void SetUp() = 0;
    void ResetRunState() override;

    bool _IsInitialized = false;
    bool _Finished = false;
    std::optional<bool> _Skip;

private:
    /// What `_Skip` holds before the step first runs.
    std::optional<bool> _AuthoredSkip;
};

/// Moves the island map's camera to the player's camp.
class TutorialMoveCameraToCamp final : public TutorialIslandCameraMove {
    REFLECTED(TutorialMoveCameraToCamp, TutorialIslandCameraMove);

public:
    TutorialMoveCameraToCamp() : TutorialIslandCameraMove(false) {}

private:
    void SetUp() override;
};

/// Moves the island map's camera to the horde that a free-flow hint picked.
class TutorialMoveCameraToHorde final : public TutorialIslandCameraMove {
    REFLECTED(TutorialMoveCameraToHorde, TutorialIslandCameraMove);

public:
    TutorialMoveCameraToHorde() : TutorialIslandCameraMove(std::nullopt) {}

private:
    void SetUp() override;
};

} // namespace Vantreel
