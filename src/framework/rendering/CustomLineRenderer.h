#pragma once

#include "framework/Vantreel.h"

namespace Engine {
class Mesh;
} // namespace Engine

namespace Vantreel {

/// One point of a `CustomLineRenderer`, in the space of its object.
struct CustomLineVertex {
    Vector3 position;
    Color color = Color::White;
    float width = 1.0f;
};

/// Draws a polyline as a flat ribbon, with a colour and a width for each point, that faces a fixed point or the camera.
class CustomLineRenderer final : public SceneBehaviour {
    REFLECTED(CustomLineRenderer, SceneBehaviour);

public:
    static constexpr int MaxPoints = 32767;

    /// When off, the ribbon is built anew for every camera that renders it.
    bool RefreshOnlyWhenChaged = true;

    const std::vector<CustomLineVertex>& Points() const { return _Points; }
    void SetVertexCount(int count);

    /// An index that names no point is ignored.
    void SetPosition(int index, Vector3 position);
    void SetWidth(int index, float width);
    void SetColor(int index, Color color);

    /// These blend from the first point to the last.
    void SetWidth(float startWidth, float endWidth);
    void SetColor(Color start, Color end);

    /// From now on the ribbon faces this world position instead of the camera.
    void SetLookPos(Vector3 lookAtPos);

    /// Builds the ribbon now, facing a world position.
    void UpdateMesh(Vector3 lookAtPosition);

private:
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

    void OnWillRender();
    bool TryRebuild();
    Mesh& CreateMeshIfNeeded();

    /// From 0 at the first point to 1 at the last.
    float ShareAt(std::size_t point) const;

    template <class Value>
    void SetOfPoint(int index, Value CustomLineVertex::* member, Value value);

    std::vector<CustomLineVertex> _Points;
    std::optional<Vector3> _LookAtPos;
    Ref<Mesh> _Mesh;
    bool _IsDirty = false;
};

} // namespace Vantreel
