/*
 * Checks mesh geometry by its results: winding, bounds, normals and revision numbers. Primitive,
 * combined and mirrored shapes go through one helper that compares each triangle's front with the
 * stored normal and with the direction away from the centre. The remaining tests edit a mesh
 * beside its copy and move renderers or bones to see the bounds follow.
 */
#include "engine/rendering/MeshRenderer.h"

#include "support/EngineTest.h"

namespace Engine {
namespace {

using MeshTest = EngineTest;

/// A triangle that is wound against its normals is culled, and leaves a hole.
void ExpectFacesOutward(const Geometry& shape) {
    const std::vector<int>& triangles = shape.SubMeshes.at(0);
    ASSERT_FALSE(triangles.empty());
    for (std::size_t first = 0; first < triangles.size(); first += 3) {
        const auto corner = [&](int index) { return shape.Vertices.at(triangles[first + index]); };
        const Vector3 front = Vector3::Cross(corner(1) - corner(0), corner(2) - corner(0)).Normalized();
        // A triangle without area has no front to compare, so it is passed over.
        if (front != Vector3::Zero) {
            // A dot product above 0.5 allows up to 60 degrees between face and normal, as smooth
            // shading on round shapes tilts the corner normals.
            ASSERT_GT(Vector3::Dot(front, shape.NormalAt(triangles[first])), 0.5f);
            // Catches a shape whose winding and normals are both inverted, which the line above
            // would accept. On a flat shape the product is zero, hence the small tolerance. The
            // test suits convex shapes, where every face looks away from the centre.
            ASSERT_GE(Vector3::Dot(front, corner(0) - shape.CalculateBounds().Center), -1e-5f);
        }
    }
}

TEST_F(MeshTest, PrimitivesHaveTheirSizeAndFaceOutward) {
    // Shapes not listed here are expected to fill a cube of size one.
    const std::map<EPrimitive, Vector3> unusualSizes{{EPrimitive::Capsule, {1, 2, 1}},
                                                     {EPrimitive::Quad, {1, 1, 0}},
                                                     {EPrimitive::Plane, {10, 0, 10}},
                                                     {EPrimitive::Disc, {1, 0, 1}}};
    // The first enumerator is left out.
    for (const EPrimitive shape : EnumValues<EPrimitive>().subspan(1)) {
        SCOPED_TRACE(EnumName(shape));
        const Ref<Mesh> mesh = Mesh::OfPrimitive(shape);
        EXPECT_EQ(mesh->GetBounds(), Bounds({}, unusualSizes.contains(shape) ? unusualSizes.at(shape) : Vector3::One));
        ExpectFacesOutward(mesh->Shape());
    }
    EXPECT_EQ(PrimitiveGeometry(EPrimitive::Plane).NormalAt(0), Vector3::Up);
    EXPECT_EQ(PrimitiveGeometry(EPrimitive::Quad).NormalAt(0), Vector3::Back);
}

TEST_F(MeshTest, CombiningAppliesMatricesEvenMirroringOnes) {
    // A negative scale on one axis turns the winding round, so Combine has to reverse the
    // triangles of such a piece to keep them facing outward.
    const Matrix4x4 mirrored = Matrix4x4::TRS({4, 0, 0}, Quaternion::Identity, {-2, 1, 1});
    const Ref<Mesh> cube = Mesh::OfPrimitive(EPrimitive::Cube);
    ExpectFacesOutward(Mesh::Combine(std::array{Mesh::Piece{cube, 0, mirrored}})->Shape());

    const Ref<Mesh> both = Mesh::Combine(std::array{Mesh::Piece{cube}, Mesh::Piece{cube, 0, mirrored}});
    EXPECT_EQ(both->Triangles().size(), 2 * cube->Triangles().size());
    // The mirrored cube spans x from 4 - 2 * 0.5 = 3 to 4 + 2 * 0.5 = 5, and the plain one begins
    // at -0.5.
    EXPECT_EQ(both->GetBounds(), Bounds::FromMinMax({-0.5f, -0.5f, -0.5f}, {5, 0.5f, 0.5f}));
}

TEST_F(MeshTest, EditsAreCheckedAndLeaveCopiesAlone) {
    const Ref<Mesh> mesh = Mesh::Create();
    mesh->SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
    // Three vertices allow the indices 0 to 2, so 3 is refused.
    EXPECT_THROW(mesh->SetTriangles({0, 1, 3}), ArgumentError);
    mesh->SetTriangles({0, 1, 2});
    const Ref<Mesh> copy = Instantiate(mesh);

    const std::uint64_t revision = mesh->Revision();
    mesh->RecalculateNormals();
    // The edges (0, 0, 1) and (1, 0, 0) have the cross product (0, 1, 0), which is up.
    EXPECT_EQ(mesh->Normals().at(1), Vector3::Up);
    EXPECT_NE(mesh->Revision(), revision);
    // The copy has a revision of its own even though its geometry was equal when the number was
    // read, so a revision also tells meshes apart.
    EXPECT_NE(copy->Revision(), revision);
    EXPECT_TRUE(copy->Normals().empty());
    EXPECT_EQ(copy->Triangles().size(), 3);
}

TEST_F(MeshTest, BoundsFollowTheObjectOrTheBones) {
    const Ref<SceneObject> capsule = CreatePrimitive(EPrimitive::Capsule);
    capsule->GetTransform().SetPositionAndRotation({5, 0, 0}, Quaternion::Euler(Vector3(0, 0, 90)));
    // The capsule is 2 high and 1 wide; a quarter turn about z lays its height along x.
    EXPECT_EQ(capsule->GetComponent<Renderer>()->GetBounds(), Bounds({5, 0, 0}, {2, 1, 1}));

    const Ref<SkinnedMeshRenderer> skin = Make<SkinnedMeshRenderer>();
    skin->SetSharedMesh(Mesh::OfParts(std::array{ModelPart{.Bone = 0}, ModelPart{.Center = {0, 1, 0}, .Bone = 1}}));
    skin->Bones = {skin->GetTransform(), capsule->GetTransform()};
    // The second part sits at (0, 1, 0) in the space of the capsule's bone, which turns that to
    // (-1, 0, 0) and moves it to x = 4. Its box therefore ends at 4.5, while the first part begins
    // at -0.5.
    EXPECT_EQ(skin->GetBounds(), Bounds::FromMinMax({-0.5f, -0.5f, -0.5f}, {4.5f, 0.5f, 0.5f}));
}

} // namespace
} // namespace Engine
