/*
 * Runs an agent's decisions, each a list of behaviours sorted by priority with one slot for the
 * active one. Update first lets the decisions choose, in a test phase, and then updates the chosen
 * behaviours, so one picked in a call is also updated in that call. Any behaviour operation may
 * end in Destroy, which empties the lists while a loop is running over them. The loops therefore
 * go by index, read the size again at each step and hold a shared copy of what they call.
 */
#include "game/ai/AIManager.h"

#include "engine/core/TypeName.h"
#include "engine/text/Strings.h"
#include "framework/core/Dbg.h"

namespace Vantreel {

namespace {

// The typeid of a reference yields the most derived class, so an AggroBehaviour is named "Aggro".
HashString DefaultName(const BehaviourBase& behaviour) {
    return Strings::Replace(SimpleTypeName(typeid(behaviour)), "Behaviour", "");
}

} // namespace

AIDecision::AIDecision(AIManager& manager, HashString name) : _Manager(manager), _Name(name) {}

void AIDecision::Add(Shared<BehaviourBase> behaviour) {
    // With std::greater this finds the first behaviour of strictly lower priority: adding 20 to
    // 30, 20, 20, 10 inserts before the 10, so equals keep the order in which they were added.
    const auto firstLower =
        std::ranges::upper_bound(_Behaviours, behaviour->Priority(), std::greater(), &BehaviourBase::Priority);
    _Behaviours.insert(firstLower, std::move(behaviour));
}

bool AIDecision::Contains(const BehaviourBase& behaviour) const {
    return std::ranges::find(_Behaviours, &behaviour, &Shared<BehaviourBase>::Get) != _Behaviours.end();
}

Shared<BehaviourBase> AIDecision::GetBehaviour(HashString name) const {
    const auto found = std::ranges::find(_Behaviours, name, &BehaviourBase::Name);
    return found != _Behaviours.end() ? *found : nullptr;
}

void AIDecision::InitializeBehaviours() {
    for (std::size_t index = 0; index < _Behaviours.size(); ++index) {
        const Shared<BehaviourBase> behaviour = _Behaviours[index];
        behaviour->InitBehaviours_FromDecision();
    }
}

Shared<BehaviourBase> AIDecision::TestBehaviours() {
    for (std::size_t index = 0; index < _Behaviours.size(); ++index) {
        // Stops at the first success, so behaviours further down are not asked and cause no side
        // effects. The shared copy keeps the behaviour valid for Contains even if its own test has
        // emptied the list.
        if (const Shared<BehaviourBase> behaviour = _Behaviours[index]; behaviour->Test_FromDecision()) {
            // The test may have destroyed the decision.
            return Contains(*behaviour) ? behaviour : nullptr;
        }
    }
    return nullptr;
}

void AIDecision::TestAndActivationPhase() {
    // A behaviour that is chosen again is not restarted. A null choice deactivates the current
    // one, and after a destruction both sides are null, so nothing happens.
    if (Shared<BehaviourBase> chosen = TestBehaviours(); chosen != _ActiveBehaviour) {
        Activate(std::move(chosen));
    }
}

void AIDecision::UpdatePhase() {
    if (const Shared<BehaviourBase> behaviour = _ActiveBehaviour) {
        behaviour->Update_FromDecision();
    }
}

void AIDecision::Activate(Shared<BehaviourBase> newActiveBehaviour) {
    // Swapped before any callback, so that IsActive() already gives the new answer inside
    // OnDeactivate.
    const Shared<BehaviourBase> previous = std::exchange(_ActiveBehaviour, newActiveBehaviour);
    if (previous) {
        previous->Deactivate_FromDecision();
    }
    // Deactivating the old behaviour may have destroyed the decision or activated something else,
    // in which case this one has lost its place and must not start.
    if (newActiveBehaviour && newActiveBehaviour->IsActive()) {
        newActiveBehaviour->Activate_FromDecision();
    }
    _Manager->ActiveBehaviourChangedCB(previous, newActiveBehaviour);
}

void AIDecision::Destroy_FromManager() {
    // The list is emptied before the first OnDestroy, so a loop further up the stack ends, while
    // the temporary keeps the behaviours alive. The active slot is cleared last, so the active
    // behaviour still counts as active in its OnDestroy.
    for (const Shared<BehaviourBase>& behaviour : std::exchange(_Behaviours, {})) {
        behaviour->Destroy_FromDecision();
    }
    _ActiveBehaviour = nullptr;
}

void AIManager::AddBehaviour(const Shared<BehaviourBase>& behaviour, Ref<Object> userData,
                             std::optional<HashString> name, int priority, HashString decisionName) {
    // A decision is made when its name is first used, and decisions run in that order.
    Shared<AIDecision> decision = GetDecision(decisionName);
    if (!decision) {
        decision = _Decisions.emplace_back(MakeShared<AIDecision>(*this, decisionName));
    }
    // Must come before Add, which sorts by the priority set here.
    behaviour->Init_FromManager(*this, *decision, name ? *name : DefaultName(*behaviour), priority, userData);
    decision->Add(behaviour);
    BehaviourAddedCB(*behaviour);
}

void AIManager::AddRequirement(HashString sourceName, HashString targetName, AIRequirementType type) {
    const Shared<BehaviourBase> source = GetBehaviour(sourceName);
    const Shared<BehaviourBase> target = GetBehaviour(targetName);
    if (source && target) {
        AddRequirement(*source, *target, type);
    } else {
        // If neither is found, the message names the source.
        Dbg::Error(Context, "Can't make behaviour {0} require behaviour {1}: {2} was not found.", sourceName,
                   targetName, source ? targetName : sourceName);
    }
}

void AIManager::AddRequirement(BehaviourBase& source, BehaviourBase& target, AIRequirementType type) {
    source.AddRequirement(target, type);
    RequirementAddedCB(source);
}

Shared<AIDecision> AIManager::GetDecision(HashString name) const {
    const auto found = std::ranges::find(_Decisions, name, &AIDecision::Name);
    return found != _Decisions.end() ? *found : nullptr;
}

// Goes through the decisions in order of creation, so of two behaviours with the same name in
// different decisions the one in the earlier decision is returned.
Shared<BehaviourBase> AIManager::GetBehaviour(HashString name) const {
    for (const Shared<AIDecision>& decision : _Decisions) {
        if (Shared<BehaviourBase> behaviour = decision->GetBehaviour(name)) {
            return behaviour;
        }
    }
    return nullptr;
}

bool AIManager::Contains(const BehaviourBase& behaviour) const {
    return std::ranges::any_of(_Decisions, [&](const auto& decision) { return decision->Contains(behaviour); });
}

void AIManager::Update(bool isTestPhase) {
    // Being disabled only pauses: the active behaviours stay active and are not deactivated.
    if (!Enabled) {
        return;
    }
    // Each decision lies in a block of its own: asking for all of them at once waits for memory once, not once each.
    for (const Shared<AIDecision>& decision : _Decisions) {
        __builtin_prefetch(decision.Get());
    }
    if (isTestPhase) {
        TestAndActivationPhase();
    }
    UpdatePhase();
}

void AIManager::Destroy() {
    for (const Shared<AIDecision>& decision : std::exchange(_Decisions, {})) {
        decision->Destroy_FromManager();
    }
}

void AIManager::ForEachDecision(void (AIDecision::*step)()) {
    for (std::size_t index = 0; index < _Decisions.size(); ++index) {
        // The copy keeps the decision alive until its step returns, even if that step calls
        // Destroy.
        const Shared<AIDecision> decision = _Decisions[index];
        ((*decision).*step)();
    }
}

} // namespace Vantreel
