#pragma once

#include "game/ai/BehaviourBase.h"

namespace Vantreel {

/// Behaviours that compete by priority. At most one of them is active.
class AIDecision final : public Trackable {
public:
    AIDecision(AIManager& manager, HashString name);

    HashString Name() const { return _Name; }
    Shared<BehaviourBase> ActiveBehaviour() const { return _ActiveBehaviour; }
    int BehaviourCount() const { return static_cast<int>(_Behaviours.size()); }

    /// Behind all of the same priority.
    void Add(Shared<BehaviourBase> behaviour);
    bool Contains(const BehaviourBase& behaviour) const;
    Shared<BehaviourBase> GetBehaviour(HashString name) const;

    void InitializeBehaviours();
    /// The first that can run.
    Shared<BehaviourBase> TestBehaviours();
    void TestAndActivationPhase();
    void UpdatePhase();
    /// The new behaviour, if any, already counts as active while the old one is deactivated.
    void Activate(Shared<BehaviourBase> newActiveBehaviour);
    void Destroy_FromManager();

private:
    /// First, beside the decision's count of owners, which a frame's update changes as well.
    Shared<BehaviourBase> _ActiveBehaviour;
    Ref<AIManager> _Manager;
    HashString _Name;
    /// Highest priority first.
    std::vector<Shared<BehaviourBase>> _Behaviours;
};

/// Chooses what one agent does. Its decisions run side by side, each with one active behaviour.
///
/// A behaviour may despawn its agent, and so destroy the manager's contents, from any of its operations. That ends
/// the running phase, and the behaviour is freed once it has returned.
class AIManager final : public Trackable {
public:
    static constexpr HashString CoreDecisionName = "Core";

    explicit AIManager(Ref<Object> context) : Context(context) {}

private:
    // What a frame's update reads comes first, in the line that the agent asks for as its update begins.
    /// In the engine's object storage, where the lists of the agents made one after the other lie side by side.
    std::vector<Shared<AIDecision>, StorageAllocator<Shared<AIDecision>>> _Decisions;

public:
    bool Enabled = true;
    /// The agent.
    const Ref<Object> Context;

    // For inspection.
    Delegate<void(BehaviourBase&)> BehaviourAddedCB;
    Delegate<void(BehaviourBase&)> RequirementAddedCB;
    /// With the old and the new behaviour, either of which may be none.
    Delegate<void(Shared<BehaviourBase>, Shared<BehaviourBase>)> ActiveBehaviourChangedCB;

    /// The name defaults to that of the class without "Behaviour", and the decision to the core one.
    template <std::derived_from<BehaviourBase> T>
    Shared<T> Add(Shared<T> behaviour, Ref<Object> userData, std::optional<HashString> name, int priority,
                  std::optional<HashString> decisionName) {
        AddBehaviour(behaviour, userData, name, priority, decisionName.value_or(CoreDecisionName));
        return behaviour;
    }

    /// Logs and ignores a name that is not known.
    void AddRequirement(HashString sourceName, HashString targetName, AIRequirementType type);
    void AddRequirement(BehaviourBase& source, BehaviourBase& target, AIRequirementType type);

    Shared<AIDecision> GetDecision(HashString name) const;
    Shared<BehaviourBase> GetBehaviour(HashString name) const;
    bool Contains(const BehaviourBase& behaviour) const;

    void InitializeBehaviours() { ForEachDecision(&AIDecision::InitializeBehaviours); }
    void Update(bool isTestPhase);
    void TestAndActivationPhase() { ForEachDecision(&AIDecision::TestAndActivationPhase); }
    void UpdatePhase() { ForEachDecision(&AIDecision::UpdatePhase); }
    /// Drops every decision and behaviour.
    void Destroy();

private:
    void AddBehaviour(const Shared<BehaviourBase>& behaviour, Ref<Object> userData, std::optional<HashString> name,
                      int priority, HashString decisionName);
    void ForEachDecision(void (AIDecision::*step)());
};

} // namespace Vantreel
