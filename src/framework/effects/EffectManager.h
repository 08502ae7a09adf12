#pragma once

#include "framework/content/WeakAssetReference.h"
#include "framework/effects/EffectHandle.h"
#include "framework/effects/EffectParameterCollection.h"

namespace Vantreel {

/// Hands out visual effects from a pool that dies with the scene. A template has an `EffectRoot` on its root object.
class EffectManager {
public:
    class EffectManagerInternal;

    EffectManager() = delete;

    /// While off, nothing is handed out.
    static inline bool Enabled = true;

    /// An instance that is placed but inactive. It must be played, or it never goes back. The handle is empty, and
    /// tests as false, without a template or when its limit is reached.
    static EffectHandle CreateInstance(Ref<SceneObject> prefab, Vector3 position, Quaternion rotation);
    static EffectHandle CreateInstance(const WeakAssetReference& prefab, Vector3 position, Quaternion rotation);

    /// Only for templates that end by themselves.
    static void PlayOneShot(Ref<SceneObject> prefab, Vector3 position, Quaternion rotation);
    static void PlayOneShot(const WeakAssetReference& prefab, Vector3 position, Quaternion rotation);

    /// At most `count` instances of the template exist, in use or not.
    static void LimitPool(Ref<SceneObject> prefab, int count);

    /// Makes up to `count` idle instances now, and says how many it made.
    static int CreatePool(Ref<SceneObject> prefab, int count);

    /// Loads the template in the background and then makes one.
    static void CreatePoolAsync(const WeakAssetReference& prefab);
};

} // namespace Vantreel
