#pragma once

#include "tutorial/TutorialBase.h"
#include "tutorial/TutorialCondition.h"

#include <functional>
#include <string_view>

namespace Vantreel {

/// A tutorial step whose work a test gives. It counts its runs and finishes, and completes when `Work` says so
/// (at once without `Work`).
class ScriptedTutorialStep final : public TutorialBase {
    REFLECTED(ScriptedTutorialStep, TutorialBase);

public:
    std::function<bool()> Work;
    int Runs = 0;
    int Finishes = 0;
    int Resets = 0;

    bool Run() override {
        ++Runs;
        return !Work || Work();
    }
    void Finish() override { ++Finishes; }

private:
    void ResetRunState() override { ++Resets; }
};

/// A tutorial condition whose tests a test sets.
class ScriptedTutorialCondition final : public TutorialCondition {
    REFLECTED(ScriptedTutorialCondition, TutorialCondition);

public:
    bool Holds = false;
    bool Resolved = false;
    bool Blocking = true;
    int Deactivations = 0;

    bool IsBlockingActions() override { return Blocking; }
    void Deactivated() override {
        ++Deactivations;
        TutorialCondition::Deactivated();
    }
    /// Gives the condition a hint of its own to show while it is active.
    void ShowsHint(std::string_view text);
    bool IsHintVisible() const { return _IsHintVisible; }
    bool IsDisabled() const { return _ConditionIsDisabled; }

protected:
    bool CheckActivation() override { return Holds; }
    bool CheckDeactivation() override { return Resolved; }
};

} // namespace Vantreel
