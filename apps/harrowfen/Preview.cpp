/*
 * Fills the world with the named scenes and templates, then supplies whatever is still lacking to
 * see them. Camera and light come last, because only then is it known whether the content brought
 * its own, and because the camera's place is worked out from the renderers that are shown by then.
 */
#include "harrowfen/Preview.h"

#include "engine/rendering/Camera.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/ContentManager.h"

namespace Host {
namespace {

using namespace Vantreel;

constexpr std::string_view TemplateExtension = ".prefab";
constexpr float FieldOfView = 30;
/// Models face +z, so the camera looks back at them, from a little above and to the side.
constexpr Vector3 CameraAngles{25, 205, 0};
constexpr Vector3 SunAngles{50, 160, 0};

void PutOnCanvas(SceneObject& widget) {
    const Ref<SceneObject> holder = SceneObject::Create("PreviewCanvas");
    holder->AddComponent<RectTransform>();
    holder->AddComponent<Canvas>();
    holder->AddComponent<CanvasScaler>();
    holder->AddComponent<GraphicRaycaster>();
    widget.GetTransform().SetParent(holder->GetTransform(), EKeep::Local);
}

void OpenTemplate(const std::string& path) {
    if (!ContentManager::Exists(path)) {
        throw Error("the content has no template " + path);
    }
    const Ref<SceneObject> copy = ContentManager::Instantiate<SceneObject>(path);
    // Shows the copy whatever active state the template was stored with.
    copy->SetActive(true);
    // Interface that has a canvas on its own root is left as it is.
    if (RectTransformOf(*copy) && !copy->GetComponent<Canvas>()) {
        PutOnCanvas(*copy);
    }
}

// `isFirst` means first of all the names, templates included: a scene listed after a template is
// added, so that it does not replace the template's copy.
void OpenScene(const std::string& name, bool isFirst) {
    if (isFirst) {
        ContentManager::LoadScene(name);
    } else {
        ContentManager::LoadSceneAdditive(name);
    }
    if (!Scene::Find(name)) {
        throw Error("the content has no scene named " + name);
    }
}

Bounds BoundsOfEverything() {
    const std::span<Renderer* const> renderers = Renderer::AllShown();
    // Starts from a real renderer, since starting from a box at the origin would stretch the
    // result to there.
    Bounds bounds = renderers.empty() ? Bounds(Vector3::Zero, Vector3::One) : renderers.front()->GetBounds();
    for (const Renderer* const renderer : renderers) {
        bounds.Encapsulate(renderer->GetBounds());
    }
    return bounds;
}

void AddCamera() {
    const Bounds subject = BoundsOfEverything();
    // Fits a sphere around the bounds into the angle of view: a radius of 1 gives 1 / sin 15°,
    // about 3.9. The lower limit of 1 keeps the camera off tiny subjects.
    const float distance = std::max(subject.Extents.Magnitude(), 1.0f) / std::sin(FieldOfView / 2 * Math::Deg2Rad);
    const Ref<SceneObject> holder = SceneObject::Create("PreviewCamera");
    holder->SetTag("MainCamera");
    holder->AddComponent<Camera>()->FieldOfView = FieldOfView;
    Transform& eye = holder->GetTransform();
    // The rotation must be set first, since Forward() on the next line depends on it.
    eye.SetEulerAngles(CameraAngles);
    eye.SetPosition(subject.Center - eye.Forward() * distance);
}

void AddSun() {
    SceneObject::Create("PreviewSun")->AddComponent<Light>()->GetTransform().SetEulerAngles(SunAngles);
}

} // namespace

void OpenPreview(std::span<const std::string> names) {
    for (const std::string& name : names) {
        if (name.ends_with(TemplateExtension)) {
            OpenTemplate(name);
        } else {
            OpenScene(name, &name == &names.front());
        }
    }
    if (!Camera::Main()) {
        AddCamera();
    }
    if (!Light::Shining(LayerMask::Everything)) {
        AddSun();
    }
}

} // namespace Host
