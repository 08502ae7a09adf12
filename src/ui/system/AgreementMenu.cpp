/*
 * Records the player's consent in the key chain and opens the two legal texts in the browser.
 * Confirming stores the consent and then closes the menu, which notifies whoever waits through the
 * model's OnClose.
 */
#include "ui/system/AgreementMenu.h"

#include "app/config/InitialClientConfig.h"
#include "engine/device/Browser.h"
#include "engine/text/Strings.h"
#include "framework/util/KeyChainWrapper.h"

namespace Vantreel {
namespace {

constexpr std::string_view IsAgreementAcceptedId = "IsAgreementAccepted";

} // namespace

REFLECT(AgreementMenu, type) {
    type.HANDLER(OnDataPrivacyClick).HANDLER(OnTermsOfUseClick).HANDLER(OnConfirmClicked);
}

bool AgreementMenu::IsAgreementAccepted() {
    // A value that does not parse as a bool counts as not accepted.
    return Strings::TryParseBool(KeyChainWrapper::Get(IsAgreementAcceptedId)).value_or(false);
}

void AgreementMenu::ConfirmAgreement() {
    KeyChainWrapper::Replace(IsAgreementAcceptedId, "true");
}

void AgreementMenu::Close() {
    _Model.OnClose();
    Super::Close();
}

void AgreementMenu::OnDataPrivacyClick() {
    Browser::Instance().OpenUrl(InitialClientConfig::Instance()->DataPrivacy);
}

void AgreementMenu::OnTermsOfUseClick() {
    Browser::Instance().OpenUrl(InitialClientConfig::Instance()->TermsOfUse);
}

void AgreementMenu::OnConfirmClicked() {
    // Stored before closing, so OnClose already finds the consent when it runs.
    ConfirmAgreement();
    Close();
}

} // namespace Vantreel
