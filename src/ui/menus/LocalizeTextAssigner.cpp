/*
 * Decides what a label says from three sources: a string builder, a text asset with or without
 * arguments, or a single plain value. The setters replace the source and end in `RefreshText`,
 * which prefers the builder and otherwise writes what `ComposeText` makes of the format and its
 * arguments. Because the sources are kept, a language change only has to refresh again.
 */
#include "ui/menus/LocalizeTextAssigner.h"

#include "engine/ui/TextLabel.h"
#include "framework/types/GarbageReducedString.h"

namespace Vantreel {

REFLECT(LocalizeTextAssigner, type) {
    type.FIELD(TextFromCode).FIELD(NoLocalizationNeeded).FIELD(LocaText).Shorthand("$value", &Self::SetAuthoredText);
}

FormatArgument TextArgument::ForFormat() const {
    if (const auto* text = std::get_if<Ref<LocalizeTextAsset>>(&_Value)) {
        return Localize(*text);
    }
    return std::visit([](const auto& value) { return FormatArgument(value); }, _Value);
}

void LocalizeTextAssigner::WhenStarted() {
    if (!TextFromCode && !NoLocalizationNeeded) {
        _CurrentFormat = LocaText;
        RefreshText();
    }
}

void LocalizeTextAssigner::SetText(TextArgument value) {
    // Takes over the vector of the earlier arguments rather than building a new one. Arguments
    // after the first may stay in it, but without a format `ComposeText` shows only the front one.
    TextArguments args = std::move(_Format).value_or(TextArguments());
    if (args.empty()) {
        args.push_back(std::move(value));
    } else {
        args.front() = std::move(value);
    }
    Show(nullptr, std::move(args));
}

void LocalizeTextAssigner::SetStringBuilder(Shared<GarbageReducedString> builder) {
    _Builder = std::move(builder);
    RefreshText();
}

void LocalizeTextAssigner::Show(Ref<LocalizeTextAsset> format, std::optional<TextArguments> args) {
    _CurrentFormat = format;
    _Format = std::move(args);
    // The builder outranks the other sources in `RefreshText`, so a new text would stay hidden
    // behind it if it were kept.
    _Builder = nullptr;
    RefreshText();
}

void LocalizeTextAssigner::RefreshText() {
    const Ref<TextLabel> label = GetComponent<TextLabel>();
    if (label && _Builder) {
        label->SetText(_Builder->Text());
    } else if (label) {
        label->SetText(ComposeText());
    }
}

void LocalizeTextAssigner::OnLanguageChanged() {
    // Nothing was ever set on such a label, so a refresh would compose an empty string and wipe
    // the authored text.
    const bool showsAuthoredText = NoLocalizationNeeded && !_CurrentFormat && !_Format && !_Builder;
    if (!showsAuthoredText) {
        RefreshText();
    }
}

std::string LocalizeTextAssigner::ComposeText() const {
    if (!_CurrentFormat) {
        return _Format && !_Format->empty() ? ToText(_Format->front().ForFormat()) : std::string();
    }
    if (!_Format) {
        return _CurrentFormat->Text();
    }

    std::vector<FormatArgument> arguments;
    std::ranges::transform(*_Format, std::back_inserter(arguments), &TextArgument::ForFormat);
    try {
        return FormatList(_CurrentFormat->Text(), arguments);
    } catch (const FormatError& error) {
        // A text whose placeholders do not fit the arguments shows the error in the label instead
        // of throwing out of the refresh.
        return Format("Format Exception: {0}", error.what());
    }
}

} // namespace Vantreel
