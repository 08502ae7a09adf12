/*
 * Runs the mesh-building and camera-following components in a scene with one camera and inspects
 * the meshes and transforms they leave behind. A Step gives them a frame to act in before results
 * are read. Lines turn into ribbons, bakers merge child meshes into their own object, and
 * billboards and overlays align themselves with the fixture's camera.
 */
#include "engine/physics/Collider.h"
#include "engine/rendering/MeshRenderer.h"
#include "framework/rendering/BakeMesh.h"
#include "framework/rendering/Billboard.h"
#include "framework/rendering/CameraHelpers.h"
#include "framework/rendering/CustomLineRenderer.h"
#include "support/Allocations.h"
#include "support/FrameworkTest.h"
#include "support/MathMatchers.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;

class MeshHelperTest : public FrameworkTest {
protected:
    MeshHelperTest() {
        _Camera->GetSceneObject().SetTag("MainCamera");
        _Camera->GetTransform().SetPosition({0, 0, -10});
    }

    static Ref<Mesh> MeshOf(const SceneObject& object) { return object.GetComponent<MeshRenderer>()->GetMesh(); }

    static Ref<SceneObject> AddCube(const SceneObject& parent, Vector3 position = {}) {
        const Ref<SceneObject> cube = CreatePrimitive(EPrimitive::Cube);
        cube->GetTransform().SetParent(parent.GetTransform());
        cube->GetTransform().SetLocalPosition(position);
        return cube;
    }

    // The baker's own object starts without a mesh, so a MeshRenderer on it later shows that the
    // merge has run.
    static Ref<SceneObject> BakerWithCube() {
        const Ref<SceneObject> object = Make<BakeMesh>()->GetSceneObject();
        AddCube(*object);
        return object;
    }

    Ref<Camera> _Camera = Make<Camera>();
};

TEST_F(MeshHelperTest, ALineBecomesARibbonThatFacesTheCameraAndIsRebuiltOnlyAfterAChange) {
    const auto line = Make<CustomLineRenderer>();
    line->SetVertexCount(3);
    // Point 1 is left unset and stays at the origin, which makes a right-angled bend. Index 3 lies
    // outside the three points and is ignored.
    line->SetPosition(0, {0, -4, 0});
    line->SetPosition(2, {4, 0, 0});
    line->SetPosition(3, {9, 9, 9});
    line->SetWidth(2.0f, 4.0f);
    line->SetColor(Color::Black, Color::White);
    // From this far away the view direction is practically the same at the three points, so the
    // ribbon stays flat in z.
    _Camera->GetTransform().SetPosition({0, 0, -10000});
    Step();

    const Mesh& mesh = *MeshOf(line->GetSceneObject());
    // Widths run 2, 3, 4 along the line, so the half width at the bend is 1.5, laid along the
    // bisector of the corner: 1.5 * 0.7071 = 1.06 on x and y.
    const float diagonal = 1.5f * std::sqrt(0.5f);
    EXPECT_THAT(mesh.Vertices(), ElementsAre(IsAt(1, -4, 0), IsAt(-1, -4, 0), IsAt(diagonal, -diagonal, 0),
                                             IsAt(-diagonal, diagonal, 0), IsAt(4, -2, 0), IsAt(4, 2, 0)));
    EXPECT_THAT(mesh.Triangles(), ElementsAre(0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4));
    EXPECT_THAT(mesh.Normals(), testing::Each(IsAt(0, 0, -1)));
    EXPECT_EQ(mesh.Colors()[3], Color::Gray);
    EXPECT_EQ(mesh.Uvs()[3], Vector2(0.5f, 1));

    const std::uint64_t revision = mesh.Revision();
    Step();
    EXPECT_EQ(mesh.Revision(), revision);

    // Looking from the other side must turn the normals, and a rebuild with an unchanged point
    // count has to do without new memory.
    line->SetLookPos({0, 0, 10000});
    const std::size_t allocations = AllocationCount();
    Step();
    EXPECT_EQ(AllocationCount(), allocations);
    EXPECT_THAT(mesh.Normals(), testing::Each(IsAt(0, 0, 1)));

    line->SetVertexCount(1);
    line->SetWidth(2.0f, 4.0f);
    EXPECT_TRUE(mesh.Triangles().empty());
    // A lone point has no length to interpolate over: it takes the start width and a u of 0
    // instead of dividing 0 by 0.
    EXPECT_EQ(line->Points()[0].width, 2);
    EXPECT_EQ(mesh.Uvs()[1], Vector2(0, 1));
    line->SetVertexCount(-3);
    Step();
    EXPECT_EQ(mesh.VertexCount(), 0);
}

