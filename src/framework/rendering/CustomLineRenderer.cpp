/*
 * Builds a ribbon mesh from a list of points, two vertices to a point. `SetVertexCount` must come
 * first, as it sizes both the list and the vertex arrays; the other setters change point data and
 * mark the ribbon dirty. Just before rendering, a dirty ribbon is rebuilt to face the fixed
 * position, if one is set, or else the current camera.
 */
#include "framework/rendering/CustomLineRenderer.h"

#include "engine/rendering/Camera.h"
#include "engine/rendering/MeshRenderer.h"

namespace Vantreel {
namespace {

/// Places the two vertices of a point, either side of it.
void SetEdge(Geometry& ribbon, std::size_t index, const CustomLineVertex& point, Vector3 side, Vector3 normal) {
    const Vector3 halfWidth = side * (point.width * 0.5f);
    // Point 3 owns vertices 6 and 7. Both must exist already.
    const std::size_t first = 2 * index;
    ribbon.Vertices[first] = point.position - halfWidth;
    ribbon.Vertices[first + 1] = point.position + halfWidth;
    ribbon.Normals[first] = ribbon.Normals[first + 1] = normal;
    ribbon.Colors[first] = ribbon.Colors[first + 1] = point.color;
}

// Keeps the vertices and their texture coordinates, which `UpdateMesh` does not write again.
void ClearTriangles(Geometry& ribbon) {
    for (std::vector<int>& triangles : ribbon.SubMeshes) {
        triangles.clear();
    }
}

} // namespace

REFLECT(CustomLineRenderer, type) {
    type.Requires<MeshRenderer>().FIELD(RefreshOnlyWhenChaged);
}

void CustomLineRenderer::WhenEnabled() {
    GetComponent<MeshRenderer>()->AboutToRender += {this, &CustomLineRenderer::OnWillRender};
}

void CustomLineRenderer::WhenStarted() {
    TryRebuild();
    // Marked dirty even after a successful build, so the first render builds again for the camera
    // that is then current.
    _IsDirty = true;
}

void CustomLineRenderer::WhenDisabled() {
    // The renderer may already be gone when this runs.
    if (const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>()) {
        renderer->AboutToRender -= {this, &CustomLineRenderer::OnWillRender};
    }
}

void CustomLineRenderer::WhenDestroyed() {
    Destroy(std::exchange(_Mesh, nullptr));
}

void CustomLineRenderer::OnWillRender() {
    // Without a camera or a fixed position nothing is built, and the flag stays set for the next
    // attempt.
    if ((_IsDirty || !RefreshOnlyWhenChaged) && TryRebuild()) {
        _IsDirty = false;
    }
}

bool CustomLineRenderer::TryRebuild() {
    const Ref<Camera> camera = Camera::Current();
    if (!_LookAtPos && !camera) {
        return false;
    }
    UpdateMesh(_LookAtPos ? *_LookAtPos : camera->GetTransform().Position());
    return true;
}

Mesh& CustomLineRenderer::CreateMeshIfNeeded() {
    if (!_Mesh) {
        _Mesh = Mesh::Create();
        GetSceneObject().GetOrAddComponent<MeshFilter>()->SharedMesh = _Mesh;
    }
    return *_Mesh;
}

// Of five points, the one at index 1 gets 0.25.
float CustomLineRenderer::ShareAt(std::size_t point) const {
    return Math::InverseLerp(0.0f, static_cast<float>(_Points.size() - 1), static_cast<float>(point));
}

void CustomLineRenderer::SetVertexCount(int count) {
    // Points that remain keep their data, and added ones get the defaults.
    _Points.resize(static_cast<std::size_t>(Math::Clamp(count, 0, MaxPoints)));

    Geometry& ribbon = CreateMeshIfNeeded().Edit();
    ribbon.Clear();
    for (std::size_t point = 0; point < _Points.size(); ++point) {
        // U runs along the ribbon and V across it. The position, normal and colour are
        // placeholders until `UpdateMesh` fills them, and no triangles exist before then.
        ribbon.AddVertex({}, {}, {ShareAt(point), 0.0f}, Color::Clear);
        ribbon.AddVertex({}, {}, {ShareAt(point), 1.0f}, Color::Clear);
    }
    _IsDirty = true;
}

// The member pointer lets the three setters for single points share one range check and one dirty
// mark.
template <class Value>
void CustomLineRenderer::SetOfPoint(int index, Value CustomLineVertex::* member, Value value) {
    if (index >= 0 && index < std::ssize(_Points)) {
        _Points[index].*member = value;
        _IsDirty = true;
    }
}

void CustomLineRenderer::SetPosition(int index, Vector3 position) {
    SetOfPoint(index, &CustomLineVertex::position, position);
}

void CustomLineRenderer::SetWidth(int index, float width) {
    SetOfPoint(index, &CustomLineVertex::width, width);
}

void CustomLineRenderer::SetColor(int index, Color color) {
    SetOfPoint(index, &CustomLineVertex::color, color);
}

void CustomLineRenderer::SetWidth(float startWidth, float endWidth) {
    for (std::size_t point = 0; point < _Points.size(); ++point) {
        _Points[point].width = Math::Lerp(startWidth, endWidth, ShareAt(point));
    }
    _IsDirty = true;
}

void CustomLineRenderer::SetColor(Color start, Color end) {
    for (std::size_t point = 0; point < _Points.size(); ++point) {
        _Points[point].color = Color::Lerp(start, end, ShareAt(point));
    }
    _IsDirty = true;
}

void CustomLineRenderer::SetLookPos(Vector3 lookAtPos) {
    _LookAtPos = lookAtPos;
    _IsDirty = true;
}

void CustomLineRenderer::UpdateMesh(Vector3 lookAtPosition) {
    Mesh& mesh = CreateMeshIfNeeded();
    Geometry& ribbon = mesh.Edit();
    ClearTriangles(ribbon);

    // The points are in the object's space, so the eye must be as well.
    const Vector3 eye = GetTransform().InverseTransformPoint(lookAtPosition);
    Vector3 previousSide;
    // Written as a sum because `size() - 1` would wrap around for an empty list. Fewer than two
    // points leave no triangles.
    for (std::size_t segment = 0; segment + 1 < _Points.size(); ++segment) {
        const CustomLineVertex& start = _Points[segment];
        const CustomLineVertex& end = _Points[segment + 1];
        const Vector3 normal = (eye - start.position).Normalized();
        // At right angles to both the segment and the line of sight, which turns the flat of the
        // ribbon to the eye.
        const Vector3 side = Vector3::Cross(end.position - start.position, normal).Normalized();

        // The next segment, if there is one, turns the end's edge halfway towards its own side.
        SetEdge(ribbon, segment, start, (previousSide + side).Normalized(), normal);
        // The next pass overwrites this edge as its start, so it lasts only for the final point.
        // At a bend from side (1,0,0) to (0,1,0) the shared edge becomes about (0.71, 0.71, 0).
        SetEdge(ribbon, segment + 1, end, side, normal);
        previousSide = side;

        const int first = 2 * static_cast<int>(segment);
        // Segment 1 yields the triangles 2, 3, 4 and 3, 5, 4. Both wind the same way, so they face
        // the same side.
        ribbon.AddTriangle(first, first + 1, first + 2);
        ribbon.AddTriangle(first + 1, first + 3, first + 2);
    }
    mesh.RecalculateBounds();
}

} // namespace Vantreel
