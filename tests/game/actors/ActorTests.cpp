#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "framework/content/GameObjectPool.h"
#include "game/actors/Buff.h"
#include "support/Allocations.h"
#include "support/FightTest.h"
#include "support/TestContent.h"

namespace Vantreel {
namespace {

using enum EActorState;
using testing::ElementsAre;

class ActorTest : public FightTest {
protected:
    static bool IsRegistered(ObjectHandle<Actor> handle) { return ObjectRegistry<Actor>::Instance().IsValid(handle); }

    static Ref<Agent> NewAttacker() { return Build<Agent>(NewConfig<AgentConfig>()); }
};

TEST_F(ActorTest, APooledActorLivesThroughAllSixStatesAndComesBackAsNew) {
    const auto config = NewConfig();
    config->PermanentSkills = {NewSkill(SkillTag::Spawn), NewSkill(SkillTag::Despawn)};
    config->PermanentBuffs = {NewBuff(Math::Infinity)};
    const auto prefab = SceneObject::CreateTemplate("Crate");
    prefab->AddComponent<Actor>()->SetConfig(config);
    Build(config)->GetTransform().GetChild(0).SetParent(prefab->GetTransform());

    const Ref<SceneObject> object = GameObjectPool::TryAcquire(prefab);
    const Ref<Actor> actor = object->GetComponent<Actor>();
    std::vector<EActorState> states{actor->ActorState()};
    object->SetActive(true);
    actor->Spawn(SkillSpawnedArgs{.Lifetime = 1.0f, .IsPooled = true});
    const ObjectHandle<Actor> firstHandle = actor->Handle();
    Hit(actor, 40.0f);

    std::map<EActorState, int> frames;
    ASSERT_TRUE(StepUntil([&] {
        if (states.back() != actor->ActorState()) {
            states.push_back(actor->ActorState());
        }
        ++frames[actor->ActorState()];
        EXPECT_EQ(actor->IsTargetable(), actor->IsSpawned());
        EXPECT_EQ(IsRegistered(firstHandle), actor->ActorState() < Despawned);
        return actor->IsExpired();
    }));
    EXPECT_THAT(states, ElementsAre(Prespawn, Spawning, Spawned, Despawning, Despawned, Expired));
    EXPECT_NEAR(frames[Spawned], 30, 1);
    EXPECT_EQ(frames[Despawned], 30);

    ASSERT_EQ(GameObjectPool::TryAcquire(prefab), object);
    object->SetActive(true);
    actor->Spawn();
    ASSERT_TRUE(StepUntil([&] { return actor->IsSpawned(); }));
    EXPECT_EQ(actor->Health(), 100.0f);
    EXPECT_TRUE(actor->IsVisible());
    EXPECT_TRUE(actor->FindBuff(config->PermanentBuffs[0]));
    EXPECT_TRUE(IsRegistered(actor->Handle()));
    EXPECT_FALSE(IsRegistered(firstHandle));
}

TEST_F(ActorTest, APlacedActorSpawnsByItselfAndExpiresEvenIfItMissesItsFrame) {
    const auto actor = Build(NewConfig());
    actor->GetSceneObject().SetActive(true);
    EXPECT_EQ(actor->Age(), -Math::Infinity);
    Step();
    ASSERT_TRUE(actor->IsSpawned());
    EXPECT_THAT(Actor::ActiveActors, ElementsAre(actor));

    actor->Despawn(false);
    actor->SetEnabled(false);
    Step(Actor::FramesUntilExpiry + 5);
    actor->SetEnabled(true);
    Step();
    EXPECT_FALSE(actor);
    EXPECT_TRUE(Actor::ActiveActors.empty());
}

TEST_F(ActorTest, NoRegistryEntryOutlivesASecondSpawnOrADestructionWhileSpawning) {
    const auto config = NewConfig();
    config->PermanentSkills = {NewSkill(SkillTag::Spawn)};
    const auto actor = Spawn(config);
    const ObjectHandle<Actor> first = actor->Handle();
    ASSERT_TRUE(StepUntil([&] { return actor->IsSpawned(); }));
    actor->Spawn();
    const ObjectHandle<Actor> second = actor->Handle();
    EXPECT_FALSE(IsRegistered(first));

    ASSERT_TRUE(actor->IsSpawning());
    DestroyImmediate(actor->GetSceneObject());
    EXPECT_FALSE(IsRegistered(second));
}

TEST_F(ActorTest, AnActorWithoutAConfigRefusesToSpawn) {
    const auto actor = Make<Actor>();
    Step(2);
    EXPECT_TRUE(actor->IsPrespawn());
    ExpectError("cannot spawn without a config");
}

TEST_F(ActorTest, ATagIsTakenOnceAndARemovedSkillEnds) {
    const auto actor = Spawn(NewConfig());
    const Shared<Skill> first = actor->TryAddSkill(NewSkill(SkillTag::Heal));
    EXPECT_FALSE(actor->TryAddSkill(NewSkill(SkillTag::Heal)));
    EXPECT_TRUE(actor->TryAddSkill(NewSkill(SkillTag::None)));
    EXPECT_TRUE(actor->TryAddSkill(NewSkill(SkillTag::None)));
    EXPECT_FALSE(actor->FindSkill(SkillTag::None));

    Step();
    ASSERT_EQ(first->Execute(SkillExecuteArgs(actor)), ESkillRequirements::None);
    ASSERT_EQ(actor->ActiveSkill(), first);
    const Shared<Skill> second = actor->AddOrReplaceSkill(NewSkill(SkillTag::Heal));
    EXPECT_EQ(actor->FindSkill(SkillTag::Heal), second);
    EXPECT_FALSE(actor->ActiveSkill());
    EXPECT_FALSE(actor->RemoveSkill(first));
}

TEST_F(ActorTest, HighPriorityTakesTheOldestNormalToken) {
    const auto actor = Spawn(NewConfig());
    const auto a = NewAttacker(), b = NewAttacker(), c = NewAttacker();
    EXPECT_TRUE(actor->GetToken(*a, "Aggro", 2, false));
    EXPECT_TRUE(actor->GetToken(*b, "Aggro", 2, false));
    EXPECT_FALSE(actor->GetToken(*c, "Aggro", 2, false));
    EXPECT_TRUE(actor->GetToken(*c, "Aggro", 2, true));

    EXPECT_TRUE(actor->HasFreeToken("Aggro", 2, false));
    EXPECT_FALSE(actor->GetToken(*a, "Aggro", 2, false));
    EXPECT_TRUE(actor->GetToken(*b, "Aggro", 2, true));
    actor->ReleaseToken(*c, "Aggro");
    EXPECT_TRUE(actor->GetToken(*a, "Aggro", 2, false));
    // A smaller category leaves no normal holder to push out.
    EXPECT_TRUE(actor->GetToken(*a, "Aggro", 1, true));
}

TEST_F(ActorTest, TokensGoWithTheirHolderOrAfterThirtyQuietFrames) {
    const auto actor = Spawn(NewConfig());
    const auto a = NewAttacker(), b = NewAttacker();
    ASSERT_TRUE(actor->GetToken(*a, "Aggro", 1, false));
    DestroyImmediate(a->GetSceneObject());
    EXPECT_TRUE(actor->GetToken(*b, "Aggro", 1, false));

    Step(30);
    EXPECT_FALSE(actor->HasFreeToken("Aggro", 1, false));
    Step();
    EXPECT_TRUE(actor->HasFreeToken("Aggro", 1, false));
}

TEST_F(ActorTest, TheNinthHitTagReplacesTheOneStampedLongestAgo) {
    const auto actor = Spawn(NewConfig());
    for (const int id : {1, 2, 3, 4, 5, 6, 7, 8, 1, 9}) {
        actor->AddHitTag({id});
        Step();
    }
    EXPECT_TRUE(actor->HasHitTag({1}));
    EXPECT_FALSE(actor->HasHitTag({2}));
    EXPECT_TRUE(actor->HasHitTag({9}));
}

TEST_F(ActorTest, FilterFlagsFollowHealthCombatAndComa) {
    const auto config = NewConfig();
    config->Revives = 1;
    config->InCombatDuration = 1.0f;
    const auto actor = Spawn(config);
    const auto passing = [&] {
        std::vector<std::string> names;
        for (const char* name : {"LowHealth", "InCombat", "InComa", "Self", "Indestructible", "NoSuchFlag"}) {
            if (actor->FilterFlagPasses(name)) {
                names.push_back(name);
            }
        }
        return names;
    };
    EXPECT_THAT(passing(), ElementsAre());
    Hit(actor, 69.0f);
    EXPECT_THAT(passing(), ElementsAre("InCombat"));
    Hit(actor, 2.0f);
    StepSeconds(1.1f);
    EXPECT_THAT(passing(), ElementsAre("LowHealth"));
    Hit(actor, 50.0f);
    EXPECT_THAT(passing(), ElementsAre("LowHealth", "InCombat", "InComa"));
    EXPECT_TRUE(actor->FilterFlagPasses("Self", OperationContext(actor)));
}

TEST_F(ActorTest, OutlineAndTintReachOnlyOwnMaterialsAndLapseUnlessRepeated) {
    const auto actor = Spawn(NewConfig());
    const auto bystander = Spawn(NewConfig());
    const Ref<Material> own = actor->GetComponentInChildren<Renderer>()->SharedMaterial();
    const Ref<Material> other = bystander->GetComponentInChildren<Renderer>()->SharedMaterial();
    EXPECT_TRUE(own->IsKeywordEnabled("__"));

    // Effects ask between the pre-update and the late update.
    actor->CallAfter(0.0f, [actor] {
        actor->EnableOutline(true, Color::Red);
        actor->SetTintMultiply2({1, 0, 0, 1});
    });
    Step();
    EXPECT_TRUE(own->GetShader()->IsOutlined);
    EXPECT_EQ(own->GetColor("_OutlineColor"), Color::Red);
    EXPECT_EQ(own->GetColor("_Scripting_Tint"), Color(2, 0, 0));
    EXPECT_FALSE(other->GetShader()->IsOutlined);
    EXPECT_EQ(other->GetColor("_Scripting_Tint"), Color::White);

    Step(2);
    EXPECT_EQ(own->GetShader(), other->GetShader());
    EXPECT_EQ(own->GetColor("_Scripting_Tint"), Color::White);
}

TEST_F(ActorTest, AFrameWithSkillsAndBuffsAllocatesNothing) {
    const auto config = NewConfig();
    config->PermanentSkills = {NewSkill(SkillTag::Heal)};
    config->PermanentBuffs = {NewBuff(Math::Infinity, {{EBuffableValue::Slow, 0.5f}})};
    Spawn(config);
    Step(5);
    const auto before = AllocationCount();
    Step(10);
    EXPECT_EQ(AllocationCount(), before);
}

TEST_F(ActorTest, ModelsArePickedByItemLevelOrInTurn) {
    const auto config = NewConfig();
    EXPECT_TRUE(config->GetPrefab(0).IsNullOrEmpty());
    for (const int level : {1, 5, 10}) {
        config->PrefabContainer.Items.push_back({level, WeakAssetReference::CreateFromGUID(std::to_string(level))});
    }
    EXPECT_EQ(config->GetPrefab(4).AssetGUID, "5");

    config->PrefabContainer.UseGameItemLevel = true;
    for (const auto& [level, model] : {std::pair{0, "1"}, {3, "5"}, {5, "5"}, {12, "10"}}) {
        EXPECT_EQ(config->GetPrefab(level).AssetGUID, model) << level;
    }
}

TEST_F(ActorTest, AProjectilesConfigIsMadeInertOnLoading) {
    const TestContent content({{"Assets/Projectile.asset", R"({"$type": "ActorTypeAsset"})"},
                               {"Assets/Bolt.asset", R"({"$type": "ActorConfig", "Type": "./Projectile.asset",
                                                         "PermanentBuffs": [{}]})"}});
    const auto config = content.Load<ActorConfig>("Assets/Bolt.asset");
    EXPECT_TRUE(config->Indestructible && config->StunImmumity);
    EXPECT_FALSE(config->HasHealthBar);
    EXPECT_TRUE(config->PermanentBuffs.empty());
}

} // namespace
} // namespace Vantreel
