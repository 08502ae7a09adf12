/*
 * Places a horde on the road graph and moves it there smoothly. SetPosition picks a target: a
 * standing horde takes a free road end beside its location, a walking one gets a node from
 * Positioning, which turns time into an index and asks TryFindFreePlace for a gap. Taken ends and
 * nodes are noted in the caller's roadInfos, so later hordes look elsewhere first. The first
 * target is jumped to, a changed one starts a glide for Glide to advance, and ResetPosition makes
 * the next placement a jump again. NextRoad carries a path marker from road to road.
 */
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/physics/Rigidbody.h"
#include "framework/util/AnimatorWrapper.h"
#include "framework/util/EngineTypesExtenstions.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/IslandHorde.h"
#include "ui/map/IslandHordeView.h"

// Where a horde stands on the island's road graph, and how it glides there.

namespace Vantreel {

namespace {

constexpr int MaskBits = 32;
/// Glide progress per second is this over the distance, so a unit takes two seconds.
constexpr float GlideUnitsPerSecond = 0.5f;
const HashString MoveState = "Move";

// The mask wraps after 32 nodes, so node 33 shares bit 1 with node 1. The second remainder keeps a
// negative node in range: -1 gives bit 31.
bool NodeTaken(std::int32_t mask, int node) {
    const int bit = ((node % MaskBits) + MaskBits) % MaskBits;
    return (static_cast<std::uint32_t>(mask) >> bit & 1u) != 0;
}

void TakeNode(std::int32_t& mask, int node) {
    const int bit = ((node % MaskBits) + MaskBits) % MaskBits;
    mask = static_cast<std::int32_t>(static_cast<std::uint32_t>(mask) | 1u << bit);
}

// Step 2 also wants both neighbours free, which leaves a gap between hordes.
bool Passes(std::int32_t mask, int node, int step) {
    if (NodeTaken(mask, node)) {
        return false;
    }
    return step != 2 || (!NodeTaken(mask, node + 1) && !NodeTaken(mask, node - 1));
}

Shared<IslandPlayerCamp> CampAt(const std::string& locationId) {
    const Island& island = Island::Client();
    const Shared<IslandLocation> location = island.FindLocation(locationId);
    return location ? island.FindPlayerCamp(location) : nullptr;
}

/// The first road, in configuration order, between the two locations in either direction.
const IslandRoad* RoadBetween(const IslandConfig& config, const std::string& from, const std::string& to) {
    for (const IslandRoad& road : config.Roads) {
        if ((road.IdLocationA == to && road.IdLocationB == from) ||
            (road.IdLocationB == to && road.IdLocationA == from)) {
            return &road;
        }
    }
    return nullptr;
}

} // namespace

void IslandHordeView::SetPosition(RoadInfos& roadInfos) {
    const Ref<IslandVisual> visual = IslandVisual::Current();
    if (!visual) {
        Dbg::Error("IslandVisual.Current == null");
        return;
    }
    const Shared<IslandHorde> hordeRecord = Horde();
    if (hordeRecord) {
        SetupHordeModel(*hordeRecord);
    }
    if (!ValidHorde()) {
        return;
    }
    const IslandHorde& horde = *hordeRecord;
    const Ref<Vantreel::IslandConfig> config = IslandConfig();
    _CurrentCampLocation = CampAt(horde.LocationId);
    _DestinationCamp = CampAt(horde.DestinationLocationId);
    SetCurrentState();
    UpdateTime(_ElapsedTime);

    // Fallback when no adjoining road has a free end, and the point a standing horde looks at.
    Vector3 target = config->GetAbsolutePositionForFindLocation(horde.LocationId, false);
    LookAtPos = target;
    _CurrentRoad = nullptr;
    _CurrentRoadIdxPosition = -1;

    if (!horde.HasDestination()) {
        // The first free road end in configuration order is taken. With two usable roads here, two
        // hordes get an end each and a third stays on the location.
        for (const IslandRoad& road : config->Roads) {
            if (road.IdLocationA != horde.LocationId && road.IdLocationB != horde.LocationId) {
                continue;
            }
            IslandVisual::RoadInfo& entry = roadInfos[&road];
            if (road.RelativePositions.empty()) {
                continue;
            }
            if (road.IdLocationA == horde.LocationId) {
                if (entry.startPointTaken) {
                    continue;
                }
                entry.startPointTaken = true;
                target = config->ToAbsolutePosition(road.RelativePositions.front());
                break;
            }
            if (entry.endPointTaken) {
                continue;
            }
            entry.endPointTaken = true;
            target = config->ToAbsolutePosition(road.RelativePositions.back());
            break;
        }
    } else {
        const IslandRoad* road = RoadBetween(*config, horde.LocationId, horde.DestinationLocationId);
        _CurrentRoad = road;
        if (!road) {
            LogHordeOnInvalidRoad();
            return;
        }
        IslandVisual::RoadInfo& entry = roadInfos[road];
        const bool regular = road->IdLocationB == horde.DestinationLocationId;
        Vector3 aPos;
        Vector3 mPos;
        Vector3 bPos;
        const int idx = Positioning(_ElapsedTime, *road, entry.roadNodesMask, regular, aPos, mPos, bPos);
        // Positioning gets the mask by value, so the node is marked here for the next horde.
        TakeNode(entry.roadNodesMask, idx);
        // Neighbours come in road order, A to B; for a horde walking towards A the swap makes bPos
        // the point ahead.
        if (!regular) {
            std::swap(aPos, bPos);
        }
        LookAtPos = bPos;
        target = mPos;
    }

    if (LerpPosition) {
        // An unchanged target leaves a running glide alone; a new one starts from the body's
        // present position. At distance 4 the speed is 0.5 / 4 = 0.125 per second, so the glide
        // takes eight seconds.
        if (target != *LerpPosition) {
            const float distance = Vector3::Distance(_Rigidbody->Position(), target);
            _InterPolationSpeed = distance == 0 ? 1 : GlideUnitsPerSecond / distance;
            PreviousPosition = _Rigidbody->Position();
            _MoveToNewPositionInterpolation = 0;
        }
    } else {
        _Rigidbody->SetPosition(target);
        _MoveToNewPositionInterpolation = 1;
    }
    LerpPosition = target;
    LookAt(LookAtPos, _Rigidbody->Position());

    if (IsSelected()) {
        StopPathVisualizations();
        _SpawnPathVisualizationsRoutine = StartRoutine(SpawnPathVisualizations());
    }
}

void IslandHordeView::ResetPosition() {
    LerpPosition.reset();
    PreviousPosition.reset();
}

int IslandHordeView::Positioning(TimeSpan elapsedSpan, const IslandRoad& road, std::int32_t roadInfos,
                                 bool regularDirection, Vector3& aPos, Vector3& mPos, Vector3& bPos) {
    const IslandHorde& horde = *Horde();
    const Ref<MetaGameGlobalConfig> config = MetaGameGlobalConfig::Instance();
    const int count = static_cast<int>(road.RelativePositions.size());
    const int maxIdx = count - 2;

    float hours = config->RoadDurationInHours;
    switch (horde.HordeSpeed) {
    case HordeSpeed::Fast:
        hours /= config->HordeSpeedMultiplierFast;
        break;
    case HordeSpeed::Normal:
        hours /= config->HordeSpeedMultiplierNormal;
        break;
    case HordeSpeed::Slow:
        hours /= config->HordeSpeedMultiplierSlow;
        break;
    default:
        break;
    }
    // Added after the speed division, so mutation costs the same at every speed: 4 road hours at
    // multiplier 2 plus 1 mutation hour make 3.
    if (horde.MutationStartedAt != DateTime::MinValue()) {
        hours += config->MutationDurationInHours;
    }
    const float duration = hours / MetaGameGlobalConfig::ServerGameSpeed;
    // The time passed in counts down: the full duration gives 0 and no time left gives 1.
    const float walked = Math::Clamp01(1 - static_cast<float>(elapsedSpan.TotalHours()) / duration);
    // The inner nodes run from 1 to maxIdx. With 10 points maxIdx is 8, so walked 0 gives 1, 0.5
    // gives 5, and 1 gives min(8, 9) = 8; the other direction mirrors these to 8, 4 and 1.
    int idx =
        static_cast<int>(std::floor(std::min(static_cast<float>(maxIdx), static_cast<float>(maxIdx) * walked + 1)));
    if (!regularDirection) {
        idx = count - 1 - idx;
    }
    // A place with room on both sides is tried first; the second search settles for a node next to
    // another horde, or even a taken one.
    _CurrentRoadIdxPosition = TryFindFreePlace(idx, maxIdx, roadInfos, 2);
    if (_CurrentRoadIdxPosition == -1) {
        _CurrentRoadIdxPosition = TryFindFreePlace(idx, maxIdx, roadInfos, 1);
    }
    const int pos = _CurrentRoadIdxPosition;
    aPos = GetPositionAtRoadIdx(road, pos - 1);
    mPos = GetPositionAtRoadIdx(road, pos);
    bPos = GetPositionAtRoadIdx(road, pos + 1);
    return pos;
}

// Searches outwards from idx, up and down in turn, within 1 to maxIdx, and goes on one way once
// the other end is reached. From 4 with maxIdx 8 and step 2 the order is 4, 6, 2, 8, 1.
int IslandHordeView::TryFindFreePlace(int idx, int maxIdx, std::int32_t roadInfos, int jumpIdcsAmount) {
    const int step = jumpIdcsAmount;
    if (Passes(roadInfos, idx, step)) {
        return idx;
    }
    int upper = std::min(idx + step, maxIdx);
    int lower = std::max(idx - step, 1);
    bool upperReached = idx == maxIdx;
    bool lowerReached = idx == 1;
    bool goUp = idx != maxIdx;
    while (true) {
        const int candidate = goUp ? upper : lower;
        upperReached = upperReached || candidate == maxIdx;
        lowerReached = lowerReached || candidate == 1;
        // This is the last candidate. Step 1 returns it even when taken, so hordes may share a
        // node; step 2 checks the node without its neighbours and answers -1 if it is taken.
        if (upperReached && lowerReached) {
            if (step == 1) {
                return candidate;
            }
            return NodeTaken(roadInfos, candidate) ? -1 : candidate;
        }
        if (goUp) {
            upper = std::min(upper + step, maxIdx);
            goUp = lowerReached;
        } else {
            lower = std::max(lower - step, 1);
            goUp = !upperReached;
        }
        if (Passes(roadInfos, candidate, step)) {
            return candidate;
        }
    }
}

Vector3 IslandHordeView::GetPositionAtRoadIdx(const IslandRoad& road, int idx) {
    const Ref<Vantreel::IslandConfig> config = IslandConfig();
    // An index below 0 stands for location A and one past the last point for location B, so the
    // end nodes have neighbours too.
    if (idx < 0) {
        return config->GetAbsolutePositionForFindLocation(road.IdLocationA, false);
    }
    if (idx >= static_cast<int>(road.RelativePositions.size())) {
        return config->GetAbsolutePositionForFindLocation(road.IdLocationB, false);
    }
    return config->ToAbsolutePosition(road.RelativePositions[static_cast<std::size_t>(idx)]);
}

// A value above 1 has left the road at B; otherwise the marker is taken to have left at A. On
// false the road and value are unchanged, but PredictedRoadIdx has already moved on.
bool IslandHordeView::NextRoad(_PathVisualization& vis) const {
    const bool pastEnd = vis.interpolationValue > 1;
    const std::string& start = pastEnd ? vis.Road->IdLocationB : vis.Road->IdLocationA;
    const float overshoot = pastEnd ? 1 - vis.interpolationValue : vis.interpolationValue;
    vis.PredictedRoadIdx += 1;
    const Shared<IslandHorde> horde = Horde();
    // A missing predicted path counts as empty.
    if (!horde || vis.PredictedRoadIdx >= static_cast<int>(horde->PredictedPathLocationIds.size())) {
        return false;
    }
    const std::string& destination = horde->PredictedPathLocationIds[static_cast<std::size_t>(vis.PredictedRoadIdx)];
    const Ref<Vantreel::IslandConfig> config = IslandConfig();
    const IslandRoad* road = config ? RoadBetween(*config, start, destination) : nullptr;
    if (!road) {
        return false;
    }
    vis.Road = road;
    vis.RegularDir = road->IdLocationB == destination;
    // The overshoot carries over as a share of the road: 1.25 enters at 0.25 going from A to B,
    // and at 0.75 going from B to A.
    vis.interpolationValue = vis.RegularDir ? std::abs(overshoot) : 1 - std::abs(overshoot);
    vis.LerpAfterRoadSwitched = 0;
    return true;
}

void IslandHordeView::LookAt(Vector3 to, Vector3 from) {
    const Vector3 direction = to - from;
    // A zero direction has no heading, so the rotation stays; otherwise only the yaw is used,
    // which keeps the model upright.
    if (EngineTypesExtenstions::IsZero(direction) || !ModelTransform) {
        return;
    }
    const float yaw = Quaternion::LookRotation(direction).EulerAngles().y;
    ModelTransform->SetRotation(Quaternion::Euler(0, yaw, 0));
}

void IslandHordeView::LogHordeOnInvalidRoad() {
    if (_LoggedOnced) {
        return;
    }
    // Set before the checks, so a missing horde or config uses up the one warning too.
    _LoggedOnced = true;
    const Shared<IslandHorde> horde = Horde();
    const Ref<Vantreel::IslandConfig> config = IslandConfig();
    if (!horde || !config) {
        return;
    }
    const Shared<IslandLocationConfig> from = config->FindLocation(horde->LocationId);
    const Shared<IslandLocationConfig> to = config->FindLocation(horde->DestinationLocationId);
    const auto& hordes = Island::Client().Hordes();
    const bool listed = std::ranges::any_of(
        hordes, [&](const Shared<IslandHorde>& other) { return other && other->ObjectID == horde->ObjectID; });
    Dbg::Warning("Horde {0} ({1}) walks from {2} to {3}, which no road of island {4} joins.", horde->ObjectID,
                 listed ? "listed" : "not listed", from ? from->LocationDebugName : horde->LocationId,
                 to ? to->LocationDebugName : horde->DestinationLocationId, config->ConfigId());
}

// Needs PreviousPosition and LerpPosition, so SetPosition must have started a glide first. The
// position is set before progress advances, so the first call draws the starting point.
void IslandHordeView::Glide() {
    _AnimatorWrapper->SetSpeed(1);
    if (!_AnimatorWrapper->IsPlaying(MoveState)) {
        _AnimatorWrapper->Play(MoveState);
    }
    _Rigidbody->SetPosition(*PreviousPosition + (*LerpPosition - *PreviousPosition) * _MoveToNewPositionInterpolation);
    _MoveToNewPositionInterpolation += Time::DeltaTime() * _InterPolationSpeed;
    LookAt(LookAtPos, _Rigidbody->Position());
    if (_MoveToNewPositionInterpolation > 1) {
        PreviousPosition.reset();
        SetCurrentState();
    }
}

} // namespace Vantreel
