#pragma once

#include "game/actors/AgentBehaviour.h"
#include "game/ai/AIConfig.h"

namespace Vantreel {

/// Composes a `FollowPlayerBehaviour`. Distances are metres.
class FollowPlayerConfig final : public BehaviourConfig {
    REFLECTED(FollowPlayerConfig, BehaviourConfig);

public:
    /// The agent starts to follow a hero that is this near and in sight.
    int FollowPlayerDistance = 5;
    /// It stops this near to the point that it follows.
    float MinPlayerDistance = 2.0f;
    bool UseOffset = false;
    /// From the hero. Every other follower mirrors its x.
    Vector3 Offset;
    /// Sent on activation.
    Ref<OperationList> Operations;
};

/// Joins the hero when it comes near, and then runs after it at any distance.
class FollowPlayerBehaviour final : public Agent::AgentBehaviour {
private:
    void OnInit() override;
    bool IsRunnable() override;
    void OnActivate() override;
    void OnUpdate() override;

    const FollowPlayerConfig& Config() const { return ConfigAs<FollowPlayerConfig>(); }
    bool SeesPlayerNearby() const;
    Vector3 UnblockedOffset() const;

    static inline int _OffsetDirId = 0;

    Vector3 _Offset;
};

} // namespace Vantreel
