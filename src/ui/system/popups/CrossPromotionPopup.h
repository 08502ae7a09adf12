#pragma once

#include "ui/menus/UIMenu.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Vantreel {

/// Advertises other games, each picture opening its store page. It also counts the battles fought on the current camp
/// level, by which targeted offers and the pop-up itself are paced.
class CrossPromotionPopup final : public UIMenu<CrossPromotionPopup> {
    REFLECTED(CrossPromotionPopup, UIMenu<CrossPromotionPopup>);

public:
    // Server savegame keys.
    static constexpr std::string_view LastBattleCampLevel = "_LastBattleCampLevel";
    static constexpr std::string_view NumberOfBattlesOnCampLevel = "_NumberOfBattlesOnCampLevel";
    /// The battle count at which the pop-up was last shown.
    static constexpr std::string_view CrossPromotionBattleShown = "_CrossPromotionNumberOfBattlesShown";

    /// -1 while none is chosen.
    int promoId = -1;
    /// The i-th calls `OnPromotionSelected(i)`.
    std::vector<Ref<Image>> promoButtons;

    /// Counts a battle in the server savegame.
    static void SaveBattlePlayed();

    /// The player has fought at least that many battles on that camp level, and is still on it, and the pop-up has not
    /// been shown since the battle of that number.
    static bool ShouldTrigger(int triggerCampLevel, int triggerBattleNumber);
    /// Starts the count of battles that paces the pop-up again.
    static void ResetBattles();

    void OnPromotionSelected(int id);
    void OnCloseClick() { Close(); }

    void Close() override;

private:
    void OnShowing() override;
    void OnHidden() override;

    /// The configured ones that have a button.
    int ShownPromotionCount() const;
};

} // namespace Vantreel
