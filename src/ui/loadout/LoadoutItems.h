#pragma once

#include "framework/Vantreel.h"

namespace Engine {
class TextLabel;
} // namespace Engine

namespace Vantreel {

class BaseGameItem;
class GameItemConfigIdentifier;
class UIButton;
struct PurchaseInventoryItemData;

/// What the loadout and its pickers share about the items they show and sell.
namespace LoadoutItems {

/// One of the item, bought before a fight, with at most that many gems for what is missing.
PurchaseInventoryItemData PurchaseData(const GameItemConfigIdentifier& configId, int gems = 0);

/// An item button of the loadout: the icon of an owned item, its rarity frame, its level (`level`, or the item's own
/// when that is 0) and, for a stackable item, the amount that the hero may take into one fight. Nothing without a
/// button.
void SetItemButton(Ref<UIButton> button, const GameItemConfigIdentifier& configId, int level,
                   const GameItemConfigIdentifier& heroId);

/// "Level {0}" with the item's level, " | " and the rarity's name, in the rarity's colour.
void SetLevelAndRarity(Ref<TextLabel> label, const Shared<BaseGameItem>& item);

/// Books the start of the fight with the server by the kind of fight: an emergency call or an event horde calls
/// `startAction` once it started; an ordinary horde goes through the build phase, which starts the fight itself and
/// loads the island menu when the server refuses.
void RequestHordeAttack(const Callback<void()>& startAction);

/// Closes the menu through `closeMenu`, then all others, and switches the level to the fight.
void StartAction(const std::function<void()>& closeMenu);

} // namespace LoadoutItems

} // namespace Vantreel
