/*
 * Turns a box's configuration into rows of rarities and draws one such row. RowsOf reads the
 * level's rarity shares, or counts the box's fixed items when the level has none. Each row's
 * ListIndex is its place in the result, from which SetModel alternates the two backgrounds.
 */
#include "ui/shop/boxes/BoxContentListElement.h"

#include "app/config/GlobalLocalizationConfigs.h"
#include "engine/ui/Image.h"
#include "framework/util/TextUtils.h"
#include "metagame/items/BoxItemConfig.h"
#include "metagame/items/GameItemConfig.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/menus/LocalizeTextAssigner.h"

namespace Vantreel {
namespace {

std::vector<BoxContentModel> RowsOfFixedContent(const BoxItemConfig& box) {
    std::vector<BoxContentModel> rows;
    for (const ItemPoolOverwrite& entry : box.ItemPoolOverwrites) {
        const ERarityType rarity = entry.ItemConfig->RarityType;
        // Rows keep the order of first appearance: Rare, Epic, Rare gives Rare with 2, then Epic
        // with 1. A common item never gets a row, so the search fails for it each time and the
        // second test drops it.
        if (const auto row = std::ranges::find(rows, rarity, &BoxContentModel::Rarity); row != rows.end()) {
            ++row->Amount;
        } else if (rarity != ERarityType::Common) {
            rows.push_back({.Rarity = rarity, .Amount = 1, .Chance = 1, .ListIndex = static_cast<int>(rows.size())});
        }
    }
    return rows;
}

} // namespace

REFLECT(BoxContentListElement, type) {
    type.FIELD(_AmountText).FIELD(_AmountTextGO).FIELD(_ChanceText).FIELD(_ChanceTextGO);
    type.FIELD(_BGBoxA).FIELD(_BGBoxB).FIELD(RarityImage);
}

std::vector<BoxContentModel> BoxContentListElement::RowsOf(const BoxItemConfig& box, const BoxLevelConfig& level) {
    if (level.RarityConfigs.empty()) {
        return RowsOfFixedContent(box);
    }
    std::vector<Model> rows;
    for (const BoxRarityConfig& rarity : level.RarityConfigs) {
        // The cast drops the fraction: a share of 0.25 of 10 cards is 2.5 and gives 2, while 0.05
        // of 10 stays below 1 and gives no row. ListIndex counts the rows kept, so a skipped
        // rarity leaves no gap.
        if (const float expected = rarity.CardPercentage * static_cast<float>(level.TotalCards); expected >= 1) {
            rows.push_back({.Rarity = rarity.RarityType,
                            .Amount = static_cast<int>(expected),
                            .Chance = expected,
                            .ListIndex = static_cast<int>(rows.size())});
        }
    }
    return rows;
}

void BoxContentListElement::SetModel(const Model& model) {
    SetActive(_BGBoxA, model.ListIndex % 2 != 0);
    SetActive(_BGBoxB, model.ListIndex % 2 == 0);
    RarityImage->SetColor(GlobalUIConfig::Instance()->GetRarityColor(model.Rarity));

    const Ref<LocalizeTextAsset> rarity = GlobalLocalizationConfigs::Instance()->GetRarityText(model.Rarity);
    if (_AmountTextGO) {
        SetActive(_AmountTextGO, model.Amount > 0);
        _AmountText->SetDefaultLocaWithArgs({Utils::ToSeparatedString(model.Amount), rarity});
    }
    if (_ChanceTextGO) {
        SetActive(_ChanceTextGO, model.Amount < 1);
        _ChanceText->SetDefaultLocaWithArgs({Format("{0:0.##}", model.Chance * 100), rarity});
    }
}

} // namespace Vantreel
