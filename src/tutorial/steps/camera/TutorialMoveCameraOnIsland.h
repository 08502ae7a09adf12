#pragma once

#include "tutorial/TutorialBase.h"

namespace Vantreel {

/// The tutorial step that moves the island map's camera to the player's camp and ends when it has arrived.
class TutorialMoveCameraToCamp final : public TutorialBase {
    REFLECTED(TutorialMoveCameraToCamp, TutorialBase);

public:
    bool Run() override;
    void Finish() override { _Finished = true; }
    /// The island camera's arrival.
    void MoveFinished() { _Finished = true; }

private:
    void ResetRunState() override;
    void SetUp();

    bool _IsInitialized = false;
    bool _Finished = false;
    std::optional<bool> _Skip = false;
};

/// The tutorial step that moves the island map's camera to the horde that a free-flow hint picked, and ends when it
/// has arrived.
class TutorialMoveCameraToHorde final : public TutorialBase {
    REFLECTED(TutorialMoveCameraToHorde, TutorialBase);

public:
    bool Run() override;
    void Finish() override { _Finished = true; }
    /// The island camera's arrival.
    void MoveFinished() { _Finished = true; }

private:
    void ResetRunState() override;
    void SetUp();

    bool _IsInitialized = false;
    bool _Finished = false;
    std::optional<bool> _Skip;
};

} // namespace Vantreel
