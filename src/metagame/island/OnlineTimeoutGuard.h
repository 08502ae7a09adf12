#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// Keeps a horde fight alive on the server while the player is active, and ends it, after a countdown, when the server
/// has not heard of it for too long. All times are the server's.
class OnlineTimeoutGuard final : public SceneBehaviour {
    REFLECTED(OnlineTimeoutGuard, SceneBehaviour);

public:
    /// With `forceKeepAlive` the player need not touch the screen. An empty id gives false and changes nothing.
    bool StartGuard(const std::string& hordeId, bool forceKeepAlive);
    void StopGuard();
    bool IsActive() const { return _Active; }

private:
    void WhenStarted() override;
    void WhenUpdated() override;
    void WhenDestroyed() override;

    void SetIsActive(bool active);
    void Reset();
    void OnTouch() { _WasActive = true; }
    void KeepAliveIfDue();
    void OnKeepAliveSucceeded();
    void UpdateWarning() const;
    void Finish();

    bool _Active = false;
    std::string _HordeId;
    bool _ForceKeepAlive = false;
    /// The player has touched the screen since the last keep-alive.
    bool _WasActive = false;
    bool _IsWaitingForResponse = false;
    /// When the last keep-alive was sent.
    std::optional<DateTime> _LastKeepAliveCheck;
    DateTime _TimeOutDate;
    /// Counted from the last confirmed keep-alive.
    TimeSpan _TimeoutTime;
    TimeSpan _WarningTime;
    float _SecondsSinceCheck = 0;
};

} // namespace Vantreel
