/*
 * Plays skill effects from weak asset references and tells the effect which actors take part.
 * `Play` loads the prefab, decides whether it is worth showing, creates an instance and starts it
 * with the actors as parameters. `PlayOneShot` does the same without handing out the handle.
 */
#include "game/skills/SkillEffectUtil.h"

#include "framework/effects/EffectManager.h"
#include "framework/effects/EffectRoot.h"
#include "game/actors/Actor.h"

namespace Vantreel {

namespace {

/// An effect that lasts this many seconds is played even off screen, since the camera may come by.
constexpr float MinOffScreenDuration = 3.5f;

// A looping effect passes anywhere. A one-shot of 3.5 seconds passes too, while one of 3.4 seconds
// must be visible at its position.
bool IsWorthPlaying(const EffectRoot& root, Vector3 position) {
    return root.Looping || root.Duration >= MinOffScreenDuration || root.IsVisible(position);
}

} // namespace

SkillEffectPlayArgs SkillEffectPlayArgs::At(Vector3 position, const OperationContext& context) {
    // The rotation is left to its default. Designated initialisers must follow the order in which
    // the struct declares its fields.
    return {.EffectPosition = position,
            .Originator = context.Originator,
            .LastSelf = context.LastSelf(),
            .Self = context.Self(),
            .Target = context.Target()};
}

bool SkillEffectUtil::Play(EffectHandle& handle, const WeakAssetReference& effect, const SkillEffectPlayArgs& args) {
    // Cleared first, so that the early exits below cannot leave the caller with the handle of an
    // earlier effect.
    handle = {};
    const Ref<SceneObject> prefab = effect.IsNullOrEmpty() ? nullptr : effect.Load<SceneObject>();
    const Ref<EffectRoot> root = prefab ? prefab->GetComponent<EffectRoot>() : nullptr;
    // Decided before an instance is created, so a skipped effect costs none.
    if (!root || !IsWorthPlaying(*root, args.EffectPosition)) {
        return false;
    }
    handle = EffectManager::CreateInstance(prefab, args.EffectPosition, args.EffectRotation);
    if (!handle) {
        return false;
    }

    EffectParameterCollection parameters;
    parameters.SetObject(EffectParameterNames::OriginatorActor, args.Originator);
    parameters.SetObject(EffectParameterNames::SelfActor, args.Self);
    parameters.SetObject(EffectParameterNames::LastSelfActor, args.LastSelf);
    parameters.SetObject(EffectParameterNames::TargetActor, args.Target);
    handle.Play(parameters);
    return true;
}

bool SkillEffectUtil::PlayOneShot(const WeakAssetReference& effect, const SkillEffectPlayArgs& args) {
    // The handle ends with this call, so the caller has nothing to stop the effect with.
    EffectHandle handle;
    return Play(handle, effect, args);
}

void SkillEffectUtil::Preload(const WeakAssetReference& effect) {
    if (!effect.IsNullOrEmpty()) {
        EffectManager::CreatePoolAsync(effect);
    }
}

} // namespace Vantreel
