/*
 * Takes an agent from creation through spawning and its frames to its removal, with a state
 * machine that says what it is doing. Creation prepares the ragdoll and the AI manager, which
 * stays disabled until spawning is complete; each spawn builds the state machine anew. In a frame
 * the base update comes first, then states, decisions, pushes and movement, and the animation
 * last. The skill hooks switch states as skills start and end, and dying agents are kept from
 * returning to idle. Despawning and destruction both tear the AI down.
 */
#include "game/actors/Agent.h"

#include "app/config/GlobalHashStrings.h"
#include "engine/rendering/MeshRenderer.h"
#include "framework/content/ContentManager.h"
#include "framework/content/NestedPrefab.h"
#include "framework/core/Dbg.h"
#include "framework/core/SeededRandom.h"
#include "framework/types/ZSystemRandomExtension.h"
#include "framework/util/AnimatorWrapper.h"
#include "framework/util/MaxUserDefined.h"
#include "framework/util/TransformUtils.h"
#include "game/actors/AgentConfig.h"
#include "game/actors/body/Ragdoll.h"
#include "game/actors/hero/Hero.h"
#include "game/ai/AIConfig.h"
#include "game/ai/GotoAndExecuteSkillBehaviour.h"
#include "game/level/LevelInstance.h"
#include "game/navigation/ActorNavigationController.h"
#include "game/skills/Skill.h"
#include "game/skills/SkillEffectUtil.h"

