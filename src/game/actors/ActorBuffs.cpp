/*
 * Keeps an actor's buffs in _ActiveBuffs, from adding them under their config's rule for repeats
 * to ending them. Cancelling or suppressing leaves a buff in the list; UpdateBuffs removes it once
 * it reports completion, and StopBuffs clears the whole list. Calls into a buff may change the
 * list, so those loops go by index instead of holding iterators.
 */
#include "game/actors/Actor.h"

#include "game/actors/ActorConfig.h"
#include "game/actors/Buff.h"
#include "game/actors/BuffCategoryConfig.h"
#include "game/operations/BuffConfig.h"

namespace Vantreel {

namespace {

// A null category matches nothing, not even buffs that have no category themselves.
bool IsOfCategory(const Buff& buff, Ref<BuffCategoryConfig> category) {
    return category && buff.Config()->Category == category;
}

/// A config without a category is a kind of its own.
bool IsOfKind(const Buff& buff, const BuffConfig& config) {
    return config.Category ? IsOfCategory(buff, config.Category) : buff.Config() == &config;
}

// Returns a shared copy, which stays valid if the buff leaves the list; null if none matches.
template <class Predicate>
Shared<Buff> FirstWhere(const std::vector<Shared<Buff>>& buffs, Predicate predicate) {
    const auto found = std::ranges::find_if(buffs, [&](const Shared<Buff>& buff) { return predicate(*buff); });
    return found != buffs.end() ? *found : nullptr;
}

} // namespace

void Actor::InitPermanentBuffs() {
    // The flag is set before anything is sent, so repeated or nested calls send nothing.
    if (std::exchange(_PermanentBuffsInitialized, true)) {
        return;
    }
    for (const auto* buffs : {&SpawnWithBuffs, &Config()->PermanentBuffs}) {
        for (const Ref<BuffConfig> buff : *buffs) {
            OperationConfigStatics::Send(buff, OperationContext(this));
        }
    }
}

void Actor::AddBuff_FromBuffConfig(BuffConfig& buffConfig, const OperationContext& context) {
    const auto isAlike = [&](const Buff& buff) { return IsOfKind(buff, buffConfig); };
    switch (buffConfig.AddBahavior) {
    case EBuffAddBehavior::AddOrRefresh:
        // The search does the refreshing: it calls Renew on each alike buff until one accepts. A
        // new buff is created only if none does.
        if (!FirstWhere(_ActiveBuffs, [&](Buff& buff) { return isAlike(buff) && buff.Renew(); })) {
            CreateBuff(buffConfig, context);
        }
        break;
    case EBuffAddBehavior::IgnoreIfExists:
        if (!FirstWhere(_ActiveBuffs, isAlike)) {
            CreateBuff(buffConfig, context);
        }
        break;
    case EBuffAddBehavior::Stack:
        CreateBuff(buffConfig, context);
        break;
    }
}

void Actor::CreateBuff(BuffConfig& config, const OperationContext& context) {
    // A limit of 0 or less means no limit. With MaxStacks 3, a category that already holds 3 buffs
    // takes no fourth, and the request is dropped silently.
    if (config.MaxStacks <= 0 || CountBuffStacks(config.Category).Count < config.MaxStacks) {
        _ActiveBuffs.push_back(MakeShared<Buff>(*this, FilterFlags.ActiveBuffCategories, config, context));
    }
}

Shared<Buff> Actor::FindBuff(Ref<BuffCategoryConfig> category) const {
    return FirstWhere(_ActiveBuffs, [&](const Buff& buff) { return IsOfCategory(buff, category); });
}

Shared<Buff> Actor::FindBuff(Ref<BuffConfig> buffConfig) const {
    return FirstWhere(_ActiveBuffs, [&](const Buff& buff) { return buffConfig && buff.Config() == buffConfig; });
}

// Counts the buffs of the category whichever config made them, and reports the highest MaxStacks
// among them.
Actor::BuffStacks Actor::CountBuffStacks(Ref<BuffCategoryConfig> category) const {
    BuffStacks stacks;
    for (const Shared<Buff>& buff : _ActiveBuffs) {
        if (IsOfCategory(*buff, category)) {
            ++stacks.Count;
            stacks.MaxStacks = std::max(stacks.MaxStacks, buff->Config()->MaxStacks);
        }
    }
    return stacks;
}

// A positive duration suppresses the buffs, otherwise they are deactivated. With oneStack only the
// first uncompleted match is affected.
void Actor::CancelOrSuppressBuffsOfCategory(Ref<BuffCategoryConfig> category, float duration, bool oneStack) {
    for (std::size_t index = 0; index < _ActiveBuffs.size(); ++index) {
        const Shared<Buff> buff = _ActiveBuffs[index];
        if (buff->Completed() || !IsOfCategory(*buff, category)) {
            continue;
        }
        if (duration > 0.0f) {
            buff->Suppress(duration);
        } else {
            buff->Deactivate(false);
        }
        if (oneStack) {
            return;
        }
    }
}

void Actor::UpdateBuffs(std::uint64_t& activeBuffCategories) {
    // A buff's operations may empty the list in the middle of the walk.
    for (std::size_t count = _ActiveBuffs.size(); count > 0; count = std::min(count - 1, _ActiveBuffs.size())) {
        const Shared<Buff> buff = _ActiveBuffs[count - 1];
        buff->Update(activeBuffCategories);
        if (buff->Completed()) {
            // Erased by identity, as its index may have shifted during Update.
            std::erase(_ActiveBuffs, buff);
        }
    }
}

void Actor::StopBuffs(bool fromOnDestroy) {
    // The size is read anew each turn, so buffs appended by a Deactivate are deactivated too.
    for (std::size_t index = 0; index < _ActiveBuffs.size(); ++index) {
        _ActiveBuffs[index]->Deactivate(fromOnDestroy);
    }
    _ActiveBuffs.clear();
}

} // namespace Vantreel
