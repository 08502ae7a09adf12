#pragma once

#include "framework/Vantreel.h"

/// What `DbgDraw` has been asked for. `Draw` adds a job's vertices to the open batch.
namespace Vantreel::DbgDrawJobs {

inline constexpr float FullTurn = 360.0f;

/// How many sides a round shape gets.
int SegmentCount(float radius);

/// In the x-z plane, from x towards z.
Vector3 OnCircle(float degrees, float radius);

/// Where a shape stands.
struct Pose {
    Vector3 Position;
    Quaternion Rotation;

    Vector3 ToWorld(Vector3 local) const { return Position + Rotation * local; }
};

/// Two vertices of a line batch.
struct LineJob {
    Vector3 Pt0;
    Vector3 Pt1;
    Engine::Color Color;

    void Draw() const;
};

/// A flat rectangle, for a quad batch.
struct QuadJob {
    Pose Place;
    Vector3 Scale;
    Engine::Color Color;

    std::array<Vector3, 4> Corners() const;
    void Draw() const;
};

/// A box, for a quad batch.
struct CubeJob {
    Pose Place;
    Vector3 Scale;
    Engine::Color Color;

    /// The corner with these signs, such as "+-+".
    Vector3 Corner(std::string_view signs) const;
    void Draw() const;
};

/// A circle, a ring or a sector of either, for a quad batch.
struct DiskJob {
    Pose Place;
    float InnerRadius = 0.0f;
    float OuterRadius = 0.0f;
    Color InnerColor;
    Color OuterColor;

    /// Degrees.
    float Arc = FullTurn;

    void Draw() const;
};

/// The mantle of a cone, pyramid or cylinder, for a triangle batch.
struct CylinderJob {
    Pose Place;
    float BaseRadius = 0.0f;
    float TopRadius = 0.0f;
    float Height = 0.0f;
    Engine::Color Color;

    /// Below 1, the count follows from the radius.
    int Sides = 0;

    void Draw() const;
};

/// A ball, which is drawn as a mesh.
struct SphereJob {
    Vector3 Position;
    float Radius = 0.0f;
    Engine::Color Color;
    bool ViewPortSpace = false;
};

/// A text, which a `DbgFont` draws.
struct TextJob {
    Vector3 Position;
    Vector3 Scale;
    std::string Text;
    Engine::Color Color;
    bool ViewPortSpace = false;
    Vector2 Alignment = Vector2::Zero;
};

} // namespace Vantreel::DbgDrawJobs
