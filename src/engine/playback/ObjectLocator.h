#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {

class Camera;
class Renderer;

/// The first active object with the last name of `path`. Names before it, separated by "/", must be those of
/// ancestors, which need not be direct ones. The "(Clone)" of a copy may be left out.
Ref<SceneObject> FindShownObject(std::string_view path);
/// Every active object that `path` names, namesakes and all.
std::vector<Ref<SceneObject>> FindShownObjects(std::string_view path);

/// The first camera on an active object of that path, whether or not the camera is enabled.
Ref<Camera> FindShownCamera(std::string_view path);

/// The enabled renderers on and below `object` that `camera` would draw: of a layer that it draws, with a box that
/// reaches into its view.
std::vector<Ref<Renderer>> RenderersSeen(const Camera& camera, const SceneObject& object);

/// Where a player would touch the object: the middle of its rectangle, or of what the main camera draws of it.
/// None when that is not on the screen.
std::optional<Vector2> ScreenPointOf(const SceneObject& object);

} // namespace Engine
