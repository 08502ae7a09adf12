#pragma once

#include "ui/menus/UIMenu.h"

namespace Engine {
class Font;
class InputField;
} // namespace Engine

namespace Vantreel {

class UIButton;

/// Asks for the player's name, and cannot be dismissed until the server has taken one.
class EnterPlayernamePopUp final : public UIMenu<EnterPlayernamePopUp> {
    REFLECTED(EnterPlayernamePopUp, UIMenu<EnterPlayernamePopUp>);

public:
    /// The server has answered a change of name. After a refusal the pop-up stays open.
    struct NameChangedSignal {
        std::string PlayerName;
        bool WasSuccess = false;
    };

    /// The input field's filter of typed characters: the character to insert it, or 0.
    static char16_t ValidateInput(const std::string& text, int charIndex, char16_t addedChar);

    void OnOKClicked();
    void OnEndEdit(const std::string& text);
    void OnValueChanged(const std::string&) {}
    void OnFocusLost(const std::string&) {}

private:
    void WhenCreated() override;
    void WhenUpdated() override;
    void OnShowing() override;
    void OnBackBtnClicked(const ApplicationUtils::BackKeyPressedEvent&) override {}

    std::string Playername() const;
    /// By the length rules alone, whether or not another request holds the profile.
    bool IsValidName() const;
    bool IsBusy() const;
    void OnNameAccepted();
    void OnNameRefused();

    Ref<InputField> _PlayernameInput;
    Ref<UIButton> _OkButton;
    /// That of the input field's text; characters that it cannot draw are refused.
    static inline Ref<Font> _InputFont;
};

} // namespace Vantreel
