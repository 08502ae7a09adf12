/*
 * Defines the template's methods away from its header and instantiates them for the two screens,
 * so other source files can link to them without seeing the bodies. WhenCreated, OnHiding and
 * OnShowing run the base first.
 */
#include "ui/shop/GachaItemBaseScreen.h"
#include "ui/shop/GachaItemCelebrateScreen.h"
#include "ui/shop/GachaItemInfoScreen.h"

namespace Vantreel {

template <class T>
void GachaItemBaseScreen<T>::UpgradeButtonClicked() {
    // The text leaves out T, so it reads the same for both screens.
    NotBuiltYet("GachaItemBaseScreen::UpgradeButtonClicked");
}

template <class T>
void GachaItemBaseScreen<T>::ARButtonClicked() {
    NotBuiltYet("GachaItemBaseScreen::ARButtonClicked");
}

template <class T>
void GachaItemBaseScreen<T>::ToogleHeroBioVoiceOver() {
    NotBuiltYet("GachaItemBaseScreen::ToogleHeroBioVoiceOver");
}

template <class T>
void GachaItemBaseScreen<T>::WhenCreated() {
    Super::WhenCreated();
    NotBuiltYet("GachaItemBaseScreen::WhenCreated");
}

template <class T>
void GachaItemBaseScreen<T>::OnHiding() {
    Super::OnHiding();
    NotBuiltYet("GachaItemBaseScreen::OnHiding");
}

template <class T>
void GachaItemBaseScreen<T>::OnShowing(const Model& model) {
    // The base gets the model before this class does anything of its own with it.
    Super::OnShowing(model);
    NotBuiltYet("GachaItemBaseScreen::OnShowing");
}

template <class T>
void GachaItemBaseScreen<T>::OnPlayerStateChangedEvent(const PlayerStateChangedEvent&) {
    NotBuiltYet("GachaItemBaseScreen::OnPlayerStateChangedEvent");
}

template <class T>
void GachaItemBaseScreen<T>::UpdateUI() {
    NotBuiltYet("GachaItemBaseScreen::UpdateUI");
}

template <class T>
void GachaItemBaseScreen<T>::OnUpgraded(int) {
    NotBuiltYet("GachaItemBaseScreen::OnUpgraded");
}

template <class T>
void GachaItemBaseScreen<T>::StopVoiceOver() {
    NotBuiltYet("GachaItemBaseScreen::StopVoiceOver");
}

// These stay at the end, because an explicit instantiation covers only the members defined before
// it. Another screen class needs a line here too, or its calls to these methods won't link.
template class GachaItemBaseScreen<GachaItemInfoScreen>;
template class GachaItemBaseScreen<GachaItemCelebrateScreen>;

} // namespace Vantreel
