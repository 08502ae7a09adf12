#pragma once

#include "framework/Vantreel.h"
#include "framework/types/HashString.h"

namespace Vantreel {

class AIDecision;
class AIManager;

/// How one behaviour depends on another. `None` is never met.
ENUM(AIRequirementType, None = 0, RequireActive = 100, RemainActiveOrRequireActive = 150, RequireInactive = 200);

/// One thing that an agent can do: it says whether it can run, and acts while its decision keeps it active.
///
/// An override calls the base operation. One that throws is logged, and the behaviour is never chosen again.
class BehaviourBase : public Trackable {
public:
    struct Requirement {
        Ref<BehaviourBase> TargetBehaviour;
        AIRequirementType Type = AIRequirementType::None;
    };

    HashString Name() const { return _Name; }
    /// Higher is tested first.
    int Priority() const { return _Priority; }
    Ref<AIManager> Manager() const { return _Manager; }
    Ref<AIDecision> Decision() const { return _Decision; }
    /// The `BehaviourConfig` that it was made from, if any.
    Ref<Object> UserData() const { return _UserData; }
    /// The object that the manager works for.
    Object& Context() const { return *_Context; }

    bool HasErrors() const { return _HasErrors; }
    bool IsActive() const;
    /// In game time. The first is 0 while the behaviour is inactive.
    float ActivationTime() const { return _ActivationTime; }
    float LastDeactivateTime() const { return _LastDeactivateTime; }
    float ElapsedTime() const;

    void AddRequirement(BehaviourBase& target, AIRequirementType type) { _Requirements.push_back({target, type}); }
    bool HasAnyRequirements() const { return !_Requirements.empty(); }
    bool AreRequirementsMet() const;
    bool IsRequirementMet(const Requirement& requirement) const;

protected:
    /// Asked only while nothing of a higher priority can run. It may already give orders.
    virtual bool IsRunnable() = 0;
    /// At the agent's spawn.
    virtual void OnInit() {}
    /// When the behaviour is added.
    virtual void OnPreload() {}
    /// An active behaviour is not deactivated first.
    virtual void OnDestroy() {}
    virtual void OnActivate();
    virtual void OnDeactivate();
    virtual void OnUpdate() {}

    template <class T>
    T& ConfigAs() const {
        return *_UserData.Cast<T>();
    }

private:
    friend AIDecision;
    friend AIManager;

    void Init_FromManager(AIManager& manager, AIDecision& decision, HashString name, int priority,
                          Ref<Object> userData);
    bool Test_FromDecision();
    void InitBehaviours_FromDecision();
    void Destroy_FromDecision();
    void Activate_FromDecision();
    void Deactivate_FromDecision();
    void Update_FromDecision();
    void CallGuarded(void (BehaviourBase::*operation)(), std::string_view errorFormat);
    void ReportError(std::string_view errorFormat, const std::exception& error);

    // What a decision's test and update read comes first, beside the count of owners and the table of methods.
    std::vector<Requirement> _Requirements;
    bool _HasErrors = false;
    float _ActivationTime = 0.0f;
    Ref<Object> _Context;
    Ref<AIDecision> _Decision;
    HashString _Name;
    int _Priority = 0;
    float _LastDeactivateTime = 0.0f;
    Ref<AIManager> _Manager;
    Ref<Object> _UserData;
};

} // namespace Vantreel
