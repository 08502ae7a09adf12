/*
 * Steps an index through a list of waypoints, and trims, checks or measures what lies from it
 * onwards. GoNext leaves the index at -1 on an empty path, so the loops start from no less than 0.
 */
#include "game/navigation/PathData.h"

#include "game/navigation/NavigationGrid.h"

namespace Vantreel {

bool PathData::GoNext() {
    if (IsLastPoint()) {
        CurrPointID = Count() - 1;
        return false;
    }
    ++CurrPointID;
    return true;
}

bool PathData::GoTo(int index) {
    if (index < 0 || index >= Count()) {
        return false;
    }
    CurrPointID = index;
    return true;
}

void PathData::Reset(std::span<const Vector3> waypoints) {
    Path.assign(waypoints.begin(), waypoints.end());
    CurrPointID = 0;
}

bool PathData::CheckIfBlocked(const NavigationGrid& grid) const {
    for (int index = std::max(CurrPointID, 0); index + 1 < Count(); ++index) {
        if (grid.IsPathBlocked(Path[index], Path[index + 1])) {
            return true;
        }
    }
    return false;
}

void PathData::RemoveVisitedWaypoints(Vector3 position, int cutThreshold) {
    if (CurrPointID <= std::max(cutThreshold, 0) || CurrPointID >= Count()) {
        return;
    }
    // With A, B, C, D, E, the current index 3 and a threshold of 2, B and C go, `position`
    // replaces A and E is dropped: `position`, D remain, and D is still the current one.
    Path.erase(Path.begin() + 1, Path.begin() + CurrPointID);
    Path.front() = position;
    Path.pop_back();
    CurrPointID = 1;
}

float PathData::CalcRemainingLength(Vector3 position) const {
    float length = 0.0f;
    for (const Vector3 waypoint : Path | std::views::drop(std::max(CurrPointID, 0))) {
        length += Vector3::Distance(std::exchange(position, waypoint), waypoint);
    }
    return length;
}

} // namespace Vantreel
