/*
 * Gives the view bodies that only report their names through NotBuiltYet; IsValid answers false,
 * so callers that check it treat the references as unset.
 */
#include "metagame/map/MetaGameMainView.h"

namespace Vantreel {

REFLECT(MetaGameMainView, type) {}

void MetaGameMainView::ShowError(const ErrorResult<BackendErrorCode>&) {
    NotBuiltYet("MetaGameMainView::ShowError");
}

bool MetaGameMainView::IsValid() const {
    NotBuiltYet("MetaGameMainView::IsValid");
    return false;
}

void MetaGameMainView::ShowNetworkInfo(std::optional<std::string>, std::optional<Color>) {
    NotBuiltYet("MetaGameMainView::ShowNetworkInfo");
}

} // namespace Vantreel
