/*
 * Sets, reads and connects widgets found by name below a transform. Each function goes through
 * GetWidget, which takes the first transform of that name and asks it alone for the component, so
 * a later namesake with the right widget is not considered.
 */
#include "framework/util/UIUtility.h"

#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/controls/Selectable.h"

namespace Vantreel::UIUtility {

void ConnectButtonClick(Ref<Transform> transform, std::string_view name, Callback<void()> action) {
    if (const auto button = GetWidget<Button>(transform, name)) {
        // Adds the action to the button's handlers instead of replacing them.
        button->OnClick += std::move(action);
    }
}

void SetImageValue(Ref<Transform> transform, std::string_view name, Ref<Sprite> sprite) {
    if (const auto image = GetWidget<Image>(transform, name)) {
        image->SetSprite(sprite);
    }
}

void SetTextValue(Ref<Transform> transform, std::string_view name, std::string_view text) {
    if (const auto label = GetWidget<TextLabel>(transform, name)) {
        label->SetText(text);
    }
}

void SetToggleValue(Ref<Transform> transform, std::string_view name, bool isOn) {
    if (const auto toggle = GetWidget<Toggle>(transform, name)) {
        toggle->SetIsOn(isOn);
    }
}

bool GetToggleValue(Ref<Transform> transform, std::string_view name, bool defaultValue) {
    const auto toggle = GetWidget<Toggle>(transform, name);
    // The default also covers an object that has the name but no toggle.
    return toggle ? toggle->IsOn() : defaultValue;
}

} // namespace Vantreel::UIUtility
