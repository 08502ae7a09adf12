/*
 * Checks how cameras turn world points into pixels and back, which of them renders, in what order
 * their hooks run, and what is recorded about a render when there is no display. The later tests
 * step whole frames and then read the records left behind: the last render of a texture, the
 * immediate batches and the live debug lines. Hooks, matrices and the lists of lines and batches
 * are reached through static members, so they are shared state and not part of one camera.
 */
#include "engine/rendering/Camera.h"

#include "engine/rendering/DebugLines.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/Immediate.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Screen.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class CameraTest : public EngineTest {
protected:
    // Gives a camera that is moved, turned around two axes and scaled unevenly, so that a
    // conversion which drops or swaps one of these in only one direction no longer agrees with the
    // others.
    static Ref<Camera> MakeTilted() {
        const Ref<Camera> camera = Make<Camera>();
        camera->FieldOfView = 40;
        camera->GetTransform().SetPosition({3, 18, -12});
        camera->GetTransform().SetEulerAngles({52, 25, 0});
        camera->GetTransform().SetLocalScale({2, 3, 4});
        return camera;
    }
};

TEST_F(CameraTest, ProjectsToKnownPixels) {
    const Ref<Camera> camera = Make<Camera>();
    camera->FieldOfView = 90;
    // Half of the 800 pixel height covers 10 units at depth 10, so a unit is 40 pixels: 640 + 5 *
    // 40 = 840 and 400 + 2.5 * 40 = 500. The third value is the depth in world units.
    EXPECT_LT(Vector3::Distance(camera->WorldToScreenPoint({5, 2.5f, 10}), {840, 500, 10}), 1e-3f);
    EXPECT_LT(camera->WorldToViewportPoint({0, 0, -1}).z, 0);
    // At depth 0 all sight lines meet in the camera, so the pixel does not matter and the result
    // is the camera's own position.
    EXPECT_EQ(camera->ScreenToWorldPoint({17, 700, 0}), Vector3::Zero);

    camera->Orthographic = true;
    camera->TargetTexture = RenderTexture::Create(100, 100);
    // The pixels now come from the 100 by 100 texture and not from the screen. A unit is 10 pixels
    // at any depth, which gives 50 + 50 = 100 and 50 - 25 = 25.
    EXPECT_LT(Vector3::Distance(camera->WorldToScreenPoint({5, -2.5f, 30}), {100, 25, 30}), 1e-3f);
}

TEST_F(CameraTest, PointsRaysAndTheMatrixAgreeForATiltedCamera) {
    const Ref<Camera> camera = MakeTilted();
    for (const bool orthographic : {false, true}) {
        camera->Orthographic = orthographic;
        for (const Vector3 point : {Vector3(8, 0, 2), Vector3(-3, 1.5f, 9), Vector3(30, -2, 0)}) {
            const Vector3 onScreen = camera->WorldToScreenPoint(point);
            EXPECT_LT(Vector3::Distance(camera->ScreenToWorldPoint(onScreen), point), 1e-3f);

            const Ray ray = camera->ScreenPointToRay(onScreen.XY());
            // Going along the ray by the plain distance reaches the point only if the ray's
            // direction has length one.
            EXPECT_LT(Vector3::Distance(ray.GetPoint(Vector3::Distance(ray.Origin, point)), point), 1e-3f);
            // Rays start on the near plane, not at the camera's position.
            EXPECT_NEAR(camera->WorldToScreenPoint(ray.Origin).z, camera->NearClipPlane, 1e-4f);

            const Vector2 clip = camera->ViewProjectionMatrix().MultiplyPoint(point).XY();
            // Clip coordinates run from -1 to 1, so adding one and scaling by half the screen size
            // gives pixels: 0.3125 across becomes 1.3125 * 640 = 840.
            EXPECT_LT((Vector2::Scale(clip + Vector2::One, Screen::Size()) / 2 - onScreen.XY()).Magnitude(), 0.01f);
        }
    }
}

TEST_F(CameraTest, TheMainCameraIsTaggedAndEnabled) {
    // A second camera without the tag, which must not be picked just because it is enabled.
    Make<Camera>();
    const Ref<Camera> camera = Make<Camera>();
    EXPECT_FALSE(Camera::Main());
    camera->GetSceneObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), camera);
    camera->SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
}

TEST_F(CameraTest, HooksRunByDepthAndLayerWithoutADisplayAndSurviveAFailure) {
    std::vector<std::string> calls;
    const auto record = [&calls](std::string hook) {
        // The hook's name is captured by value because the parameter is gone when the hook runs.
        // Outside a camera's render there is no current camera, and the bare name is recorded.
        return [&calls, hook] { calls.push_back(hook + (Camera::Current() ? Camera::Current()->Name() : "")); };
    };
    // Made first but with the greater depth, so the expected order can only come from the depth.
    // Its mask also leaves out the mesh renderer, which is why "objectLate" is missing below.
    const Ref<Camera> late = Make<Camera>("Late");
    late->Depth = 5;
    late->CullingMask = LayerMask::Of(5);
    late->PostRender += record("post");
    const Ref<Camera> early = Make<Camera>("Early");
    early->PreCull += record("cull");
    // The failure must be reported without keeping this camera's later hooks, or the next camera,
    // from running.
    early->PreRender += [] { throw Error("broken listener"); };
    early->PostRender += record("post");
    Make<MeshRenderer>()->AboutToRender += record("object");
    Graphics::OverlayDrawing() += record("overlay");

    Step();
    EXPECT_THAT(calls, ElementsAre("cullEarly", "objectEarly", "postEarly", "postLate", "overlay"));
    ExpectError("broken listener");

    calls.clear();
    late->SetEnabled(false);
    // Rendering by hand works on a disabled camera and runs its hooks, but not the overlay, which
    // belongs to the frame.
    late->Render();
    EXPECT_THAT(calls, ElementsAre("postLate"));
    // The overlay hook is static and refers to the local list of calls, so leaving it in place
    // would let a later frame write to a list that no longer exists.
    Graphics::OverlayDrawing().Clear();
}