TEST_F(MeshHelperTest, ABakerMergesWhatSharesTheFirstMaterialIntoItsOwnSpace) {
    const Ref<SceneObject> wall = BakerWithCube();
    wall->GetTransform().SetPosition({50, 0, 0});
    const Ref<SceneObject> solid = AddCube(*wall, {4, 0, 0});
    solid->AddComponent<BoxCollider>();
    const Ref<SceneObject> window = AddCube(*wall, {9, 0, 0});
    window->GetComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(Shader::Transparent()));
    Step();

    const Ref<Mesh> merged = MeshOf(*wall);
    EXPECT_EQ(merged->Name(), "Cube (combined)");
    EXPECT_EQ(merged->Triangles().size(), 2 * MeshOf(*window)->Triangles().size());
    // Bounds are in the wall's own space: the cube at x = 4 reaches 4.5, and the wall's position
    // of 50 does not enter.
    EXPECT_THAT(merged->GetBounds().Max(), IsAt(4.5f, 0.5f, 0.5f));
    // The plain cube is gone after the merge. The solid one stays for its collider but loses its
    // renderer, and the window stays because its material differs.
    EXPECT_EQ(wall->GetTransform().ChildCount(), 2);
    EXPECT_FALSE(solid->GetComponent<MeshRenderer>());
    EXPECT_FALSE(wall->GetComponent<BakeMesh>());

    Destroy(wall);
    Step(2);
    EXPECT_FALSE(merged);
}

TEST_F(MeshHelperTest, OneLivingBakerRunsAFrameAndAnObjectWithSeveralMaterialsKeepsItsMesh) {
    const Ref<SceneObject> mixed = CreatePrimitive(EPrimitive::Sphere);
    mixed->GetComponent<MeshRenderer>()->SetSharedMaterials(std::vector(2, Material::Plain(Shader::Lit())));
    mixed->AddComponent<BakeMesh>();
    AddCube(*mixed);
    const Ref<SceneObject> earlier = BakerWithCube();
    const Ref<SceneObject> later = BakerWithCube();
    // A baker destroyed before its turn must not use up the frame's one merge. Of the living ones,
    // the one made last goes first.
    DestroyImmediate(BakerWithCube());

    Step();
    EXPECT_TRUE(later->GetComponent<MeshRenderer>());
    EXPECT_FALSE(earlier->GetComponent<MeshRenderer>());
    Step(2);
    EXPECT_TRUE(earlier->GetComponent<MeshRenderer>());
    // Two material slots rule out merging into this object, so both sphere and child remain.
    EXPECT_EQ(MeshOf(*mixed), Mesh::OfPrimitive(EPrimitive::Sphere));
    EXPECT_EQ(mixed->GetTransform().ChildCount(), 1);
}

TEST_F(MeshHelperTest, BillboardsOverlaysAndClonesFollowTheCamera) {
    _Camera->GetTransform().SetEulerAngles({30, 90, 0});
    _Camera->FarClipPlane = 77;
    const auto upright = Make<Billboard>();
    upright->Axis = Billboard::AxisConstraint::Y;
    const auto watcher = Make<Billboard>();
    watcher->Constraint = Billboard::ConstraintType::LookAtCameraPos;
    watcher->Invert = true;
    const auto overlay = Make<CameraOverlay>("Overlay", _Camera->GetTransform());
    const auto clone = Make<Camera>();
    clone->GetSceneObject().AddComponent<CloneCameraProperties>()->ClonedCamera = _Camera;
    Step();

    // The camera looks 30 degrees down and along +x; constraining the axis to y drops the tilt.
    EXPECT_THAT(upright->GetTransform().Forward(), IsAt(1, 0, 0));
    // From the origin the camera lies towards -z, and Invert turns that to +z.
    EXPECT_THAT(watcher->GetTransform().Forward(), IsAt(0, 0, 1));
    const Vector3 corner = overlay->GetTransform().TransformPoint({-0.5f, 0.5f, 0});
    EXPECT_THAT(_Camera->WorldToViewportPoint(corner), IsAt(1, 1, 0.31f));
    EXPECT_EQ(clone->FarClipPlane, 77);
}

} // namespace
} // namespace Vantreel
