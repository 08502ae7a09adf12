#pragma once

#include "game/ai/BehaviourBase.h"

namespace Vantreel {

/// Lets compositions create a behaviour class: `GuardConfig` makes a `GuardBehaviour`. It stands in the class's .cpp.
#define BEHAVIOUR(Class)                                                                                               \
    static const ::Vantreel::BehaviourFactory ENGINE_UNIQUE_NAME(behaviourFactory)(                                    \
        #Class, []() -> Shared<BehaviourBase> { return MakeShared<Class>(); })

/// Creates behaviours by class name. Declare one with `BEHAVIOUR`.
class BehaviourFactory {
public:
    using Creator = Shared<BehaviourBase> (*)();

    BehaviourFactory(std::string_view className, Creator create);

    /// Empty for an unknown class.
    static Shared<BehaviourBase> Create(std::string_view className);
};

/// The place of one behaviour in a composition. A derived class names the behaviour's class and adds its tuning.
class BehaviourConfig : public DataAsset {
    REFLECTED(BehaviourConfig, DataAsset);

public:
    struct Requirement {
        REFLECTED_VALUE(Requirement);

        std::string BehaviourName;
        AIRequirementType Type = AIRequirementType::None;
    };

    /// A designer's note.
    std::string Comment;
    /// What requirements call the behaviour; by default the class name without "Config".
    std::string BehaviourName;
    /// Higher is tested first.
    int Priority = 0;
    bool CoreDecision = true;
    /// Of a behaviour outside the core decision; by default "Background".
    std::string Decision;
    bool HasRequirements = false;
    std::vector<Requirement> Requirements;

private:
    void WhenEnabled() override;
};

/// The composition of an agent's AI.
class AIConfig final : public DataAsset {
    REFLECTED(AIConfig, DataAsset);

public:
    /// Highest priority first, once loaded.
    std::vector<Ref<BehaviourConfig>> Behaviours;

    /// Logs and skips a config whose behaviour cannot be created.
    void AddToManager(AIManager& manager) const;

private:
    void WhenEnabled() override;
};

} // namespace Vantreel
