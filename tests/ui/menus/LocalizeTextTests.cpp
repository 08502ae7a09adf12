/*
 * Checks how localized texts turn into the wording on a label, and how the game picks its language
 * at the start. The label tests share one authored menu and read the shown text after a language
 * switch, new arguments or a refresh. The other tests work without a menu: on nested bindings, on
 * the device's and the stored language, and on replacing a store's name in loaded content.
 */
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/TextLabel.h"
#include "framework/content/ContentManager.h"
#include "framework/types/GarbageReducedString.h"
#include "support/MenuTest.h"
#include "support/TestContent.h"
#include "ui/menus/LocalizeTextHelper.h"
#include "ui/menus/UIExtensions.h"

namespace Vantreel {
namespace {

using testing::StartsWith;

class LocalizedLabelTest : public MenuTest {
protected:
    Ref<LocalizeTextAssigner> Label(std::string_view name) const {
        return Part(Menu, name).GetComponent<LocalizeTextAssigner>();
    }

    std::string TextOf(std::string_view name) const { return Label(name)->GetComponent<TextLabel>()->Text(); }

    // Shop has both languages, Camp a single string, Fixed opts out of localization, and Loot
    // joins a number format, an argument and a binding while it is inactive. As a member
    // initializer this runs before the body of each test.
    Ref<SceneObject> Menu = Author(R"({
        "/Shop": {"$extends": "./Label.prefab", "LocalizeTextAssigner": {"LocaText": {"EN": "Shop", "DE": "Laden"}}},
        "/Camp": {"$extends": "./Label.prefab", "LocalizeTextAssigner": "Camp"},
        "/Fixed": {"TextLabel": "x2", "LocalizeTextAssigner": {"NoLocalizationNeeded": true}},
        "/Loot": {"$extends": "./Value.prefab", "active": false, "LocalizeTextAssigner": {"LocaText": {
            "EN": "{0:00} [M] in the {1}", "DE": "{0:00} [M] im {1}",
            "Bindings": [{"Key": "[M]", "Text": {"EN": "metal", "DE": "Metall"}}]}}}
    })");
};

TEST_F(LocalizedLabelTest, ALanguageSwitchRewritesEveryLabelWithFallbackBindingsAndArguments) {
    Step();
    // The format {0:00} pads 7 to "07". The second argument is a text itself and not a finished
    // string, so it follows the language as well: "Shop" here, "Laden" after the switch.
    Label("Loot")->SetDefaultLocaWithArgs({7, Label("Shop")->LocaText});
    EXPECT_EQ(TextOf("Loot"), "07 metal in the Shop");

    LocalizeTextHelper::OverrrideLanguageCode(LanguageCode::DE);
    EXPECT_EQ(TextOf("Shop"), "Laden");
    EXPECT_EQ(TextOf("Camp"), "Camp");
    EXPECT_EQ(TextOf("Fixed"), "x2");
    EXPECT_EQ(TextOf("Loot"), "07 Metall im Laden");
    EXPECT_TRUE(LocalizeTextAsset::IsNullOrEmpty(Label("Camp")->LocaText));
    // The switch is written to the preferences too, with German as 3.
    EXPECT_EQ(Preferences::GetInt("Localization.PreferredLanguage"), 3);
}

TEST_F(LocalizedLabelTest, LabelsThatWereGivenTheSameArgumentsStayIndependent) {
    // The null entry has to be passed over without harm to the labels around it.
    const UIExtensions::Labels labels = {Label("Shop"), nullptr, Label("Camp")};
    UIExtensions::SetFormat(labels, Label("Loot")->LocaText, 1, "yard");
    // Replacing the text of one label must not touch the arguments of the other, which the refresh
    // below formats again.
    Label("Shop")->SetText(7);
    Label("Camp")->RefreshText();
    EXPECT_EQ(TextOf("Shop"), "7");
    EXPECT_EQ(TextOf("Camp"), "01 metal in the yard");
}

TEST_F(LocalizedLabelTest, ABuilderIsReadAtEachRefreshAndABadFormatShowsItsError) {
    const auto builder = MakeShared<GarbageReducedString>(8);
    Label("Loot")->SetStringBuilder(builder);
    // Added after the builder was handed over, so 42 can show only if the label reads the builder
    // again at the refresh.
    builder->Concat(42);
    Label("Loot")->RefreshText();
    EXPECT_EQ(TextOf("Loot"), "42");

    // The format also asks for {1}, but there is just one argument, so the label shows the error
    // in place of the text.
    Label("Loot")->SetDefaultLocaWithArgs({1});
    EXPECT_THAT(TextOf("Loot"), StartsWith("Format Exception: "));
    EXPECT_EQ(Localize(nullptr), "<missing text>");
}

using LocalizeTextTest = FrameworkTest;

TEST_F(LocalizeTextTest, BindingsApplyInOrderAndOneThatIsCircularOrWithoutAKeyIsSkipped) {
    const auto outer = DataAsset::Create<LocalizeTextAsset>();
    const auto inner = DataAsset::Create<LocalizeTextAsset>();
    const auto last = DataAsset::Create<LocalizeTextAsset>();
    outer->EN = "A A";
    inner->EN = "(B C)";
    last->EN = "end";
    // The binding without a key is skipped. A turns "A A" into "(B C) (B C)", where C stays
    // because its text is the outer one again. B comes after A and so also applies to what A
    // brought in, which gives "(end C) (end C)".
    outer->Bindings = {{"", last}, {"A", inner}, {"B", last}};
    inner->Bindings = {{"C", outer}};

    EXPECT_EQ(Localize(outer), "(end C) (end C)");
    ExpectError("without a key");
    ExpectError("leads back to itself");
}

TEST_F(LocalizeTextTest, TheGameStartsInTheDevicesLanguageOnlyIfThatIsFullySupported) {
    using enum ESystemLanguage;
    const std::pair<ESystemLanguage, LanguageCode> cases[] = {
        {German, LanguageCode::DE},  {ChineseTraditional, LanguageCode::CT},
        {Polish, LanguageCode::EN},  {Turkish, LanguageCode::EN},
        {Chinese, LanguageCode::EN},
    };
    for (const auto& [language, code] : cases) {
        Device::Facts().Language = language;
        LocalizeTextHelper::Initialize();
        EXPECT_EQ(LocalizeTextHelper::LanguageID(), code) << EnumName(language);
    }
    // Polish can be looked up by its name, although a device set to it starts in English.
    EXPECT_EQ(LocalizeTextHelper::LanguageNameToCode(Unknown, "Polish"), LanguageCode::PO);
}

// The next start in the same data folder: the language chosen in the options, unless it is not fully supported,
// unknown or English is forced.
TEST_F(LocalizeTextTest, TheGameStartsInTheStoredLanguageWhenThatIsFullySupported) {
    // French is the device's language here, so it is the answer wherever the stored value is
    // refused: for PO, for N, and for the numbers Count and -1.
    Device::Facts().Language = ESystemLanguage::French;
    const std::pair<std::int32_t, LanguageCode> cases[] = {
        {ToInt(LanguageCode::DE), LanguageCode::DE},    {ToInt(LanguageCode::EN), LanguageCode::EN},
        {ToInt(LanguageCode::PO), LanguageCode::FR},    {ToInt(LanguageCode::N), LanguageCode::FR},
        {ToInt(LanguageCode::Count), LanguageCode::FR}, {-1, LanguageCode::FR},
    };
    for (const auto& [stored, code] : cases) {
        Preferences::SetInt(LocalizeTextHelper::PreferredLanguageKey, stored);
        LocalizeTextHelper::Initialize();
        EXPECT_EQ(LocalizeTextHelper::LanguageID(), code) << stored;
    }

    // Saved and loaded again, and the language in memory set to another value, so that JA can come
    // back only from the stored preference.
    LocalizeTextHelper::OverrrideLanguageCode(LanguageCode::JA);
    Preferences::Save();
    Preferences::Reload();
    LocalizeTextHelper::SetLanguageID(LanguageCode::N);
    LocalizeTextHelper::Initialize();
    EXPECT_EQ(LocalizeTextHelper::LanguageID(), LanguageCode::JA);

    LocalizeTextHelper::ForceEnglishLanguage = true;
    LocalizeTextHelper::Initialize();
    // Put back before the check, because the flag is static and would otherwise force English on
    // whatever runs later in the process.
    LocalizeTextHelper::ForceEnglishLanguage = false;
    EXPECT_EQ(LocalizeTextHelper::LanguageID(), LanguageCode::EN);
}

TEST_F(LocalizeTextTest, TheStoreWordingIsReplacedInEveryTranslationBelowAFolder) {
    const TestContent content({{"Assets/Store/Deep/SignIn.asset", R"({"$type": "LocalizeTextAsset",
        "EX": "Game Center", "EN": "Game Center!", "DE": "Zum Game Center"})"}});
    LocalizeTextHelper::replacePlatformSpecificString("Assets/Store/", "Game Center", "Google Play");

    // The text lies one folder deeper than the path given above. EN and DE are replaced, also in
    // the middle of a sentence, while EX keeps its wording.
    const auto text = ContentManager::Load<LocalizeTextAsset>("Assets/Store/Deep/SignIn.asset");
    EXPECT_THAT((std::array{text->EX, text->EN, text->DE}),
                testing::ElementsAre("Game Center", "Google Play!", "Zum Google Play"));
}

} // namespace
} // namespace Vantreel
