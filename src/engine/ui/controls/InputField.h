#pragma once

#include "engine/ui/TextLabel.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EventSystem.h"

namespace Engine {

/// One line of text that the player types at its end. Editing begins with a click and ends with the return key or a
/// press elsewhere. Lengths and positions count UTF-16 units.
class InputField : public Selectable, public IPointerClickHandler, public IFocusHandler {
    REFLECTED(InputField, Selectable);

public:
    /// Shows the text; tags in it are never read.
    Ref<TextLabel> Label;
    /// Shown while the text is empty.
    Ref<Graphic> Placeholder;
    /// 0 for none.
    int CharacterLimit = 0;
    UIEvent<const std::string&> OnValueChanged;
    UIEvent<const std::string&> OnEndEdit;

    /// Gets the text so far, the position and a typed character; gives the character to add, or 0 to refuse it.
    Callback<char16_t(const std::string&, int, char16_t)> Validator;

    const std::string& Text() const { return _Text; }
    /// Cut to the limit, but not validated.
    void SetText(std::string_view text);

    bool IsFocused() const { return _IsFocused; }
    void Focus();

    void OnPointerClick(PointerEventData& event) override;
    void OnFocusLost() override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenUpdated() override;

    void Type(char32_t character);
    void DeleteLastCharacter();
    void ShowText() const;

    std::string _Text;
    bool _IsFocused = false;
};

} // namespace Engine
