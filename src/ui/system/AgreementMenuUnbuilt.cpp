/*
 * Gives the agreement menu's methods weak definitions that only report their name through
 * NotBuiltYet, and yield to ordinary definitions at link time.
 */
#include "ui/system/AgreementMenu.h"

namespace Vantreel {

REFLECT(AgreementMenu, type) {}

[[gnu::weak]] auto AgreementMenu::IsAgreementAccepted() -> bool {
    NotBuiltYet("AgreementMenu::IsAgreementAccepted");
    // Yields false, which callers read as consent not given.
    return {};
}

[[gnu::weak]] void AgreementMenu::ConfirmAgreement() {
    NotBuiltYet("AgreementMenu::ConfirmAgreement");
}

[[gnu::weak]] void AgreementMenu::Close() {
    NotBuiltYet("AgreementMenu::Close");
}

[[gnu::weak]] void AgreementMenu::OnDataPrivacyClick() {
    NotBuiltYet("AgreementMenu::OnDataPrivacyClick");
}

[[gnu::weak]] void AgreementMenu::OnTermsOfUseClick() {
    NotBuiltYet("AgreementMenu::OnTermsOfUseClick");
}

[[gnu::weak]] void AgreementMenu::OnConfirmClicked() {
    NotBuiltYet("AgreementMenu::OnConfirmClicked");
}

} // namespace Vantreel
