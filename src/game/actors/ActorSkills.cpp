#include "game/actors/Actor.h"

#include "app/config/GlobalConfig.h"
#include "game/actors/ActorConfig.h"
#include "game/actors/hero/WeaponConfig.h"
#include "game/building/ConsumableConfig.h"
#include "game/skills/Skill.h"
#include "metagame/items/BaseGameItem.h"

namespace Vantreel {

namespace {

/// Offsets from a skill into the lines of the cache that its update reads.
constexpr std::array<std::ptrdiff_t, 3> SkillUpdateLines{-16, 48, 112};
/// The skills that an actor can let rest: one bit each in `_RestingSkills`.
constexpr std::size_t RestingSkillBits = 64;

bool IsRestingSkill(std::uint64_t resting, std::size_t index) {
    return index < RestingSkillBits && (resting >> index & 1U) != 0;
}

void SetSkillLevels(const Actor& actor, const std::vector<Ref<SkillConfig>>& configs, int level) {
    for (const Ref<SkillConfig> config : configs) {
        if (const Shared<Skill> skill = config ? actor.FindSkill(config->Tag) : nullptr) {
            skill->Level = level;
        }
    }
}

} // namespace

void Actor::SetLevel(const Shared<BaseGameItem>& item) {
    if (!item) {
        return;
    }
    _Level = std::max(0, item->Level - 1);
    _BoostLevel = item->BoostLevel;
    // A zombie takes its level from an item of no kind.
    _Rarity = item->Config() ? item->Config()->RarityType : ERarityType::Common;
    ApplyLevel();
}

void Actor::SetCompanionLevel(int heroLevel, Ref<WeaponConfig> weaponConfig, int weaponLevel) {
    _Level = std::max(0, heroLevel);
    ApplyLevel();
    if (weaponConfig) {
        SetSkillLevels(*this, weaponConfig->Skills, weaponLevel);
    }
}

void Actor::ApplyLevel() {
    SetHealth(MaxHealth());
    SetSkillLevels(*this, Config()->PermanentSkills, _Level);
}

void Actor::InitPermanentSkills() {
    if (std::exchange(_PermanentSkillsInitialized, true)) {
        return;
    }
    AddOrReplaceSkill(Config());
    if (const Ref<GlobalConfig> global = _NeedsDeathSkills ? GlobalConfig::Instance() : nullptr) {
        for (const Ref<SkillConfig> deathSkill : global->DefaultDeathConfigs) {
            TryAddSkill(deathSkill);
        }
    }
}

Shared<Skill> Actor::GetAnySkill() const {
    return _Skills.empty() ? nullptr : _Skills.front();
}

Shared<Skill> Actor::FindSkill(SkillTag tag) const {
    const auto found = std::ranges::find_if(_Skills, [tag](const Shared<Skill>& skill) { return skill->Tag() == tag; });
    return tag != SkillTag::None && found != _Skills.end() ? *found : nullptr;
}

Shared<Skill> Actor::TryAddSkill(Ref<SkillConfig> config, Ref<ConfigWithVerticalProgression> progressionConfig,
                                 int level) {
    if (!config || FindSkill(config->Tag)) {
        return nullptr;
    }
    const auto skill = MakeShared<Skill>(this, config, progressionConfig, level);
    _Skills.push_back(skill);
    OnSkillsChanged();
    return skill;
}

Shared<Skill> Actor::TryAddSkill(Ref<SkillConfig> config) {
    return TryAddSkill(config, Config(), _Level);
}

Shared<Skill> Actor::AddOrReplaceSkill(Ref<SkillConfig> skillConfig,
                                       Ref<ConfigWithVerticalProgression> progressionConfig, int level) {
    if (skillConfig) {
        RemoveSkill(FindSkill(skillConfig->Tag));
    }
    return TryAddSkill(skillConfig, progressionConfig, level);
}

Shared<Skill> Actor::AddOrReplaceSkill(Ref<SkillConfig> skillConfig) {
    return AddOrReplaceSkill(skillConfig, Config(), _Level);
}

Shared<Skill> Actor::AddOrReplaceSkill(Ref<ConsumableConfig> config, int level) {
    return AddOrReplaceSkill(config->Skill, config, level);
}

void Actor::AddOrReplaceSkill(Ref<WeaponConfig> config, int level) {
    if (!config) {
        return;
    }
    for (const Ref<SkillConfig> skill : config->Skills) {
        AddOrReplaceSkill(skill, config, level);
    }
}

void Actor::AddOrReplaceSkill(Ref<ActorConfig> config) {
    for (const Ref<SkillConfig> skill : config->PermanentSkills) {
        AddOrReplaceSkill(skill, config, _Level);
    }
}

bool Actor::RemoveSkill(Shared<Skill> skill) {
    if (std::erase(_Skills, skill) == 0) {
        return false;
    }
    _RestingSkills = 0;
    skill->OnDestroy();
    OnSkillsChanged();
    return true;
}

// A skill may add or remove skills while it is being called, so these three walk by index and hold on to it.

void Actor::UpdateSkills(std::uint64_t& activeBuffCategories) {
    const std::size_t count = _Skills.size();
    // Each skill lies in a block of its own: asking for all of them at once waits for memory once, not once a skill.
    // What an update reads lies in the first lines of the block, from the count of owners before the skill on.
    for (std::size_t index = 0; index < count; ++index) {
        if (IsRestingSkill(_RestingSkills, index)) {
            continue;
        }
        // As a number: the first line lies before the skill, where no pointer to it may point.
        const auto start = reinterpret_cast<std::uintptr_t>(_Skills[index].Get());
        for (const std::ptrdiff_t offset : SkillUpdateLines) {
            __builtin_prefetch(reinterpret_cast<const void*>(start + static_cast<std::uintptr_t>(offset)));
        }
    }
    for (std::size_t index = 0; index < std::min(count, _Skills.size()); ++index) {
        if (IsRestingSkill(_RestingSkills, index)) {
            continue;
        }
        const Shared<Skill> skill = _Skills[index];
        skill->Update(activeBuffCategories);
        // The update may have added or removed skills, or woken this one.
        if (index < RestingSkillBits && index < _Skills.size() && _Skills[index] == skill && skill->IsResting()) {
            _RestingSkills |= std::uint64_t{1} << index;
        }
    }
}

void Actor::WakeSkill(const Skill& skill) {
    if (_RestingSkills == 0) {
        return;
    }
    for (std::size_t index = 0; index < std::min(_Skills.size(), RestingSkillBits); ++index) {
        if (_Skills[index].Get() == &skill) {
            _RestingSkills &= ~(std::uint64_t{1} << index);
        }
    }
}

void Actor::InterruptSkills(ESkillInterruptFlags reason, bool instantRecharge) {
    for (std::size_t index = 0; index < _Skills.size(); ++index) {
        Shared(_Skills[index])->Interrupt(reason, instantRecharge);
    }
}

void Actor::EndSkills() {
    for (std::size_t index = 0; index < _Skills.size(); ++index) {
        Shared(_Skills[index])->OnDestroy();
    }
}

bool Actor::CanInterruptActiveSkill(ESkillInterruptFlags reason, bool defaultReturn) const {
    return _ActiveSkill ? _ActiveSkill->CanInterrupt(reason, false) : defaultReturn;
}

bool Actor::InterruptActiveSkill(ESkillInterruptFlags reason, bool instantRecharge) {
    const Shared<Skill> skill = _ActiveSkill;
    return skill && skill->Interrupt(reason, instantRecharge);
}

void Actor::OnExecuteSkill(Skill& skill) {
    _ActiveSkill = SharedFrom(&skill);
    ConsumePlayerStamina(skill.Config->StaminaCost);
}

void Actor::OnExecutedSkill(Skill& skill, bool, bool) {
    _SkillFinishedLastFrame = SharedFrom(&skill);
    _ActiveSkill = nullptr;
}

void Actor::OnSkillExecutesAndAimsAtThis(Skill& skill, const SkillExecuteArgs& executeArgs) {
    SkillExecutesAndAimsAtThisCBs(skill, executeArgs);
}

} // namespace Vantreel