TEST_F(CameraTest, ATextureRemembersWhatItsCameraRenderedWithoutADisplay) {
    constexpr int PreviewLayer = 23;
    const Ref<Camera> camera = Make<Camera>("Rig");
    camera->SetEnabled(false);
    camera->CullingMask = LayerMask::Of(PreviewLayer);
    camera->GetTransform().SetPosition({0, 0, -5});
    camera->TargetTexture = RenderTexture::GetTemporary(256, 256, 16);
    const auto place = [](std::string name, Vector3 position, int layer) {
        const Ref<MeshRenderer> renderer = Make<MeshRenderer>(std::move(name));
        renderer->GetTransform().SetPosition(position);
        renderer->GetSceneObject().SetLayer(layer);
        return renderer;
    };
    // Only this one should be recorded. Each of the others fails for a single reason: its layer,
    // lying behind the camera at z = -5, or lying far to the side.
    const Ref<MeshRenderer> model = place("Model", {0, 0, 0}, PreviewLayer);
    place("OtherLayer", {0, 0, 0}, 0);
    place("Behind", {0, 0, -20}, PreviewLayer);
    place("Aside", {50, 0, 0}, PreviewLayer);
    const Ref<Transform> holder = Make<Transform>("Holder");
    model->GetTransform().SetParent(holder);

    const Ref<RenderTexture> texture = camera->TargetTexture;
    EXPECT_EQ(texture->LastRender().Frame, -1);
    camera->Render();
    EXPECT_EQ(texture->LastRender().RenderedBy, camera);
    EXPECT_EQ(texture->LastRender().Frame, Time::FrameCount());
    EXPECT_THAT(texture->LastRender().Renderers, ElementsAre(Ref<Renderer>(model)));
    // The holder has no renderer of its own; it counts as shown because the model below it was
    // rendered.
    EXPECT_TRUE(texture->Shows(holder->GetSceneObject()));
    EXPECT_TRUE(texture->IsCreated());

    // A camera that is rendered by hand is not rendered by the frame.
    const int renderedIn = Time::FrameCount();
    Step();
    EXPECT_EQ(texture->LastRender().Frame, renderedIn);
    texture->DiscardContents();
    EXPECT_FALSE(texture->Shows(holder->GetSceneObject()));
}

TEST_F(CameraTest, ImmediateBatchesKeepTheStateTheyWereDrawnIn) {
    const Ref<Material> material = Material::Create(Shader::Transparent());
    const Matrix4x4 shift = Matrix4x4::Translate({1, 0, 0});
    const auto drawLine = [] {
        Immediate::Begin(EBatchKind::Lines);
        Immediate::Vertex(Vector3::Zero);
        Immediate::Vertex(Vector3::Up);
        Immediate::End();
    };
    MakeTilted()->PostRender += [&] {
        material->SetMainColor(Color::Red);
        Immediate::SetMaterial(material);
        // The colour changes after the material was set but before anything is drawn. The batch
        // must still be red, so the tint is taken when the material is set.
        material->SetMainColor(Color::Blue);
        Immediate::PushMatrix();
        Immediate::LoadOrtho();
        Immediate::MultiplyMatrix(shift);
        drawLine();
        // Brings back both the placement and the camera's projection, so the second line is
        // neither shifted nor orthographic.
        Immediate::PopMatrix();
        drawLine();
    };

    // Two frames draw four lines in all, yet two batches are expected, so the list holds those of
    // one frame only.
    Step(2);
    const std::span<const ImmediateBatch> batches = Immediate::Batches();
    ASSERT_EQ(batches.size(), 2);
    EXPECT_TRUE(batches[0].IsOrthographic);
    EXPECT_EQ(batches[0].Placement, shift);
    EXPECT_EQ(batches[0].Tint, Color::Red);
    EXPECT_FALSE(batches[1].IsOrthographic);
    EXPECT_EQ(batches[1].Placement, Matrix4x4::Identity);
    EXPECT_THROW(Immediate::Vertex(Vector3::Zero), InvalidOperationError);
}

TEST_F(CameraTest, DebugLinesLastForTheirDuration) {
    DebugLines::Draw(Vector3::Zero, Vector3::Up, Color::Red, 0.5f);
    Gizmos::Matrix = Matrix4x4::Translate({2, 0, 0});
    Gizmos::DrawRay(Vector3::Zero, Vector3::Up);
    // The matrix applies to gizmos as they are drawn: the ray's end at 0,1,0 is moved by two to
    // 2,1,0.
    EXPECT_EQ(DebugLines::Live().back().To, Vector3(2, 1, 0));
    Step();
    // The ray was given no duration and is gone after one frame, while the red line still has most
    // of its half second left.
    EXPECT_EQ(DebugLines::Live().size(), 1);
    StepSeconds(0.6f);
    EXPECT_TRUE(DebugLines::Live().empty());
}

} // namespace
} // namespace Engine
