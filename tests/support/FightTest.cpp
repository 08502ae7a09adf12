/*
 * Builds actors, design data and operation contexts in code for fight tests. An actor is put
 * together on an inactive object and comes alive in a separate step, so a test can still change it
 * in between. Sent operations and direct hits start from the same context, in which the target
 * stands in for a missing originator.
 */
#include "support/FightTest.h"

#include "engine/physics/Rigidbody.h"
#include "engine/rendering/MeshRenderer.h"
#include "framework/content/ContentManager.h"
#include "framework/util/AnimatorWrapper.h"
#include "game/EngineLayers.h"
#include "game/navigation/ActorNavigationController.h"
#include "game/navigation/MovementConfig.h"
#include "support/TestLevel.h"

namespace Vantreel {

namespace {

Ref<AnimatorController> NewController() {
    AnimatorLayer layer;
    for (const char* name : {"Idle", "Move", "Exhausted"}) {
        AnimatorState& state = layer.States.emplace_back();
        state.Name = name;
        state.Length = 1.0f;
        state.Loop = true;
    }
    for (const char* name : {"Cast", "Channel", "Hit_Heavy", "Hit_Light", "Hit_Light_Layer", "Hit_Medium_Layer"}) {
        AnimatorState& state = layer.States.emplace_back();
        state.Name = name;
        state.Length = 1.0f;
    }
    const auto controller = DataAsset::Create<AnimatorController>();
    controller->Layers = {std::move(layer)};
    return controller;
}

// The animator and its wrapper sit on the model, a child of the actor's object, and the bone with
// the mesh hangs below that model.
void AddFigure(Transform& parent) {
    const Ref<SceneObject> model = SceneObject::Create("Model", parent);
    const Ref<SceneObject> bone = CreatePrimitive(EPrimitive::Capsule);
    bone->SetName("Bip001");
    bone->GetTransform().SetParent(model->GetTransform());
    bone->GetTransform().SetLocalPosition(Vector3::Up);
    model->AddComponent<Animator>()->SetController(NewController());
    model->AddComponent<AnimatorWrapper>();
}

OperationContext ContextOn(Ref<Actor> target, Ref<Actor> originator) {
    return OperationContext(originator ? originator : target).SetTarget(target);
}

} // namespace

REFLECT(ProbeOperation, type) {}

FightTest::FightTest() {
    EngineLayers::SetUpInteractions();
    // The handler captures nothing of the fixture, so it holds no reference to one that is already
    // gone.
    OperationConfig::DebugOnError += [](const OperationConfig& operation, const std::exception& error) {
        ADD_FAILURE() << operation.ToString() << " threw " << Describe(error);
    };
}

void FightTest::OpenArena(std::string middleRow) {
    // Rows must be equally long, and the one with the markers has eleven cells, so `middleRow`
    // needs eleven too. It is the sixth of eleven rows, which puts its middle at 5.5 * 3 = 16.5 m,
    // the depth of `Centre`.
    const std::string open(middleRow.size(), '.');
    TestLevel({open, open, open, open, open, middleRow, open, open, open, ".1.......G.", open});
}

void FightTest::SetUpConfig(ActorConfig& config, std::string_view type) {
    config.Type = ContentManager::Load<ActorTypeAsset>(Format("Assets/GameDesign/ActorTypes/{0}.asset", type));
    config.Movement = NewAsset<MovementConfig>();
    config.HasHealthBar = false;
}

// Takes the class as a run-time type, so that one body serves every `Build<T>`, which casts the
// result back. The object is switched off before anything is attached, and the actor has its
// config before `Activate` switches the object on.
Ref<Actor> FightTest::BuildActor(const TypeInfo& type, Ref<ActorConfig> config, Vector3 position) {
    const Ref<SceneObject> object = SceneObject::Create(config->Name());
    object->SetActive(false);
    object->GetTransform().SetPosition(position);
    AddFigure(object->GetTransform());
    const Ref<Actor> actor = object->AddComponent(type).Cast<Actor>();
    actor->SetConfig(config);
    // A plain actor gets neither a body nor navigation.
    if (actor.Is<Agent>()) {
        object->AddComponent<Rigidbody>()->IsKinematic = true;
        object->AddComponent<ActorNavigationController>();
    }
    return actor;
}

void FightTest::Activate(Actor& actor) {
    // Switched on first, so that `Spawn` runs on an active object.
    actor.GetSceneObject().SetActive(true);
    actor.Spawn();
}

Ref<SkillConfig> FightTest::NewSkill(SkillTag tag, float seconds) {
    const auto skill = NewAsset<SkillConfig>(EnumName(tag));
    skill->Tag = tag;
    skill->ChannelDuration.Set(seconds);
    return skill;
}

Ref<DamageConfig> FightTest::NewDamage(float amount, DamageType type) {
    const auto damage = NewAsset<DamageConfig>("Damage");
    damage->Amount.Set(amount);
    damage->Type = type;
    return damage;
}

Ref<OperationList> FightTest::NewList(std::initializer_list<Ref<OperationConfig>> operations) {
    const auto list = NewAsset<OperationList>("List");
    list->Operations = operations;
    return list;
}

Ref<BuffConfig> FightTest::NewBuff(float seconds, std::initializer_list<std::pair<EBuffableValue, float>> values) {
    const auto buff = NewAsset<BuffConfig>("Buff");
    buff->InfiniteDuration = std::isinf(seconds);
    // The flag alone carries an endless duration, and the number stays finite: infinity gives true
    // and 0, while 2.5 gives false and 2.5.
    buff->Duration.Set(buff->InfiniteDuration ? 0.0f : seconds);
    for (const auto& [type, amount] : values) {
        const auto value = NewAsset<BuffedValueConfig>(EnumName(type));
        value->Type = type;
        value->Value.Set(amount);
        buff->ValueBuffs.push_back(value);
    }
    return buff;
}

void FightTest::Send(Ref<OperationConfig> operation, Ref<Actor> target, Ref<Actor> originator) {
    OperationConfigStatics::Send(operation, ContextOn(target, originator));
}

void FightTest::Hit(Ref<Actor> victim, Ref<DamageConfig> damage, Ref<Actor> attacker) {
    OperationContext context = ContextOn(victim, attacker).RunOn(victim);
    // Without an attacker, `ContextOn` has named the victim as originator. This puts the null
    // back, so that an anonymous hit does not look like one the victim dealt itself.
    context.Originator = attacker;
    victim->TakeDamage(*damage, context);
}

void FightTest::Hit(Ref<Actor> victim, float amount, Ref<Actor> attacker) {
    // The damage is physical, by the default of `NewDamage`.
    Hit(victim, NewDamage(amount), attacker);
}

} // namespace Vantreel
