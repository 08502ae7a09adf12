/*
 * Implements the parts an effect can be built from: an added effect, an animator, following a
 * transform, sound settings and a trail. Each one names the calls it wants, and their order, in
 * InitializeEffect. Those that drive a component also look it up there, once per instance, while
 * whatever belongs to a single play, such as the followed transform or the added effect's handle,
 * is fetched in PlayEffect.
 */
#include "framework/effects/EffectControllers.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/rendering/LineRenderer.h"
#include "framework/audio/AudioCueConfig.h"
#include "framework/content/ContentManager.h"
#include "framework/content/NestedPrefab.h"
#include "framework/effects/EffectManager.h"
#include "framework/effects/EffectRoot.h"

namespace Vantreel {
namespace {

constexpr int AddedEffectLimit = 3;
constexpr AnimatorId PlayingId = "Playing";

} // namespace

REFLECT(AddPrefabEffectController, type) {
    type.FIELD(Prefab).FIELD(AttachmentPoint);
}

void AddPrefabEffectController::InitializeEffect(InitializeEffectArgs& args) {
    args.ResetOrder = args.PlayOrder = args.StopOrder = EffectCallOrder::Normal;
    const Ref<SceneObject> prefab = ContentManager::Load<SceneObject>(Prefab);
    EffectManager::LimitPool(prefab, AddedEffectLimit);
    // The limit is set before the pool is made.
    EffectManager::CreatePool(prefab, 1);
}

void AddPrefabEffectController::PlayEffect() {
    const Transform& place = GetTransform();
    if (const EffectHandle added = EffectManager::CreateInstance(Prefab, place.Position(), place.Rotation())) {
        _EffectHandle = added;
        // Attached before it is played, so the added effect starts with its parent already set.
        added.SetParent(AttachmentPoint);
        added.Play(Parameters());
    }
}

void AddPrefabEffectController::StopEffect(bool stopAsAuthored) {
    // The member is emptied before the stop, so a second stop without a play between them acts on
    // an empty handle and not on the earlier effect.
    std::exchange(_EffectHandle, {}).Stop(stopAsAuthored);
}

REFLECT(AnimatorEffectController, type) {
    type.FIELD(FadeInStateName);
}

void AnimatorEffectController::InitializeEffect(InitializeEffectArgs& args) {
    // Higher orders go first, so on its level the animator starts after Normal controllers and is
    // stopped before them.
    args.PlayOrder = EffectCallOrder::Low;
    args.StopOrder = EffectCallOrder::High;
    _Animator = FindAnimator();
}

Ref<Animator> AnimatorEffectController::FindAnimator() const {
    if (const Ref<Animator> own = GetComponent<Animator>()) {
        return own;
    }
    const Ref<NestedPrefab> nested = GetComponent<NestedPrefab>();
    return nested && nested->Instance ? nested->Instance->GetComponent<Animator>() : nullptr;
}

void AnimatorEffectController::PlayEffect() {
    if (_Animator) {
        // Set before the state is entered, so the parameter already holds when the fade-in begins.
        _Animator->SetBool(PlayingId, true);
        _Animator->Play(FadeInStateName, 0, 0.0f);
    }
}

void AnimatorEffectController::StopEffect(bool /*stopAsAuthored*/) {
    if (_Animator) {
        _Animator->SetBool(PlayingId, false);
    }
}

REFLECT(AttachEffectController, type) {
    type.FIELD(Position).FIELD(Rotation);
}

void AttachEffectController::InitializeEffect(InitializeEffectArgs& args) {
    args.PlayOrder = args.LateUpdateOrder = EffectCallOrder::High;
}

void AttachEffectController::PlayEffect() {
    // Looked up anew at each play, because the parameters belong to the present play and a reused
    // instance may get another target.
    _AttachTo = Parameters().TryGetTransform(AttachToHash);
}

void AttachEffectController::LateUpdateEffect() {
    // Without a target the effect stays where it was placed.
    if (!_AttachTo) {
        return;
    }
    // Position and rotation are followed independently, and it is the root that moves, so the
    // whole effect comes along.
    if (Position == AttachType::Glue) {
        Root->GetTransform().SetPosition(_AttachTo->Position());
    }
    if (Rotation == AttachType::Glue) {
        Root->GetTransform().SetRotation(_AttachTo->Rotation());
    }
}

REFLECT(SoundEffectController, type) {
    type.FIELD(AudioCue).FIELD(AudioCueWeak).FIELD(FadeIn).FIELD(Loop).FIELD(FadeOut);
}

void SoundEffectController::InitializeEffect(InitializeEffectArgs& args) {
    // Both calls are requested though neither is overridden here, so they reach the empty base
    // versions and still count as 2 in MethodCallCount.
    args.PlayOrder = args.StopOrder = EffectCallOrder::Low;
}

REFLECT(TrailEffectController, type) {}

void TrailEffectController::InitializeEffect(InitializeEffectArgs& args) {
    args.PlayOrder = EffectCallOrder::Low;
    _Trail = GetComponent<TrailRenderer>();
    // Disabled without a trail, and so never called, which is why PlayEffect uses the trail
    // without a check.
    SetEnabled(_Trail != nullptr);
}

void TrailEffectController::PlayEffect() {
    _Trail->Clear();
}

} // namespace Vantreel
