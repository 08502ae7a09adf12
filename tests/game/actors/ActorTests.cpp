/*
 * Takes actors through their life and checks what they keep and give back on the way: states and
 * registry handles, skills, tokens, hit tags, filter flags, materials, selection and sounds. Time
 * moves only when a test steps frames, at 30 to the second, so lifetimes and timeouts can be
 * checked to the frame. Effects such as an outline must be asked for again while they should last,
 * which is why those tests queue the request and then step. The last tests look at the config
 * alone: how it picks a model and what loading changes in it.
 */
#include "engine/audio/AudioListener.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Renderer.h"
#include "framework/audio/AudioCueConfig.h"
#include "framework/audio/SoundInstance.h"
#include "framework/content/ContentManager.h"
#include "framework/content/GameObjectPool.h"
#include "game/actors/ActorSelection.h"
#include "game/actors/Buff.h"
#include "game/session/InputController.h"
#include "support/Allocations.h"
#include "support/FightTest.h"
#include "support/TestContent.h"

namespace Vantreel {
namespace {

using enum EActorState;
using testing::ElementsAre;

class ActorTest : public FightTest {
protected:
    // Asks by handle, because a new spawn gives the actor a new handle and the old one must stop
    // being valid although the actor lives on.
    static bool IsRegistered(ObjectHandle<Actor> handle) { return ObjectRegistry<Actor>::Instance().IsValid(handle); }

