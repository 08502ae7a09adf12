/*
 * Lets the player type a name, checks it against the profile, sends it to the server and announces
 * the answer as a NameChangedSignal, which OptionsMenu listens for. Acceptance closes the pop-up;
 * refusal empties the field and leaves it open. The font found in WhenCreated is static and serves
 * both the typing filter and the prefilled text, so creation has to come before showing.
 */
#include "ui/system/popups/EnterPlayernamePopUp.h"

#include "engine/ui/TextLabel.h"
#include "engine/ui/controls/InputField.h"
#include "framework/signals/Signal.h"
#include "framework/util/Utils.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/stack/WindowSettings.h"

namespace Vantreel {

REFLECT(EnterPlayernamePopUp, type) {
    type.FIELD(_PlayernameInput)
        .FIELD(_OkButton)
        .HANDLER(OnOKClicked)
        .HANDLER(OnEndEdit)
        .HANDLER(OnValueChanged)
        .HANDLER(OnFocusLost);
}

char16_t EnterPlayernamePopUp::ValidateInput(const std::string& text, int charIndex, char16_t addedChar) {
    return Utils::ValidateNameInput(text, charIndex, addedChar, _InputFont);
}

void EnterPlayernamePopUp::WhenCreated() {
    Super::WhenCreated();
    if (_PlayernameInput) {
        if (const Ref<TextLabel> label = _PlayernameInput->GetComponentInChildren<TextLabel>(EInactive::Include)) {
            _InputFont = label->GetFont();
        }
        // Captures nothing, so the input field holds no reference back to this pop-up; that works
        // because ValidateInput and the font are static.
        _PlayernameInput->Validator = [](const std::string& text, int charIndex, char16_t addedChar) {
            return ValidateInput(text, charIndex, addedChar);
        };
    }
    // Takes away the window's own close button, which would let the player leave without a name.
    if (const Ref<WindowStyle> window = WindowSettings.WindowInstance(); window && window->CloseButton) {
        window->CloseButton->SetOnClickListener({});
        window->CloseButton->SetActive(false);
    }
}

void EnterPlayernamePopUp::OnShowing() {
    Super::OnShowing();
    if (_PlayernameInput) {
        // The current name is filtered with the same font, so the field does not start with
        // characters that the player could not type.
        _PlayernameInput->SetText(Utils::RemoveIllegalNameCharacters(PlayerProfile::Client().Name(), _InputFont));
    }
}

// Polled, because the profile can become busy or free without any event in this pop-up.
void EnterPlayernamePopUp::WhenUpdated() {
    if (_OkButton) {
        _OkButton->SetIsBusy(IsBusy());
    }
}

std::string EnterPlayernamePopUp::Playername() const {
    return _PlayernameInput ? _PlayernameInput->Text() : std::string();
}

// Verdicts other than these two count as valid here; whether the profile is occupied is asked
// separately, through IsBusy.
bool EnterPlayernamePopUp::IsValidName() const {
    using enum ChangePlayernameError;
    const ChangePlayernameError verdict = PlayerProfile::Client().CheckIfCanChangePlayername(Playername()).Result;
    return verdict != TooLong && verdict != InvalidName;
}

bool EnterPlayernamePopUp::IsBusy() const {
    return PlayerProfile::Client().CheckIfCanChangePlayername(Playername()).Busy;
}

// The button is judged when editing ends, not on each character typed.
void EnterPlayernamePopUp::OnEndEdit(const std::string&) {
    if (_OkButton) {
        _OkButton->SetEnabled(IsValidName());
    }
}

// Checks again, because the button's enabled state dates from the last end of editing.
void EnterPlayernamePopUp::OnOKClicked() {
    if (IsBusy() || !IsValidName()) {
        return;
    }
    PlayerProfile::Client().RequestChangePlayerName(Playername(), {this, &EnterPlayernamePopUp::OnNameAccepted},
                                                    {this, [this](const Shared<ErrorResponse>&) { OnNameRefused(); }});
}

// Listeners are told before the pop-up closes, with the name read from the field.
void EnterPlayernamePopUp::OnNameAccepted() {
    Signal<>::Fire(NameChangedSignal{Playername(), true});
    Close();
}

void EnterPlayernamePopUp::OnNameRefused() {
    if (_PlayernameInput) {
        _PlayernameInput->SetText("");
    }
    // Emptied first, so the signal carries no name.
    Signal<>::Fire(NameChangedSignal{Playername(), false});
}

} // namespace Vantreel
