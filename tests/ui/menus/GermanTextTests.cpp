/*
 * Builds the whole sample content in memory and checks its German texts: English wording needs a
 * German counterpart, and a translation must keep the placeholders, tags and binding keys of its
 * original. The content checks collect their findings in a set of lines and print them together,
 * so one run shows every gap. A last test places a few prefabs and measures whether their labels
 * hold the text in both languages.
 */
#include <map>
#include <set>

#include "engine/content/AssetBuilder.h"
#include "engine/content/packing/AssetExpander.h"
#include "engine/content/packing/ContentSources.h"
#include "engine/text/Strings.h"
#include "engine/ui/TextLabel.h"
#include "support/MenuTest.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/LocalizeTextHelper.h"

namespace Vantreel {
namespace {

/// Every asset of a content folder built as the packer builds it to check it, with the texts written in it.
class BuiltContent final : private IAssetLinks {
public:
    // Works in two passes, because filling the fields of one asset can ask for the root of another
    // through Link. The objects of all assets must therefore exist before the first FillFields.
    explicit BuiltContent(const ContentFiles& files) : _Sources(files, _Errors), _Expander(_Sources) {
        for (const auto& [path, asset] : _Sources.Assets()) {
            // The path is passed twice: as the key of the map and as the first constructor
            // argument of the builder.
            _Builders.try_emplace(path, path, _Expander.Expand(path), AssetBuilder::EPurpose::Check)
                .first->second.CreateObjects();
        }
        for (auto& [path, builder] : _Builders) {
            builder.FillFields(*this);
        }
    }

    // The destructor discards the built objects, so they must have a single owner.
    BuiltContent(const BuiltContent&) = delete;
    BuiltContent& operator=(const BuiltContent&) = delete;

    ~BuiltContent() {
        for (auto& [path, builder] : _Builders) {
            builder.Discard();
        }
    }

    const std::vector<std::string>& Errors() const { return _Errors; }

    /// Each text that an asset holds, standing alone or written in place, with the file that it comes from.
    template <class Visit>
    void ForEachText(const Visit& visit) const {
        for (const auto& [path, builder] : _Builders) {
            const std::string& origin = _Sources.At(path).Origin;
            if (const Ref<LocalizeTextAsset> text = builder.Root().As<LocalizeTextAsset>()) {
                visit(*text, origin);
            }
            for (const Ref<DataAsset>& embedded : builder.Embedded()) {
                if (const Ref<LocalizeTextAsset> text = embedded.As<LocalizeTextAsset>()) {
                    visit(*text, origin);
                }
            }
        }
    }

    /// Each label of a template or scene that shows its authored text as it stands, in every language.
    template <class Visit>
    void ForEachFixedLabel(const Visit& visit) const {
        for (const auto& [path, builder] : _Builders) {
            const Ref<SceneObject> root = builder.Root().As<SceneObject>();
            if (!root) {
                continue;
            }
            for (const Ref<TextLabel>& label : root->GetComponentsInChildren<TextLabel>(EInactive::Include)) {
                // A label with an assigner gets its wording from a localized text, which
                // ForEachText covers.
                if (!label->GetComponent<LocalizeTextAssigner>()) {
                    visit(*label, _Sources.At(path).Origin);
                }
            }
        }
    }

private:
    // Called back while the builders fill their fields. The path must be one of the content's
    // assets, as at throws for any other.
    Ref<Object> Link(const std::string& assetPath) override { return _Builders.at(assetPath).Root(); }
    std::string GuidOf(const std::string& assetPath) override { return _Sources.At(assetPath).Guid; }

