#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// Who waits for the agreement.
struct AgreementMenuModel {
    /// Runs however the menu is closed, accepted or not.
    Callback<void()> OnClose;
};

/// Asks, before anything else at start-up, to accept the privacy statement and the terms of use.
class AgreementMenu final : public UIMenu<AgreementMenu, AgreementMenuModel> {
    REFLECTED(AgreementMenu, UIMenu<AgreementMenu, AgreementMenuModel>);

public:
    using Model = AgreementMenuModel;

    static bool IsAgreementAccepted();
    /// Stores the acceptance in the device's credential store.
    static void ConfirmAgreement();

    void Close() override;

    void OnDataPrivacyClick();
    void OnTermsOfUseClick();
    void OnConfirmClicked();
};

} // namespace Vantreel
