/*
 * Holds the steps that pop-ups share: filling in texts and buttons, fetching fresh data and
 * opening the support page.
 */
#include "ui/system/PopupActions.h"

#include "app/config/InitialClientConfig.h"
#include "engine/device/Browser.h"
#include "engine/ui/TextLabel.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/map/ArchipelagoView.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/stack/WindowSettings.h"

namespace Vantreel::PopupActions {

void SetTexts(const WindowSettings& window, Ref<TextLabel> body, const std::string& title, const std::string& message) {
    // Title and message are written together or not at all: without a window, header or body, both
    // stay as they were.
    if (const Ref<WindowStyle> frame = window.WindowInstance(); frame && frame->HeaderText && body) {
        frame->HeaderText->SetText(title);
        body->SetText(message);
    }
}

void SetUpCustomButton(UIButton& button, const std::string& title, const Callback<void()>& action) {
    // A hidden button keeps its former title and listener, as only a titled one is set up again.
    button.SetActive(!title.empty());
    if (!title.empty()) {
        button.SetTitle(title);
        button.SetOnClickListener(action);
        button.SetIsBusy(false);
    }
}

void RefreshData() {
    // The profile is polled directly only when there is no map to update.
    if (const Ref<ArchipelagoView> map = ArchipelagoView::Instance()) {
        map->ForceUpdate();
    } else {
        PlayerProfile::Client().Poll();
    }
}

void OpenSupportPage() {
    Browser::Instance().OpenUrl(InitialClientConfig::Instance()->SupportLink());
}

} // namespace Vantreel::PopupActions
