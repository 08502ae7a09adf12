/*
 * Plays scripted level intros in an opened level and checks when each one runs, when it ends and
 * whether it is remembered as played. MakeIntro builds an intro with a single step, which a test
 * ends by setting Done. Waiting intros are held as bits of a shared order mask, and the hashes of
 * played ones are stored as a JSON array in the server savegame. The tests open the level before
 * making an intro, because the hash depends on the name of the loaded level.
 */
#include "tutorial/ScriptedCutscene.h"

#include "engine/json/Json.h"
#include "framework/content/ContentManager.h"
#include "framework/core/SceneUtils.h"
#include "metagame/api/ServerSavegame.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "network/json/GameJson.h"
#include "support/ActionLevelTest.h"
#include "tutorial/ScriptedTutorialParts.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialCutsceneMode.h"

namespace Vantreel {
namespace {

/// A level that begins in the build phase, with its intros made by the test.
class ScriptedCutsceneTest : public ActionLevelTest {
protected:
    ScriptedCutsceneTest() { Mode().StartGamestate = EGamestate::TrapPlacing; }

    struct Cutscene {
        Ref<ScriptedCutscene> Runner;
        Ref<ScriptedTutorialStep> Step;
        bool Done = false;
    };

    /// A level intro of the fight with one step, which runs until `Done`.
    static std::shared_ptr<Cutscene> MakeIntro(std::string name, int order) {
        auto cutscene = std::make_shared<Cutscene>();
        // Inactive until the order and the step are in place, so that the runner does not wake up
        // with its default order or without its step.
        const Ref<SceneObject> object = SceneObject::Create(std::move(name));
        object->SetActive(false);
        cutscene->Runner = object->AddComponent<ScriptedCutscene>();
        const FieldInfo* orderField = ScriptedCutscene::StaticType().FindField("Order");
        *static_cast<int*>(orderField->Address(cutscene->Runner.Get())) = order;
        cutscene->Step = Make<ScriptedTutorialStep>("Talk", &object->GetTransform());
        // The cutscene owns the step and the step owns this callback, so a shared pointer here
        // would make a cycle that is never freed. With the weak one, the test must keep the
        // returned pointer for as long as frames run the step.
        cutscene->Step->Work = [done = std::weak_ptr(cutscene)] { return done.lock()->Done; };
        object->SetActive(true);
        return cutscene;
    }

