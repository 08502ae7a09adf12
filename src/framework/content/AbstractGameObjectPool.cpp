/*
 * Hands out copies of templates and takes them back for reuse. TryAcquire pops a copy from the
 * template's Free list, making one first if the list is empty and the limit allows it, then poses
 * it and tells its handlers. Return tells the handlers again, parks the copy under the pool and
 * puts it back on Free. It finds the copy's entry through _Instances, which TryAcquire fills. The
 * update serves delayed returns first, then templates whose loading has finished.
 */
#include "framework/content/AbstractGameObjectPool.h"

#include "engine/scene/Instantiate.h"
#include "engine/text/Format.h"
#include "framework/content/ContentManager.h"

namespace Vantreel {
namespace {

using EventId = PoolableGameObjectEventId;
using InstanceEntry = AbstractGameObjectPool::InstanceEntry;
using HandlerEntry = InstanceEntry::HandlerEntry;

constexpr std::array AllEvents = {EventId::Created, EventId::Acquired, EventId::Returning, EventId::Returned};
/// Outweighs any priority.
constexpr int SortKeyPerLevel = 1000;
constexpr int MaxHierarchyDepth = 102;
constexpr int MaxPoolingJobsPerFrame = 2;

auto& HandlersOf(auto& entry, EventId eventId) {
    switch (eventId) {
    case EventId::Created:
        return entry.CreatedHandlers;
    case EventId::Acquired:
        return entry.AcquiredHandlers;
    case EventId::Returning:
        return entry.ReturningHandlers;
    default:
        return entry.ReturnedHandlers;
    }
}

int GetHierarchyDepth(const Transform& root, Ref<Transform> transform) {
    int depth = 0;
    for (; transform != &root && depth < MaxHierarchyDepth; transform = transform->Parent()) {
        ++depth;
    }
    return depth;
}

void CollectHandlers(InstanceEntry& entry) {
    // The copy is already inactive here, so inactive objects have to be included or its handlers
    // would be missed.
    for (const auto& handler :
         entry.Instance->GetComponentsInChildren<IPoolableGameObjectHandler>(EInactive::Include)) {
        const Ref<Component> component = handler.As<Component>();
        // Handlers disabled at this moment are left out for good: the lists are not rebuilt when
        // they are enabled later.
        if (!component->Enabled()) {
            continue;
        }
        PoolableGameObjectInfo info = PoolableGameObjectInfo::Default;
        handler->OnGetPoolableGameObjectEventInfo(info);

        const int depth = GetHierarchyDepth(entry.Instance->GetTransform(), component->GetTransform());
        for (const EventId eventId : AllEvents) {
            // An event id of n is subscribed through bit n, so id 2 tests the mask 4.
            if (HasFlag(info.SubscribeIds, static_cast<PoolableGameObjectEventIds>(1 << ToInt(eventId)))) {
                HandlersOf(entry, eventId).push_back({ToInt(info.Priority), depth, handler});
            }
        }
    }
}

} // namespace

REFLECT(AbstractGameObjectPool, type) {}

REFLECT(GameObjectPoolLimit, type) {
    type.FIELD(Limit);
}

std::string AbstractGameObjectPool::PoolEntry::ToString() const {
    return Format("Prefab: {0}, Free: {1}/{3}, Limit: {2}", Prefab ? Prefab->Name() : "<null>", Free.size(), Limit,
                  All.size());
}

void AbstractGameObjectPool::InstanceEntry::Init() {
    for (const EventId eventId : AllEvents) {
        std::ranges::stable_sort(HandlersOf(*this, eventId), {}, [](const HandlerEntry& handler) {
            // Lower keys run first. Priority 5 one level down gives 1005 and comes after priority
            // 200 on the root, which gives 200; equal keys keep the order of collection.
            return handler.Priority + SortKeyPerLevel * handler.HierarchyDepth;
        });
    }
}

Ref<SceneObject> AbstractGameObjectPool::TryAcquire(Ref<SceneObject> prefab, Vector3 position, Quaternion rotation) {
    const Shared<InstanceEntry> entry = TryAcquire(prefab, {position, rotation});
    return entry ? entry->Instance : nullptr;
}

Ref<SceneObject> AbstractGameObjectPool::TryAcquire(const WeakAssetReference& weak, Vector3 position,
                                                    Quaternion rotation) {
    return TryAcquire(ContentManager::Load<SceneObject>(weak), position, rotation);
}

Shared<InstanceEntry> AbstractGameObjectPool::TryAcquire(Ref<SceneObject> prefab, const AquireArgs& acquireArgs) {
    if (!prefab) {
        return nullptr;
    }
    PoolEntry& pool = GetPoolEntry(*prefab);
    // A free instance that somebody has destroyed cannot be handed out.
    while (!pool.Free.empty() && !pool.Free.back()->Instance) {
        pool.Free.pop_back();
    }
    if (pool.Free.empty()) {
        // Destroyed copies still count in All, so they are dropped before the limit is tested.
        ForgetDestroyed(pool);
        if (!TryCreateInstance(pool, acquireArgs)) {
            return nullptr;
        }
    }

    // TryCreateInstance leaves a new copy at the end of Free, so new and reused copies take the
    // same path from here.
    Shared<InstanceEntry> entry = pool.Free.back();
    pool.Free.pop_back();
    entry->Free = false;
    ++entry->UseCount;
    _Instances[entry->Instance->InstanceId()] = entry;

    // The pose comes first, so that Acquired handlers already see the copy in place.
    entry->Instance->GetTransform().SetPositionAndRotation(acquireArgs.Position, acquireArgs.Rotation);
    // The first acquisition has id 1, since the other events pass 0. The counter is shared by all
    // pools.
    NotifyInstance(*entry, EventId::Acquired, ++_AcquireId);
    return entry;
}

void AbstractGameObjectPool::ForgetDestroyed(PoolEntry& pool) {
    // The search of _Instances covers the copies of all templates, so it is made only if this pool
    // entry lost one.
    if (std::erase_if(pool.All, [](const Shared<InstanceEntry>& entry) { return !entry->Instance; }) > 0) {
        std::erase_if(_Instances, [](const auto& known) { return !known.second->Instance; });
    }
}

bool AbstractGameObjectPool::Return(Ref<SceneObject> instance) {
    const auto found = instance ? _Instances.find(instance->InstanceId()) : _Instances.end();
    // Only a copy in use passes. A second Return, or one made by a handler during the first, gets
    // false.
    if (found == _Instances.end() || found->second->Free || found->second->IsReturning) {
        return false;
    }
    const Shared<InstanceEntry> entry = found->second;
    PutAway(*entry);

    entry->Free = true;
    if (_PoolingEnabled) {
        entry->Pool->Free.push_back(entry);
    } else {
        _Instances.erase(instance->InstanceId());
        std::erase(entry->Pool->All, entry);
        ContentManager::Destroy(instance);
    }
    return true;
}

// Runs Returning handlers while the copy is still where its user left it, and Returned handlers
// once it is inactive under the pool with the template's local pose.
void AbstractGameObjectPool::PutAway(InstanceEntry& entry) {
    entry.IsReturning = true;
    try {
        NotifyInstance(entry, EventId::Returning);
        entry.Instance->SetActive(false);

        Transform& transform = entry.Instance->GetTransform();
        transform.SetParent(GetTransform());
        // Local values are relative to the parent, so they are restored after the copy has moved
        // under the pool.
        transform.SetLocalScale(entry.Pool->PrefabLocalScale);
        transform.SetLocalPosition(entry.Pool->PrefabLocalPosition);
        transform.SetLocalRotation(entry.Pool->PrefabLocalRotation);
        NotifyInstance(entry, EventId::Returned);
    } catch (...) {
        // Without this reset, a handler that throws would make later calls of Return for this copy
        // fail.
        entry.IsReturning = false;
        throw;
    }
    entry.IsReturning = false;
}

void AbstractGameObjectPool::ReturnDelayed(Ref<SceneObject> instance) {
    if (std::ranges::find(_ReturnDelayed, instance) == _ReturnDelayed.end()) {
        _ReturnDelayed.push_back(instance);
    }
}

void AbstractGameObjectPool::LimitPool(Ref<SceneObject> prefab, int totalCount) {
    if (_PoolingEnabled && prefab) {
        GetPoolEntry(*prefab).Limit = totalCount;
    }
}

int AbstractGameObjectPool::CreatePool(Ref<SceneObject> prefab, int count) {
    if (!_PoolingEnabled || !prefab) {
        return 0;
    }
    PoolEntry& pool = GetPoolEntry(*prefab);
    int created = 0;
    // With PreloadLimit 8, six existing copies, no template limit and a count of 5, this makes 2.
    for (; created < count && CanPreloadInstance(pool); ++created) {
        TryCreateInstance(pool, {})->Instance->GetTransform().SetParent(GetTransform());
    }
    return created;
}

void AbstractGameObjectPool::CreatePool(const WeakAssetReference& weak, int count) {
    CreatePool(ContentManager::Load<SceneObject>(weak), count);
}

void AbstractGameObjectPool::CreatePoolAsync(const WeakAssetReference& weak) {
    if (!_PoolingEnabled) {
        return;
    }
    if (Shared<AsyncAssetLoadRequest> request = ContentManager::LoadAsync<SceneObject>(weak)) {
        _PendingPooling.push_back(std::move(request));
    }
}

InstanceEntry& AbstractGameObjectPool::GetInstanceEntry(Ref<SceneObject> instance) {
    // Copies that were pre-created but not yet acquired are not in this map and throw as well.
    const auto found = _Instances.find(instance->InstanceId());
    if (found == _Instances.end()) {
        throw OutOfRangeError(Format("{0} was never acquired from this pool", instance));
    }
    return *found->second;
}

void AbstractGameObjectPool::WhenUpdated() {
    UpdateReturned();
    UpdatePoolingJobs();
}

void AbstractGameObjectPool::WhenDestroyed() {
    _PendingPooling.clear();
    // The map is emptied first, so a Return made while a copy is being destroyed finds nothing and
    // gives false.
    for (const auto& [id, entry] : std::exchange(_Instances, {})) {
        ContentManager::Destroy(entry->Instance);
    }
}

AbstractGameObjectPool::PoolEntry& AbstractGameObjectPool::GetPoolEntry(SceneObject& prefab) {
    // InstanceEntry::Pool points into this map, which works because std::map keeps its elements in
    // place when others are added.
    const auto [position, isNew] = _Pools.try_emplace(prefab.InstanceId());
    PoolEntry& entry = position->second;
    if (isNew) {
        entry.Prefab = prefab;
        entry.PrefabLocalScale = prefab.GetTransform().LocalScale();
        entry.PrefabLocalPosition = prefab.GetTransform().LocalPosition();
        entry.PrefabLocalRotation = prefab.GetTransform().LocalRotation();
        if (const Ref<GameObjectPoolLimit> limit = prefab.GetComponent<GameObjectPoolLimit>()) {
            // Any negative limit becomes -1; 0 stays and allows no copies.
            entry.Limit = std::max(PoolEntry::NoLimit, limit->Limit);
        }
        OnCreatedPool(entry);
    }
    return entry;
}

bool AbstractGameObjectPool::CanPreloadInstance(const PoolEntry& entry) {
    return (PreloadLimit < 0 || std::cmp_less(entry.All.size(), PreloadLimit)) && entry.CanCreateInstance();
}

Shared<InstanceEntry> AbstractGameObjectPool::TryCreateInstance(PoolEntry& poolEntry, const AquireArgs& pose) {
    if (!poolEntry.CanCreateInstance()) {
        return nullptr;
    }
    Shared<InstanceEntry> entry = MakeShared<InstanceEntry>();
    entry->Id = _InstanceId++;
    entry->Pool = &poolEntry;
    entry->Instance = Instantiate(poolEntry.Prefab, pose.Position, pose.Rotation);
    entry->Instance->GetTransform().SetParent(GetTransform());
    entry->Instance->SetActive(false);

    // Components that this hook adds are still collected, as the handlers are gathered after it.
    OnPreparingInstance(*entry);
    CollectHandlers(*entry);
    entry->Init();
    NotifyInstance(*entry, EventId::Created);

    poolEntry.Free.push_back(entry);
    poolEntry.All.push_back(entry);
    OnCreatedInstance(*entry);
    return entry;
}

void AbstractGameObjectPool::NotifyInstance(const InstanceEntry& entry, EventId eventId, int acquireId) {
    const PoolableGameObjectEventArgs args{.Pool = this, .EventId = eventId, .AcquireId = acquireId};
    for (const HandlerEntry& handler : HandlersOf(entry, eventId)) {
        // A handler may have been destroyed since it was collected.
        if (handler.Handler) {
            handler.Handler->OnPoolableGameObjectEvent(args);
        }
    }
}

void AbstractGameObjectPool::UpdateReturned() {
    // One return may ask for another, or throw: each leaves the list before it is made.
    while (!_ReturnDelayed.empty()) {
        const Ref<SceneObject> instance = _ReturnDelayed.front();
        _ReturnDelayed.erase(_ReturnDelayed.begin());
        Return(instance);
    }
}

void AbstractGameObjectPool::UpdatePoolingJobs() {
    int finished = 0;
    for (std::size_t index = _PendingPooling.size(); index-- > 0 && finished < MaxPoolingJobsPerFrame;) {
        const Shared<AsyncAssetLoadRequest> request = _PendingPooling[index];
        if (request->IsCompleted()) {
            // The last request fills the gap. Walking from the end means it was already looked at,
            // so none is skipped. Of three finished requests, indices 2 and 1 are served now and
            // index 0 on the next update.
            _PendingPooling[index] = _PendingPooling.back();
            _PendingPooling.pop_back();
            // A null asset makes no copy, yet the request is used up and counts towards the two
            // per update.
            CreatePool(request->Asset<SceneObject>(), 1);
            ++finished;
        }
    }
}

} // namespace Vantreel
