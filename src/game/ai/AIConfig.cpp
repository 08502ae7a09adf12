/*
 * Turns an AI composition into live behaviours. Static factory objects register a creator under
 * each class name; once loaded, the configs fill in their defaults and the composition sorts them.
 * `AddToManager` then derives each behaviour's class name from its config's type, creates it and
 * adds it to the manager, and links the requirements last.
 */
#include "game/ai/AIConfig.h"

#include "engine/core/Immortal.h"
#include "engine/text/Strings.h"
#include "framework/core/Dbg.h"
#include "game/ai/AIManager.h"

namespace Vantreel {

REFLECT(BehaviourConfig::Requirement, type) {
    type.FIELD(BehaviourName).FIELD(Type);
}

REFLECT(BehaviourConfig, type) {
    type.FIELD(Comment).Field("Name", &BehaviourConfig::BehaviourName).FIELD(Priority);
    type.FIELD(CoreDecision).FIELD(Decision).FIELD(HasRequirements).FIELD(Requirements);
}

REFLECT(AIConfig, type) {
    type.FIELD(Behaviours);
}

namespace {

// The keys are views that own no text, so the names must outlive the table; `BEHAVIOUR` passes
// string literals, which do.
struct BehaviourClasses {
    std::map<std::string_view, BehaviourFactory::Creator> ByName;
};

Shared<BehaviourBase> CreateBehaviour(const BehaviourConfig& config, Dbg::Context context) {
    const std::string className = Strings::Replace(config.GetType().Name(), "Config", "Behaviour");
    if (Shared<BehaviourBase> behaviour = BehaviourFactory::Create(className)) {
        return behaviour;
    }

    // Nothing can be created any more from here on; the full name only decides which of the two
    // errors is logged.
    const std::string fullName = Strings::Replace(config.GetType().FullName(), "Config", "Behaviour");
    if (TypeInfo::Find(fullName)) {
        Dbg::Error(
            context,
            "Can't create behaviour object while compositing behaviour. The type \"{0}\" is not derived from \"{1}\".",
            fullName, "BehaviourBase");
    } else {
        Dbg::Error(context,
                   "Can't create behaviour object while compositing behaviour. The type \"{0}\" was not found.",
                   fullName);
    }
    return nullptr;
}

} // namespace

// Runs during static initialization, in no fixed order between source files, so the table is
// fetched through a call instead of being a global here. A second registration of a name is
// ignored, as `emplace` keeps the first.
BehaviourFactory::BehaviourFactory(std::string_view className, Creator create) {
    Immortal<BehaviourClasses>().ByName.emplace(className, create);
}

Shared<BehaviourBase> BehaviourFactory::Create(std::string_view className) {
    const auto& classes = Immortal<BehaviourClasses>().ByName;
    const auto found = classes.find(className);
    return found != classes.end() ? found->second() : nullptr;
}

// Brings the loaded fields into line with each other: a `GuardConfig` without a name becomes
// "Guard", and requirements or a decision left over from a switched setting are dropped.
void BehaviourConfig::WhenEnabled() {
    if (BehaviourName.empty()) {
        BehaviourName = Strings::Replace(GetType().Name(), "Config", "");
    }
    if (!HasRequirements) {
        Requirements.clear();
    }
    if (CoreDecision) {
        Decision.clear();
    } else if (Decision.empty()) {
        Decision = "Background";
    }
}

void AIConfig::WhenEnabled() {
    // Empty entries must go first, since the sort reads the priority of each one.
    std::erase(Behaviours, nullptr);
    // Stable, so configs of equal priority keep the order of the asset.
    std::ranges::stable_sort(Behaviours, std::greater(), [](Ref<BehaviourConfig> config) { return config->Priority; });
}

void AIConfig::AddToManager(AIManager& manager) const {
    for (const Ref<BehaviourConfig>& config : Behaviours) {
        if (const Shared<BehaviourBase> behaviour = config ? CreateBehaviour(*config, manager.Context) : nullptr) {
            const HashString decision = config->CoreDecision ? AIManager::CoreDecisionName : config->Decision;
            manager.Add(behaviour, config, config->BehaviourName, config->Priority, decision);
        }
    }
    // A second pass, so that a requirement can name a behaviour that comes later in the list.
    for (const Ref<BehaviourConfig>& config : Behaviours) {
        if (config && config->HasRequirements) {
            for (const BehaviourConfig::Requirement& requirement : config->Requirements) {
                manager.AddRequirement(config->BehaviourName, requirement.BehaviourName, requirement.Type);
            }
        }
    }
}

} // namespace Vantreel
