#include "game/navigation/VelocityConstraints.h"

namespace Vantreel {
namespace {

using Line = VelocityConstraints::Line;

constexpr float Tolerance = 0.00001f;
/// Collisions are foreseen for half a second with neighbours, and for a quarter with walls.
constexpr float InvTimeHorizon = 2.0f;
constexpr float InvTimeHorizonObst = 4.0f;
constexpr std::size_t UsualLineCount = 48;

constexpr Vector2 TurnLeft(Vector2 v) {
    return {-v.y, v.x};
}

constexpr Vector2 TurnRight(Vector2 v) {
    return {v.y, -v.x};
}

/// The direction of the left tangent from the origin to a circle; with a negative radius, that of the right one.
Vector2 Tangent(Vector2 centre, float radius) {
    const float sqrDistance = centre.SqrMagnitude();
    const float leg = std::sqrt(std::max(sqrDistance - radius * radius, 0.0f));
    return (centre * leg + TurnLeft(centre) * radius) / sqrDistance;
}

/// A wall's corner with the directions of its two edges.
struct Corner {
    Vector2 Point;
    Vector2 Arriving;
    Vector2 Leaving;
};

Corner CornerOf(const VelocityConstraints::Wall& wall, std::size_t index) {
    const Vector2 previous = wall[(index + wall.size() - 1) % wall.size()];
    const Vector2 point = wall[index % wall.size()];
    const Vector2 next = wall[(index + 1) % wall.size()];
    return {point, (point - previous).Normalized(), (next - point).Normalized()};
}

/// One side of the cone of velocities that would hit an edge.
struct Leg {
    /// Where the time horizon cuts it off.
    Vector2 CutOff;
    Vector2 Direction;
    /// It runs along a neighbouring edge, whose own line will bound it.
    bool IsForeign;
};

Leg LeftLeg(const Corner& corner, float radius) {
    const Vector2 tangent = Tangent(corner.Point, radius);
    const bool isForeign = Det(tangent, -corner.Arriving) >= 0.0f;
    return {corner.Point * InvTimeHorizonObst, isForeign ? -corner.Arriving : tangent, isForeign};
}

Leg RightLeg(const Corner& corner, float radius) {
    const Vector2 tangent = Tangent(corner.Point, -radius);
    const bool isForeign = Det(tangent, corner.Leaving) <= 0.0f;
    return {corner.Point * InvTimeHorizonObst, isForeign ? corner.Leaving : tangent, isForeign};
}

/// The line that touches the cone between two corners, which may be the same one, nearest to `velocity`.
std::optional<Line> ConeLine(const Corner& first, const Corner& second, float radius, Vector2 velocity) {
    const Leg left = LeftLeg(first, radius);
    const Leg right = RightLeg(second, radius);
    const bool isOneCorner = first.Point.Equals(second.Point);
    const Vector2 cut = right.CutOff - left.CutOff;
    const float alongCut = isOneCorner ? 0.5f : Vector2::Dot(velocity - left.CutOff, cut) / cut.SqrMagnitude();
    const float alongLeft = Vector2::Dot(velocity - left.CutOff, left.Direction);
    const float alongRight = Vector2::Dot(velocity - right.CutOff, right.Direction);

    const auto lineBeside = [&](const Leg& leg, Vector2 direction) {
        return Line{leg.CutOff + TurnLeft(direction) * (InvTimeHorizonObst * radius), direction};
    };
    if (alongLeft < 0.0f && (alongCut < 0.0f || (isOneCorner && alongRight < 0.0f))) {
        return lineBeside(left, TurnRight((velocity - left.CutOff).Normalized()));
    }
    if (alongCut > 1.0f && alongRight < 0.0f) {
        return lineBeside(right, TurnRight((velocity - right.CutOff).Normalized()));
    }

    const auto sqrDistanceIf = [&](bool isOnCone, Vector2 point) {
        return isOnCone ? (velocity - point).SqrMagnitude() : Math::Infinity;
    };
    const float toCut =
        sqrDistanceIf(!isOneCorner && alongCut >= 0.0f && alongCut <= 1.0f, left.CutOff + cut * alongCut);
    const float toLeft = sqrDistanceIf(alongLeft >= 0.0f, left.CutOff + left.Direction * alongLeft);
    const float toRight = sqrDistanceIf(alongRight >= 0.0f, right.CutOff + right.Direction * alongRight);
    if (toCut <= toLeft && toCut <= toRight) {
        return lineBeside(left, -first.Leaving);
    }
    if (toLeft <= toRight) {
        return left.IsForeign ? std::nullopt : std::optional(lineBeside(left, left.Direction));
    }
    return right.IsForeign ? std::nullopt : std::optional(lineBeside(right, -right.Direction));
}

std::optional<Line> EdgeLine(const Corner& first, const Corner& second, float radius, Vector2 velocity) {
    const Vector2 edge = second.Point - first.Point;
    const float alongEdge = Vector2::Dot(-first.Point, edge) / edge.SqrMagnitude();
    const auto touches = [&](Vector2 point) { return point.SqrMagnitude() <= radius * radius; };

    if (alongEdge < 0.0f && touches(first.Point)) {
        return Line{Vector2::Zero, TurnLeft(first.Point).Normalized()};
    }
    if (alongEdge > 1.0f && touches(second.Point)) {
        const bool isLeftToNextEdge = Det(second.Point, second.Leaving) < 0.0f;
        return isLeftToNextEdge ? std::nullopt
                                : std::optional(Line{Vector2::Zero, TurnLeft(second.Point).Normalized()});
    }
    if (!touches(first.Point + edge * alongEdge)) {
        return ConeLine(first, second, radius, velocity);
    }
    // Seen end-on, the nearer corner hides the whole edge.
    if (alongEdge < 0.0f) {
        return ConeLine(first, first, radius, velocity);
    }
    if (alongEdge > 1.0f) {
        return ConeLine(second, second, radius, velocity);
    }
    return Line{Vector2::Zero, -first.Leaving};
}

/// The least change of the relative velocity that avoids a neighbour, and the direction of the boundary there.
struct Evasion {
    Vector2 Correction;
    Vector2 Direction;
};

/// Out of a circle of forbidden velocities, from `fromCentre`.
Evasion LeaveCircle(Vector2 fromCentre, float radius, Vector2 directionAtCentre) {
    const float distance = fromCentre.Magnitude();
    const Vector2 outwards = distance > Tolerance ? fromCentre / distance : directionAtCentre;
    return {outwards * (radius - distance), TurnRight(outwards)};
}

Evasion Evade(const VelocityConstraints::Neighbour& neighbour, Vector2 relativeVelocity, float deltaTime) {
    const Vector2 position = neighbour.RelativePosition;
    const float radius = neighbour.CombinedRadius;
    if (position.SqrMagnitude() <= radius * radius) {
        return LeaveCircle(relativeVelocity - position / deltaTime, radius / deltaTime, neighbour.SeparatingDirection);
    }

    const Vector2 fromCutOff = relativeVelocity - position * InvTimeHorizon;
    const float closing = Vector2::Dot(fromCutOff, position);
    if (closing < 0.0f && closing * closing > radius * radius * fromCutOff.SqrMagnitude()) {
        return LeaveCircle(fromCutOff, radius * InvTimeHorizon, neighbour.SeparatingDirection);
    }
    const Vector2 leg = Det(position, fromCutOff) > 0.0f ? Tangent(position, radius) : -Tangent(position, -radius);
    return {leg * Vector2::Dot(relativeVelocity, leg) - relativeVelocity, leg};
}

/// What a linear program looks for: the velocity nearest to `Wish`, or the farthest in that direction.
struct Objective {
    Vector2 Wish;
    bool IsDirection;
    float MaxSpeed;
};

/// The best velocity on `line` that the `earlier` lines permit.
std::optional<Vector2> BestOnLine(const Line& line, std::span<const Line> earlier, const Objective& objective) {
    const float middle = -Vector2::Dot(line.Point, line.Direction);
    const float discriminant = middle * middle + Math::Square(objective.MaxSpeed) - line.Point.SqrMagnitude();
    if (discriminant < 0.0f) {
        return std::nullopt;
    }

    float from = middle - std::sqrt(discriminant);
    float to = middle + std::sqrt(discriminant);
    for (const Line& other : earlier) {
        const float slope = Det(line.Direction, other.Direction);
        const float clearance = Det(other.Direction, line.Point - other.Point);
        if (slope > Tolerance) {
            to = std::min(to, clearance / slope);
        } else if (slope < -Tolerance) {
            from = std::max(from, clearance / slope);
        } else if (clearance < 0.0f) {
            return std::nullopt;
        }
        if (from > to) {
            return std::nullopt;
        }
    }

    if (objective.IsDirection) {
        return line.Point + line.Direction * (Vector2::Dot(objective.Wish, line.Direction) > 0.0f ? to : from);
    }
    return line.Point +
           line.Direction * Math::Clamp(Vector2::Dot(line.Direction, objective.Wish - line.Point), from, to);
}

/// The best velocity under as many of the lines, from the first on, as can be satisfied together.
struct Solution {
    Vector2 Velocity;
    std::size_t LinesSatisfied = 0;
};

Solution SolveLinearProgram(std::span<const Line> lines, const Objective& objective) {
    Solution solution{objective.IsDirection ? objective.Wish * objective.MaxSpeed
                                            : Vector2::ClampMagnitude(objective.Wish, objective.MaxSpeed)};
    for (const Line& line : lines) {
        if (line.Violation(solution.Velocity) > 0.0f) {
            const std::optional<Vector2> moved = BestOnLine(line, lines.first(solution.LinesSatisfied), objective);
            if (!moved) {
                break;
            }
            solution.Velocity = *moved;
        }
        ++solution.LinesSatisfied;
    }
    return solution;
}

/// Permits the velocities that violate `other` no more than `line`. None when that does not depend on the velocity.
std::optional<Line> Bisector(const Line& line, const Line& other) {
    const float slope = Det(line.Direction, other.Direction);
    const Vector2 direction = (other.Direction - line.Direction).Normalized();
    if (std::abs(slope) > Tolerance) {
        return Line{line.Point + line.Direction * (Det(other.Direction, line.Point - other.Point) / slope), direction};
    }
    if (Vector2::Dot(line.Direction, other.Direction) > 0.0f) {
        return std::nullopt;
    }
    return Line{(line.Point + other.Point) * 0.5f, direction};
}

} // namespace

VelocityConstraints::VelocityConstraints() {
    _OrcaLines.reserve(UsualLineCount);
    _ProjLines.reserve(UsualLineCount);
}

void VelocityConstraints::Reserve(std::size_t lineCount) {
    // The least violation projects onto the walls and at most one bisector of each earlier line.
    _OrcaLines.reserve(lineCount);
    _ProjLines.reserve(lineCount);
}

void VelocityConstraints::Reset(Vector2 velocity) {
    _Velocity = velocity;
    _OrcaLines.clear();
    _WallLineCount = 0;
}

void VelocityConstraints::AddWall(const Wall& wall, float radius) {
    for (std::size_t index = 0; index < wall.size(); ++index) {
        const Corner first = CornerOf(wall, index);
        const Corner second = CornerOf(wall, index + 1);
        const auto coversEdge = [&](const Line& line) {
            const float depth = std::min(line.Violation(first.Point * InvTimeHorizonObst),
                                         line.Violation(second.Point * InvTimeHorizonObst));
            return depth - InvTimeHorizonObst * radius >= -Tolerance;
        };
        if (std::ranges::any_of(_OrcaLines, coversEdge)) {
            continue;
        }
        if (const std::optional<Line> line = EdgeLine(first, second, radius, _Velocity)) {
            _OrcaLines.push_back(*line);
        }
    }
    _WallLineCount = _OrcaLines.size();
}

void VelocityConstraints::AddNeighbour(const Neighbour& neighbour, float deltaTime) {
    const Evasion evasion = Evade(neighbour, _Velocity - neighbour.Velocity, deltaTime);
    // The neighbour is trusted to make the other half of the correction.
    _OrcaLines.push_back({_Velocity + evasion.Correction * 0.5f, evasion.Direction});
}

Vector2 VelocityConstraints::Solve(Vector2 preferred, float maxSpeed) {
    const Solution solution = SolveLinearProgram(_OrcaLines, {preferred, false, maxSpeed});
    return LeastViolation(solution.LinesSatisfied, maxSpeed, solution.Velocity);
}

Vector2 VelocityConstraints::LeastViolation(std::size_t firstFailedLine, float maxSpeed, Vector2 result) {
    float worstViolation = 0.0f;
    for (std::size_t index = firstFailedLine; index < _OrcaLines.size(); ++index) {
        const Line& line = _OrcaLines[index];
        if (line.Violation(result) <= worstViolation) {
            continue;
        }
        _ProjLines.assign(_OrcaLines.begin(), _OrcaLines.begin() + static_cast<std::ptrdiff_t>(_WallLineCount));
        for (std::size_t earlier = _WallLineCount; earlier < index; ++earlier) {
            if (const std::optional<Line> bisector = Bisector(line, _OrcaLines[earlier])) {
                _ProjLines.push_back(*bisector);
            }
        }
        const Solution solution = SolveLinearProgram(_ProjLines, {TurnLeft(line.Direction), true, maxSpeed});
        if (solution.LinesSatisfied == _ProjLines.size()) {
            result = solution.Velocity;
        }
        worstViolation = line.Violation(result);
    }
    return result;
}

} // namespace Vantreel
