/*
 * Keeps a stream of moving markers between a horde and the end of its predicted roads. A routine
 * adds entries to `_PathVisualizations` twice a second, starting at the horde's node, and each
 * update moves them, hops them to the next road and drops those with no road left. Entries are
 * plain data when added; the update takes their scene objects from the pool, and whoever removes
 * an entry hands its object back first.
 */
#include "app/config/GlobalConfig.h"
#include "framework/content/GameObjectPool.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/IslandHorde.h"
#include "ui/map/IslandHordeView.h"

// The markers that run along a selected horde's road and predicted roads.

namespace Vantreel {

namespace {

/// Of a road per second, whatever its length.
constexpr float MarkerSpeed = 0.25f;
/// Between the markers of the first fill: half a second of travel.
constexpr float FillSpacing = 0.125f;
constexpr float SpawnIntervalSeconds = 0.5f;
constexpr float MarkerScale = 0.75f;

bool OffRoad(float interpolation) {
    // Exactly 0 and 1 still count as on the road.
    return interpolation > 1 || interpolation < 0;
}

// Pitch and roll are dropped, so markers stay upright on slopes. A zero direction has no heading
// and gives no turn.
Quaternion YawOf(Vector3 direction) {
    if (direction.SqrMagnitude() == 0) {
        return Quaternion::Identity;
    }
    return Quaternion::Euler(0, Quaternion::LookRotation(direction).EulerAngles().y, 0);
}

} // namespace

Routine IslandHordeView::SpawnPathVisualizations() {
    bool filled = false;
    while (true) {
        const Shared<IslandHorde> horde = Horde();
        if (horde && horde->HasDestination() && _CurrentRoad && _CurrentRoadIdxPosition != -1) {
            _PathVisualization marker;
            // Node ÷ n, although positions go from node 0 to n − 1.
            marker.interpolationValue = static_cast<float>(_CurrentRoadIdxPosition) /
                                        static_cast<float>(_CurrentRoad->RelativePositions.size());
            marker.Road = _CurrentRoad;
            marker.PredictedRoadIdx = -1;
            marker.RegularDir = _CurrentRoad->IdLocationB == horde->DestinationLocationId;
            marker.LerpAfterRoadSwitched = 1;
            _PathVisualizations.push_back(marker);
            if (!filled) {
                filled = true;
                // Copied before any scene object is attached, so no two markers share one. Going
                // towards B from 0.5, the fill adds 0.625, 0.75, 0.875 and 1, then 1.125 makes
                // `NextRoad` move the copy on or end the fill.
                _PathVisualization ahead = marker;
                while (true) {
                    ahead.interpolationValue += ahead.RegularDir ? FillSpacing : -FillSpacing;
                    if (OffRoad(ahead.interpolationValue) && !NextRoad(ahead)) {
                        break;
                    }
                    _PathVisualizations.push_back(ahead);
                }
            }
        }
        // Outside the condition, so that a horde without a road is polled again instead of looping
        // without a pause.
        co_yield Seconds(SpawnIntervalSeconds);
    }
}

void IslandHordeView::UpdatePathVisualizations() {
    if (!_CurrentRoad) {
        StopPathVisualizations();
        return;
    }
    std::vector<bool> ended(_PathVisualizations.size(), false);
    for (std::size_t index = 0; index < _PathVisualizations.size(); ++index) {
        bool markerEnded = false;
        UpdatePathVisualization(_PathVisualizations[index], markerEnded);
        ended[index] = markerEnded;
    }
    std::size_t index = 0;
    // The counter is captured by reference and matches flags to markers by visiting order.
    std::erase_if(_PathVisualizations, [&](const _PathVisualization&) { return ended[index++]; });
}

void IslandHordeView::UpdatePathVisualization(_PathVisualization& vis, bool& ended) {
    if (OffRoad(vis.interpolationValue)) {
        // Tried on a copy, so that `vis` still holds its object for the pool when no road follows.
        _PathVisualization moved = vis;
        if (!NextRoad(moved)) {
            if (vis.PathVisualObject) {
                GameObjectPool::Return(vis.PathVisualObject);
            }
            ended = true;
            return;
        }
        vis = moved;
    }
    const float step = Time::DeltaTime() * MarkerSpeed;
    vis.LerpAfterRoadSwitched += step;
    vis.interpolationValue += vis.RegularDir ? step : -step;

    const int last = static_cast<int>(vis.Road->RelativePositions.size()) - 1;
    // With 5 nodes, 0.6 gives 2.4: node 2, then 0.4 of the way to node 3. Clamping holds a marker
    // that just overran at the end node until the next update moves it on.
    const float along = Math::Clamp01(vis.interpolationValue) * static_cast<float>(last);
    const int node = static_cast<int>(std::floor(along));
    const Vector3 from = GetPositionAtRoadIdx(*vis.Road, node);
    const Vector3 to = GetPositionAtRoadIdx(*vis.Road, node + 1);
    const Quaternion rotation = YawOf(vis.RegularDir ? to - from : from - to);
    const Vector3 position = from + (to - from) * (along - static_cast<float>(node));

    if (!vis.PathVisualObject) {
        const Ref<GlobalConfig> config = GlobalConfig::Instance();
        const Ref<SceneObject> marker =
            config ? GameObjectPool::TryAcquire(config->ZombieLaneEffectPrefab, position) : nullptr;
        // Without a marker object this marker is only not drawn; it still runs along.
        if (!marker) {
            return;
        }
        marker->SetActive(true);
        marker->GetTransform().SetLocalScale(Vector3::One * MarkerScale);
        marker->GetTransform().SetPositionAndRotation(position, rotation);
        vis.PathVisualObject = marker;
    }
    Transform& transform = vis.PathVisualObject->GetTransform();
    // Eases from where the marker stands now, with a weight growing by 0.25 a second, so a road
    // change causes no jump.
    if (vis.LerpAfterRoadSwitched < 1) {
        transform.SetRotation(Quaternion::Lerp(transform.Rotation(), rotation, vis.LerpAfterRoadSwitched));
        transform.SetPosition(Vector3::Lerp(transform.Position(), position, vis.LerpAfterRoadSwitched));
    } else {
        transform.SetPositionAndRotation(position, rotation);
    }
}

void IslandHordeView::StopPathVisualizations() {
    // Stopped first, so that the routine adds nothing to the emptied list.
    if (_SpawnPathVisualizationsRoutine) {
        _SpawnPathVisualizationsRoutine.Stop();
        _SpawnPathVisualizationsRoutine = {};
    }
    for (const _PathVisualization& vis : _PathVisualizations) {
        if (vis.PathVisualObject) {
            GameObjectPool::Return(vis.PathVisualObject);
        }
    }
    _PathVisualizations.clear();
}

} // namespace Vantreel
