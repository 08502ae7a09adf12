#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// What the warning does when the player goes ahead.
struct NoRewardsWarningDialogModel {
    Callback<void()> YesPressed{};

    NoRewardsWarningDialogModel() = default;
    explicit NoRewardsWarningDialogModel(Callback<void()> yesPressed) : YesPressed(std::move(yesPressed)) {}
};

/// Warns that a fight would earn a box for which no slot is free.
class NoRewardsWarningDialog final : public UIMenu<NoRewardsWarningDialog, NoRewardsWarningDialogModel> {
    REFLECTED(NoRewardsWarningDialog, UIMenu<NoRewardsWarningDialog, NoRewardsWarningDialogModel>);

public:
    using Model = NoRewardsWarningDialogModel;

    void EXTERN_OnYesPressed();
    void EXTERN_OnNoPressed();

protected:
    void OnShowing(const Model& model) override;

private:
    Callback<void()> _OnYES;
};

} // namespace Vantreel