    static std::string PlayedIntros() { return ServerSavegame::GetString(ScriptedCutscene::PlayedLevelIntrosKey); }
};

TEST(ScriptedCutsceneHash, IsFnv1aOverTheUtf16UnitsOfSceneAndObjectName) {
    EXPECT_EQ(ScriptedCutscene::IntroHash("a", "bc"), 4269919434u) << "\"a_bc\", each unit low byte first";
    // Each of these characters is one UTF-16 unit but two or three bytes in UTF-8, so this case
    // tells a hash over units from one over the string's bytes.
    EXPECT_EQ(ScriptedCutscene::IntroHash("\u00e4", "\u20ac"), 1825560794u) << "non-ASCII units count whole";
}

TEST_F(ScriptedCutsceneTest, AFightIntroWaitsThroughTheBuildPhaseUnseenPlaysInTheFightAndLetsTheNextOrderGo) {
    OpenLevel();
    const auto intro = MakeIntro("Intro", 3);
    EXPECT_EQ(ScriptedCutscene::NextCutsceneOrder(), 3);
    Step(10);
    EXPECT_FALSE(ScriptedCutscene::IsLevelIntroActive()) << "the build phase keeps its action button";
    EXPECT_EQ(intro->Step->Runs, 0);
    const std::uint32_t hash = ScriptedCutscene::IntroHash(SceneUtils::loadedLevelName(), "Intro");
    // The hash is stored although the step has not run once, so the mark does not wait for the
    // fight.
    EXPECT_EQ(PlayedIntros(), Json::Array({hash}).ToString()) << "marked as soon as its turn came";

    EnterFight();
    ASSERT_TRUE(StepUntil([&] { return intro->Step->Runs > 0; }));
    EXPECT_TRUE(ScriptedCutscene::IsLevelIntroActive());
    intro->Done = true;
    Step(2);
    EXPECT_FALSE(ScriptedCutscene::IsLevelIntroActive());
    EXPECT_FALSE(intro->Runner->GetSceneObject().ActiveSelf());
    EXPECT_EQ(ScriptedCutscene::CutsceneOrderBitmask(), 0);
    // An empty mask reads as 16 rather than 0, because 0 is an order an intro can have.
    EXPECT_EQ(ScriptedCutscene::NextCutsceneOrder(), 16);
}

TEST_F(ScriptedCutsceneTest, IntrosPlayByOrderWhateverTheOrderOfTheirCreation) {
    OpenLevel();
    const auto late = MakeIntro("Late", 5);
    const auto early = MakeIntro("Early", 2);
    // Bits 2 and 5 give 4 + 32 = 36. The lowest set bit goes first, so the intro made second plays
    // first.
    EXPECT_EQ(ScriptedCutscene::CutsceneOrderBitmask(), (1 << 2) | (1 << 5));
    EnterFight();
    ASSERT_TRUE(StepUntil([&] { return early->Step->Runs > 0; }));
    Step(10);
    EXPECT_EQ(late->Step->Runs, 0);
    early->Done = true;
    ASSERT_TRUE(StepUntil([&] { return late->Step->Runs > 0; }));
    EXPECT_EQ(ScriptedCutscene::NextCutsceneOrder(), 5);
    EXPECT_TRUE(ScriptedCutscene::IsLevelIntroActive());
}

TEST_F(ScriptedCutsceneTest, AnIntroPlaysOncePerPlayerAndLevelAndNeverOnACampVisit) {
    OpenLevel();
    const std::uint32_t hash = ScriptedCutscene::IntroHash(SceneUtils::loadedLevelName(), "Seen");
    // Written before the intro is made, because the list is checked as the object becomes active:
    // the intro is already off below without a frame in between.
    ServerSavegame::SetString(ScriptedCutscene::PlayedLevelIntrosKey, Json::Array({hash}).ToString());
    const auto seen = MakeIntro("Seen", 3);
    EXPECT_FALSE(seen->Runner->GetSceneObject().ActiveSelf());
    EXPECT_EQ(ScriptedCutscene::CutsceneOrderBitmask(), 0) << "nothing waits for it";
    const auto fresh = MakeIntro("Fresh", 4);
    EXPECT_TRUE(fresh->Runner->GetSceneObject().ActiveSelf());

    Level.LevelMode = ELevelMode::VisitCamp;
    OpenLevel();
    const auto visit = MakeIntro("Fresh", 4);
    EXPECT_FALSE(visit->Runner->GetSceneObject().ActiveSelf());
}

TEST_F(ScriptedCutsceneTest, InTheTutorialLevelAnIntroPlaysEveryTimeAndIsNotMarked) {
    // A player of the tutorial level stands on the tutorial island, which keeps the tutorial on while the level loads.
    const auto island = ContentManager::Load<IslandConfig>("Assets/GameDesign/Islands/TutorialIsland.asset");
    auto state = GameJson::Deserialize<IslandState>(
        Json::Object({{"islandId", "isle"}, {"configId", island->ConfigId()}, {"entityVersion", 1}}).ToString());
    Island::Client().UpdateFrom(state);
    Level.Mission->Scene =
        WeakAssetReference::CreateFromGUID(ContentManager::ToGuid("Assets/Scenes/Levels/Tutorial.scene"));
    Level.Mission->VariationIds = {"Tutorial_Shore"};
    OpenLevel();
    ASSERT_TRUE(Tutorial::IsTutorialActive());
    const std::string seenBefore =
        Json::Array({ScriptedCutscene::IntroHash(SceneUtils::loadedLevelName(), "Seen")}).ToString();
    // An intro whose hash is in this list stays off in an ordinary level, so its being active
    // below shows that the tutorial level does not go by the list.
    ServerSavegame::SetString(ScriptedCutscene::PlayedLevelIntrosKey, seenBefore);

    // Before the level's own intro: in the tutorial a cutscene keeps its order, so a later one would never come.
    const auto intro = MakeIntro("Seen", 0);
    EXPECT_TRUE(intro->Runner->GetSceneObject().ActiveSelf());
    EnterFight();
    ASSERT_TRUE(StepUntil([&] { return intro->Step->Runs > 0; }));
    EXPECT_FALSE(ScriptedCutscene::IsLevelIntroActive()) << "the tutorial's own intros hold nothing back";
    intro->Done = true;
    Step(2);
    EXPECT_TRUE(intro->Runner->GetSceneObject().ActiveSelf()) << "it stays, as every cutscene of the tutorial does";
    EXPECT_EQ(PlayedIntros(), seenBefore);
}

TEST_F(ScriptedCutsceneTest, LeavingTheLevelMidIntroClearsTheIntroAndTheCutsceneMarks) {
    OpenLevel();
    const auto intro = MakeIntro("Intro", 3);
    EnterFight();
    ASSERT_TRUE(StepUntil([&] { return intro->Step->Runs > 0; }));
    // Set by hand, because the scripted step does not touch it. The flag is static, so it would
    // outlive the level if the change did not clear it.
    TutorialCutsceneMode::IsActive = true;
    ASSERT_TRUE(ScriptedCutscene::IsLevelIntroActive());
    // Done is still false here, so the clearing comes from the level change and not from the step
    // completing.
    ChangeLevel();
    EXPECT_FALSE(ScriptedCutscene::IsLevelIntroActive());
    EXPECT_FALSE(TutorialCutsceneMode::IsActive);
    EXPECT_EQ(ScriptedCutscene::NextCutsceneOrder(), ScriptedCutscene::NoCutsceneOrder);
}

} // namespace
} // namespace Vantreel
