/*
 * Takes a behaviour through its life and shields the decision from its errors. The manager's init
 * ties it to a decision, and from then on the decision calls it through wrappers that turn a
 * std::exception into a log entry and a lasting error flag. A flagged behaviour fails its test, so
 * the next test phase replaces it.
 */
#include "game/ai/BehaviourBase.h"

#include "framework/core/Dbg.h"
#include "game/ai/AIManager.h"

namespace Vantreel {

bool BehaviourBase::IsActive() const {
    return _Decision && _Decision->ActiveBehaviour().Get() == this;
}

float BehaviourBase::ElapsedTime() const {
    return _ActivationTime > 0.0f ? Time::GameTime() - _ActivationTime : 0.0f;
}

// Without requirements this is true.
bool BehaviourBase::AreRequirementsMet() const {
    return std::ranges::all_of(_Requirements, [this](const Requirement& each) { return IsRequirementMet(each); });
}

bool BehaviourBase::IsRequirementMet(const Requirement& requirement) const {
    switch (requirement.Type) {
    case AIRequirementType::RequireActive:
        return requirement.TargetBehaviour->IsActive();
    // Needs the target to start but not to go on: once this behaviour is active, it passes even
    // after the target has stopped.
    case AIRequirementType::RemainActiveOrRequireActive:
        return IsActive() || requirement.TargetBehaviour->IsActive();
    case AIRequirementType::RequireInactive:
        return !requirement.TargetBehaviour->IsActive();
    default:
        return false;
    }
}

void BehaviourBase::OnActivate() {
    _ActivationTime = Time::GameTime();
}

void BehaviourBase::OnDeactivate() {
    _ActivationTime = 0.0f;
    _LastDeactivateTime = Time::GameTime();
}

void BehaviourBase::Init_FromManager(AIManager& manager, AIDecision& decision, HashString name, int priority,
                                     Ref<Object> userData) {
    _Manager = manager;
    _Context = manager.Context;
    _Decision = decision;
    _Name = name;
    _Priority = priority;
    _UserData = userData;
    // Last, so that an override finds the fields above set. The behaviour is not in the decision's
    // list yet.
    OnPreload();
}

bool BehaviourBase::Test_FromDecision() {
    // IsRunnable may have side effects, so it is not called while a requirement is unmet or after
    // an error.
    if (_HasErrors || !AreRequirementsMet()) {
        return false;
    }
    try {
        return IsRunnable();
    } catch (const std::exception& error) {
        ReportError("Exception caught while calling IsRunnable(). behaviour: {0}.\n{1}", error);
        return false;
    }
}

void BehaviourBase::InitBehaviours_FromDecision() {
    CallGuarded(&BehaviourBase::OnInit, "Behaviour {0} misconfigured:\n{1}");
}

void BehaviourBase::Destroy_FromDecision() {
    CallGuarded(&BehaviourBase::OnDestroy, "Behaviour {0} had an exception while being destroyed:\n{1}");
}

void BehaviourBase::Activate_FromDecision() {
    CallGuarded(&BehaviourBase::OnActivate, "Exception caught while activating behaviour: {0}.\n{1}");
}

void BehaviourBase::Deactivate_FromDecision() {
    CallGuarded(&BehaviourBase::OnDeactivate, "Exception caught while deactivating behaviour: {0}.\n{1}");
}

void BehaviourBase::Update_FromDecision() {
    CallGuarded(&BehaviourBase::OnUpdate, "Exception caught while updating behaviour: {0}.\n{1}");
}

// The call through the member pointer is virtual, so it reaches the override. Exceptions not
// derived from std::exception pass through.
void BehaviourBase::CallGuarded(void (BehaviourBase::*operation)(), std::string_view errorFormat) {
    try {
        (this->*operation)();
    } catch (const std::exception& error) {
        ReportError(errorFormat, error);
    }
}

void BehaviourBase::ReportError(std::string_view errorFormat, const std::exception& error) {
    // Does not deactivate: an active behaviour keeps being updated until the next test phase.
    _HasErrors = true;
    Dbg::Error(_Context, errorFormat, _Name, Describe(error));
}

} // namespace Vantreel
