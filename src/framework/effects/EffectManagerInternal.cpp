/*
 * Holds the one effect pool and readies its instances. `Instance` finds or creates the pool
 * object, and `effectPool` remembers it until `WhenDestroyed`. `OnPreparingInstance` stores an
 * instance's `EffectRoot` in `UserData0` and fits controllers, and `CreateInstance` reads that
 * field to make the handle.
 */
#include "framework/effects/EffectManagerInternal.h"

#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/ParticleSystem.h"
#include "framework/effects/EffectControllers.h"
#include "framework/effects/EffectRoot.h"
#include "framework/effects/ParticleEffectController.h"

namespace Vantreel {
namespace {

using EffectManagerInternal = EffectManager::EffectManagerInternal;

Ref<EffectManagerInternal> effectPool;

void PrepareParticles(ParticleSystem& system, const SceneObject& effect) {
    SceneObject& object = system.GetSceneObject();
    // A system that neither emits nor has sub-emitters is removed. Its object goes too only when
    // it is a childless one below the effect's root, since otherwise children or the effect itself
    // would be lost.
    if (system.EmissionEnabled || system.SubEmittersEnabled) {
        system.AutoStart = false;
        object.GetOrAddComponent<ParticleEffectController>();
    } else if (&object != &effect && object.GetTransform().ChildCount() == 0) {
        Destroy(object);
    } else {
        Destroy(system);
    }
}

void PrepareTrail(TrailRenderer& trail) {
    // A trail that destroyed its own object would take it away from the pool.
    trail.AutoDestruct = false;
    trail.ReceivesShadows = false;
    trail.CastsShadows = false;
    trail.GetSceneObject().GetOrAddComponent<TrailEffectController>();
}

} // namespace

REFLECT(EffectManagerInternal, type) {}

EffectManagerInternal& EffectManagerInternal::Instance() {
    if (!effectPool) {
        effectPool = FindObjectOfType<EffectManagerInternal>();
    }
    if (!effectPool) {
        effectPool = SceneObject::Create("zzz_EffectManager")->AddComponent<EffectManagerInternal>();
    }
    return *effectPool;
}

bool EffectManagerInternal::HasInstance() {
    return static_cast<bool>(effectPool);
}

void EffectManagerInternal::WhenDestroyed() {
    // The end of another pool must not clear the one in use.
    if (effectPool == this) {
        effectPool = nullptr;
    }
    AbstractGameObjectPool::WhenDestroyed();
}

EffectHandle EffectManagerInternal::CreateInstance(Ref<SceneObject> prefab, Vector3 position, Quaternion rotation) {
    const Shared<InstanceEntry> entry = TryAcquire(prefab, AquireArgs{position, rotation});
    if (!entry) {
        return {};
    }
    if (const Ref<EffectRoot> root = entry->UserData0.As<EffectRoot>()) {
        return EffectHandle(*root);
    }
    // Without an `EffectRoot` there is no handle to end this use, so the instance goes straight
    // back.
    Return(entry->Instance);
    return {};
}

void EffectManagerInternal::OnPreparingInstance(InstanceEntry& entry) {
    SceneObject& effect = *entry.Instance;
    entry.UserData0 = effect.GetComponent<EffectRoot>();
    // Controllers must be in place before `EffectRoot::InitializeEffect` gathers them, as it does
    // so once.
    for (const Ref<ParticleSystem>& system : effect.GetComponentsInChildren<ParticleSystem>(EInactive::Include)) {
        PrepareParticles(*system, effect);
    }
    for (const Ref<TrailRenderer>& trail : effect.GetComponentsInChildren<TrailRenderer>(EInactive::Include)) {
        PrepareTrail(*trail);
    }
}

} // namespace Vantreel
