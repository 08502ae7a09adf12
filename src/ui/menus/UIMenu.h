#pragma once

#include "engine/core/TypeName.h"
#include "ui/menus/UIMenuBase.h"
#include "ui/menus/stack/ShowMenuCommand.h"

namespace Vantreel {

/// Lets any code reach a menu by naming its class. While no loaded scene has the menu, these do nothing.
template <class DerivedType>
class TypedMenu : public UIMenuBase {
    REFLECTED_TEMPLATE(TypedMenu, UIMenuBase) {}

public:
    /// The first registered menu of exactly this class. Nothing is ever created or loaded for it.
    static Ref<DerivedType> Instance() {
        return static_cast<DerivedType*>(FindInstance(DerivedType::StaticType()).Get());
    }

    static void CloseMenu() { RequestClose(Instance()); }
    static void DestroyMenu() { CloseAndDestroy(Instance()); }

    void Close() override { CloseMenu(); }

protected:
    void OnBackBtnClicked(const ApplicationUtils::BackKeyPressedEvent&) override {
        UIMenuBase* const instance = Instance().Get();
        (instance ? instance : this)->Close();
    }
};

/// The base of a menu that is shown with a model:
///
///     class TextPopup final : public UIMenu<TextPopup, std::string> {
///         REFLECTED(TextPopup, UIMenu<TextPopup, std::string>);
template <class DerivedType, class ModelType = void>
class UIMenu : public TypedMenu<DerivedType> {
    REFLECTED_TEMPLATE(UIMenu, TypedMenu<DerivedType>) {}

public:
    /// The menu appears in a later update of the menu manager. One that is already shown keeps its model.
    static void Show(ModelType model) {
        if (const Ref<UIMenu> menu = Super::Instance()) {
            UIMenuBase::RequestShow(MakeShared<Command>(menu, std::move(model)));
        }
    }

    std::string ToString() const override { return Format("{0} | {1}", Super::ToString(), DescribeModel()); }

    Shared<IShowMenuCommand> GetRestoreShowCommand() override { return MakeShared<Command>(Super::Instance(), _Model); }

    void OnShowFromManager(EMenuTransitionDetails transitionDetails, const ModelType& model) {
        this->RunShowSequence(transitionDetails, [&] { OnShowing(model); });
    }

protected:
    /// For a menu that takes a new model while it is shown; this is the one that it is restored with.
    virtual void SetModel(const ModelType& model) { _Model = model; }

    /// An override calls this, and fills its widgets from the model.
    virtual void OnShowing(const ModelType& model) {
        OnShowing();
        _Model = model;
    }
    using Super::OnShowing;

    /// Stays when the menu closes.
    ModelType _Model{};

private:
    using Command = ShowModelMenuCommand<UIMenu, ModelType>;

    std::string DescribeModel() const {
        if constexpr (std::is_class_v<ModelType> && std::is_constructible_v<bool, const ModelType&>) {
            if (!_Model) {
                return "Null";
            }
        }
        if constexpr (std::is_constructible_v<FormatArgument, const ModelType&>) {
            return ToText(_Model);
        } else {
            return SimpleTypeName<ModelType>();
        }
    }
};

/// The base of a menu that is shown without a model.
template <class DerivedType>
class UIMenu<DerivedType, void> : public TypedMenu<DerivedType> {
    REFLECTED_TEMPLATE(UIMenu, TypedMenu<DerivedType>) {}

public:
    /// The menu appears in a later update of the menu manager.
    static void Show() {
        if (const Ref<UIMenuBase> menu = Super::Instance()) {
            UIMenuBase::RequestShow(MakeShared<ShowMenuCommand>(menu));
        }
    }

    Shared<IShowMenuCommand> GetRestoreShowCommand() override { return MakeShared<ShowMenuCommand>(Super::Instance()); }
};

} // namespace Vantreel
