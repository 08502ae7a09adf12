#pragma once

#include "engine/ui/UIBehaviour.h"
#include "framework/localization/LocalizeTextAsset.h"

namespace Vantreel {

class GarbageReducedString;

/// A value that a label keeps for one placeholder. A text asset stays one, and so follows the language.
class TextArgument {
public:
    TextArgument(std::string text) : _Value(std::move(text)) {}
    TextArgument(std::string_view text) : _Value(std::string(text)) {}
    TextArgument(const char* text) : _Value(std::string(text)) {}
    TextArgument(Ref<LocalizeTextAsset> text) : _Value(text) {}
    TextArgument(std::integral auto number) : _Value(static_cast<std::int64_t>(number)) {}
    TextArgument(std::floating_point auto number) : _Value(number) {}

    /// Valid while this argument is.
    FormatArgument ForFormat() const;

private:
    std::variant<std::string, Ref<LocalizeTextAsset>, std::int64_t, float, double> _Value;
};

using TextArguments = std::vector<TextArgument>;

/// Writes a localised text into the `TextLabel` beside it, and again when the language changes.
///
///     "LocalizeTextAssigner": "Shop"
///     "LocalizeTextAssigner": {"LocaText": "Level {0}", "TextFromCode": true}
class LocalizeTextAssigner final : public UIBehaviour {
    REFLECTED(LocalizeTextAssigner, UIBehaviour);

public:
    /// Code gives the text or its arguments. Without this or the next, the first frame shows `LocaText`.
    bool TextFromCode = false;
    /// The label keeps its authored text.
    bool NoLocalizationNeeded = false;
    Ref<LocalizeTextAsset> LocaText;

    void SetLoca(Ref<LocalizeTextAsset> locaText) { Show(locaText, std::nullopt); }
    void SetLocaWithArgs(Ref<LocalizeTextAsset> locaText, TextArguments args) { Show(locaText, std::move(args)); }
    void SetDefaultLocaWithArgs(TextArguments args) { Show(LocaText, std::move(args)); }

    /// Shows one value as it is.
    void SetText(TextArgument value);

    /// Shows what the builder holds, now and at each `RefreshText`, without allocating.
    void SetStringBuilder(Shared<GarbageReducedString> builder);

    void RefreshText();
    void OnLanguageChanged();

private:
    void WhenStarted() override;

    void SetAuthoredText(Ref<LocalizeTextAsset> text) { LocaText = text; }
    void Show(Ref<LocalizeTextAsset> format, std::optional<TextArguments> args);
    std::string ComposeText() const;

    Ref<LocalizeTextAsset> _CurrentFormat;
    /// Without any, the text is shown unformatted, braces and all.
    std::optional<TextArguments> _Format;
    Shared<GarbageReducedString> _Builder;
};

} // namespace Vantreel
