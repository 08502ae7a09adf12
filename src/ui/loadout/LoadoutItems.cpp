/*
 * Helpers around the items and the start of a fight, all free functions that keep no state of
 * their own. The first three turn an item into purchase data, a dressed button or a coloured
 * label, using the client's profile and the global configs. The last two belong to the start of a
 * fight: one asks for it according to its kind, the other clears the menus and switches the game
 * to the action state.
 */
#include "ui/loadout/LoadoutItems.h"

#include "app/config/GlobalLocalizationConfigs.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "game/building/GS_TrapPlacing.h"
#include "game/session/GameMain.h"
#include "metagame/island/Island.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/map/GS_IslandMenu.h"
#include "metagame/profile/OperationData.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIManager.h"

namespace Vantreel {

PurchaseInventoryItemData LoadoutItems::PurchaseData(const GameItemConfigIdentifier& configId, int gems) {
    Shared<InventoryItem> item = PlayerProfile::Client().GetInventoryItem(configId);
    if (!item) {
        // An item that the profile does not hold is created from its id, so the purchase can also
        // describe something the player has never owned.
        item = InventoryItem::Create(configId);
    }
    return {item, /*inAction=*/false, gems, 1};
}

void LoadoutItems::SetItemButton(Ref<UIButton> button, const GameItemConfigIdentifier& configId, int level,
                                 const GameItemConfigIdentifier& heroId) {
    if (!button) {
        return;
    }
    button->SetLayout(UIButtonStyle::ELayout::RarityLevel);
    const Shared<InventoryItem> item = PlayerProfile::Client().GetInventoryItem(configId);
    const bool owned = item && item->Config();
    // For an item that is not owned the button keeps the icon it already had, while the level and
    // amount below are switched off.
    if (owned) {
        button->SetIcon(item->Config()->GetIconOrDefault());
    }
    const Ref<UIButtonStyle> style = button->Style();
    if (!style) {
        return;
    }
    // A null config stands for an item that is not owned, so the colour and the visibility of the
    // border are still set and no frame stays behind from an earlier item.
    const Ref<BaseGameItemConfig> config = owned ? Ref<BaseGameItemConfig>(item->Config()) : nullptr;
    if (style->RarityImage) {
        style->RarityImage->SetColor(GlobalUIConfig::Instance()->GetRarityColor(config));
        style->RarityImage->SetEnabled(GlobalUIConfig::Instance()->RarityBorderVisible(config));
    }
    if (style->TextLevelObject) {
        style->TextLevelObject->SetActive(owned);
    }
    if (owned && style->TxtLevel) {
        // A level of 0 means the item's own: for an item at level 7, passing 0 shows 7 and passing
        // 5 shows 5.
        style->TxtLevel->SetDefaultLocaWithArgs({level != 0 ? level : item->Level});
    }
    const bool showsAmount = owned && item->IsStackable();
    if (style->TextAmountObject) {
        style->TextAmountObject->SetActive(showsAmount);
    }
    if (showsAmount && style->TxtAmount) {
        const int maximum = item->ActionSessionMaxAmount(heroId);
        // The stock is capped at what the hero may take into one fight. With a maximum of 5, a
        // stock of 12 gives 5 and 5, and a stock of 3 gives 3 and 5.
        style->TxtAmount->SetDefaultLocaWithArgs({std::min(item->Amount(), maximum), maximum});
    }
}

void LoadoutItems::SetLevelAndRarity(Ref<TextLabel> label, const Shared<BaseGameItem>& item) {
    // With no label, item or config the label keeps its former text and colour.
    if (!label || !item || !item->Config()) {
        return;
    }
    const Ref<GlobalLocalizationConfigs> texts = GlobalLocalizationConfigs::Instance();
    label->SetText(Localize(texts->LevelX, item->Level) + " | " + Localize(texts->GetRarityText(*item->Config())));
    label->SetColor(GlobalUIConfig::Instance()->GetRarityColor(item->Config()));
}

void LoadoutItems::RequestHordeAttack(const Callback<void()>& startAction) {
    // The emergency call is tested first and wins even when an event horde id is set.
    if (GameMain::IsEmergencyCall()) {
        PlayerProfile::Client().StartEmergencyCall(GameMain::EmergencyCallId(), startAction);
    } else if (GameMain::EventHordeId().empty()) {
        if (const Ref<GS_TrapPlacing> phase = GS_TrapPlacing::Instance()) {
            // startAction is not passed on here, so a caller must not count on it being called for
            // an ordinary horde. Without a build phase instance nothing happens at all.
            phase->StartAction(nullptr, &GS_IslandMenu::LoadIslandMenu);
        }
    } else {
        Island::Client().RequestEventHordeAttack(GameMain::EventHordeId(), startAction);
    }
}

void LoadoutItems::StartAction(const std::function<void()>& closeMenu) {
    // Called without a test, so closeMenu must hold a function; an empty one throws. The caller's
    // menu goes first, then the others except the root, async popups and error popups, and only
    // then does the game change state.
    closeMenu();
    UIManager::CloseAll(/*ignoreRoot=*/true, /*ignoreAsyncPopups=*/true, /*ignoreErrorPopups=*/true);
    if (const Ref<GameMain> game = GameMain::Instance()) {
        game->SwitchState(GameMain::EState::Action);
    }
}

} // namespace Vantreel
