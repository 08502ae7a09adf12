/*
 * Plays a particle system with its effect and collects stops in a queue that the next physics step
 * empties. Initialization finds the system, seeds it and makes sure that the queue exists. On
 * scaled time the system is started and then runs by itself; on unscaled time it is paused and
 * `UpdateEffect` advances it. A play first withdraws a stop that is still waiting.
 */
#include "framework/effects/ParticleEffectController.h"

#include "engine/rendering/ParticleSystem.h"
#include "framework/core/SeededRandom.h"
#include "framework/effects/EffectRoot.h"

namespace Vantreel {
namespace {

using StopQueue = ParticleEffectController::ParticleEffectControllerInternal;

constexpr std::string_view IgnoreCurvatureKeyword = "VANT_IGNORE_CURVATURE";

Ref<StopQueue> stopQueue;

// Shared by all controllers, so the seed that one gets depends on how many were initialized before
// it.
SeededRandom random{51};

int NextSeed() {
    return random.Next();
}

} // namespace

REFLECT(ParticleEffectController, type) {}
REFLECT(ParticleEffectController::ParticleEffectControllerInternal, type) {}

StopQueue& StopQueue::Instance() {
    if (!stopQueue) {
        stopQueue = SceneObject::Create("zzz_ParticleEffectControllerInternal")->AddComponent<StopQueue>();
    }
    return *stopQueue;
}

bool StopQueue::HasInstance() {
    return static_cast<bool>(stopQueue);
}

void StopQueue::Stop(Ref<ParticleSystem> system) {
    _List.push_back(system);
}

void StopQueue::CancelStop(Ref<ParticleSystem> system) {
    // Removes every entry of the system, so several queued stops are cancelled at once.
    std::erase(_List, system);
}

void StopQueue::WhenFixedUpdated() {
    for (const Ref<ParticleSystem>& system : _List) {
        // A system can be destroyed while its stop is waiting; the reference is then empty and is
        // skipped.
        if (system) {
            system->Stop(EChildSystems::Skip);
        }
    }
    _List.clear();
}

bool ParticleEffectController::IsUnscaled() const {
    return Root->UpdateMode == EffectUpdateMode::UnscaledTime;
}

void ParticleEffectController::InitializeEffect(InitializeEffectArgs& args) {
    _ParticleSystem = GetComponent<ParticleSystem>();
    if (!_ParticleSystem) {
        SetEnabled(false);
        return;
    }
    args.PlayOrder = EffectCallOrder::Low;
    args.StopOrder = EffectCallOrder::High;
    if (IsUnscaled()) {
        _ParticleSystem->Pause(EChildSystems::Skip);
        // Only this branch asks for updates, as `UpdateEffect` would otherwise step a system that
        // already runs by itself.
        args.UpdateOrder = EffectCallOrder::Normal;
    }
    _ParticleSystem->SetRandomSeed(NextSeed());
    StopQueue::Instance();
}

void ParticleEffectController::PlayEffect() {
    // An effect that outlives its scene needs the new scene's queue; and the last play's stop must not hit this one.
    StopQueue::Instance().CancelStop(_ParticleSystem);
    DisableCurvatureForUIEffects();
    if (IsUnscaled()) {
        // Advances by no time; the later steps come from `UpdateEffect`.
        _ParticleSystem->Simulate(0.0f, true);
    } else {
        _ParticleSystem->Play(EChildSystems::Skip);
    }
}

void ParticleEffectController::UpdateEffect() {
    _ParticleSystem->Simulate(Root->DeltaTime(), false);
}

void ParticleEffectController::StopEffect(bool /*stopAsAuthored*/) {
    // Does not create a queue: when it has gone with its scene, the request is dropped.
    if (StopQueue::HasInstance()) {
        StopQueue::Instance().Stop(_ParticleSystem);
    }
}

void ParticleEffectController::DisableCurvatureForUIEffects() const {
    const Ref<ParticleRenderer> renderer = Root->UIEffect ? GetComponent<ParticleRenderer>() : nullptr;
    if (const Ref<Material> material = renderer ? renderer->SharedMaterial() : nullptr) {
        material->EnableKeyword(IgnoreCurvatureKeyword);
    }
}

} // namespace Vantreel
