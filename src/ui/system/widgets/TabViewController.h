#pragma once

#include "ui/menus/UIBase.h"

namespace Vantreel {

class UINonStyledButton;

/// A row of tab buttons of which one shows its content. The selected tab's button is not interactable, and a tab
/// without content has none.
class TabViewController final : public UIBase {
    REFLECTED(TabViewController, UIBase);

public:
    /// A button and what it shows.
    struct TabData {
        REFLECTED_VALUE(TabData);

        Ref<UINonStyledButton> TabButton;
        Ref<SceneObject> Content;

        /// Hides the old content.
        void SetContent(Ref<SceneObject> content);
    };

    int ActiveTab = 0;
    /// Everything that is hidden when the tab changes.
    std::vector<Ref<SceneObject>> Content;
    std::vector<TabData> Tabs;

    /// Does nothing unless `tabObject` has a `UINonStyledButton`.
    void AddTab(const SceneObject& tabObject, Ref<SceneObject> content);
    /// An id outside the tabs selects the nearest.
    void SelectTab(int tabID);
    /// Hides all content.
    void Reset();

    /// -1 for an object that is no tab's content.
    int GetTabID(Ref<SceneObject> content) const;
    // Both ignore an id outside the tabs.
    void SetTabTitle(int tabId, std::string_view title) const;
    void SetTabContent(int tabId, Ref<SceneObject> tabContent);

private:
    void WhenStarted() override;

    bool HasTab(int tabId) const { return tabId >= 0 && tabId < std::ssize(Tabs); }
    void ShowTab(int tabId, bool isSelected) const;
};

} // namespace Vantreel
