/*
 * Tracks the listener against a closed outline of corners and tells the handlers below the zone
 * when it enters or leaves. Each frame they also get a position: the listener's own inside the
 * zone, or the nearest point of the outline outside it. `SetUp` fills the edges after a delay, and
 * until then the update does nothing.
 */
#include "framework/audio/AudioZone.h"

#include "framework/audio/SceneAudioListener.h"

namespace Vantreel {
namespace {

constexpr float SetUpDelaySeconds = 0.5f;
constexpr std::size_t FewestCorners = 3;
// Crossings farther along x are not counted, so the inside test holds only for outlines within
// this reach.
constexpr float RayLength = 1000.0f;

/// Whether a ray from `origin` along the x axis crosses the edge, seen from above. Of the two edges that meet in a
/// corner on the ray, only one that leads away towards +z counts.
bool RayCrosses(Vector3 origin, Vector3 start, Vector3 end) {
    // Also rejects edges of constant z, so the interpolation below never divides by a zero height.
    if ((start.z > origin.z) == (end.z > origin.z)) {
        return false;
    }
    // From an origin at x 0, z 1, an edge from x 4, z 0 to x 6, z 2 is met halfway, at x 5.
    const float distance = Math::Lerp(start.x, end.x, Math::InverseLerp(start.z, end.z, origin.z)) - origin.x;
    return distance >= 0.0f && distance <= RayLength;
}

Vector3 GetClosestPointOnLineSegment(Vector3 start, Vector3 end, Vector3 point) {
    const Vector3 edge = end - start;
    // Projects the point onto the edge as a fraction of its length. For an edge from 0 to 10 along
    // x and a point at x 3, z 4, that is 30 / 100, which gives x 3, z 0.
    return Vector3::Lerp(start, end, Math::InverseLerp(0.0f, edge.SqrMagnitude(), Vector3::Dot(point - start, edge)));
}

} // namespace

REFLECT(AudioZone::Key, type) {
    type.FIELD(Position).Field("$value", &Self::Position);
}

REFLECT(AudioZone, type) {
    type.FIELD(Keys);
}

void AudioZone::WhenStarted() {
    StartRoutine(SetUp());
}

Routine AudioZone::SetUp() {
    co_yield RealSeconds(SetUpDelaySeconds);
    // With fewer corners `_Edges` stays empty, which keeps the zone idle.
    if (Keys.size() < FewestCorners) {
        co_return;
    }
    const auto corner = [this](std::size_t index) {
        // The modulo closes the outline: of four corners, index 4 is corner 0 again. Points are
        // stored in world space once, so moving the zone later does not move its outline.
        return GetTransform().TransformPoint(Keys[index % Keys.size()].Position);
    };
    for (std::size_t index = 0; index < Keys.size(); ++index) {
        _Edges.emplace_back(corner(index), corner(index + 1));
    }
    _Handlers = GetComponentsInChildren<IAudioZoneHandler>(EInactive::Include);
}

void AudioZone::WhenLateUpdated() {
    const std::optional<Vector3> listener = FindListenerPosition();
    if (!listener || _Edges.empty()) {
        return;
    }
    // Handlers may be destroyed after they were collected, and the loops below dereference each
    // one.
    std::erase(_Handlers, nullptr);

    const bool isInside = IsInsideZone(*listener);
    // Stores the new state and compares it with the old, so enter and exit are sent only on a
    // change, before that frame's position.
    if (std::exchange(_PrevIsInside, isInside) != isInside) {
        for (const Ref<IAudioZoneHandler>& handler : _Handlers) {
            isInside ? handler->OnAudioZoneEnter() : handler->OnAudioZoneExit();
        }
    }
    const Vector3 position = isInside ? *listener : ClosestPointOfOutline(*listener);
    for (const Ref<IAudioZoneHandler>& handler : _Handlers) {
        handler->OnAudioZoneUpdate(position);
    }
}

bool AudioZone::IsInsideZone(Vector3 position) const {
    const auto isCrossed = [position](const auto& edge) { return RayCrosses(position, edge.first, edge.second); };
    // An odd number of crossings means inside. For a square from 0 to 10 at z 5, x 5 crosses one
    // edge, x -5 two and x 15 none.
    return std::ranges::count_if(_Edges, isCrossed) % 2 == 1;
}

Vector3 AudioZone::ClosestPointOfOutline(Vector3 position) const {
    Vector3 closest;
    float closestSqrDistance = Math::Infinity;
    for (const auto& [start, end] : _Edges) {
        const Vector3 point = GetClosestPointOnLineSegment(start, end, position);
        // The strict comparison keeps the earlier edge on a tie, as at a shared corner.
        if (const float sqrDistance = (point - position).SqrMagnitude(); sqrDistance < closestSqrDistance) {
            closest = point;
            closestSqrDistance = sqrDistance;
        }
    }
    return closest;
}

} // namespace Vantreel
