/*
 * Checks the life of pooled objects: creation ahead of use, acquisition, return, reuse and
 * destruction. Tests go through the global GameObjectPool, a pool with pooling switched off, or an
 * EasyGameObjectsPool on top. PoolWitness components in the templates write each pool event they
 * receive to a shared list, which shows the order across components. Returns caused by
 * deactivation and destruction need a frame to take effect, so tests step before checking them.
 */
#include "framework/content/GameObjectPool.h"

#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "framework/content/ContentManager.h"
#include "framework/content/EasyGameObjectsPool.h"
#include "framework/content/NestedPrefab.h"
#include "support/EngineTest.h"
#include "support/TestContent.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;

// Shared by all witnesses. A test that wants just the later events empties the list with
// std::exchange.
std::vector<std::string> events;

class PoolWitness final : public SceneBehaviour, public IPoolableGameObjectHandler {
    REFLECTED(PoolWitness, SceneBehaviour);

public:
    std::string Label;
    PoolableGameObjectEventPriority Priority = PoolableGameObjectEventPriority::Normal;
    PoolableGameObjectEventIds Events = PoolableGameObjectEventIds::Acquired;
    // Makes the witness call Return from inside its own deactivation, so a return already under
    // way is entered a second time.
    bool ReturnsWhenDisabled = false;

    void OnGetPoolableGameObjectEventInfo(PoolableGameObjectInfo& info) override { info = {Priority, Events}; }
    void OnPoolableGameObjectEvent(const PoolableGameObjectEventArgs& args) override {
        events.push_back(Format("{0} {1} {2}", Label, args.EventId, args.AcquireId));
    }

private:
    void WhenDisabled() override {
        if (ReturnsWhenDisabled) {
            GameObjectPool::Return(GetSceneObject());
        }
    }
};

REFLECT(PoolWitness, type) {
    type.FIELD(Label).FIELD(Priority).FIELD(Events).FIELD(ReturnsWhenDisabled);
}

class ThrowawayPool final : public AbstractGameObjectPool {
    REFLECTED(ThrowawayPool, AbstractGameObjectPool);

    // Pooling is turned off at creation, before a test can ask this pool for anything.
    void WhenCreated() override { _PoolingEnabled = false; }
};

REFLECT(ThrowawayPool, type) {}

class Pools : public EngineTest {
protected:
    static WeakAssetReference Weak(std::string_view name) {
        return WeakAssetReference::CreateFromGUID(ContentManager::ToGuid(Format("Assets/{0}.prefab", name)));
    }

    static Ref<SceneObject> Template(std::string_view name) { return Weak(name).Load<SceneObject>(); }
    static int PooledCount() { return GameObjectPool::Instance().GetTransform().ChildCount(); }

    TestContent Content{{"Assets/Templates.assets", R"({
        "Crate.prefab": {
            "scale": 2,
            "/Lid": {"PoolWitness": {"Label": "lid", "Priority": "Lowest"}, "NestedPrefab": {"Prefab": "./Plain.prefab"}},
            "PoolWitness": {"Label": "late", "Priority": "Highest", "Events": "Created, Acquired, Returning, Returned"},
            "PoolWitness#2": {"Label": "early", "Priority": "Low"},
            "PoolWitness#3": {"Label": "off", "Enabled": false},
            "ReturnPooledGameObjectOnDisable": {}},
        "Plain.prefab": {},
        "Eager.prefab": {"PoolWitness": {"ReturnsWhenDisabled": true}},
        "Rare.prefab": {"GameObjectPoolLimit": {"Limit": 1}}})"}};
};

TEST_F(Pools, AnInstanceComesInactiveGoesBackWhenDeactivatedAndIsReused) {
    const Quaternion turned = Quaternion::Euler(0, 90, 0);
    const Ref<SceneObject> crate = GameObjectPool::TryAcquire(Weak("Crate"), {1, 2, 3}, turned);
    EXPECT_FALSE(crate->ActiveSelf());
    EXPECT_EQ(crate->GetTransform().Position(), Vector3(1, 2, 3));
    EXPECT_EQ(crate->GetTransform().Forward(), Vector3::Right);
    // Priority orders the handlers of one object, with Low before Highest. The lid has the Lowest
    // priority but sits on a child, so it follows its parent's handlers. The disabled witness gets
    // nothing, and late alone subscribed to Created, which carries id 0 because no acquisition has
    // happened yet.
    EXPECT_THAT(std::exchange(events, {}),
                ElementsAre("late Created 0", "early Acquired 1", "late Acquired 1", "lid Acquired 1"));

    // Detaching and rescaling spoil the instance on purpose: the next acquisition must bring back
    // the template's scale of 2.
    crate->GetTransform().SetParent(nullptr);
    crate->GetTransform().SetLocalScale(Vector3::One);
    crate->SetActive(true);
    // ReturnPooledGameObjectOnDisable does not return the object within this call. The list stays
    // empty until the next frame, and then late gets Returning and Returned.
    crate->SetActive(false);
    EXPECT_THAT(events, testing::IsEmpty());
    Step();
    EXPECT_THAT(events, ElementsAre("late Returning 0", "late Returned 0"));
    // The instance is already back in the pool, so a second return is refused.
    EXPECT_FALSE(GameObjectPool::Return(crate));

    EXPECT_EQ(GameObjectPool::TryAcquire(Weak("Crate")), crate);
    crate->SetActive(true);
    EXPECT_EQ(crate->GetTransform().LocalScale(), Vector3(2, 2, 2));
    // Reuse must not make a second nested copy under the lid.
    EXPECT_EQ(crate->GetTransform().Find("Lid")->ChildCount(), 1);
}

