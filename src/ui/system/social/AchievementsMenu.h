#pragma once

#include "ui/menus/UIMenu.h"

namespace Engine {
class ScrollView;
} // namespace Engine

namespace Vantreel {

class Achievement;
class UIList;
struct AchievementChangedEvent;

/// One row of the achievements list.
struct AchievementUiElement {
    explicit AchievementUiElement(Shared<Achievement> achievement) : Achievement(std::move(achievement)) {}

    Shared<Vantreel::Achievement> Achievement;
    /// In the shown list.
    int ListIndex = 0;
};

/// The player's achievements, those to collect first and the completed ones last.
class AchievementsMenu final : public UIMenu<AchievementsMenu> {
    REFLECTED(AchievementsMenu, UIMenu<AchievementsMenu>);

public:
    Ref<UIList> AchievementList;
    Ref<ScrollView> Scroll;

    /// Rebuilds the list.
    void UpdateItems();

    /// The order of the list: whether `left` is shown above `right`.
    static bool ComesBefore(const AchievementUiElement& left, const AchievementUiElement& right);

private:
    void WhenDestroyed() override;
    void OnShowing() override;
    void OnHiding() override;

    void OnAchievementChanged(const AchievementChangedEvent& event);
    void StopListening();
};

} // namespace Vantreel
