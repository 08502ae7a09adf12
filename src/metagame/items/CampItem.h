#pragma once

#include "metagame/items/InventoryItem.h"

namespace Vantreel {

class IslandMissionConfig;

/// A trap or barricade that stands in a camp. It is boosted rather than upgraded.
class CampItem final : public BaseGameItem {
    JSON_RECORD(CampItem);

public:
    /// A cell of the camp's grid and a direction.
    struct LevelPlacement {
        REFLECTED_VALUE(LevelPlacement);
        JSON_RECORD(LevelPlacement);

        static constexpr int Unplaced = std::numeric_limits<int>::max();

        int PosX = Unplaced;
        /// The server expects z under "positionY".
        int PosZ = Unplaced;
        float Rotation = 0;

        LevelPlacement() = default;
        LevelPlacement(float rotation, int posX, int posZ) : PosX(posX), PosZ(posZ), Rotation(rotation) {}

        std::string ToString() const { return Format("({0},{1}) - {2}", PosX, PosZ, Rotation); }
        bool operator==(const LevelPlacement&) const = default;
    };

    /// The GUID of the camp's level.
    std::string CampLayoutId;
    /// Where the server knows it to be.
    LevelPlacement Placement;
    /// Where the player has moved it.
    LevelPlacement ClientPlacement;
    /// The design that it was built from.
    Shared<InventoryItem> TemplateItem;

    CampItem() = default;
    /// Has no id until the server gives it one.
    explicit CampItem(const Shared<InventoryItem>& templateItem);
    static Shared<CampItem> Create(const Shared<InventoryItem>& templateItem) {
        return MakeShared<CampItem>(templateItem);
    }

    /// Always throws.
    void SetConfig(Ref<GameItemConfig> config) override;
    GameItemIdentifier ItemId() const override { return _ItemId; }
    void SetItemId(GameItemIdentifier itemId) override { _ItemId = std::move(itemId); }
    bool IsBusy() const override;

    int MaxLevel() const override;
    int NextLevel() const override { return DoesUpgradeExist() ? BoostLevel + 1 : MaxLevel(); }
    bool IsMaxLevel() const override { return !DoesUpgradeExist(); }
    bool DoesUpgradeExist() const override { return BoostLevel < MaxLevel(); }

    bool IsBoosting() const { return IsUpgrading(); }
    bool IsBoostAvailable(const PlayerProfile& profile) const;
    bool IsBoostAffordableFor(const PlayerProfile& profile) const;
    PurchaseCost GetBoostCost(bool instant) const;
    TimeSpan GetBoostTime() const { return GetUpgradeConfig()->CalculateFinishTime(*this); }
    /// Appends everything that was spent on it.
    void GetSellValue(const PlayerProfile& profile, std::vector<GameItemReward>& rewards) const;
    /// 0 for a barricade. The mission may be empty.
    float GetItemPowerRating(Ref<IslandMissionConfig> currentMissionConfig) const;

    void LinkToConfig(const PlayerProfile* profile) override;
    void UpdateFrom(const BaseGameItem& item) override;

private:
    Shared<BaseGameItem> CreateOfSameKind() const override { return MakeShared<CampItem>(); }

    GameItemIdentifier _ItemId;
};

} // namespace Vantreel
