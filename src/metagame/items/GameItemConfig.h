#pragma once

#include "metagame/items/BaseGameItemConfig.h"
#include "metagame/items/GameItemAmountConfig.h"
#include "metagame/items/ProConData.h"
#include "tutorial/TutorialArrowId.h"

namespace Vantreel {

enum class EDamageTypeFilter : std::int32_t;

/// The design data of every item but boxes.
class GameItemConfig final : public BaseGameItemConfig {
    REFLECTED(GameItemConfig, BaseGameItemConfig);
    JSON_RECORD(GameItemConfig);

public:
    /// The zombie weaknesses that the item is strong against.
    EDamageTypeFilter DamageType{};
    int TutorialLockId = 0;
    Vantreel::TutorialArrowId TutorialArrowId = Vantreel::TutorialArrowId::Arrow_Invalid;
    Vantreel::TutorialArrowId TutorialArrowIdShipPart = Vantreel::TutorialArrowId::Arrow_Invalid;
    /// Several units are held as one item with an amount.
    bool IsStackable = true;
    /// Of a hero.
    Ref<LocalizeTextAsset> BonusText;
    std::vector<ProConData> ProsAndCons;
    Ref<GameItemAmountConfig> AmountConfig;
    /// Of a consumable: how many a hero takes into a fight.
    std::vector<Ref<GameItemAmountConfig>> ActionSessionAmountConfigs;
    /// Of a ship part: the kind of item whose upgrades it provides.
    EItemType ProvideUpgradeToItem = EItemType::None;
    /// Of a consumable.
    int DefaultAmount = 1;

    bool IsLockedByDefault() const;

    /// Logs what a designer got wrong.
    void Verify() const;
};

} // namespace Vantreel
