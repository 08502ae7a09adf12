#pragma once

#include "metagame/items/AbstractBaseGameItem.h"

namespace Vantreel {

struct Job;

/// An item that can be upgraded: one of the inventory or one in a camp. Its job runs on the server's clock.
class BaseGameItem : public AbstractBaseGameItem<GameItemConfig>, public std::enable_shared_from_this<BaseGameItem> {
    JSON_RECORD(BaseGameItem);

public:
    /// How the consumable operations report a failure.
    ENUM(EItemRequestError, NoError, NotEnoughResources, BlockedByRunningIs, NetworkIssue, InvalidItem, Other = 1000);

    /// The player has seen the item's new level.
    struct UpgradeConfirmedEvent {
        Shared<BaseGameItem> Item;
    };

    /// The model for the item's level; empty for a missing or invalid item.
    static WeakAssetReference GetPrefab(const Shared<BaseGameItem>& item);
    static WeakAssetReference GetPrefab(const BaseGameItemConfig& config, int level);

    /// It belongs to the current state.
    bool IsValid() const { return _IsValid; }
    /// For merges only.
    void SetIsValid(bool isValid) { _IsValid = isValid; }
    /// A request about the item is under way.
    virtual bool IsBusy() const = 0;

    EItemType Type() const { return _Config ? _Config->Type : EItemType::None; }
    std::string Name() const { return _Config->GetName(); }
    WeakAssetReference Icon() const { return _Config->GetIcon(); }
    bool IsGachaCard() const { return _Config && _Config->IsGachaCard(); }
    bool HasMaxAmount() const { return _IsValid && _Config && _Config->AmountConfig; }
    bool IsLocked() const { return Level == 0; }

    // A camp item answers these with boost levels.
    virtual int MaxLevel() const { return _Config->MaxLevel(); }
    virtual int NextLevel() const = 0;
    virtual bool IsMaxLevel() const { return Level == MaxLevel(); }

    Shared<ItemLevelData> GetItemData(bool boosted = false) const { return _Config->GetOrDefault(boosted); }
    Shared<ItemPurchaseConfig> GetBuyConfig(bool boosted = false) const { return GetItemData(boosted)->BuyConfig; }
    Shared<ItemPurchaseConfig> GetUpgradeConfig(bool boosted = false) const {
        return GetItemData(boosted)->UpdgradeConfig;
    }

    /// When the amount was stored.
    DateTime LastUpdated() const { return _LastUpdated; }
    void SetLastUpdated(DateTime time);

    virtual bool NeedsWorkerForUpgrade() const { return true; }
    virtual Shared<Job> RunningJob() const { return _RunningJob; }
    std::optional<DateTime> StartUpgradeTime() const;
    bool IsUpgrading() const { return RunningJob() != nullptr; }
    /// The earliest date without a job.
    DateTime UpgradeFinishTime() const;
    bool IsUpgradeFinished(DateTime currentTime) const { return !IsUpgrading() || currentTime >= UpgradeFinishTime(); }
    // Both are `TimeSpan::MinValue` without a job.
    TimeSpan UpgradeTimeLeft() const;
    TimeSpan UpgradeDuration() const;
    /// From 1 at the start to 0 at the end.
    float UpgradeTimeNormalized() const;
    int UpgradeTargetLevel() const;
    /// The job has ended by this clock, and the server has yet to say so.
    bool Client_UpdateNeeded(DateTime currentTime) const { return IsUpgrading() && IsUpgradeFinished(currentTime); }

    // What the player has not been shown yet.
    bool IsUnconfirmedFirstLevel() const { return _IsUnconfirmedFirstLevel; }
    bool HasUnconfirmedUpgrade() const { return _HasUnconfirmedUpgrade; }
    bool IsUnconfirmedItem() const { return _IsUnconfirmedItem; }
    void CheckUnconfirmedUpgrade(const PlayerProfile* profile);
    void CheckUnconfirmedItems(const PlayerProfile* profile);
    void ConfirmUpgrade(bool save = true);
    void ConfirmItem(bool save = true);

    /// Copies into `cloneTo`, which must be of the same kind, or into a new item.
    Shared<BaseGameItem> Clone(bool isCloneValid, Shared<BaseGameItem> cloneTo = nullptr) const;
    /// Takes over the server's data of an item of the same kind. The job is shared, not copied.
    virtual void UpdateFrom(const BaseGameItem& item);

protected:
    BaseGameItem();

    /// Throws `InvalidCastError` when the item is no `Kind`.
    template <class Kind>
    static const Kind& AsKind(const BaseGameItem& item) {
        const auto* const ofKind = dynamic_cast<const Kind*>(&item);
        if (!ofKind) {
            ThrowInvalidCast(typeid(item), typeid(Kind));
        }
        return *ofKind;
    }

private:
    virtual Shared<BaseGameItem> CreateOfSameKind() const = 0;

    Shared<Job> _RunningJob;
    DateTime _LastUpdated;
    bool _IsValid = false;
    bool _IsUnconfirmedFirstLevel = false;
    bool _HasUnconfirmedUpgrade = false;
    bool _IsUnconfirmedItem = false;
};

} // namespace Vantreel
