/*
 * Turns one operation into spawned actors. Apply picks the places, SpawnOn resolves a named
 * attachment point to a pose, and SpawnAt acquires or instantiates the object, starts its Actor
 * and sends OnSpawn. The kind of actor decides through UsePooling whether objects come from the
 * pool, both in preloading and in spawning. Random points and random cells draw from one shared
 * generator.
 */
#include "game/operations/spawning/SpawnActorConfig.h"

#include "framework/content/GameObjectPool.h"
#include "framework/core/SeededRandom.h"
#include "framework/effects/AttachmentPoint.h"
#include "game/actors/Actor.h"
#include "game/building/Trap.h"
#include "game/level/LevelInstance.h"

namespace Vantreel {

namespace {

/// How many cells around a blocked one are searched for a free place.
constexpr int UnblockedSearchRadius = 4;

// The seed is fixed, so the sequence is the same in each run; a further draw anywhere here shifts
// all later point and cell choices.
SeededRandom SpawnRandom{22};

} // namespace

REFLECT(SpawnActorTypeConfig, type) {}
REFLECT(SpawnTrapConfig, type) {}
REFLECT(SpawnPickupConfig, type) {}

// An empty template passes; a template that is set must load as a Trap.
bool SpawnTrapConfig::Verify(const SpawnActorConfig& config) const {
    return config.Prefab.IsNullOrEmpty() || config.Prefab.Load<Trap>();
}

REFLECT(SpawnActorConfig, type) {
    type.FIELD(Prefab).FIELD(AttachmentPoints).FIELD(UseRandomAttachmentPoint).FIELD(SnapToGrid);
    type.FIELD(ResetRotation).FIELD(Lifetime).FIELD(OnSpawn).FIELD(ActorType);
}

void SpawnActorConfig::GetChildOperations(List& result) const {
    result.push_back(OnSpawn);
    if (ActorType) {
        ActorType->GetChildOperations(result);
    }
}

// The pool is made even for kinds that do not use pooling, but then it is limited to one object.
// SpawnAt instantiates those from the template directly.
void SpawnActorConfig::OnPreload() {
    const Ref<SceneObject> prefab = Prefab.Load<SceneObject>();
    GameObjectPool::CreatePool(prefab, 1);
    if (!ActorType->UsePooling()) {
        GameObjectPool::LimitPool(prefab, 1);
    }
    Super::OnPreload();
}

void SpawnActorConfig::Apply(const OperationContext& context) {
    const Ref<LevelInstance> level = LevelInstance::Instance();
    // Without a level whose navigation is ready the operation is dropped, not postponed. Snap
    // relies on this test, since it dereferences the level unchecked.
    if (!level || !level->IsNavigationInited()) {
        return;
    }
    if (AttachmentPoints.empty()) {
        SpawnAt(context.Self()->Position(), context.Self()->Rotation(), context);
    } else if (UseRandomAttachmentPoint) {
        SpawnOn(AttachmentPoints[SpawnRandom.Next(static_cast<int>(AttachmentPoints.size()))], context);
    } else {
        for (const HashString point : AttachmentPoints) {
            SpawnOn(point, context);
        }
    }
}

void SpawnActorConfig::SpawnOn(HashString attachmentPoint, const OperationContext& context) {
    // A name that Self does not have spawns nothing, and the other points still get their actors.
    if (const Ref<AttachmentPoint> point = context.Self()->FindAttachmentPoint(attachmentPoint)) {
        SpawnAt(point->Position(), point->Rotation(), context);
    }
}

void SpawnActorConfig::SpawnAt(Vector3 position, Quaternion rotation, const OperationContext& context) {
    const float lifetime = Lifetime.Random(context.BoostLevel());
    if (SnapToGrid) {
        position = Snap(position);
    }
    if (SnapToGrid || ResetRotation) {
        rotation = Quaternion::Identity;
    }

    const bool isPooled = ActorType->UsePooling();
    const Ref<SceneObject> object = isPooled ? GameObjectPool::TryAcquire(Prefab, position, rotation)
                                             : Instantiate(Prefab.Load<SceneObject>(), position, rotation);
    // When no object comes back, OnSpawn is not sent either.
    if (!object) {
        return;
    }
    const Ref<Actor> actor = object->GetComponent<Actor>();
    if (isPooled) {
        // The pool hands its objects out inactive, and an inactive actor counts as dead.
        object->SetActive(true);
    }
    // The actor starts in a context that runs on itself. OnSpawn follows afterwards in the
    // spawner's context, with the already started actor as its target.
    actor->Spawn(SkillSpawnedArgs{
        .Config = this, .OpContext = context.RunOn(actor), .Lifetime = lifetime, .IsPooled = isPooled});
    OperationConfigStatics::Send(OnSpawn, context.SetTarget(actor));
}

Vector3 SpawnActorConfig::Snap(Vector3 position) const {
    const LevelInstance& level = *LevelInstance::Instance();
    // With several points the random choice has already been made in Apply, so the cell is varied
    // only for a single point. X and Z draw separately, which allows diagonal neighbours.
    if (UseRandomAttachmentPoint && AttachmentPoints.size() == 1) {
        const auto step = [&] { return static_cast<float>(SpawnRandom.Next(-1, 2)) * level.CellSizeInMeter(); };
        position += Vector3{step(), 0.0f, step()};
    }
    position = level.SnapToPlacementGrid(position, true);
    if (level.IsBlocked(position, ELevelLayer::Default)) {
        // If the search finds no free cell, the actor still spawns on the blocked one.
        return level.GetClosestUnblockedPosition(position, UnblockedSearchRadius).value_or(position);
    }
    return position;
}

} // namespace Vantreel
