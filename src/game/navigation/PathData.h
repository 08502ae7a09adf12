#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class NavigationGrid;

/// A list of waypoints, and the one being walked to.
class PathData {
public:
    /// What an empty path gives for every waypoint.
    static constexpr Vector3 InvalidPosition = Vector3::One * 2147483648.0f;
    /// Room that a path has from the start, so that the searches of a fight do not allocate.
    static constexpr std::size_t UsualWaypointCount = 64;

    std::vector<Vector3> Path;
    int CurrPointID = 0;

    PathData() { Path.reserve(UsualWaypointCount); }

    int Count() const { return static_cast<int>(Path.size()); }
    bool IsValid() const { return !Path.empty() && Path.front() != InvalidPosition; }
    bool IsLastPoint() const { return CurrPointID >= Count() - 1; }

    /// Clamps the index.
    Vector3 SafeGet(int index) const {
        return Path.empty() ? InvalidPosition : Path[std::clamp(index, 0, Count() - 1)];
    }
    Vector3 Prev() const { return SafeGet(CurrPointID - 1); }
    Vector3 Curr() const { return SafeGet(CurrPointID); }
    Vector3 Next() const { return SafeGet(CurrPointID + 1); }

    /// False when there is no such waypoint.
    bool GoNext();
    bool GoPrev() { return GoTo(CurrPointID - 1); }
    bool GoTo(int index);

    void Reset(std::span<const Vector3> waypoints = {});

    /// Whether the way on from the current waypoint meets a blocker.
    bool CheckIfBlocked(const NavigationGrid& grid) const;
    /// Once more than `cutThreshold` waypoints lie behind, puts `position` in their place. The last waypoint goes too.
    void RemoveVisitedWaypoints(Vector3 position, int cutThreshold);
    float CalcRemainingLength(Vector3 position) const;
};

} // namespace Vantreel