namespace Vantreel {

namespace {

// One generator serves all agents. Its seed is fixed, so the same order of draws gives the same
// results in every run.
SeededRandom agentRandom{7};

/// Metres per second, for a model that does not say what its cycles were authored for.
constexpr float DefaultAnimWalkSpeed = 2.0f;
constexpr float DefaultAnimRunSpeed = 4.0f;
constexpr float MinAnimSpeed = 0.01f;

constexpr float MaxIdleStartTime = 5.0f;
constexpr std::string_view RagdollSuffix = "_Ragdoll";

// Pairs the agent's skins with those of the ragdoll by name, so that the body wears what the agent
// wore. A skin without a namesake is passed over.
void ShareMaterials(const Agent& agent, Transform& ragdoll) {
    for (const Ref<SkinnedMeshRenderer> skin : agent.GetComponentsInChildren<SkinnedMeshRenderer>()) {
        const Ref<Transform> twin = TransformUtils::FindChildRecursive(ragdoll, skin->Name());
        if (const Ref<SkinnedMeshRenderer> twinSkin = twin ? twin->GetComponent<SkinnedMeshRenderer>() : nullptr) {
            twinSkin->SetSharedMaterials(skin->GetMaterials());
        }
    }
}

} // namespace

REFLECT(Agent, type) {
    type.FIELD(IsRunning).FIELD(SpeedOverride);
}

Random& Agent::SharedRandom() {
    return agentRandom;
}

Ref<AgentConfig> Agent::GetAgentConfig() const {
    return Config().Cast<AgentConfig>();
}

bool Agent::IsHeroOrZombie() const {
    return IsZombie() || Ref(this).Is<const Hero>();
}

void Agent::WhenCreated() {
    // Set ahead of the base hook, so that it already holds while that runs.
    _NeedsDeathSkills = true;
    Actor::WhenCreated();

    _DismemberHealth = DrawDismemberFactor();
    InitAnimation();
    InitRagdoll();
    InitAudio();
    // Loading the hit effects at creation spares the first hit of each damage type the wait.
    for (const DamageType type : EnumValues<DamageType>()) {
        SkillEffectUtil::Preload(GetAgentConfig()->GetHitVFX(type));
    }
    InitAI();
}

void Agent::InitAnimation() {
    // If several children carry the same key, the last one visited wins.
    for (const Ref<MaxUserDefined> properties : GetComponentsInChildren<MaxUserDefined>()) {
        if (properties->Value.HasKey("WalkSpeed")) {
            _AnimWalkSpeed = properties->Value.GetFloat("WalkSpeed");
        }
        if (properties->Value.HasKey("RunSpeed")) {
            _AnimRunSpeed = properties->Value.GetFloat("RunSpeed");
        }
    }
    // Walk and run are replaced as a pair: a model that gives walk 1.5 but no run speed gets 2 and
    // 4, not 1.5 and 4.
    if (_AnimWalkSpeed <= MinAnimSpeed || _AnimRunSpeed <= MinAnimSpeed) {
        _AnimWalkSpeed = DefaultAnimWalkSpeed;
        _AnimRunSpeed = DefaultAnimRunSpeed;
    }
    if (_AnimatorWrapper) {
        // Moving the agent is the job of its movement component, so the animation must not shift
        // it as well.
        _AnimatorWrapper->CachedAnimator()->ApplyRootMotion = false;
    }
}

void Agent::InitRagdoll() {
    const Ref<NestedPrefab> model = GetComponent<NestedPrefab>();
    if (!model) {
        return;
    }
    // A missing ragdoll is reported only for zombies; other agents simply go without one.
    if (!ContentManager::Exists(model->Prefab, RagdollSuffix)) {
        if (IsZombie()) {
            Dbg::Error(this, "Every zombie should have a ragdoll, otherwise you might notice wierd effects when dying. "
                             "Please fix issue via: Harrowfen -> Art -> Update Ragdoll");
        }
        return;
    }
    const auto body = ContentManager::Instantiate<SceneObject>(model->Prefab, RagdollSuffix);
    if (!body) {
        return;
    }
    // The body becomes a sibling of the agent, not a child, so it neither follows the agent's
    // transform nor is switched off along with it.
    body->GetTransform().SetParent(GetTransform().Parent());
    _Ragdoll = body->GetComponentInChildren<Ragdoll>();
    // The body waits inactive. `_Ragdoll` stays null if the prefab has no such component, and
    // users of it have to allow for that.
    body->SetActive(false);
    if (_Ragdoll) {
        _Ragdoll->SetRagdollEnabled(true);
    }
    ShareMaterials(*this, body->GetTransform());
}

void Agent::InitAI() {
    _AIManager = MakeShared<AIManager>(this);
    _AIManager->Enabled = false;
    // The manager must exist by now, since `InjectBehaviour` returns null without one, and the
    // skill methods below use this behaviour without a test.
    _GotoAndExecuteSkillBehaviour =
        InjectBehaviour(MakeShared<GotoAndExecuteSkillBehaviour>(), nullptr, std::nullopt, 0, "ExecuteSkill");
    if (const Ref<AIConfig> ai = GetAgentConfig()->AI; ai && !DontLoadAIConfig && !IsHeroOrZombie()) {
        ai->AddToManager(*_AIManager);
    }
}

void Agent::DestroyAI() {
    // Both despawning and destruction come here, so the calls below may run twice for one agent.
    // The scheduled skill is cancelled while the manager of its behaviour is still there.
    if (_AIManager) {
        _GotoAndExecuteSkillBehaviour->Cancel(true);
        _AIManager->Enabled = false;
        _AIManager->Destroy();
    }
}

void Agent::WhenDestroyed() {
    DestroyAI();
    Actor::WhenDestroyed();
}

void Agent::OnSpawn() {
    Actor::OnSpawn();
    // Drawn before `InitMovement`, which takes the side of the lane from whether this number is
    // odd.
    _UpdateFrameId = _NextUpdateFrameId++;
    _DebugText.clear();
    InitMovement();
    InitStates();
    if (!IsHeroOrZombie()) {
        _AIManager->InitializeBehaviours();
    }
    StandStill();
}

void Agent::InitMovement() {
    std::vector<Ref<IAgentMovement>> movements;
    TransformExtensions::FindInterfaces(GetTransform(), movements, true);
    // The first movement found is used. If there is none, `Movement` keeps the value it had.
    if (!movements.empty()) {
        Movement = movements.front();
    }
    const Ref<ActorNavigationController> controller = Movement.As<ActorNavigationController>();
    if (!controller) {
        return;
    }
    // Successive agents keep to alternate sides of their lane.
    controller->Navigation.IsWalkingOnRight = _UpdateFrameId % 2 != 0;
    // Only these two types are given the smooth path here; others keep the setting they have.
    if (const std::string& type = Config()->Type->Name(); type == "SurvivorSidemission" || type == "Survivor") {
        controller->Navigation.PathDetectingAlgo = PathQuery::ConfigFlags::SmoothPath;
    }
}

void Agent::InitStates() {
    using enum AgentStates;
    // A fresh handler drops whatever state or pending switch an earlier life left behind.
    _StateHandler = EnumStateHandler<AgentStates>();
    _StateHandler.Add(Idle);
    _StateHandler.Add(Move, nullptr, {this, [this] { StopBody(EMovementFlags::None); }});
    // The lambda reads `PushedCB` when it is called, so a callback assigned after the spawn still
    // takes effect.
    _StateHandler.Add(Pushed, {this, [this] { PushedCB(); }}, {this, &Agent::InterruptPushInternal});
    _StateHandler.Add(ExecuteSkill, {this, &Agent::OnExecuteSkillEntered});
    _StateHandler.Add(ExecuteBehavior);
    _StateHandler.Add(HitHeavy, {this, &Agent::StopAtOnce});
    _StateHandler.Add(AgentStates::Die, {this, &Agent::StopAtOnce});
    // The agent needs a valid state before its first update, so this switch does not wait for one.
    _StateHandler.SwitchImmediate(Idle, false);
}

void Agent::OnSpawned() {
    Actor::OnSpawned();
    // Decisions start only here, so the AI does not act while the agent is still spawning.
    _AIManager->Enabled = true;
    // Agents that spawn together should not idle in step.
    if (IsPlaying(GlobalHashStrings::IdleHash)) {
        AnimationArgs idle(GlobalHashStrings::IdleHash);
        idle.StartTime = ZSystemRandomExtension::Range(agentRandom, 0.0f, MaxIdleStartTime);
        // Without a crossfade the agent jumps straight to the random phase instead of blending
        // from one idle pose to another.
        idle.CrossfadeLength = 0.0f;
        PlayAnimation(idle);
    }
}

void Agent::OnDespawn(bool fromOnDestroy) {
    Actor::OnDespawn(fromOnDestroy);
    DestroyAI();
    // A looping stun effect would otherwise outlast the agent it belongs to.
    _StunVFX.StopLooping(true);
}

void Agent::WhenUpdated() {
    // The decisions run after the skills: their manager, in a block of its own, is asked for now, so that it has come
    // by then.
    __builtin_prefetch(_AIManager.Get());
    // Skills, buffs and stuns are brought up to date first, so that the decisions below see this
    // frame's values.
    Actor::WhenUpdated();
    const Ref<LevelInstance> level = LevelInstance::Instance();
    // Until the level's navigation is ready only the base update runs; states, AI and movement
    // wait.
    if (!level || !level->IsNavigationInited()) {
        return;
    }
    // With a cycle of 8, the agent with number 3 does its periodic work in frames 5, 13 and 21,
    // and the one with number 4 a frame earlier.
    const bool isPeriodicFrame = Math::Remainder(Time::FrameCount() + _UpdateFrameId, FrameCycle) == 0;

    _StateHandler.Update();
    PushOutOfBlockers(*level);
    if (const Shared<Skill> skill = ActiveSkill(); skill && skill->TurnWhileExecuting()) {
        TurnToAim(*skill);
    }
    _AIManager->Update(isPeriodicFrame);
    UpdateInternal();
    UpdatePush(*level);
    UpdatePin();
    if (isPeriodicFrame) {
        UpdateAudioVisible();
    }
    UpdateMovement();
    // Comes last, so that the animation fits what pushes, pins and movement made of this frame.
    RefreshMovementAndIdleAnimation(false);
}

void Agent::WhenLateUpdated() {
    // A holder that was destroyed in this frame would take the agent along at the frame's end.
    if (_Pin && HasPinHolderLeft()) {
        ReleasePin();
    }
    Actor::WhenLateUpdated();
}

bool Agent::IsInOrEntering(AgentStates state) const {
    return _StateHandler.IsStateActive(state) || _StateHandler.NextState() == state;
}

bool Agent::IsIncapacitated() const {
    // An agent that has not finished spawning counts as incapacitated too, and `CanExecuteSkill`
    // refuses in all these cases.
    return IsPushed() || IsStunned() || IsHitHeavy() || IsDying() || IsDead() || IsComa() || !IsSpawned();
}

void Agent::ToIdle() {
    // Without the second test a skill that ends late could bring a dying agent back to idle.
    if (!IsIdle() && !IsDying()) {
        _StateHandler.Switch(AgentStates::Idle, true);
    }
}

bool Agent::CanExecuteSkill(Skill&) {
    // `IsExecutingSkill` is true as soon as the switch is requested, so a second skill is refused
    // even before the state is entered.
    return !IsIncapacitated() && !IsExecutingBehaviour() && !IsExecutingSkill();
}

void Agent::OnExecuteSkill(Skill& skill) {
    Actor::OnExecuteSkill(skill);
    _StateHandler.Switch(AgentStates::ExecuteSkill, true);
    // This turns the agent once, at the start; skills that follow their aim are turned in each
    // frame by `WhenUpdated`.
    if (skill.TurnInstantly()) {
        TurnToAim(skill);
    }
}

void Agent::OnExecuteSkillEntered() {
    StopAtOnce();
    // The state may be entered later than it was requested, so the skill is looked up again and
    // may be gone.
    if (const Shared<Skill> skill = ActiveSkill(); skill && skill->Config->HasDeathTag()) {
        OnExecuteDeathSkill(*skill->Config);
    }
}

void Agent::OnExecutedSkill(Skill& skill, bool wasInterrupted, bool fromOnDestroy) {
    Actor::OnExecutedSkill(skill, wasInterrupted, fromOnDestroy);
    // If something else, such as a push, has already taken over the state, it is left alone.
    if (IsExecutingSkill()) {
        ToIdle();
    }
    // This request has to follow `ToIdle`, which checks only whether `Die` is active and would
    // replace a pending one.
    if (skill.Config->HasDeathTag()) {
        _StateHandler.Switch(AgentStates::Die, true);
    }
    // An agent being destroyed starts no new animation.
    if (wasInterrupted && !fromOnDestroy) {
        RefreshMovementAndIdleAnimation(true);
    }
    StandStill();
}

bool Agent::YieldSkillTo(ESkillInterruptFlags reason) {
    // Asked first, so that a refusal leaves the skill untouched and the caller can give up its own
    // plan.
    if (!CanInterruptActiveSkill(reason, true)) {
        return false;
    }
    InterruptActiveSkill(reason, false);
    return true;
}

void Agent::GotoAndExecuteSkill(const GotoAndExecuteSkillArgs& args) {
    _GotoAndExecuteSkillBehaviour->GotoAndExecute(args);
}

void Agent::StopCurrentExecutedSkill(bool forceInterrupt) {
    // The scheduled skill goes first, so that it cannot start once the active one has been
    // stopped. With `forceInterrupt` the active skill is not asked for permission.
    _GotoAndExecuteSkillBehaviour->Cancel(forceInterrupt);
    if (forceInterrupt || CanInterruptActiveSkill(ESkillInterruptFlags::AIAndInput, false)) {
        InterruptActiveSkill(ESkillInterruptFlags::AIAndInput, false);
    }
}

void Agent::CancelScheduledSkill() {
    _GotoAndExecuteSkillBehaviour->Cancel(false);
}

bool Agent::GetHasScheduledSkill() const {
    return _GotoAndExecuteSkillBehaviour->HasSkillToExecute();
}

Shared<Skill> Agent::GetScheduledSkill() const {
    return _GotoAndExecuteSkillBehaviour->GetSkill();
}

void Agent::ActivateBehaviourExecution() {
    if (IsDying() || IsDead()) {
        return;
    }
    // Interrupting can lead to `OnExecutedSkill`, which asks for idle, so the switch to the
    // behaviour's state has to come afterwards.
    InterruptActiveSkill(ESkillInterruptFlags::AIAndInput, false);
    _StateHandler.Switch(AgentStates::ExecuteBehavior, true);
}

void Agent::DeActivateBehaviourExecution() {
    if (IsDying() || IsDead()) {
        return;
    }
    // The agent returns to `Move`, not to idle, because its movement is set going again right
    // away. A dying or dead one never gets here.
    _StateHandler.Switch(AgentStates::Move, true);
    Movement->MoveToGoal(Vector3::Zero, EMovementFlags::None, true);
}

} // namespace Vantreel
