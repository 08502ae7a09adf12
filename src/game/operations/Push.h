#pragma once

#include "framework/types/HashString.h"
#include "game/operations/PushConfig.h"
#include "game/skills/SkillSweepingShape.h"

namespace Vantreel {

class Agent;

/// One knock-back of an agent: the slide, and then the collision or the knockdown. The agent owns and updates it.
class Push {
public:
    ENUM(EState, Moving, KnockdownLoop, StandingUp, CollisionAnimation);

    /// Names, and the seconds to which the clips may be stretched.
    struct StandingPushAnimations {
        static constexpr float MinDuration = 0.5f;
        static constexpr float MaxShortDuration = 0.98f;
        static constexpr float MaxDuration = 2.1f;
        static constexpr HashString ShortAnimation = "Hit_Pushed_Short";
        static constexpr HashString MediumAnimation = "Hit_Pushed_Medium";
    };
    struct KnockdownPushAnimations {
        static constexpr float MinDuration = 1.0f;
        static constexpr float MaxMediumDuration = 1.7f;
        static constexpr float MaxDuration = 2.5f;
        static constexpr HashString MediumAnimation = "Hit_Pushed_Medium_Knockdown";
        static constexpr HashString LongAnimation = "Hit_Pushed_Long_Knockdown";
        static constexpr HashString KnockdownLoopAnimation = "State_Knockdown_Loop";
        static constexpr HashString StandupAnimation = "State_Stand_Up";
    };
    static constexpr HashString PushCollisionAnimation = "Hit_Pushed_Collision";

    /// Empty, with the agent untouched, when the push is refused. Keep a copy of the handle while calling `Update`:
    /// an operation that it sends may end the push.
    static Shared<Push> TryStart(Agent& agent, const PushConfig& config, const OperationContext& opContext);

    /// Brings seconds of sliding into the span that the animations allow.
    static float ClampDuration(float duration, bool isKnockdown);

    /// True when the push has finished.
    bool Update();
    /// Always succeeds.
    bool InterruptFromAgent();
    /// Cuts the lying short.
    void Standup();

    bool IsKnockdown() const { return _IsKnockdown; }
    bool IsStandingUp() const { return _State == EState::StandingUp; }
    /// The whole way, not a unit vector.
    Vector3 GetDirection() const { return _EndPos - _StartPos; }

private:
    Push(Agent& agent, const PushConfig& config, const OperationContext& opContext);

    bool Start();
    bool CreatePath(float maxDistance);
    Vector3 ApplyDirectionOffset(Vector3 direction) const;
    Vector3 ApplyMaxDistance(Vector3 end, float maxDistance) const;
    void PlayPushAnimation();

    bool UpdateMoving();
    void UpdateEasedRotation();
    /// True when the penetration is used up.
    bool TouchActors(Vector3 from, Vector3 to);
    void Collide();
    void ReachEnd();
    void Send(Ref<OperationList> operations, const OperationContext& context) const;

    OperationContext _Context;
    Ref<Agent> _Agent;
    Ref<const PushConfig> _Config;
    EState _State = EState::Moving;
    bool _IsKnockdown;
    /// Once the penetration is used up, none of the three lists is sent any more.
    bool _OperationsSpent = false;
    PenetrationCounter _Penetration;
    SkillSweepingShape _TouchSweeper;
    SkillSweepingShape _BlockSweeper;
    float _DesiredDistance = 0.0f;
    Vector3 _StartPos;
    Vector3 _EndPos;
    float _MovingDuration = 0.0f;
    float _MovingTime = 0.0f;
    float _KnockdownDuration = 0.0f;
    float _KnockdownTime = 0.0f;
};

} // namespace Vantreel
