/*
 * Finds scene objects by a path of names, and works out where on the screen they are or which of
 * their renderers a camera takes in. The searches walk all transforms that FindObjectsOfType
 * returns and let Matches judge each one. For a screen point, MiddleOf picks a spot on the object
 * and the camera to see it through, and Project turns it into pixels.
 */
#include "engine/playback/ObjectLocator.h"

#include "engine/rendering/Camera.h"
#include "engine/rendering/Frustum.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

constexpr std::string_view CopySuffix = "(Clone)";

// "Door" fits "Door" and "Door(Clone)", but neither "Doors" nor a copy of a copy,
// "Door(Clone)(Clone)".
bool IsNamed(const Transform& object, std::string_view name) {
    const std::string_view own = object.Name();
    return own == name || (own.starts_with(name) && own.substr(name.size()) == CopySuffix);
}

// Compares the last name with the object, then looks for an ancestor that matches the rest in the
// same way. For "A/B" and a B below X below A, X fails and A fits.
bool Matches(const Transform& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return IsNamed(object, path);
    }
    if (!IsNamed(object, path.substr(slash + 1))) {
        return false;
    }
    for (Ref<Transform> ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (Matches(*ancestor, path.substr(0, slash))) {
            return true;
        }
    }
    return false;
}

std::optional<Vector2> Project(Ref<Camera> camera, Vector3 point) {
    if (!camera) {
        return std::nullopt;
    }
    const Vector3 projected = camera->WorldToScreenPoint(point);
    // A point level with the camera or behind it has no place on the screen, though its x and y
    // may look valid.
    return projected.z > 0 ? std::optional(projected.XY()) : std::nullopt;
}

std::optional<Vector2> MiddleOf(const SceneObject& object) {
    const Ref<RectTransform> rectangle = RectTransformOf(object);
    if (const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>(); canvas && rectangle) {
        const Vector3 middle = rectangle->TransformPoint(Vector3(rectangle->GetRect().Center()));
        const Ref<Camera> camera = canvas->EventCamera();
        // Without a camera, the canvas's world coordinates already are screen pixels.
        return camera ? Project(camera, middle) : middle.XY();
    }
    const Ref<Renderer> renderer = object.GetComponentInChildren<Renderer>();
    return Project(Camera::Main(), renderer ? renderer->GetBounds().Center : object.GetTransform().Position());
}

} // namespace

Ref<Camera> FindShownCamera(std::string_view path) {
    // Goes through all namesakes, so that one without a camera does not end the search.
    for (const Ref<SceneObject>& object : FindShownObjects(path)) {
        if (const Ref<Camera> camera = object->GetComponent<Camera>()) {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Ref<Renderer>> RenderersSeen(const Camera& camera, const SceneObject& object) {
    const Frustum view(camera.ViewProjectionMatrix());
    std::vector<Ref<Renderer>> seen;
    for (const Ref<Renderer>& renderer : object.GetTransform().GetComponentsInChildren<Renderer>()) {
        // The test is by box and layer alone: a renderer hidden behind another object still
        // counts.
        if (renderer->IsActiveAndEnabled() && camera.CullingMask.Contains(renderer->GetSceneObject().Layer()) &&
            view.Touches(renderer->GetBounds())) {
            seen.push_back(renderer);
        }
    }
    return seen;
}

Ref<SceneObject> FindShownObject(std::string_view path) {
    for (const Ref<Transform>& object : FindObjectsOfType<Transform>()) {
        if (Matches(*object, path)) {
            return object->GetSceneObject();
        }
    }
    return nullptr;
}

std::vector<Ref<SceneObject>> FindShownObjects(std::string_view path) {
    std::vector<Ref<SceneObject>> found;
    for (const Ref<Transform>& object : FindObjectsOfType<Transform>()) {
        if (Matches(*object, path)) {
            found.push_back(object->GetSceneObject());
        }
    }
    return found;
}

std::optional<Vector2> ScreenPointOf(const SceneObject& object) {
    const std::optional<Vector2> middle = MiddleOf(object);
    return middle && Rect(Vector2::Zero, Screen::Size()).Contains(*middle) ? middle : std::nullopt;
}

} // namespace Engine