    static Ref<Agent> NewAttacker() { return Build<Agent>(NewConfig<AgentConfig>()); }
};

TEST_F(ActorTest, APooledActorLivesThroughAllSixStatesAndComesBackAsNew) {
    const auto config = NewConfig();
    config->PermanentSkills = {NewSkill(SkillTag::Spawn), NewSkill(SkillTag::Despawn)};
    config->PermanentBuffs = {NewBuff(Math::Infinity)};
    const auto prefab = SceneObject::CreateTemplate("Crate");
    prefab->AddComponent<Actor>()->SetConfig(config);
    // The template takes over the first child of an actor that the fixture built.
    Build(config)->GetTransform().GetChild(0).SetParent(prefab->GetTransform());

    const Ref<SceneObject> object = GameObjectPool::TryAcquire(prefab);
    const Ref<Actor> actor = object->GetComponent<Actor>();
    std::vector<EActorState> states{actor->ActorState()};
    object->SetActive(true);
    actor->Spawn(SkillSpawnedArgs{.Lifetime = 1.0f, .IsPooled = true});
    const ObjectHandle<Actor> firstHandle = actor->Handle();
    // Damage in the first life; the reused actor must still start with 100 health.
    Hit(actor, 40.0f);

    std::map<EActorState, int> frames;
    ASSERT_TRUE(StepUntil([&] {
        // A state is noted only when it changes, while the frames are counted per state on each
        // step.
        if (states.back() != actor->ActorState()) {
            states.push_back(actor->ActorState());
        }
        ++frames[actor->ActorState()];
        EXPECT_EQ(actor->IsTargetable(), actor->IsSpawned());
        // Relies on the order of the enum: the states before Despawned are registered, Despawned
        // and Expired are not.
        EXPECT_EQ(IsRegistered(firstHandle), actor->ActorState() < Despawned);
        return actor->IsExpired();
    }));
    EXPECT_THAT(states, ElementsAre(Prespawn, Spawning, Spawned, Despawning, Despawned, Expired));
    // The lifetime of 1 second is 30 frames, give or take the one in which the state changes.
    EXPECT_NEAR(frames[Spawned], 30, 1);
    EXPECT_EQ(frames[Despawned], 30);

    // The pool must hand out the very same object, so the checks below show that its first life
    // left no trace.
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
    // While disabled, the actor misses the frame in which it would expire. It must catch up in the
    // first frame after it is enabled, so expiry cannot hang on one exact frame.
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
    // A second spawn without a despawn between them: the first handle must still be given up.
    actor->Spawn();
    const ObjectHandle<Actor> second = actor->Handle();
    EXPECT_FALSE(IsRegistered(first));

    // The spawn skill holds the actor in this state, so the destruction comes halfway through the
    // spawn.
    ASSERT_TRUE(actor->IsSpawning());
    DestroyImmediate(actor->GetSceneObject());
    EXPECT_FALSE(IsRegistered(second));
}

TEST_F(ActorTest, AnActorWithoutAConfigRefusesToSpawn) {
    const auto actor = Make<Actor>();
    // Two frames pass, yet the actor does not leave Prespawn.
    Step(2);
    EXPECT_TRUE(actor->IsPrespawn());
    ExpectError("cannot spawn without a config");
}

TEST_F(ActorTest, ATagIsTakenOnceAndARemovedSkillEnds) {
    const auto actor = Spawn(NewConfig());
    const Shared<Skill> first = actor->TryAddSkill(NewSkill(SkillTag::Heal));
    EXPECT_FALSE(actor->TryAddSkill(NewSkill(SkillTag::Heal)));
    // None is no real tag: several skills may carry it, and a search for it finds none of them.
    EXPECT_TRUE(actor->TryAddSkill(NewSkill(SkillTag::None)));
    EXPECT_TRUE(actor->TryAddSkill(NewSkill(SkillTag::None)));
    EXPECT_FALSE(actor->FindSkill(SkillTag::None));

    Step();
    ASSERT_EQ(first->Execute(SkillExecuteArgs(actor)), ESkillRequirements::None);
    ASSERT_EQ(actor->ActiveSkill(), first);
    // The replaced skill was running, so it must end as well. It is no longer among the actor's
    // skills, which is why removing it afterwards fails.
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
    // Both places are taken, and a has held its token longer than b, so a loses it to c.
    EXPECT_TRUE(actor->GetToken(*c, "Aggro", 2, true));

    // A free token is reported although the next request of the same kind is refused, so the
    // answer is no promise that GetToken succeeds.
    EXPECT_TRUE(actor->HasFreeToken("Aggro", 2, false));
    EXPECT_FALSE(actor->GetToken(*a, "Aggro", 2, false));
    // The category is still full, but b holds one of its tokens already and may ask again with
    // high priority.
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
    // The holder never released its token; its destruction alone makes the place free.
    DestroyImmediate(a->GetSceneObject());
    EXPECT_TRUE(actor->GetToken(*b, "Aggro", 1, false));

    // After 30 frames without a request the token still holds, and it lapses in the next one.
    // Asking with HasFreeToken does not start the count again.
    Step(30);
    EXPECT_FALSE(actor->HasFreeToken("Aggro", 1, false));
    Step();
    EXPECT_TRUE(actor->HasFreeToken("Aggro", 1, false));

    // The lapsed category is taken again as a new one, full and quiet in turn.
    const auto c = NewAttacker();
    EXPECT_TRUE(actor->GetToken(*c, "Aggro", 1, false));
    EXPECT_FALSE(actor->GetToken(*b, "Aggro", 1, false));
    Step(31);
    EXPECT_TRUE(actor->GetToken(*b, "Aggro", 1, false));
    EXPECT_FALSE(actor->GetToken(*c, "Aggro", 1, false));
}

TEST_F(ActorTest, TheNinthHitTagReplacesTheOneStampedLongestAgo) {
    const auto actor = Spawn(NewConfig());
    // The table has eight places. Tag 1 is stamped again after 8, so when 9 comes the oldest stamp
    // is that of 2, not of 1.
    for (const int id : {1, 2, 3, 4, 5, 6, 7, 8, 1, 9}) {
        actor->AddHitTag({id});
        // A frame between the tags gives each stamp a time of its own.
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
    // Returns the names in the order of this list, not in the order in which they became true. An
    // unknown flag simply does not pass.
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
    // Leaves 31 health, which is not low yet. The next hit of 2 leaves 29, which is, and 1.1
    // seconds then outlast the combat time of 1.
    Hit(actor, 69.0f);
    EXPECT_THAT(passing(), ElementsAre("InCombat"));
    Hit(actor, 2.0f);
    StepSeconds(1.1f);
    EXPECT_THAT(passing(), ElementsAre("LowHealth"));
    Hit(actor, 50.0f);
    EXPECT_THAT(passing(), ElementsAre("LowHealth", "InCombat", "InComa"));
    // Self did not pass above, because without a context there is no actor to compare with.
    EXPECT_TRUE(actor->FilterFlagPasses("Self", OperationContext(actor)));
}

TEST_F(ActorTest, ContextFlagsCompareTheActorWithTheActorsOfTheContext) {
    const auto actor = Spawn(NewConfig());
    const auto other = Spawn(NewConfig());
    const OperationContext own(actor), foreign(other);
    for (const char* flag : {"SkillAimTarget", "Originator", "Self", "LastSelf"}) {
        EXPECT_TRUE(actor->FilterFlagPasses(flag, own)) << flag;
        EXPECT_FALSE(actor->FilterFlagPasses(flag, foreign)) << flag;
        // Without a context all four flags fail.
        EXPECT_FALSE(actor->FilterFlagPasses(flag)) << flag;
    }

    // Before the first stamp even the empty context does not pass; the same question is answered
    // differently at the end.
    EXPECT_FALSE(actor->FilterFlagPasses("HitTagged"));
    actor->AddHitTag(own.HitTag);
    EXPECT_TRUE(actor->FilterFlagPasses("HitTagged", own));
    EXPECT_FALSE(actor->FilterFlagPasses("HitTagged", foreign));
    // The empty context's tag matches the places of the table that were never stamped.
    EXPECT_TRUE(actor->FilterFlagPasses("HitTagged"));
}

TEST_F(ActorTest, ConditionFlagsHoldUpToTheirBoundaries) {
    const auto actor = Spawn(NewConfig());
    EXPECT_TRUE(actor->FilterFlagPasses("IsBoosted"));
    // Passes while the weight is 0 and fails as soon as it is 1.
    EXPECT_TRUE(actor->FilterFlagPasses("CarryWeight"));
    actor->IncreaseBuffedValue(EBuffableValue::CarryWeight, 1.0f);
    EXPECT_FALSE(actor->FilterFlagPasses("CarryWeight"));
    EXPECT_FALSE(actor->FilterFlagPasses("KnockedDown"));
    actor->SetIsKnockedDown(true);
    EXPECT_TRUE(actor->FilterFlagPasses("KnockedDown"));

    Hit(actor, 70.0f);
    EXPECT_FALSE(actor->FilterFlagPasses("LowHealth")) << "30 per cent is not low yet";
    Hit(actor, 30.0f);
    EXPECT_FALSE(actor->FilterFlagPasses("InComa")) << "dead, without a revive";

    const auto config = NewConfig();
    // Zero health and a revive left would look like a coma, but this actor never had any health to
    // lose.
    config->Health.Set(0.0f);
    config->Revives = 1;
    config->Indestructible = true;
    const auto trap = Spawn(config);
    EXPECT_TRUE(trap->FilterFlagPasses("Indestructible"));
    EXPECT_FALSE(trap->FilterFlagPasses("InComa"));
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
    // The tint is multiplied by 2, so a red of 1 arrives as 2.
    EXPECT_EQ(own->GetColor("_Scripting_Tint"), Color(2, 0, 0));
    EXPECT_FALSE(other->GetShader()->IsOutlined);
    EXPECT_EQ(other->GetColor("_Scripting_Tint"), Color::White);

    // Nobody repeats the request, so both effects lapse. The outline swaps the shader of the
    // material, and afterwards both actors use the same shader again.
    Step(2);
    EXPECT_EQ(own->GetShader(), other->GetShader());
    EXPECT_EQ(own->GetColor("_Scripting_Tint"), Color::White);
}

TEST_F(ActorTest, RenderersThatShareAMaterialShareOneCopyWhoseFreezeLookStopsAtDeath) {
    const auto actor = Build(NewConfig());
    const Ref<Material> paint = Material::Create(Shader::Lit());
    std::vector<Ref<Renderer>> parts;
    for (const char* name : {"Arm", "Leg", "trap_base"}) {
        const Ref<SceneObject> part = CreatePrimitive(EPrimitive::Cube);
        part->SetName(name);
        part->GetTransform().SetParent(actor->GetTransform());
        parts.push_back(part->GetComponent<Renderer>());
        parts.back()->SetSharedMaterial(paint);
    }
    // Activation replaces the shared material by a copy. Arm and Leg used the same paint, so they
    // must get the same copy, not one each.
    Activate(*actor);
    const Ref<Material> copy = parts[0]->SharedMaterial();
    EXPECT_NE(copy, paint);
    EXPECT_EQ(parts[1]->SharedMaterial(), copy);
    EXPECT_EQ(parts[2]->SharedMaterial(), paint) << "the plate under a trap is never bound";

    const auto look = [](Ref<Material> material) {
        return std::pair(material->IsKeywordEnabled("VANT_ENABLE_FREEZE"), material->IsKeywordEnabled("__"));
    };
    const std::pair frozen(true, false), thawed(false, true);
    EXPECT_EQ(look(copy), thawed);
    actor->EnableFreezeShader(true);
    EXPECT_EQ(look(copy), frozen);
    // The keywords are set on the copy only; the paint, which others may use, has neither of them.
    EXPECT_EQ(look(paint), std::pair(false, false));
    actor->EnableFreezeShader(false);
    EXPECT_EQ(look(copy), thawed);

    Hit(actor, 100.0f);
    // Asked for after death, the freeze look is ignored.
    actor->EnableFreezeShader(true);
    EXPECT_EQ(look(copy), thawed);
}

TEST_F(ActorTest, AnOutlineTakesANewColourOnlyWhileItIsOn) {
    const auto actor = Spawn(NewConfig());
    const Ref<Material> own = actor->GetComponentInChildren<Renderer>()->SharedMaterial();
    const auto requestInTheNextFrame = [&](bool on, Color color) {
        actor->CallAfter(0.0f, [actor, on, color] { actor->EnableOutline(on, color); });
        Step();
    };
    requestInTheNextFrame(true, Color::Red);
    // Asked for in the very next frame, so the outline has not lapsed and only its colour changes.
    requestInTheNextFrame(true, Color::Blue);
    EXPECT_TRUE(own->GetShader()->IsOutlined);
    EXPECT_EQ(own->GetColor("_OutlineColor"), Color::Blue);

    // Switching off must not take the green along, so the last colour stays blue.
    requestInTheNextFrame(false, Color::Green);
    EXPECT_FALSE(own->GetShader()->IsOutlined);
    EXPECT_EQ(own->GetColor("_OutlineColor"), Color::Blue);
}

TEST_F(ActorTest, ATapSelectsTheActorUnderItOrNoneAndTellsOfEachChange) {
    using EInputGestures = InputController::EInputGestures;
    // The controller must exist for Instance(), but is disabled, so that the input comes from the
    // test.
    Make<InputController>("Input")->SetEnabled(false);
    const auto actor = Spawn(NewConfig());
    std::vector<std::pair<Ref<Actor>, Ref<Actor>>> changes;
    ActorSelection::AddListener([&](Ref<Actor> before, Ref<Actor> after) { changes.emplace_back(before, after); });
    // Holds the input for exactly one frame and clears it, so that one touch is not handled twice.
    const auto touch = [](EInputGestures gesture, Ref<Transform> object) {
        InputController::Instance()->SetInput({.InputObject = object, .InputGesture = gesture});
        Step();
        InputController::Instance()->SetInput({});
    };

    touch(EInputGestures::Tap, actor->GetTransform());
    touch(EInputGestures::Tap, actor->GetTransform());
    EXPECT_EQ(ActorSelection::Active(), actor);
    touch(EInputGestures::Drag, nullptr);
    touch(EInputGestures::Tap, nullptr);
    EXPECT_FALSE(ActorSelection::Active());
    // Four touches make two changes: the second tap on the selected actor is not reported.
    EXPECT_THAT(changes, ElementsAre(std::pair(Ref<Actor>(), actor), std::pair(actor, Ref<Actor>())));
}

TEST_F(ActorTest, ALoopingSoundFollowsTheActorAndAOneShotStaysWhereItStarted) {
    Make<AudioListener>()->GetTransform().SetPosition(Centre);
    const auto actor = Spawn(NewConfig());
    const auto cue = [](std::string_view name) {
        return ContentManager::Load<AudioCueConfig>(Format("Assets/Audio/Common/{0}.asset", name));
    };
    SoundHandle fire;
    ASSERT_TRUE(actor->PlaySound(fire, cue("Fire")));
    ASSERT_TRUE(actor->PlaySound(cue("Crow")));
    // Without a cue nothing plays and the handle loses its sound. The fire itself goes on, since
    // it is still found below.
    EXPECT_FALSE(actor->PlaySound(fire, nullptr));
    EXPECT_FALSE(fire.IsValid()) << "the handle is emptied first";

    actor->SetPosition(Centre + Vector3::Right * 5.0f);
    Step();
    std::map<std::string, Vector3> heard;
    for (const Ref<SoundInstance> sound : FindObjectsOfType<SoundInstance>()) {
        // The key is the name up to the first space. The lookups with at() throw when a sound is
        // missing, which fails the test.
        heard[sound->Name().substr(0, sound->Name().find(' '))] = sound->GetTransform().Position();
    }
    EXPECT_EQ(heard.at("Sfx_Fire"), actor->Position());
    EXPECT_EQ(heard.at("Amb_Crow"), Centre);
}

TEST_F(ActorTest, AFrameWithSkillsAndBuffsAllocatesNothing) {
    const auto config = NewConfig();
    config->PermanentSkills = {NewSkill(SkillTag::Heal)};
    config->PermanentBuffs = {NewBuff(Math::Infinity, {{EBuffableValue::Slow, 0.5f}})};
    Spawn(config);
    // The first frames may still allocate, so the count starts after them.
    Step(5);
    const auto before = AllocationCount();
    Step(10);
    EXPECT_EQ(AllocationCount(), before);
}

TEST_F(ActorTest, ModelsArePickedByItemLevelOrInTurn) {
    const auto config = NewConfig();
    EXPECT_TRUE(config->GetPrefab(0).IsNullOrEmpty());
    for (const int level : {1, 5, 10}) {
        // The GUID repeats the level, so the checks can tell which item was picked.
        config->PrefabContainer.Items.push_back({level, WeakAssetReference::CreateFromGUID(std::to_string(level))});
    }
    // Without item levels the number counts through the items in turn: 4 % 3 = 1, the second item.
    EXPECT_EQ(config->GetPrefab(4).AssetGUID, "5");

    config->PrefabContainer.UseGameItemLevel = true;
    // Now the number is a level: 0 lies below all items and takes the lowest, 3 lies between 1 and
    // 5 and takes the 5, and 12 lies above all and takes the highest.
    for (const auto& [level, model] : {std::pair{0, "1"}, {3, "5"}, {5, "5"}, {12, "10"}}) {
        EXPECT_EQ(config->GetPrefab(level).AssetGUID, model) << level;
    }
}

TEST_F(ActorTest, AProjectilesConfigIsMadeInertOnLoading) {
    const TestContent content({{"Assets/Projectile.asset", R"({"$type": "ActorTypeAsset"})"},
                               {"Assets/Bolt.asset", R"({"$type": "ActorConfig", "Type": "./Projectile.asset",
                                                         "PermanentBuffs": [{}]})"}});
    const auto config = content.Load<ActorConfig>("Assets/Bolt.asset");
    // The asset sets neither flag and even lists a buff, so both flags and the empty list come
    // from loading.
    EXPECT_TRUE(config->Indestructible && config->StunImmumity);
    EXPECT_FALSE(config->HasHealthBar);
    EXPECT_TRUE(config->PermanentBuffs.empty());
}

} // namespace
} // namespace Vantreel
