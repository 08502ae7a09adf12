/*
 * Decides whether the news is due and records what was shown. NeedShow keeps the answer of
 * CheckIfNeedShow, which compares the stored revision and text hash with the present ones.
 * OnShowing stores both, and OnClosing turns the kept answer to false.
 */
#include "ui/system/WhatsNewPopup.h"

#include "app/AssetUpdater.h"
#include "app/config/GlobalFeatureToggleConfig.h"
#include "engine/math/NameHash.h"
#include "engine/storage/Preferences.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButtonBase.h"

namespace Vantreel {
namespace {

constexpr std::string_view ShownVersionKey = "WhatsNewPopup.ShownVersion";
constexpr std::string_view ShownTextHashKey = "WhatsNewPopup.ShownTextHash";
constexpr int NeverShown = -1;

} // namespace

REFLECT(WhatsNewPopup, type) {
    type.FIELD(WhatsNewText).FIELD(DescText).HANDLER(EXTERN_OnCloseClick);
}

bool WhatsNewPopup::NeedShow() {
    const Ref<WhatsNewPopup> popup = Instance();
    if (!popup || !GlobalFeatureToggleConfig::Instance()->ShowWhatsNewPopup) {
        return false;
    }
    if (!popup->_NeedShow) {
        popup->_NeedShow = popup->CheckIfNeedShow();
    }
    return *popup->_NeedShow;
}

bool WhatsNewPopup::CheckIfNeedShow() const {
    // With nothing stored this reads -1, so a revision of 0 or more goes on to the text check.
    if (Preferences::GetInt(ShownVersionKey, NeverShown) >= AssetUpdater::GameDataPerforceRevision) {
        return false;
    }
    const auto text = WhatsNewText.Load<LocalizeTextAsset>();
    // A newer revision with an unchanged text is not news.
    return text && NameHash(text->Text()) != Preferences::GetInt(ShownTextHashKey, NeverShown);
}

void WhatsNewPopup::WhenStarted() {
    if (const Ref<WindowStyle> window = WindowSettings.WindowInstance(); window && window->CloseButton) {
        window->CloseButton->SetActive(true);
    }
}

void WhatsNewPopup::OnShowing() {
    Super::OnShowing();
    // Stored on showing rather than on closing, so the news counts as seen once it is up.
    Preferences::SetInt(ShownVersionKey, AssetUpdater::GameDataPerforceRevision);
    if (const auto text = WhatsNewText.Load<LocalizeTextAsset>()) {
        Preferences::SetInt(ShownTextHashKey, NameHash(text->Text()));
        DescText->SetLoca(text);
    } else {
        DescText->SetText("");
    }
}

void WhatsNewPopup::OnClosing() {
    Super::OnClosing();
    _NeedShow = false;
}

void WhatsNewPopup::EXTERN_OnCloseClick() {
    Close();
}

} // namespace Vantreel
