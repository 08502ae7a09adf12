#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// The determinant of two plane vectors: positive when `b` points to the left of `a`.
constexpr float Det(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The velocities that keep one agent clear of walls and neighbours for a moment, as half-planes, and the choice of the
/// best among them (optimal reciprocal collision avoidance). Vectors are the world's x and z.
class VelocityConstraints {
public:
    /// Permits the velocities on its left.
    struct Line {
        Vector2 Point;
        /// Of unit length.
        Vector2 Direction;

        /// Above 0 when `velocity` is not permitted.
        float Violation(Vector2 velocity) const { return Det(Direction, Point - velocity); }
    };

    /// A rectangle's corners, counter-clockwise and relative to the agent.
    using Wall = std::array<Vector2, 4>;

    /// Another agent, as this one sees it.
    struct Neighbour {
        Vector2 RelativePosition;
        Vector2 Velocity;
        /// The sum of both radii.
        float CombinedRadius = 0.0f;
        /// Where to give way when the two are at one point with one velocity. The other must get the opposite.
        Vector2 SeparatingDirection;
    };

    VelocityConstraints();

    /// Starts afresh, for an agent with that velocity.
    void Reset(Vector2 velocity);
    /// Makes room for that many walls and neighbours together, so that adding them allocates nothing.
    void Reserve(std::size_t lineCount);
    /// Walls come before neighbours.
    void AddWall(const Wall& wall, float radius);
    /// `deltaTime` must be above 0: an overlap is to be undone within it.
    void AddNeighbour(const Neighbour& neighbour, float deltaTime);

    /// The permitted velocity nearest to `preferred`. When there is none, the one that respects the walls and crowds
    /// the neighbours least.
    Vector2 Solve(Vector2 preferred, float maxSpeed);

private:
    Vector2 LeastViolation(std::size_t firstFailedLine, float maxSpeed, Vector2 result);

    Vector2 _Velocity;
    std::vector<Line> _OrcaLines;
    std::size_t _WallLineCount = 0;
    std::vector<Line> _ProjLines;
};

} // namespace Vantreel
