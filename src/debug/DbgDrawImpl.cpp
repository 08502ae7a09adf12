/*
 * Draws the queued debug jobs over the game's picture from a camera of its own. That camera copies
 * the pose and lens of the game's camera in the late update, and its `PostRender` event calls
 * `Draw`. `Draw` goes through the job types one after another, grouped by the kind of primitive,
 * and `DrawAll` expires, draws and clears the jobs of one type. Shapes and text share one material
 * and its font atlas.
 */
#include "debug/DbgDrawImpl.h"

#include "debug/DbgDraw.h"
#include "engine/content/Resources.h"
#include "engine/device/Device.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Immediate.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"

namespace Vantreel {
namespace {

using namespace DbgDrawJobs;

constexpr std::string_view MaterialName = "Framework/DbgDraw/DbgDraw";
constexpr float CameraDepth = 99.0f;
constexpr float ScreenSphereDistance = 50.0f;
constexpr float DesktopTextScale = 0.5f;

/// In texels of the atlas.
constexpr Vector2 TextNudge{0.125f, -0.125f};

/// The white texel of the atlas.
constexpr Vector2 PlainUv{1.0f, 0.0f};

Ref<DbgDrawImpl> instance;

// The atlas stays bound while shapes are drawn. Pointing their vertices at its white texel keeps
// the texture from tinting them.
void BeginShapes(EBatchKind kind) {
    Immediate::Begin(kind);
    Immediate::SetUv(PlainUv);
}

Vector2 Divided(Vector2 dividend, Vector2 divisor) {
    return {dividend.x / divisor.x, dividend.y / divisor.y};
}

} // namespace

REFLECT(DbgDrawImpl, type) {}

DbgDrawImpl& DbgDrawImpl::Instance() {
    if (!instance) {
        // An existing component is reused before a new one is made, since two would each bring a
        // camera.
        instance = FindObjectOfType<DbgDrawImpl>();
    }
    if (!instance) {
        instance = SceneObject::Create("zzz_DbgDraw")->AddComponent<DbgDrawImpl>();
    }
    return *instance;
}

bool DbgDrawImpl::HasInstance() {
    return static_cast<bool>(instance);
}

void DbgDrawImpl::WhenCreated() {
    _Material = Resources::Load<Material>(MaterialName);
    _Font.emplace(_Material->MainTexture()->Size());

    // A copy, because the next line replaces its texture coordinates; without it the shared
    // primitive would change for its other users.
    _SphereMesh = Instantiate(Mesh::OfPrimitive(EPrimitive::Sphere));
    _SphereMesh->SetUvs(std::vector(_SphereMesh->Vertices().size(), PlainUv));

    _DbgCamera = GetSceneObject().AddComponent<Camera>();
    _DbgCamera->ClearMode = EClearMode::Nothing;
    _DbgCamera->Depth = CameraDepth;
    // An empty mask keeps scene objects out of this camera; it exists for its `PostRender` event.
    _DbgCamera->CullingMask = LayerMask();
    _DbgCamera->PostRender += {this, &DbgDrawImpl::Draw};
}

void DbgDrawImpl::WhenDestroyed() {
    Destroy(_SphereMesh);
}

// Without any camera to follow, the last pose stays. Field of view and clip planes are copied as
// well, or the shapes would not line up with the scene.
void DbgDrawImpl::WhenLateUpdated() {
    Ref<Camera> followed = Camera::Main();
    if (!followed && !Camera::All().empty()) {
        followed = Camera::All().front();
    }
    if (!followed || !_DbgCamera) {
        return;
    }
    GetTransform().SetPositionAndRotation(followed->GetTransform().Position(), followed->GetTransform().Rotation());
    _DbgCamera->FieldOfView = followed->FieldOfView;
    _DbgCamera->NearClipPlane = followed->NearClipPlane;
    _DbgCamera->FarClipPlane = followed->FarClipPlane;
}

template <class Job, class DrawJob>
void DbgDrawImpl::DrawAll(DrawJob draw) {
    auto& [timed, ofFrame] = std::get<JobList<Job>>(_Jobs);
    // The second member is the game time at which a job ends. Expired jobs are removed even while
    // drawing is switched off, so the list does not grow with old requests.
    std::erase_if(timed, [](const auto& entry) { return entry.second < Time::GameTime(); });
    if (DbgDraw::GameViewEnabled) {
        // Runs backwards, from the latest request to the earliest. Only the list of the current
        // parity is drawn.
        std::ranges::for_each(ofFrame[FrameParity()].rbegin(), ofFrame[FrameParity()].rend(), draw);
        std::ranges::for_each(timed.rbegin(), timed.rend(), draw, &std::pair<Job, float>::first);
    }
    // Both lists are emptied, drawn or not. `DrawAll` must therefore run just once per job type in
    // a `Draw`, as a second call would find no jobs of the frame.
    for (std::vector<Job>& jobs : ofFrame) {
        jobs.clear();
    }
}

void DbgDrawImpl::Draw() {
    if (!Enabled()) {
        return;
    }
    DrawAll<SphereJob>([this](const SphereJob& job) { DrawSphere(job); });
    // Each sphere sets the shared material to its own colour. White has to be restored here, or
    // the last sphere's colour would carry over into the batches below.
    ActivateMaterial(Color::White);

    BeginShapes(EBatchKind::Lines);
    DrawAll<LineJob>();
    Immediate::End();

    BeginShapes(EBatchKind::Quads);
    DrawAll<QuadJob>();
    DrawAll<CubeJob>();
    DrawAll<DiskJob>();
    Immediate::End();

    BeginShapes(EBatchKind::Triangles);
    DrawAll<CylinderJob>();
    Immediate::End();

    DrawTexts();
}

void DbgDrawImpl::ActivateMaterial(Color color) const {
    _Material->SetMainColor(color);
    Immediate::SetMaterial(_Material);
}

void DbgDrawImpl::DrawSphere(const SphereJob& job) const {
    Vector3 center = job.Position;
    if (job.ViewPortSpace) {
        const Vector3 direction = _DbgCamera->ScreenPointToRay(job.Position.XY()).Direction;
        center = _DbgCamera->ViewportToWorldPoint(job.Position) + direction * ScreenSphereDistance;
    }
    ActivateMaterial(job.Color);
    // The scale is the diameter, for a mesh one unit across: a radius of 3 gives a scale of 6.
    Immediate::DrawMesh(*_SphereMesh, Matrix4x4::TRS(center, Quaternion::Identity, Vector3::One * (2.0f * job.Radius)));
}

void DbgDrawImpl::DrawTexts() {
    Immediate::PushMatrix();
    // Replaces the matrices so that text can be placed in viewport coordinates. Push and pop
    // confine this to the texts.
    Immediate::LoadOrtho();
    Immediate::Begin(EBatchKind::Quads);
    DrawAll<TextJob>([this](const TextJob& job) { DrawText(job); });
    Immediate::End();
    Immediate::PopMatrix();
}

void DbgDrawImpl::DrawText(const TextJob& job) const {
    const Vector3 place = job.ViewPortSpace ? job.Position : _DbgCamera->WorldToViewportPoint(job.Position);
    // The nudge is an eighth of a texel, turned into a fraction by the atlas size: for an atlas
    // 128 texels wide, 0.125 / 128 is about 0.001.
    const Vector2 anchor = place.XY() + Divided(TextNudge, _Font->TextureSize());
    // Dividing by the camera's size in pixels gives the cell as a fraction of the viewport,
    // independent of distance. A 10-pixel cell on a view 1000 pixels wide is 0.01.
    const Vector2 cell = Divided(job.Scale.XY() * DbgFont::FontSize, _DbgCamera->PixelSize());
    const Vector3 scale = Vector3(cell, job.Scale.z) * (Device::IsMobile() ? 1.0f : DesktopTextScale);
    _Font->DrawString(job.Text, job.Color, Matrix4x4::TRS(Vector3(anchor), Quaternion::Identity, scale), job.Alignment);
}

} // namespace Vantreel
