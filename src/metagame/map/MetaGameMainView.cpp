/*
 * Sets the text and colour of a network state label and forwards backend errors to the default
 * error pop-up. IsValid guards both the changes and the per-frame hiding, so a view with a
 * reference unset is left alone.
 */
#include "metagame/map/MetaGameMainView.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "network/errors/NetworkErrorUI.h"

namespace Vantreel {

REFLECT(MetaGameMainView, type) {
    type.FIELD(NetworkStateInfoCanvas).FIELD(NetworkStateInfoBackground).FIELD(NetworkStateInfoText);
}

void MetaGameMainView::ShowError(const ErrorResult<BackendErrorCode>& result) {
    NetworkErrorUI::DefaultErrorUI(result);
}

bool MetaGameMainView::IsValid() const {
    return NetworkStateInfoCanvas && NetworkStateInfoBackground && NetworkStateInfoText;
}

void MetaGameMainView::ShowNetworkInfo(std::optional<std::string> text, std::optional<Color> color) {
    if (!IsValid()) {
        return;
    }
    // Text and colour are independent. An empty string still counts as given and replaces the old
    // text, whereas nullopt leaves it.
    if (text) {
        NetworkStateInfoText->SetText(*text);
    }
    if (color) {
        NetworkStateInfoText->SetColor(*color);
    }
}

void MetaGameMainView::WhenUpdated() {
    // The canvas is for debugging only: it stays hidden in play however often the text changes.
    if (IsValid()) {
        NetworkStateInfoCanvas->SetEnabled(false);
    }
}

} // namespace Vantreel
