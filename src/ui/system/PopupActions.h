#pragma once

#include "framework/Vantreel.h"

namespace Engine {
class TextLabel;
}

namespace Vantreel {
class UIButton;
struct WindowSettings;
} // namespace Vantreel

/// What the system's message boxes have in common.
namespace Vantreel::PopupActions {

/// Writes neither text unless the window has a heading and there is a body.
void SetTexts(const WindowSettings& window, Ref<TextLabel> body, const std::string& title, const std::string& message);

/// Shows the button, not busy and with that one action, or hides it for an empty title.
void SetUpCustomButton(UIButton& button, const std::string& title, const Callback<void()>& action);

/// Catches up with the server after a failed request: on the map by redrawing it, elsewhere by polling the profile.
void RefreshData();

void OpenSupportPage();

} // namespace Vantreel::PopupActions
