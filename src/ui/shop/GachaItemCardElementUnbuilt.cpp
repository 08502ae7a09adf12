/*
 * Defines the card element, its preview and their model's constructor as weak functions, to which
 * ordinary definitions take precedence at link time. WhenCreated is the exception: it is ordinary
 * and only calls the base.
 */
#include "ui/shop/GachaItemCardElement.h"

namespace Vantreel {

REFLECT(GachaItemCardElement, type) {}

REFLECT(GachaItemCardPreviewElement, type) {}

// The parameters have no names because none is used, so the members keep whatever their
// declarations give them.
[[gnu::weak]] GachaItemCardModel::GachaItemCardModel(Ref<BaseGameItemConfig>, int, bool, int, int, int, bool) {
    NotBuiltYet("GachaItemCardModel::GachaItemCardModel");
}

[[gnu::weak]] auto GachaItemCardElement::ItemConfigId() const -> GameItemConfigIdentifier {
    NotBuiltYet("GachaItemCardElement::ItemConfigId");
    // A default identifier, the same value that BoxListElement returns for an empty slot.
    return {};
}

[[gnu::weak]] void GachaItemCardElement::SetInteractable(bool) {
    NotBuiltYet("GachaItemCardElement::SetInteractable");
}

[[gnu::weak]] void GachaItemCardElement::ShowCardUpgradeInfoScreen() {
    NotBuiltYet("GachaItemCardElement::ShowCardUpgradeInfoScreen");
}

[[gnu::weak]] void GachaItemCardElement::EXTERN_OnTriggerTooltip() {
    NotBuiltYet("GachaItemCardElement::EXTERN_OnTriggerTooltip");
}

void GachaItemCardElement::WhenCreated() {
    Super::WhenCreated();
}

[[gnu::weak]] void GachaItemCardElement::SetModel(const Model&) {
    NotBuiltYet("GachaItemCardElement::SetModel");
}

// The preview has its own version, so replacing the card's doesn't change this one.
[[gnu::weak]] void GachaItemCardPreviewElement::EXTERN_OnTriggerTooltip() {
    NotBuiltYet("GachaItemCardPreviewElement::EXTERN_OnTriggerTooltip");
}

[[gnu::weak]] void GachaItemCardPreviewElement::SetModel(const GachaItemCardModel&) {
    NotBuiltYet("GachaItemCardPreviewElement::SetModel");
}

} // namespace Vantreel
