#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneBehaviour.h"
#include "engine/scene/SceneObject.h"
#include "framework/content/IPoolableGameObjectHandler.h"
#include "framework/content/WeakAssetReference.h"

namespace Vantreel {

class AsyncAssetLoadRequest;

/// Keeps inactive copies of any number of templates for reuse. Its objects are to be handed back, not destroyed.
/// It never releases the templates that it loads.
class AbstractGameObjectPool : public SceneBehaviour {
    REFLECTED(AbstractGameObjectPool, SceneBehaviour);

public:
    struct InstanceEntry;

    /// Everything about one template.
    struct PoolEntry {
        static constexpr int NoLimit = -1;

        Ref<SceneObject> Prefab;
        Vector3 PrefabLocalScale;
        Vector3 PrefabLocalPosition;
        Quaternion PrefabLocalRotation;
        /// In order of creation.
        std::vector<Shared<InstanceEntry>> All;
        /// The last is handed out first.
        std::vector<Shared<InstanceEntry>> Free;
        /// The most instances that may exist; any negative number means no limit.
        int Limit = NoLimit;
        /// For a derived pool.
        Ref<Object> UserData0, UserData1, UserData2;

        bool CanCreateInstance() const { return Limit < 0 || std::cmp_less(All.size(), Limit); }
        std::string ToString() const;
    };

    /// Everything about one copy.
    struct InstanceEntry {
        struct HandlerEntry {
            int Priority = 0;
            /// Parent steps from the handler's object up to the copy's root.
            int HierarchyDepth = 0;
            Ref<IPoolableGameObjectHandler> Handler;
        };

        int Id = 0;
        int UseCount = 0;
        bool Free = true;
        /// Keeps a handler or a disable hook that returns the instance once more from freeing it twice.
        bool IsReturning = false;
        Ref<SceneObject> Instance;
        /// Valid for as long as the pool component exists.
        PoolEntry* Pool = nullptr;
        /// Each in call order: nearer the root first, then by priority.
        std::vector<HandlerEntry> CreatedHandlers, AcquiredHandlers, ReturningHandlers, ReturnedHandlers;
        /// For a derived pool.
        Ref<Object> UserData0, UserData1, UserData2;

        /// Puts the handlers in call order.
        void Init();
    };

    /// Where an acquired instance goes, in world space.
    struct AquireArgs {
        Vector3 Position;
        Quaternion Rotation = Quaternion::Identity;
    };

    /// Pre-creation takes no template past this many instances; a negative number lifts the cap.
    static inline int PreloadLimit = 8;

    /// An instance at that world pose, still inactive. Empty without a template or when its limit is reached.
    Ref<SceneObject> TryAcquire(Ref<SceneObject> prefab, Vector3 position, Quaternion rotation);
    Ref<SceneObject> TryAcquire(const WeakAssetReference& weak, Vector3 position, Quaternion rotation);

    /// False for an object that is gone, is already free or was never handed out by this pool.
    bool Return(Ref<SceneObject> instance);
    /// At the pool's next update.
    void ReturnDelayed(Ref<SceneObject> instance);

    /// Replaces the template's limit; instances beyond it stay.
    void LimitPool(Ref<SceneObject> prefab, int totalCount);

    /// Makes up to `count` more instances, and says how many it made.
    int CreatePool(Ref<SceneObject> prefab, int count);
    void CreatePool(const WeakAssetReference& weak, int count);
    /// Makes one instance when the template has loaded.
    void CreatePoolAsync(const WeakAssetReference& weak);

protected:
    AbstractGameObjectPool() = default;

    Shared<InstanceEntry> TryAcquire(Ref<SceneObject> prefab, const AquireArgs& acquireArgs);

    virtual void OnCreatedPool(PoolEntry& /*entry*/) {}
    /// The copy is inactive under the pool; its handlers have not been collected yet.
    virtual void OnPreparingInstance(InstanceEntry& /*entry*/) {}
    virtual void OnCreatedInstance(InstanceEntry& /*entry*/) {}
    /// Throws `OutOfRangeError` for an object that was never acquired.
    virtual InstanceEntry& GetInstanceEntry(Ref<SceneObject> instance);

    void WhenUpdated() override;
    void WhenDestroyed() override;

    /// When off, a returned instance is destroyed, and nothing is pre-created or limited.
    bool _PoolingEnabled = true;

private:
    PoolEntry& GetPoolEntry(SceneObject& prefab);
    static bool CanPreloadInstance(const PoolEntry& entry);
    Shared<InstanceEntry> TryCreateInstance(PoolEntry& poolEntry, const AquireArgs& pose);
    void NotifyInstance(const InstanceEntry& entry, PoolableGameObjectEventId eventId, int acquireId = 0);
    void PutAway(InstanceEntry& entry);
    /// Instances that were destroyed in use no longer count against the limit.
    void ForgetDestroyed(PoolEntry& pool);
    void UpdateReturned();
    void UpdatePoolingJobs();

    static inline int _InstanceId = 0;
    static inline int _AcquireId = 0;

    /// By instance id of the template.
    std::map<int, PoolEntry> _Pools;
    /// By instance id of the copy, from its first acquisition on.
    std::map<int, Shared<InstanceEntry>> _Instances;
    std::vector<Ref<SceneObject>> _ReturnDelayed;
    std::vector<Shared<AsyncAssetLoadRequest>> _PendingPooling;
};

/// On a template, caps how many copies of it a pool makes.
class GameObjectPoolLimit final : public SceneBehaviour {
    REFLECTED(GameObjectPoolLimit, SceneBehaviour);

public:
    int Limit = AbstractGameObjectPool::PoolEntry::NoLimit;
};

} // namespace Vantreel
