/*
 * Emits blood puddles as single particles from a set of emitters shared by the whole scene. The
 * static calls go to one scene object, whose children are the emitters. An emission has to pass
 * the place check, then find an emitter with room and then a free cell; only then is the cell
 * marked and the object moved to the spot, carrying its emitters along.
 */
#include "game/actors/body/BloodPuddleManager.h"

#include "engine/rendering/ParticleSystem.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Hooks.h"
#include "framework/core/SeededRandom.h"
#include "framework/types/ZSystemRandomExtension.h"
#include "game/level/LevelInstance.h"

namespace Vantreel {
namespace {

using Internal = BloodPuddleManager::BloodPuddleManagerInternal;

constexpr const char* EmittersGuid = "44c2e37a624794143947212e4d4801c3";
constexpr int CellSize = 2;
constexpr int CellsPerRow = 1024;
constexpr float HeightAboveGround = 0.02f;
constexpr int FullTurn = 360;

SeededRandom random{49};

// With x = 5.7 and z = 9.2 the cell is 2, 4 and the key 2 * 1024 + 4 = 2052. Rows stay apart while
// z is from 0 to below 2048.
int CellKey(Vector3 position) {
    return Math::FloorToInt(position.x) / CellSize * CellsPerRow + Math::FloorToInt(position.z) / CellSize;
}

} // namespace

HOOK(SceneLoaded, BloodPuddleManager::OnSceneLoaded);

void BloodPuddleManager::OnSceneLoaded() {
    Internal::Instance();
}

void BloodPuddleManager::Emit(Vector3 position) {
    Emit(position, static_cast<float>(ZSystemRandomExtension::Range(random, 0, FullTurn)));
}

void BloodPuddleManager::Emit(Vector3 position, float rotation) {
    Internal::Instance()->Emit(position, rotation);
}

REFLECT(BloodPuddleManager::BloodPuddleManagerInternal, type) {}

Ref<Internal> Internal::Instance() {
    if (!_Instance) {
        _Instance = SceneObject::Create("zzz_BloodPuddleManager")->AddComponent<BloodPuddleManagerInternal>();
    }
    return _Instance;
}

void Internal::WhenCreated() {
    const auto emitters = ContentManager::Instantiate<SceneObject>(WeakAssetReference::CreateFromGUID(EmittersGuid));
    if (!emitters) {
        return;
    }
    emitters->GetTransform().SetParent(GetTransform(), EKeep::Local);
    for (const Transform* child : emitters->GetTransform().ChildrenInPlace()) {
        if (const auto system = child->GetComponent<ParticleSystem>(); system && child->GetSceneObject().ActiveSelf()) {
            _ParticleSystems.push_back(system);
        }
    }
}

// Starts at a random emitter and wraps around: of three, starting at 2, it tries 2, 0, 1. Null
// when all are full or there are none.
Ref<ParticleSystem> Internal::EmitterWithRoom() const {
    const int count = static_cast<int>(_ParticleSystems.size());
    const int first = ZSystemRandomExtension::Range(random, 0, count);
    for (int step = 0; step < count; ++step) {
        const Ref<ParticleSystem> system = _ParticleSystems[(first + step) % count];
        if (system->ParticleCount() < system->MaxParticles) {
            return system;
        }
    }
    return nullptr;
}

void Internal::Emit(Vector3 position, float rotation) {
    if (position == Vector3::Zero || (LevelInstance::HasInstance() && LevelInstance::Instance()->IsNoPlace(position))) {
        return;
    }
    const Ref<ParticleSystem> emitter = EmitterWithRoom();
    if (!emitter) {
        return;
    }
    // A cell seen for the first time starts at 0 and so counts as free. The emitter is sought
    // before this, so no cell is marked in vain.
    float& usedUntil = _Used[CellKey(position)];
    if (usedUntil > Time::GameTime()) {
        return;
    }
    // A lifetime of 20 at time 10 blocks the cell until 30.
    usedUntil = Time::GameTime() + emitter->StartLifetime;
    GetTransform().SetPositionAndRotation(position.WithY(HeightAboveGround), Quaternion::Identity);
    emitter->StartRotation = rotation;
    emitter->Emit(1);
}

} // namespace Vantreel
