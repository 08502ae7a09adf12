/*
 * Opens a level with two companion spawners and checks that heroes arrive in an end fight and stay
 * away otherwise. The spawners are added after the level opens and before the fight starts. The
 * timing of the speech bubbles is shortened in the shared UI config, and the test reads them from
 * the world widget canvas by their position over a companion.
 */
#include "app/config/GlobalLocalizationConfigs.h"
#include "engine/ui/TextLabel.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "game/actors/hero/Hero.h"
#include "game/session/CompanionSpawner.h"
#include "metagame/island/GameModeConfig.h"
#include "metagame/items/GameItemsLibrary.h"
#include "support/ActionLevelTest.h"
#include "ui/hud/CompanionName.h"
#include "ui/hud/CompanionSpeechWidget.h"
#include "ui/hud/WorldWidgetCanvas.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/menus/LocalizeTextAssigner.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

constexpr Vector3 LeftOfCamp{22.5f, 0.0f, 16.5f};
constexpr Vector3 RightOfCamp{34.5f, 0.0f, 16.5f};

/// The beach with two companion spawners beside the camp; a bubble waits a second and then speaks for two.
class CompanionSpawnerTest : public ActionLevelTest {
protected:
    CompanionSpawnerTest() {
        GlobalUIConfig::Instance()->CompanionSpeechDelayInSeconds = 1.0f;
        GlobalUIConfig::Instance()->CompanionSpeechDurationInSeconds = 2.0f;
    }

    void OpenLevelWithSpawners() {
        OpenLevel();
        for (const Vector3 place : {LeftOfCamp, RightOfCamp}) {
            Make<CompanionSpawner>("Spawner")->GetTransform().SetPosition(place);
        }
    }

    static std::vector<Ref<Hero>> Companions() {
        std::vector<Ref<Hero>> companions;
        for (const Ref<Hero> hero : FindObjectsOfType<Hero>()) {
            if (hero != Hero::Player()) {
                companions.push_back(hero);
            }
        }
        return companions;
    }

    /// The bubble over that companion.
    static Ref<CompanionSpeechWidget> BubbleOver(const Hero& companion) {
        for (const Ref<WorldWidget>& widget : WorldWidgetCanvas::Instance()->Widgets()) {
            // The canvas may hold widgets of other kinds, for which the cast gives null.
            const Ref<CompanionSpeechWidget> bubble = widget.As<CompanionSpeechWidget>();
            // Heights are ignored because a bubble floats above its hero. The spawners are 12
            // apart, so a limit of 0.5 cannot mix up the two companions.
            if (bubble && Vector3::Distance(bubble->WorldPos().WithY(0.0f), companion.Position().WithY(0.0f)) < 0.5f) {
                return bubble;
            }
        }
        return nullptr;
    }

    static std::string Said(const CompanionSpeechWidget& bubble) {
        return bubble.TextAssigner->GetComponent<TextLabel>()->Text();
    }

    // The expected text goes through the same localisation as the label, so the test does not
    // depend on the language.
    static std::string Line(const WeakAssetReference& text) { return Localize(text.Load<LocalizeTextAsset>()); }
};

TEST_F(CompanionSpawnerTest, InAnEndFightEachSpawnerBringsACompanionAndTheSecondSpeaksAfterTheFirst) {
    // Set before the level opens, so that the level is already in this mode when the spawners are
    // added.
    Mode().GameMode = MissionGameMode::EndFight;
    OpenLevelWithSpawners();
    StepSeconds(1.0f);
    EXPECT_THAT(Companions(), testing::IsEmpty()) << "not before the fight";

    // They come with the fight, before its countdown is over.
    EnterFight();
    Step();
    std::vector<Ref<Hero>> companions = Companions();
    ASSERT_EQ(companions.size(), 2u);
    // The order in which objects are found is not relied on; after sorting by x, index 0 is the
    // companion on the left.
    std::ranges::sort(companions, {}, [](const Ref<Hero>& hero) { return hero->Position().x; });
    EXPECT_LT(Vector3::Distance(companions[0]->Position(), LeftOfCamp), 1.0f);
    EXPECT_LT(Vector3::Distance(companions[1]->Position(), RightOfCamp), 1.0f);

    // The only hero there is stands in for both, and without neighbours' names it goes by its own.
    const std::string heroName = GameItemsLibrary::Instance().GetItem(IdOf("Tarvo"))->GetName();
    // With an empty hero name, the comparison below would also accept blank labels.
    ASSERT_FALSE(heroName.empty());
    for (const Ref<CompanionName> name : FindObjectsOfType<CompanionName>()) {
        EXPECT_EQ(name->Name, heroName);
    }

    const Ref<CompanionSpeechWidget> first = BubbleOver(*companions[0]);
    const Ref<CompanionSpeechWidget> second = BubbleOver(*companions[1]);
    ASSERT_TRUE(first && second);
    const GlobalLocalizationConfigs& texts = *GlobalLocalizationConfigs::Instance();
    EXPECT_EQ(Said(*first), Line(texts.CompanionSpeechT1));
    EXPECT_EQ(Said(*second), Line(texts.CompanionSpeechT2));

    // The first waits 1 s, fades in and speaks for 2 s; the second waits until then, 2 × 1 + 2 s.
    StepSeconds(2.0f);
    EXPECT_EQ(first->CanvasGroup->Alpha(), 1.0f);
    EXPECT_EQ(second->CanvasGroup->Alpha(), 0.0f);
    // This makes 4.8 s in total. The first bubble has had its wait, its 2 s of speech and its
    // fades, and the second, due at 4 s, has had 0.8 s to fade in.
    StepSeconds(2.8f);
    EXPECT_EQ(first->CanvasGroup->Alpha(), 0.0f);
    EXPECT_EQ(second->CanvasGroup->Alpha(), 1.0f);
}

TEST_F(CompanionSpawnerTest, OutsideAnEndFightNoCompanionComes) {
    OpenLevelWithSpawners();
    StartFight();
    // Far longer than the single step after which the companions are there in an end fight, so
    // their absence is not a matter of waiting too briefly.
    StepSeconds(2.0f);
    EXPECT_THAT(Companions(), testing::IsEmpty());
}

} // namespace
} // namespace Vantreel
