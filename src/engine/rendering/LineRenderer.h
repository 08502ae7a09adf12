#pragma once

#include "engine/rendering/Geometry.h"
#include "engine/rendering/Renderer.h"

namespace Engine {

/// The base of renderers that draw a band, facing the camera, through a list of points.
class RibbonRenderer : public Renderer {
    REFLECTED(RibbonRenderer, Renderer);

public:
    /// In metres.
    float StartWidth = 0.1f;
    float EndWidth = 0.1f;
    Color StartColor = Color::White;
    Color EndColor = Color::White;

    Bounds GetBounds() const override;
    void Collect(const Camera& camera, std::vector<DrawItem>& items) override;

protected:
    RibbonRenderer() : Renderer(Shader::Transparent()) {}

private:
    /// Adds the points in world space, from the start to the end.
    virtual void GatherPoints(std::vector<Vector3>& points) const = 0;
    std::span<const Vector3> WorldPoints() const;
    void SetWidth(float width) { StartWidth = EndWidth = width; }
    void SetColor(Color color) { StartColor = EndColor = color; }

    mutable std::vector<Vector3> _WorldPoints;
    Geometry _Ribbon;
};

/// Draws a line through given points.
class LineRenderer final : public RibbonRenderer {
    REFLECTED(LineRenderer, RibbonRenderer);

public:
    std::vector<Vector3> Positions;
    /// Otherwise the positions are local to the object.
    bool UseWorldSpace = true;

private:
    void GatherPoints(std::vector<Vector3>& points) const override;
};

/// Draws the path that its object has just come along, starting at the object.
class TrailRenderer final : public RibbonRenderer {
    REFLECTED(TrailRenderer, RibbonRenderer);

public:
    /// How long a point stays, in seconds of game time.
    float Lifetime = 0.3f;
    float MinPointDistance = 0.1f;
    /// Destroys the object when it has stood still until its trail ran out.
    bool AutoDestruct = false;

    int PointCount() const { return static_cast<int>(_Points.size()); }
    void Clear();

private:
    struct Point {
        Vector3 Position;
        float Time;
    };

    void WhenLateUpdated() override;
    void WhenDisabled() override;
    void GatherPoints(std::vector<Vector3>& points) const override;

    /// Oldest first.
    std::vector<Point> _Points;
    std::optional<Vector3> _LastLaid;
};

} // namespace Engine
