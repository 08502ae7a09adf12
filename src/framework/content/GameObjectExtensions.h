#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Vantreel.h"

namespace Vantreel {

class NestedPrefab;
class WeakAssetReference;

namespace GameObjectExtensions {

void SetLayerRecursively(SceneObject& object, int layer);
void SetHideFlagsRecursively(SceneObject& object, EHideFlags flags);

/// The object's `NestedPrefab`, added if need be, now showing `reference`.
Ref<NestedPrefab> NestedPrefabComponent(SceneObject& object, const WeakAssetReference& reference);

} // namespace GameObjectExtensions
} // namespace Vantreel
