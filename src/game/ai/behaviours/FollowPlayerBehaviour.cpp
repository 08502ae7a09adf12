/*
 * Makes an agent run after the hero, at an offset if one is set. IsRunnable does the test and also
 * gives the chase order, whereas OnUpdate halts the agent once it is close enough. Activation
 * sends the configured operations. The static counter is shared by all instances and is reset on
 * an application restart.
 */
#include "game/ai/behaviours/FollowPlayerBehaviour.h"

#include "framework/core/ResetStatics.h"
#include "game/actors/hero/Hero.h"
#include "game/operations/OperationConfig.h"

namespace Vantreel {

REFLECT(FollowPlayerConfig, type) {
    type.FIELD(FollowPlayerDistance).FIELD(MinPlayerDistance).FIELD(UseOffset).FIELD(Offset).FIELD(Operations);
}

BEHAVIOUR(FollowPlayerBehaviour);
RESET_STATIC(ApplicationRestart, FollowPlayerBehaviour::_OffsetDirId);

namespace {

constexpr float MinSqrOffset = 0.001f;
/// How much of the free way is used when the offset would end in a wall.
constexpr float WallClearance = 0.95f;

} // namespace

void FollowPlayerBehaviour::OnInit() {
    if (Config().UseOffset) {
        _Offset = Config().Offset;
        // The counter is raised first, so the first follower keeps an x of 2 and the second gets
        // -2.
        if (++_OffsetDirId % 2 == 0) {
            _Offset.x = -_Offset.x;
        }
    }
}

bool FollowPlayerBehaviour::IsRunnable() {
    // IsRunning() is asked first, so an agent that already runs keeps following without the range
    // and sight tests.
    if (!Player() || IsDead() || !(IsRunning() || SeesPlayerNearby())) {
        return false;
    }
    ChaseTarget(Player(), Math::MaxFloat, UnblockedOffset());
    SetIsRunning(true);
    return true;
}

bool FollowPlayerBehaviour::SeesPlayerNearby() const {
    return IsPlayerInRange(static_cast<float>(Config().FollowPlayerDistance)) &&
           !IsPathBlocked(Position(), PlayerPosition(), ELevelLayer::Default);
}

Vector3 FollowPlayerBehaviour::UnblockedOffset() const {
    if (_Offset.SqrMagnitude() <= MinSqrOffset) {
        return _Offset;
    }
    const Vector3 player = PlayerPosition();
    const std::optional<Vector3> wall = FindPathBlocker(player, player + _Offset, ELevelLayer::Default);
    // A wall 2 m from the hero along the offset leaves 1.9 m, just short of it.
    return wall ? WallClearance * (*wall - player) : _Offset;
}

void FollowPlayerBehaviour::OnActivate() {
    AgentBehaviour::OnActivate();
    if (const Ref<OperationList> operations = Config().Operations) {
        operations->Preload();
        OperationConfigStatics::Send(operations, OperationContext(Context()));
    }
}

void FollowPlayerBehaviour::OnUpdate() {
    const Ref<Hero> player = Player();
    if (player && IsInRange(player->Position() + player->Rotation() * _Offset, Config().MinPlayerDistance)) {
        StopMovement(player->Position(), true);
    }
}

} // namespace Vantreel
