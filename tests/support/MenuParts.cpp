/*
 * Finds, taps and reads menu objects by name, so that tests of different fixtures can share it.
 * Find walks a path from a root, and Tap presses what it returns.
 */
#include "support/MenuParts.h"

#include "engine/text/Strings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/TextLabel.h"
#include "framework/content/ContentManager.h"
#include "support/TestFinger.h"
#include "ui/system/GeneralPopup.h"

namespace Vantreel::MenuParts {

void LoadSharedMenus() {
    // A fixture may have loaded "PersistentUI" already, and loading it again would add a second
    // copy of its menus.
    if (!GeneralPopup::Instance()) {
        ContentManager::LoadSceneAdditive("PersistentUI");
    }
    ContentManager::LoadSceneAdditive("CommonUI");
}

SceneObject& Find(const Component& root, std::string_view path) {
    SceneObject* found = &root.GetSceneObject();
    for (const std::string& name : Strings::Split(path, '/')) {
        // Each name is sought at any depth below the last match, so "Sound/On" need not be parent
        // and child. Only the first match is followed: when it lacks the next name, a later
        // namesake is not tried.
        const auto nodes = found->GetComponentsInChildren<Transform>();
        const auto node = std::ranges::find_if(nodes, [&](Ref<Transform> each) { return each->Name() == name; });
        if (node == nodes.end()) {
            throw ArgumentError(Format("{0} shows no \"{1}\"", root.Name(), path));
        }
        found = &(*node)->GetSceneObject();
    }
    return *found;
}

void Tap(const Component& root, std::string_view path) {
    TestFinger::Tap(Find(root, path));
}

std::vector<std::string> Texts(const Component& root) {
    std::vector<std::string> texts;
    for (const Ref<TextLabel>& label : root.GetComponentsInChildren<TextLabel>()) {
        if (label->IsActiveAndEnabled() && !label->Text().empty()) {
            texts.push_back(label->Text());
        }
    }
    return texts;
}

Rect DrawnText(const SceneObject& label) {
    const RectTransform& rect = *label.GetComponent<RectTransform>();
    const Rect screen = RectUtility::ScreenRect(rect);
    const Rect local = rect.GetRect();
    const Rect lines = label.GetComponent<TextLabel>()->TextBounds();
    // A label 200 wide in its own units and 400 wide on the screen has a scale of 2, used for both
    // axes. A width of zero cannot be divided by, so the scale is then 1.
    const float scale = local.width != 0 ? screen.width / local.width : 1.0f;
    return {screen.x + (lines.x - local.x) * scale, screen.y + (lines.y - local.y) * scale, lines.width * scale,
            lines.height * scale};
}

} // namespace Vantreel::MenuParts
