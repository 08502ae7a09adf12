#pragma once

#include "ui/menus/MenuTypes.h"

namespace Vantreel {

/// A request to show a menu, which the menu manager holds until the menu's turn comes.
class IShowMenuCommand {
public:
    virtual ~IShowMenuCommand() = default;

    virtual Ref<UIMenuBase> GetMenu() const = 0;
    /// Does nothing when the menu is gone.
    virtual void Show(EMenuTransitionDetails transitionDetails) const = 0;

    /// The menu's text, with the model that the menu holds rather than the one waiting here.
    std::string ToString() const;
};

/// Shows a menu without a model.
class ShowMenuCommand final : public IShowMenuCommand {
public:
    const Ref<UIMenuBase> Menu;

    explicit ShowMenuCommand(Ref<UIMenuBase> menu) : Menu(menu) {}

    Ref<UIMenuBase> GetMenu() const override { return Menu; }
    void Show(EMenuTransitionDetails transitionDetails) const override;
};

/// Shows a menu with the model that it was asked for with.
template <class MenuType, class ModelType>
class ShowModelMenuCommand final : public IShowMenuCommand {
public:
    const Ref<MenuType> Menu;
    const ModelType Model;

    ShowModelMenuCommand(Ref<MenuType> menu, ModelType model) : Menu(menu), Model(std::move(model)) {}

    Ref<UIMenuBase> GetMenu() const override { return Menu; }

    void Show(EMenuTransitionDetails transitionDetails) const override {
        if (Menu) {
            Menu->OnShowFromManager(transitionDetails, Model);
        }
    }
};

} // namespace Vantreel