TEST_F(Pools, AnInstanceThatReturnsItselfWhileBeingReturnedIsFreedOnce) {
    const Ref<SceneObject> instance = GameObjectPool::TryAcquire(Weak("Eager"));
    instance->SetActive(true);
    EXPECT_TRUE(GameObjectPool::Return(instance));

    // Had the nested return freed the object twice, both of these calls would hand out the same
    // instance to two users.
    EXPECT_EQ(GameObjectPool::TryAcquire(Weak("Eager")), instance);
    EXPECT_NE(GameObjectPool::TryAcquire(Weak("Eager")), instance);
}

TEST_F(Pools, PreCreationStopsAtEightAndAcquisitionAtTheLimit) {
    // Of the 20 requested, 8 are made. The pool then already holds its 8, so asking for one more
    // adds none.
    EXPECT_EQ(GameObjectPool::Instance().CreatePool(Template("Plain"), 20), 8);
    EXPECT_EQ(GameObjectPool::Instance().CreatePool(Template("Plain"), 1), 0);

    EXPECT_TRUE(GameObjectPool::TryAcquire(Weak("Rare")));
    EXPECT_FALSE(GameObjectPool::TryAcquire(Weak("Rare")));
    // The single allowed instance is still in use. Raising the limit to 2 leaves room for exactly
    // one more.
    GameObjectPool::LimitPool(Template("Rare"), 2);
    EXPECT_TRUE(GameObjectPool::TryAcquire(Weak("Rare")));
    EXPECT_FALSE(GameObjectPool::TryAcquire(WeakAssetReference::Empty));
}

TEST_F(Pools, WithPoolingOffAReturnedInstanceIsDestroyedAndLeavesRoom) {
    const Ref<ThrowawayPool> pool = Make<ThrowawayPool>();
    EXPECT_EQ(pool->CreatePool(Template("Rare"), 1), 0);

    const Ref<SceneObject> instance = pool->TryAcquire(Weak("Rare"), {}, {});
    EXPECT_TRUE(pool->Return(instance));
    Step();
    EXPECT_FALSE(instance);
    // Rare allows one instance, so this succeeds only if the destroyed one no longer counts
    // towards the limit.
    EXPECT_TRUE(pool->TryAcquire(Weak("Rare"), {}, {}));
}

TEST_F(Pools, AsynchronousCreationMakesTwoInstancesAFrame) {
    // Three of the names have a template and None does not. Two instances appear in the first
    // frame and the third later, while the unknown name adds nothing and does not block the
    // others.
    for (const char* name : {"Plain", "Rare", "Crate", "None"}) {
        GameObjectPool::Instance().CreatePoolAsync(Weak(name));
    }
    Step();
    EXPECT_EQ(PooledCount(), 2);
    Step(2);
    EXPECT_EQ(PooledCount(), 3);
}

TEST_F(Pools, TheGlobalPoolDiesWithItsSceneAndTakesItsInstancesAlong) {
    const Ref<SceneObject> instance = GameObjectPool::TryAcquire(Weak("Plain"));
    instance->GetTransform().SetParent(nullptr);
    // Detached and kept across scenes, the instance would survive the scene change by itself, so
    // its end must come from the pool.
    KeepAcrossScenes(*instance);

    Scene::Open("Next", ELoadMode::Single);
    Step();
    EXPECT_FALSE(instance);
    EXPECT_FALSE(GameObjectPool::Return(instance));
    // Checked after the failed Return, which shows that returning a dead instance does not bring a
    // new pool into being. The acquisition below does.
    EXPECT_FALSE(GameObjectPool::GameObjectPoolInternal::HasInstance());
    EXPECT_TRUE(GameObjectPool::TryAcquire(Weak("Plain")));
}

TEST_F(Pools, AnEasyPoolReturnsWhatItsCallbackFrees) {
    // The first callback supplies the Plain template when it is handed null. The last one decides
    // what is free, here an inactive instance. Ten are requested, but creation ahead of use still
    // stops at 8.
    EasyGameObjectsPool pool([](Ref<SceneObject> instance) { return instance ? instance : Template("Plain"); }, 10,
                             [](Ref<SceneObject> instance) { return !instance->ActiveSelf(); });
    EXPECT_EQ(PooledCount(), 8);
    const std::array acquired = {pool.Acquire(), pool.Acquire(), pool.Acquire()};
    acquired[1]->SetActive(true);

    std::vector<Ref<SceneObject>> returned;
    pool.Update([&](Ref<SceneObject> instance) { returned.push_back(instance); });
    // Instances arrive inactive, so the two that were not activated count as free. They come back
    // from last to first.
    EXPECT_THAT(returned, ElementsAre(acquired[2], acquired[0]));
    EXPECT_THAT(pool.GetAcquiredObjects(), ElementsAre(acquired[1]));

    pool.ReturnAll();
    // The instance returned last is the first to be handed out again.
    EXPECT_EQ(pool.Acquire(), acquired[1]);
}

} // namespace
} // namespace Vantreel