    // The order of these members matters: the sources are constructed with _Errors and the
    // expander with _Sources, and members are initialized in the order of their declaration.
    std::vector<std::string> _Errors;
    ContentSources _Sources;
    AssetExpander _Expander;
    std::map<std::string, AssetBuilder> _Builders;
};

// Removes each stretch from an opening sign through the next closing one, or to the end of the
// text if none follows. "Buy {0} now" becomes "Buy  now". The search goes on from the same
// position, since the rest of the text has moved up to it.
void Erase(std::string& text, char open, char close) {
    for (std::size_t start = text.find(open); start != std::string::npos; start = text.find(open, start)) {
        const std::size_t end = text.find(close, start);
        text.erase(start, end == std::string::npos ? std::string::npos : end - start + 1);
    }
}

/// The placeholders, markup tags and binding keys of a text, which every translation keeps as they stand.
std::multiset<std::string> Fixtures(const LocalizeTextAsset& asset, const std::string& text) {
    // A multiset compares how often a piece occurs but not where: a translation may reorder "{0}"
    // and "{1}", but may not use "{0}" once where the English has it twice.
    std::multiset<std::string> fixtures;
    for (const auto& [open, close] : {std::pair{'{', '}'}, std::pair{'<', '>'}}) {
        // From "<b>{0}</b>" this takes "{0}", "<b>" and "</b>". A sign that is never closed takes
        // the rest of the text with it, so a broken tag differs from a whole one.
        for (std::size_t start = text.find(open); start != std::string::npos; start = text.find(open, start + 1)) {
            const std::size_t end = text.find(close, start);
            fixtures.insert(text.substr(start, end == std::string::npos ? std::string::npos : end - start + 1));
        }
    }
    for (const LocalizeTextAsset::Binding& binding : asset.Bindings) {
        // An empty key is left out because find would report it in any text. Other keys count once
        // per binding, however often they occur.
        if (!binding.Key.empty() && text.find(binding.Key) != std::string::npos) {
            fixtures.insert(binding.Key);
        }
    }
    return fixtures;
}

/// A text of placeholders, markup, numbers and signs reads the same in every language.
bool HasWords(std::string text) {
    // Letters inside placeholders and tags are not words, so these go first: "<b>{0}</b>/5" leaves
    // "/5" and has none, while "x2" still has a letter and counts.
    Erase(text, '{', '}');
    Erase(text, '<', '>');
    // Taken as unsigned char because isalpha is undefined for negative values, which the bytes of
    // non-ASCII letters can have as plain char.
    return std::ranges::any_of(text, [](unsigned char letter) { return std::isalpha(letter) != 0; });
}

using GermanTextTest = FrameworkTest;

TEST_F(GermanTextTest, EveryTextOfTheContentThatHasEnglishWordsHasAGermanOneToo) {
    const BuiltContent content(ReadContentFiles(SAMPLE_CONTENT));
    ASSERT_THAT(content.Errors(), testing::IsEmpty());

    // A set, since a file can hold the same text in several places.
    std::set<std::string> lines;
    const auto note = [&](const std::string& origin, const std::string& english) {
        lines.insert(Format("{0}: \"{1}\"", origin, english));
    };
    content.ForEachText([&](const LocalizeTextAsset& text, const std::string& origin) {
        if (text.DE.empty() && HasWords(text.EN)) {
            note(origin, text.EN);
        }
    });
    // Such a label has no place for a translation, so any word in it is reported.
    content.ForEachFixedLabel([&](const TextLabel& label, const std::string& origin) {
        if (HasWords(label.Text())) {
            note(origin, label.Text());
        }
    });
    EXPECT_THAT(lines, testing::IsEmpty()) << Strings::Join("\n", lines);
}

TEST_F(GermanTextTest, EveryGermanTextKeepsThePlaceholdersMarkupAndBindingsOfItsEnglishOne) {
    const BuiltContent content(ReadContentFiles(SAMPLE_CONTENT));
    ASSERT_THAT(content.Errors(), testing::IsEmpty());

    std::set<std::string> lines;
    content.ForEachText([&](const LocalizeTextAsset& text, const std::string& origin) {
        // Missing German texts are left to the test above; here they would only repeat its
        // findings.
        if (!text.DE.empty() && Fixtures(text, text.DE) != Fixtures(text, text.EN)) {
            lines.insert(Format("{0}: \"{1}\" / \"{2}\"", origin, text.EN, text.DE));
        }
    });
    EXPECT_THAT(lines, testing::IsEmpty()) << Strings::Join("\n", lines);
}

using GermanLabelTest = MenuTest;

// These labels do not shrink, so their texts must be short enough, or wrap, to stand in them whole in each language.
TEST_F(GermanLabelTest, AFixedSizeLabelHoldsItsTextWholeInEnglishAndGerman) {
    const std::pair<std::string_view, std::string_view> labels[] = {
        {"Assets/GUI/Hud/Result/Splash.prefab", "Victory"},
        {"Assets/GUI/Hud/Result/Splash.prefab", "Defeat"},
        {"Assets/GUI/Map/TitleScreen.prefab", "Subtitle"},
        {"Assets/GUI/Map/IslandGroupUnlockRequirement.prefab", "Text"},
    };
    for (const LanguageCode language : {LanguageCode::EN, LanguageCode::DE}) {
        LocalizeTextHelper::OverrrideLanguageCode(language);
        for (const auto& [prefab, name] : labels) {
            // Placed anew for each language, so no label carries over text or layout from the
            // round before.
            SceneObject& part = Part(Place(prefab), name);
            const Ref<LocalizeTextAssigner> assigner = part.GetComponent<LocalizeTextAssigner>();
            // Sets the label's own text once more, so that it is written in the language chosen
            // above.
            assigner->SetLoca(assigner->LocaText);
            const Ref<TextLabel> label = part.GetComponent<TextLabel>();
            // The bounds are read without a frame in between, so the layout has to be brought up
            // to date by hand.
            label->RebuildNow();
            const Rect inside = part.GetComponent<RectTransform>()->GetRect();
            const Rect text = label->TextBounds();
            // Text that just touches an edge still fits; all four sides are checked, as a text can
            // spill over in either direction.
            EXPECT_GE(text.XMin(), inside.XMin()) << label->Text();
            EXPECT_LE(text.XMax(), inside.XMax()) << label->Text();
            EXPECT_GE(text.YMin(), inside.YMin()) << label->Text();
            EXPECT_LE(text.YMax(), inside.YMax()) << label->Text();
        }
    }
}

} // namespace
} // namespace Vantreel
