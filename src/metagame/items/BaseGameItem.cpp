/*
 * Reads and writes items as JSON, works out the timing of their upgrades, tracks what the player
 * has yet to confirm, and copies state between items. The timing builds up in steps: the finish
 * time comes from the running job and its purchase rules, the duration from the finish time, and
 * the time left from both and the server's clock. The unconfirmed flags are derived by comparing
 * the item with the profile's confirmed records, which the Confirm methods then bring up to date.
 */
#include "metagame/items/BaseGameItem.h"

#include "engine/json/JsonBinding.h"
#include "framework/core/Dbg.h"
#include "framework/signals/Signal.h"
#include "metagame/profile/Job.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/session/Session.h"

namespace Vantreel {
namespace {

/// A job shorter than this, in seconds, has no progress to show.
constexpr float ShortestDuration = 0.0001f;

} // namespace

JSON_MEMBERS(BaseGameItem, json) {
    json.MEMBER(Level, "level");
    json.MEMBER(BoostLevel, "boostLevel");
    json.MEMBER(ConfigId, "configId");
    json.Property("itemId", &BaseGameItem::ItemId, &BaseGameItem::SetItemId);
    // The setter keeps a negative amount out with an error line; in a document it makes the whole unreadable.
    json.Property("amount", &BaseGameItem::Amount, [](BaseGameItem& item, int amount) {
        if (amount < 0) {
            throw JsonError(Format("The amount {0} of an item is negative.", amount));
        }
        item.SetAmount(amount);
    });
    json.MEMBER(_RunningJob, "runningJob");
    json.Property("lastUpdated", &BaseGameItem::LastUpdated, &BaseGameItem::SetLastUpdated);
}

// Stands until a stored time replaces it.
BaseGameItem::BaseGameItem() : _LastUpdated(Session::ServerTime()) {}

WeakAssetReference BaseGameItem::GetPrefab(const Shared<BaseGameItem>& item) {
    return item && item->IsValid() ? item->GetItemData()->GetItemPrefab(item) : WeakAssetReference::Empty;
}

WeakAssetReference BaseGameItem::GetPrefab(const BaseGameItemConfig& config, int level) {
    return config.Default()->GetItemPrefab(config.Type, level, config.MaxLevel());
}

// The rejected value leaves the earlier time in place.
void BaseGameItem::SetLastUpdated(DateTime time) {
    if (time == DateTime::MaxValue()) {
        Dbg::Error("Invalid item last updated value: %{0}% for item %{1}%", time, ItemId());
        return;
    }
    _LastUpdated = time;
}

std::optional<DateTime> BaseGameItem::StartUpgradeTime() const {
    const Shared<Job> job = RunningJob();
    return job ? std::optional(job->StartTime) : std::nullopt;
}

DateTime BaseGameItem::UpgradeFinishTime() const {
    const Shared<Job> job = RunningJob();
    if (!job) {
        return DateTime::MinValue();
    }
    const Shared<ItemPurchaseConfig> rules = job->GetConfig(*this);
    // A job without rules ends when it starts, so it counts as finished and its duration is zero.
    return rules ? job->StartTime + rules->CalculateFinishTime(*this) : job->StartTime;
}

// For a job of 60 seconds, a clock 10 seconds before the start would give 70 and is held to 60;
// one 5 seconds past the end gives zero.
TimeSpan BaseGameItem::UpgradeTimeLeft() const {
    // Never more than the whole job, also while the server's clock stands before its start, as when it has been set
    // back: the server prices finishing it at once by the same time.
    return IsUpgrading() ? std::clamp(UpgradeFinishTime() - Session::ServerTime(), TimeSpan::Zero(), UpgradeDuration())
                         : TimeSpan::MinValue();
}

TimeSpan BaseGameItem::UpgradeDuration() const {
    const std::optional<DateTime> start = StartUpgradeTime();
    // The floor of zero also keeps the upper bound in UpgradeTimeLeft from falling below the lower
    // one, which std::clamp requires.
    return start ? std::max(UpgradeFinishTime() - *start, TimeSpan::Zero()) : TimeSpan::MinValue();
}

float BaseGameItem::UpgradeTimeNormalized() const {
    const auto duration = static_cast<float>(UpgradeDuration().TotalSeconds());
    // Catches the negative duration of an item without a job as well as a division by zero. With
    // 15 of 60 seconds left the result is 0.25.
    return duration < ShortestDuration ? 0
                                       : Math::Clamp01(static_cast<float>(UpgradeTimeLeft().TotalSeconds()) / duration);
}

int BaseGameItem::UpgradeTargetLevel() const {
    const Shared<Job> job = RunningJob();
    return job ? job->TargetLevel : NextLevel();
}

// Without a profile or its record of levels, nothing counts as unconfirmed. With level 2 confirmed
// and the item at 3, only the upgrade is unconfirmed; with no entry for the item, both flags are
// set.
void BaseGameItem::CheckUnconfirmedUpgrade(const PlayerProfile* profile) {
    _IsUnconfirmedFirstLevel = false;
    _HasUnconfirmedUpgrade = false;
    if (!profile || !profile->ConfirmedInventoryItemLevels) {
        return;
    }
    const int* const confirmed = profile->ConfirmedInventoryItemLevels->Find(ItemId().Id);
    _IsUnconfirmedFirstLevel = !confirmed || *confirmed < 1;
    _HasUnconfirmedUpgrade = !confirmed || *confirmed != Level;
}

void BaseGameItem::CheckUnconfirmedItems(const PlayerProfile* profile) {
    _IsUnconfirmedItem = false;
    // An item at level 0 is not owned yet, so it is not reported as new.
    if (profile && profile->ConfirmedInventoryItems && Level > 0) {
        const auto& confirmed = *profile->ConfirmedInventoryItems;
        _IsUnconfirmedItem = std::ranges::find(confirmed, ItemId().Id) == confirmed.end();
    }
}

void BaseGameItem::ConfirmUpgrade(bool save) {
    PlayerProfile& profile = PlayerProfile::Client();
    if (!profile.ConfirmedInventoryItemLevels) {
        return;
    }
    _HasUnconfirmedUpgrade = false;
    // At level 0 the flag stays, in line with CheckUnconfirmedUpgrade, which takes a confirmed
    // level below 1 as the first level still to come.
    if (Level > 0) {
        _IsUnconfirmedFirstLevel = false;
    }
    (*profile.ConfirmedInventoryItemLevels)[ItemId().Id] = Level;
    if (save) {
        profile.SaveConfirmedInventoryItemLevels();
    }
    // Fires last, so that listeners find the flags and the profile's record already up to date.
    Signal<>::Fire(UpgradeConfirmedEvent{SharedFrom(this)});
}

void BaseGameItem::ConfirmItem(bool save) {
    PlayerProfile& profile = PlayerProfile::Client();
    if (!profile.ConfirmedInventoryItems) {
        return;
    }
    _IsUnconfirmedItem = false;
    auto& confirmed = *profile.ConfirmedInventoryItems;
    // Keeps each id in the list once, however often the item is confirmed.
    if (std::ranges::find(confirmed, ItemId().Id) == confirmed.end()) {
        confirmed.push_back(ItemId().Id);
    }
    if (save) {
        profile.SaveConfirmedInventoryItems();
    }
}

Shared<BaseGameItem> BaseGameItem::Clone(bool isCloneValid, Shared<BaseGameItem> cloneTo) const {
    if (!cloneTo) {
        cloneTo = CreateOfSameKind();
    }
    cloneTo->UpdateFrom(*this);
    // UpdateFrom leaves the validity alone, so it is set here for new and reused clones alike.
    cloneTo->_IsValid = isCloneValid;
    return cloneTo;
}

// The validity and the unconfirmed flags stay those of the receiving item, as they describe its
// own place in the state and not the data taken over.
void BaseGameItem::UpdateFrom(const BaseGameItem& item) {
    ConfigId = item.ConfigId;
    Level = item.Level;
    BoostLevel = item.BoostLevel;
    _Config = item._Config;
    _LastUpdated = item._LastUpdated;
    _RunningJob = item._RunningJob;
}

} // namespace Vantreel
