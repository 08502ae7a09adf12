/*
 * Shows one content object at a time and keeps the tab buttons in step with it. Tabs pairs each
 * button with its content, while Content lists what Reset hides, whether or not a tab refers to
 * it. A click runs SelectTab, which hides everything, releases the old tab's button and then shows
 * the new tab.
 */
#include "ui/system/widgets/TabViewController.h"

#include "engine/ui/TextLabel.h"
#include "ui/menus/widgets/UINonStyledButton.h"

namespace Vantreel {

REFLECT(TabViewController::TabData, type) {
    type.FIELD(TabButton).FIELD(Content);
}

REFLECT(TabViewController, type) {
    type.FIELD(ActiveTab).FIELD(Content).FIELD(Tabs).HANDLER(SelectTab);
}

void TabViewController::TabData::SetContent(Ref<SceneObject> content) {
    UIUtils::SetActive(std::exchange(Content, content), false);
    TabButton->SetActive(content != nullptr);
}

void TabViewController::WhenStarted() {
    Reset();
    SelectTab(ActiveTab);
}

void TabViewController::AddTab(const SceneObject& tabObject, Ref<SceneObject> content) {
    TabData tab{tabObject.GetComponent<UINonStyledButton>(), nullptr};
    if (!tab.TabButton) {
        return;
    }
    // The button is bound to the index the tab is about to get, so the size is read before the
    // push, and reordering Tabs later would make buttons select the wrong tab.
    tab.TabButton->OnClick += Bind(this, &TabViewController::SelectTab, static_cast<int>(Tabs.size()));
    tab.SetContent(content);
    if (std::ranges::find(Content, content) == Content.end()) {
        Content.push_back(content);
    }
    Tabs.push_back(tab);
}

void TabViewController::SelectTab(int tabID) {
    const int count = static_cast<int>(std::min(Content.size(), Tabs.size()));
    if (count == 0) {
        return;
    }
    Reset();
    // The old tab is released before the new one is shown, so selecting the active tab again
    // leaves it shown.
    if (HasTab(ActiveTab)) {
        ShowTab(ActiveTab, false);
    }
    ActiveTab = std::clamp(tabID, 0, count - 1);
    ShowTab(ActiveTab, true);
}

void TabViewController::ShowTab(int tabId, bool isSelected) const {
    SetActive(Tabs[tabId].Content, isSelected);
    Tabs[tabId].TabButton->SetInteractable(!isSelected);
}

void TabViewController::Reset() {
    for (const Ref<SceneObject>& content : Content) {
        SetActive(content, false);
    }
    for (const TabData& tab : Tabs) {
        tab.TabButton->SetActive(tab.Content != nullptr);
    }
}

int TabViewController::GetTabID(Ref<SceneObject> content) const {
    const auto tab = std::ranges::find(Tabs, content, &TabData::Content);
    return tab == Tabs.end() ? -1 : static_cast<int>(tab - Tabs.begin());
}

void TabViewController::SetTabTitle(int tabId, std::string_view title) const {
    if (HasTab(tabId)) {
        Tabs[tabId].TabButton->GetTransform().GetChild(0).GetComponent<TextLabel>()->SetText(title);
    }
}

void TabViewController::SetTabContent(int tabId, Ref<SceneObject> tabContent) {
    if (HasTab(tabId)) {
        Tabs[tabId].SetContent(tabContent);
        // The first tab keeps its button even without content, overriding SetContent.
        Tabs[tabId].TabButton->SetActive(tabId == 0 || tabContent);
    }
}

} // namespace Vantreel
