#pragma once

#include "framework/statemachines/ActivityState.h"
#include "metagame/shop/ShopItemConfig.h"
#include "ui/menus/UIListElement.h"

namespace Engine {
class LayoutElement;
}

namespace Vantreel {

class LocalizeTextAssigner;
class UIList;

/// One tab of the shop's tab bar.
struct CategoryTabItem {
    ShopCategory Category = ShopCategory::None;
    /// The shop's current section when the tab was made.
    ShopCategory ActiveCategory = ShopCategory::None;
    std::string localizedTitle{};
};

/// A tab over one of the shop's sections, lit while its section is current; the cards tab carries the badge of new
/// cards and their countdown.
class TabListElement final : public UIListElement<CategoryTabItem> {
    REFLECTED(TabListElement, UIListElement<CategoryTabItem>);

public:
    ENUM(EState, Active, Inactive);

    ActivityStateProperty<EState> State;
    std::vector<Ref<LocalizeTextAssigner>> _Title;
    Ref<SceneObject> _NotificationIcon;
    /// Kept only on the cards tab.
    Ref<SceneObject> _ActiveTimer;
    Ref<SceneObject> _InactiveTimer;
    Ref<LayoutElement> _LayoutElement;

    /// Bound to the tab's button.
    void OnClicked();
    /// Lights the tab when `active` is its own section.
    void SetState(ShopCategory active);
    /// Makes the tab the home tab, unlit.
    void ManualSetup();
    ShopCategory getCategory() const { return _Category; }
    EState ShownState() const { return _ActivityState.State(); }

private:
    void WhenCreated() override;
    void SetModel(const CategoryTabItem& item) override;
    void Init();

    ActivityState<EState> _ActivityState;
    ShopCategory _Category = ShopCategory::None;
};

/// Holds a tab list and the section it was made for; it has no behaviour of its own.
class TabListHandler final : public SceneBehaviour {
    REFLECTED(TabListHandler, SceneBehaviour);

public:
    ShopCategory _ActiveCategory = ShopCategory::None;
    Ref<UIList> _TabList;
};

} // namespace Vantreel
