/*
 * Provides weak fallback bodies for members of BaseGameItemConfig, so that a program can link
 * before their real bodies exist. A fallback passes its own name to NotBuiltYet and then, if it
 * has a result, returns an empty one; JsonRecord throws instead. The linker prefers an ordinary
 * definition with the same signature to a weak one, so adding one in another source replaces the
 * fallback without an edit here.
 */
#include "metagame/items/BaseGameItemConfig.h"

namespace Vantreel {

// Describes no fields, so whatever a derived config such as BoxItemConfig reflects has to be named
// in its own block.
REFLECT(BaseGameItemConfig, type) {}

[[gnu::weak]] auto BaseGameItemConfig::JsonRecord() -> const ::Engine::JsonRecordType& {
    NotBuiltYet("BaseGameItemConfig::JsonRecord");
    // A reference has no empty value to return, so the only way out is to throw.
    throw InvalidOperationError("BaseGameItemConfig::JsonRecord has nothing to give yet");
}

[[gnu::weak]] void BaseGameItemConfig::DescribeJson(::Engine::JsonMembers<BaseGameItemConfig>&) {
    NotBuiltYet("BaseGameItemConfig::DescribeJson");
}

[[gnu::weak]] auto BaseGameItemConfig::IdOf(Ref<const BaseGameItemConfig>) -> GameItemConfigIdentifier {
    NotBuiltYet("BaseGameItemConfig::IdOf");
    // BoxResourceAmount and ItemPoolOverwrite obtain their written ids from here, so under this
    // fallback they write a default identifier even when ItemConfig is set.
    return {};
}

[[gnu::weak]] auto BaseGameItemConfig::Get(int) const -> Shared<ItemLevelData> {
    NotBuiltYet("BaseGameItemConfig::Get");
    return {};
}

[[gnu::weak]] auto BaseGameItemConfig::GetOrDefault(bool) const -> Shared<ItemLevelData> {
    NotBuiltYet("BaseGameItemConfig::GetOrDefault");
    return {};
}

[[gnu::weak]] auto BaseGameItemConfig::ItemName() const -> Ref<LocalizeTextAsset> {
    NotBuiltYet("BaseGameItemConfig::ItemName");
    return {};
}

[[gnu::weak]] auto BaseGameItemConfig::GetName() const -> std::string {
    NotBuiltYet("BaseGameItemConfig::GetName");
    return {};
}

[[gnu::weak]] auto BaseGameItemConfig::GetDesc() const -> std::string {
    NotBuiltYet("BaseGameItemConfig::GetDesc");
    return {};
}

[[gnu::weak]] auto BaseGameItemConfig::GetIconOrDefault(std::string_view) const -> Ref<Sprite> {
    NotBuiltYet("BaseGameItemConfig::GetIconOrDefault");
    return {};
}

[[gnu::weak]] auto BaseGameItemConfig::LinkedShopItemId() const -> std::string {
    NotBuiltYet("BaseGameItemConfig::LinkedShopItemId");
    return {};
}

[[gnu::weak]] auto BaseGameItemConfig::IsGachaCard() const -> bool {
    NotBuiltYet("BaseGameItemConfig::IsGachaCard");
    return {};
}

[[gnu::weak]] auto BaseGameItemConfig::MaxLevel() const -> int {
    NotBuiltYet("BaseGameItemConfig::MaxLevel");
    // Gives 0, which a caller can't tell from a real maximum level of 0.
    return {};
}

[[gnu::weak]] auto BaseGameItemConfig::GetTotalAmountOfCardsToAchieveLevel(int) const -> int {
    NotBuiltYet("BaseGameItemConfig::GetTotalAmountOfCardsToAchieveLevel");
    return {};
}

} // namespace Vantreel
