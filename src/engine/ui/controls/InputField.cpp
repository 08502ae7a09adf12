/*
 * Edits one line of text at its end while focused and keeps a label and a placeholder in step with
 * it. WhenUpdated feeds typed characters through Type, and edits end up in SetText, which applies
 * the limit, refreshes the display and raises OnValueChanged. OnFocusLost closes an edit and
 * raises OnEndEdit.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/input/Input.h"
#include "engine/text/Utf.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

constexpr float BlinkSeconds = 1;

} // namespace

REFLECT(InputField, type) {
    type.FIELD(Label).FIELD(Placeholder).FIELD(CharacterLimit).FIELD(OnValueChanged).FIELD(OnEndEdit).FIELD(_Text);
}

void InputField::SetText(std::string_view text) {
    const std::string kept(CharacterLimit > 0 ? Utf::Truncate(text, CharacterLimit) : text);
    if (std::exchange(_Text, kept) != kept) {
        ShowText();
        // Passes the local copy, so a listener that calls SetText does not alter the argument
        // while it is in use. The label already shows the new text by then.
        OnValueChanged.Invoke(*this, kept);
    }
}

void InputField::Focus() {
    if (!IsUsable()) {
        return;
    }
    if (const auto system = EventSystem::Current()) {
        system->SetFocus(this);
    }
    _IsFocused = true;
}

void InputField::OnPointerClick(PointerEventData&) {
    Focus();
}

void InputField::OnFocusLost() {
    // Clearing the flag first makes OnEndEdit come once per edit, even if the field is disabled
    // afterwards or a listener gets back here.
    if (!std::exchange(_IsFocused, false)) {
        return;
    }
    if (Label) {
        Label->SetCaretVisible(false);
    }
    OnEndEdit.Invoke(*this, std::string(_Text));
}

void InputField::WhenEnabled() {
    Super::WhenEnabled();
    ShowText();
}

void InputField::WhenDisabled() {
    Super::WhenDisabled();
    OnFocusLost();
}

void InputField::WhenUpdated() {
    if (!_IsFocused) {
        return;
    }
    for (const char32_t character : Utf::ToUtf32(Input::TypedText())) {
        Type(character);
    }
    if (Input::WasKeyPressed(EKey::Backspace)) {
        DeleteLastCharacter();
    }
    if (Label) {
        // Visible in the first half of each period: 3.2 seconds leaves 0.2 and shows the caret,
        // 3.7 leaves 0.7 and hides it.
        Label->SetCaretVisible(Math::Repeat(Time::UnscaledTime(), BlinkSeconds) < BlinkSeconds / 2);
    }
    // Comes last, so that characters typed in this frame still count and the caret stays hidden.
    if (Input::WasKeyPressed(EKey::Return)) {
        OnFocusLost();
    }
}

void InputField::Type(char32_t character) {
    if (character < U' ') {
        return;
    }
    std::u16string units = Utf::ToUtf16(Utf::ToUtf8(std::u32string_view(&character, 1)));
    int position = Utf::Length(_Text);
    for (char16_t& unit : units) {
        // A character outside the basic plane has two units: in a text of length 3 they are
        // offered at positions 3 and 4. Refusing either drops the whole character.
        unit = Validator ? Validator(_Text, position++, unit) : unit;
        if (unit == 0) {
            return;
        }
    }
    // At the limit SetText cuts the addition off again, finds the text unchanged and raises no
    // event.
    SetText(_Text + Utf::ToUtf8(units));
}

void InputField::DeleteLastCharacter() {
    if (!_Text.empty()) {
        SetText(Utf::Truncate(_Text, Utf::Length(_Text) - 1));
    }
}

void InputField::ShowText() const {
    // Also runs on enabling, since loading can fill _Text without going through SetText.
    if (Label) {
        Label->SetRichText(false);
        Label->SetText(_Text);
    }
    if (Placeholder) {
        Placeholder->SetEnabled(_Text.empty());
    }
}

} // namespace Engine
