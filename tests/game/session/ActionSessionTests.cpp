/*
 * Plays levels from the build phase through the fight to the result or back to the island, and
 * checks how they get there. The first fixture covers pausing, lost connections, fight endings,
 * the island guard and seeded setup; the second covers timed side missions scored by deliveries to
 * a zone. Tests adjust the shared configuration and level parameters first, then open the level
 * and advance time in steps, because a requested change of state takes effect while stepping.
 */
#include "app/ApplicationMain.h"
#include "app/config/GlobalConfig.h"
#include "engine/audio/AudioListener.h"
#include "engine/content/AssetBuilder.h"
#include "framework/content/ContentManager.h"
#include "game/actors/ActorConfig.h"
#include "game/building/BuildableObject.h"
#include "game/building/Trap.h"
#include "game/building/TrapConfig.h"
#include "game/level/LevelInstance.h"
#include "game/level/Weather.h"
#include "game/level/hordes/Spawner.h"
#include "game/operations/DamageConfig.h"
#include "game/session/GS_Pause.h"
#include "game/session/GS_Result.h"
#include "game/session/GameModeState.h"
#include "metagame/island/GameModeConfig.h"
#include "metagame/island/OnlineTimeoutGuard.h"
#include "ui/system/options/PauseConfirmLeaveMenu.h"

#include "support/ActionLevelTest.h"

namespace Vantreel {
namespace {

class ActionSessionTest : public ActionLevelTest {};

TEST_F(ActionSessionTest, WithoutAMissionTheSplashLogsAndLeavesForTheIsland) {
    StartFight();
    KillHorde();
    // The mission is removed after the fight has been won, so it is the closing splash that meets
    // the null.
    GameMain::Parameters->Mission = nullptr;
    CloseSplash();
    EXPECT_TRUE(StepUntil([this] { return IslandMapLoads() > 0; }));
    // Another second of stepping shows that the island is not requested a second time.
    StepSeconds(1.0f);
    EXPECT_EQ(IslandMapLoads(), 1);
    ExpectError("Mission is not set. Can't correctly calculate progression");
}

TEST_F(ActionSessionTest, APauseStopsTimeAndSoundUntilTheMenuClosesAndGivingUpLosesAtOnce) {
    // The long delay gives "at once" a meaning: after giving up, the result must be there within
    // two steps, not after 5 seconds.
    GlobalConfig::Instance()->ResultScreenDelay = 5;
    StartFight();
    const Ref<GS_Pause> menu = GS_Pause::Instance();
    for (int round = 0; round < 2; ++round) {
        Fight().OnPauseButtonPressed();
        ASSERT_TRUE(StepUntil([menu] { return menu->Visibility() == EMenuVisibility::Shown; }));
        EXPECT_EQ(Time::TimeScale(), 0);
        EXPECT_TRUE(AudioListener::IsPaused());
        // The first round closes the menu through its own handler and the second through the
        // static call. Both must restore time and sound, and the second round also shows that
        // pausing works again after a resume.
        round == 0 ? menu->OnBackToGame() : GS_Pause::CloseMenu();
        Step(2);
        EXPECT_EQ(Time::TimeScale(), 1) << round;
        EXPECT_FALSE(AudioListener::IsPaused()) << round;
    }

    Fight().OnPauseButtonPressed();
    Step(2);
    const Ref<PauseConfirmLeaveMenu> confirmation = PauseConfirmLeaveMenu::Instance();
    ASSERT_TRUE(confirmation);
    confirmation->OnYesClick();
    Step(2);
    EXPECT_EQ(GameMain::ActiveStateId(), GameMain::EState::Result);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(AudioListener::IsPaused());
}

TEST_F(ActionSessionTest, ATrapStandingInTheSceneIsListedOnceAndGoesFromTheListWithIt) {
    // A trap of the scene itself, there before the level starts up.
    ChangeLevel("Empty", ApplicationMain::AssetBundlesKeptInMemory);
    // The scenes are loaded by hand instead of through OpenLevel, which leaves a gap to put the
    // trap into the scene before the level starts up. The last two are added to the level scene,
    // as a plain load would replace it.
    GameMain::SetParameters(Level);
    ContentManager::LoadScene(Level.GetLevelName());
    ContentManager::LoadSceneAdditive("Level_Common");
    ContentManager::LoadSceneAdditive("ActionUI");
    const auto trap = ContentManager::Instantiate<SceneObject>("Assets/Prefabs/Buildables/Turret.prefab");
    // A free cell of the beach, as the build phase places traps there.
    trap->GetTransform().SetPosition(Vector3(7.5f, 0.0f, 6.5f) * LevelInstance::PlacementScaleFactor);
    ASSERT_TRUE(StepUntil([] { return GameMain::ActiveStateId() == GameMain::EState::TrapPlacing; }));
    const Ref<BuildableObject> buildable = trap->GetComponent<BuildableObject>();
    ASSERT_TRUE(buildable);
    ASSERT_TRUE(trap->GetComponent<Vantreel::Trap>()->IsSpawned());
    // A count of 1 rules out both a trap that was missed and one that was registered twice,
    // whatever else is in the list.
    EXPECT_EQ(std::ranges::count(Game().BuildableObjects(), buildable), 1);

    // The list may hold other objects, so the sizes are compared. The step after Destroy gives the
    // removal time to happen.
    const std::size_t listed = Game().BuildableObjects().size();
    Destroy(trap);
    Step();
    EXPECT_EQ(Game().BuildableObjects().size(), listed - 1);
}

TEST_F(ActionSessionTest, ALostConnectionInTheBuildPhaseLeavesForTheIsland) {
    OpenLevel();
    // Outside a fight the switch still records its reason and loads the island map, but the active
    // state stays in the build phase.
    GS_Result::Switch(EFinishReason::ConnectionTimeout, {});
    Step(2);
    EXPECT_EQ(GameMain::ActiveStateId(), GameMain::EState::TrapPlacing) << "there is no result without a fight";
    EXPECT_EQ(GS_Result::Instance()->FinishReason(), EFinishReason::ConnectionTimeout);
    EXPECT_EQ(IslandMapLoads(), 1);
}

TEST_F(ActionSessionTest, AFightsEndWaitsTheDelayAndOnlyTheFirstFinishCounts) {
    GlobalConfig::Instance()->ResultScreenDelay = 5;
    StartFight();
    Fight().Finish(EFinishReason::KillAllZombies);
    // The second finish has a different reason, so the check on the stored reason can tell which
    // of the two was kept.
    Fight().Finish(EFinishReason::Killed);
    // At 4.5 s the delay of 5 s is still running; one more second makes 5.5 and passes it.
    StepSeconds(4.5f);
    EXPECT_EQ(GameMain::ActiveStateId(), GameMain::EState::Action);
    StepSeconds(1.0f);
    EXPECT_EQ(GameMain::ActiveStateId(), GameMain::EState::Result);
    EXPECT_EQ(GS_Result::Instance()->FinishReason(), EFinishReason::KillAllZombies) << "only the first finish counts";
    // Each also holds for an empty list, so these errors may be absent, but an error with other
    // text fails the test.
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Unable to load consumable")));
}

TEST_F(ActionSessionTest, OnlyAFightAgainstAnIslandHordeKeepsTheIslandAlive) {
    // One case: the first three fields go into the level parameters, and Guarded is whether the
    // guard should then be active.
    struct Fight {
        std::string IslandHordeId;
        std::string EventHordeId;
        ELevelMode Mode;
        bool Guarded;
    };
    // The first case is the one that is guarded. The others each change one thing about it: an
    // event horde is added, the mode differs, or the island horde is missing.
    for (const auto& [islandHordeId, eventHordeId, mode, guarded] :
         {Fight{"h", "", ELevelMode::FightHorde, true}, Fight{"h", "e", ELevelMode::FightHorde, false},
          Fight{"h", "", ELevelMode::EmergencyCallYourCamp, false}, Fight{"", "", ELevelMode::FightHorde, false}}) {
        Level.IslandHordeId = islandHordeId;
        Level.EventHordeId = eventHordeId;
        Level.LevelMode = mode;
        OpenLevel();
        EnterFight();
        const Ref<OnlineTimeoutGuard> guard = Game().TimeoutGuard();
        // The guard object exists in all four cases; what differs is whether it is active.
        ASSERT_TRUE(guard);
        EXPECT_EQ(guard->IsActive(), guarded) << islandHordeId << " " << eventHordeId << " " << EnumName(mode);
    }
    EXPECT_THAT(LinesWith("OnlineTimoutGuard"), testing::IsEmpty()) << "a level without a horde starts no guard";
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Unable to load consumable")));
}

TEST_F(ActionSessionTest, TheSameSeedGivesTheSameWeatherVariationAndHorde) {
    SetCommandLine("-SZName None");
    Level.Mission =
        ContentManager::Load<IslandMissionConfig>("Assets/GameDesign/Missions/Mission_Camp_Stragglers.asset");
    // With the mission's own list emptied, the variation found below has been chosen without it.
    Level.Mission->VariationIds.clear();
    struct Setup {
        std::string Weather;
        std::string Variation;
        std::vector<SpawnerEntry> Horde;
    };
    const auto setUp = [this](std::int32_t seed) {
        // The seed has to be in the parameters before the level opens, as the level makes its
        // choices from it then. The results are copied out because the next call opens another
        // level.
        Level.HordeSeed = seed;
        OpenLevel();
        const LevelInstance& level = *LevelInstance::Instance();
        // Weather and variation can be null and are then recorded as empty strings, so the setups
        // can be compared without further checks.
        Setup result{.Weather = level.Weather() ? level.Weather()->ActiveWeatherName() : std::string(),
                     .Variation = level.ActiveVariation ? level.ActiveVariation->VariationId : std::string()};
        Game().Spawner->GetAllEntries(result.Horde);
        return result;
    };

    const Setup first = setUp(1234);
    const Setup again = setUp(1234);
    const Setup other = setUp(98765);
    // Without these two checks, two empty setups would count as equal and the comparison would
    // prove nothing.
    EXPECT_FALSE(first.Variation.empty());
    EXPECT_FALSE(first.Horde.empty());
    EXPECT_EQ(first.Weather, again.Weather);
    EXPECT_EQ(first.Variation, again.Variation);
    EXPECT_EQ(first.Horde, again.Horde);
    // The horde alone is compared between different seeds, since two seeds can land on the same
    // weather or variation by chance.
    EXPECT_NE(first.Horde, other.Horde);
}

/// A side mission on the beach whose deploy zone is a grinder, placed before the fight.
class SideMissionTest : public ActionLevelTest, private IAssetLinks {
protected:
    static constexpr std::string_view Grinder = "Assets/GameDesign/Buildables/Config_Grinder.asset";

    /// Three seconds to make three deliveries, one normal crate and one golden, with a star for each.
    SideMissionTest() {
        GameModeConfig& mode = Mode();
        mode.GameMode = MissionGameMode::Loot;
        mode.WinningCondition = EWinningCondition::SupplyLoot;
        mode.ShowCounterLootUI = true;
        mode.MaxTime = 3;
        mode.MaxCratesNormal = 1;
        mode.MaxCratesGolden = 1;
        // One more delivery for each star makes the number of stars equal to the number of
        // deliveries, which the tests rely on unless they set their own thresholds.
        mode.RewardStar1Progress = 1;
        mode.RewardStar2Progress = 2;
        mode.RewardStar3Progress = 3;
        mode.DeployZoneTrapConfig = ContentManager::Load<TrapConfig>(std::string(Grinder));
    }

    /// Opens the level, puts the deploy zone and that many survivors in it, and starts the fight.
    void StartWithDeployZone(int survivors = 0) {
        OpenLevel();
        // Doubled braces come out of Format as single ones, giving the JSON object that Place
        // parses. The survivors' text below skips Format and so has single braces.
        Zone = Place(Format(R"({{"Trap": {{"ConfigReference": "{0}"}}}})", Grinder));
        // The survivors share this one config; its actor type is what makes them count as
        // survivors in the game.
        const Ref<TrapConfig> survivor = DataAsset::Create<TrapConfig>();
        survivor->Type = ContentManager::Load<ActorTypeAsset>("Assets/GameDesign/ActorTypes/SurvivorSidemission.asset");
        for (int count = 0; count < survivors; ++count) {
            Survivors.push_back(Place(R"({"Trap": {}})", survivor));
        }
        StartFight();
    }

    /// Each point of health that the zone loses is a delivery.
    void Deliver(int amount) const {
        // The zone stands as the originator of its own damage, so a delivery needs no other actor
        // in the level.
        const Ref<DamageConfig> damage = DataAsset::Create<DamageConfig>();
        damage->Amount = SkillNumber(static_cast<float>(amount));
        Zone->TakeDamage(*damage, OperationContext(Zone));
    }

    // Dereferences the instance, so it is for use after StartWithDeployZone has opened the level.
    static GameModeState& State() { return *GameModeState::Instance(); }

    // Set by StartWithDeployZone, which must therefore run before Deliver.
    Ref<Vantreel::Trap> Zone;
    std::vector<Ref<Vantreel::Trap>> Survivors;

private:
    /// A copy, in the scene, of the template that the text describes, with the configuration if one is given.
    Ref<Vantreel::Trap> Place(const std::string& description, Ref<ActorConfig> config = nullptr) {
        AssetBuilder builder("Assets/Test.prefab", Json::Parse(description), AssetBuilder::EPurpose::Use);
        // The order matters: fields can be filled once their objects exist, and hooks run on
        // objects whose fields are set.
        builder.CreateObjects();
        builder.FillFields(*this);
        builder.RunHooks();
        // Nothing owns a template built outside a bundle, so it goes once it has served.
        const Ref<SceneObject> authored = builder.Root().Cast<SceneObject>();
        // The configuration goes onto the template before it is instantiated, so the copy starts
        // with it.
        if (config) {
            authored->GetComponent<Vantreel::Trap>()->SetConfig(config);
        }
        const Ref<Vantreel::Trap> copy = Instantiate(authored)->GetComponent<Vantreel::Trap>();
        Destroy(authored);
        return copy;
    }

    // These two overrides let FillFields resolve asset paths in the text, such as the zone's
    // ConfigReference, through the content manager.
    Ref<Object> Link(const std::string& assetPath) override { return ContentManager::Load<Object>(assetPath); }
    std::string GuidOf(const std::string& assetPath) override { return ContentManager::ToGuid(assetPath); }
};

TEST_F(SideMissionTest, ALootMissionEndsWhenItsClockRunsOutAndRatesWhatWasDelivered) {
    StartWithDeployZone();
    Deliver(1);
    // The clock is set to 3 s. After 2.3 s it still runs; the 0.8 s that follow make 3.1, just
    // past the sixth half-second step at 3.0.
    StepSeconds(2.3f);
    EXPECT_FALSE(State().TimerExpired());
    EXPECT_FALSE(Fight().IsFinished());
    EXPECT_EQ(State().CalculateProgress().Stars, 1);

    StepSeconds(0.8f);
    EXPECT_TRUE(State().TimerExpired()) << "six half-second steps";
    EXPECT_FALSE(State().FinishedBeforeTimeout());
    EXPECT_TRUE(StepUntil([] { return Fight().IsFinished(); }, 0.5f));
}

TEST_F(SideMissionTest, ALootMissionEndsEarlyOnceEveryCrateIsInAndGetsAStarForEach) {
    StartWithDeployZone();
    // The three rounds take 3 × 0.6 = 1.8 s, well inside the limit of 3 s, so an end here cannot
    // come from the clock. Each wait is longer than a half-second step, which gives the state time
    // to notice the delivery.
    for (int delivered = 1; delivered <= 3; ++delivered) {
        Deliver(1);
        EXPECT_EQ(State().CalculateProgress().Stars, delivered);
        EXPECT_EQ(State().CalculateProgress().AbsoluteProgress, delivered);
        StepSeconds(0.6f);
        EXPECT_EQ(State().FinishedBeforeTimeout(), delivered == 3) << delivered;
    }
    EXPECT_TRUE(StepUntil([] { return Fight().IsFinished(); }, 0.5f));
    EXPECT_FALSE(State().TimerExpired());
}

TEST_F(SideMissionTest, TheProgressShownAndBookedStopsAtTheThirdStar) {
    GameModeConfig& mode = Mode();
    mode.RewardStar1Progress = 2;
    mode.RewardStar2Progress = 4;
    mode.RewardStar3Progress = 6;
    mode.MaxCratesNormal = 5;
    mode.MaxCratesGolden = 2;
    StartWithDeployZone();
    // Seven deliveries go past the third star's threshold of 6, and both the progress and its
    // maximum stay at 6.
    Deliver(7);
    const MissionProgress progress = State().CalculateProgress();
    EXPECT_EQ(progress.AbsoluteProgress, 6);
    EXPECT_EQ(progress.Stars, 3);
    EXPECT_EQ(progress.MaxValue, 6);
}

TEST_F(SideMissionTest, ASurvivorMissionEndsEarlyOnceEveryLivingSurvivorIsIn) {
    GameModeConfig& mode = Mode();
    mode.GameMode = MissionGameMode::Survivor;
    mode.WinningCondition = EWinningCondition::RescueSurvivor;
    // The star thresholds of 1, 2 and 3 from the constructor still apply, so two rescued survivors
    // earn two stars out of a maximum of 3.
    mode.MaxSurvivors = 3;
    StartWithDeployZone(3);
    ASSERT_EQ(Game().SurvivorAliveCount(), 3);
    // One death leaves two to rescue. The first delivery must not end the mission, and the second
    // must, although three survivors were placed.
    Survivors[0]->InstantDie({.OpContext = OperationContext(Survivors[0])});
    EXPECT_EQ(Game().SurvivorAliveCount(), 2);

    Deliver(1);
    StepSeconds(0.6f);
    EXPECT_FALSE(State().FinishedBeforeTimeout());
    EXPECT_EQ(State().CalculateProgress().Stars, 1);
    Deliver(1);
    StepSeconds(0.6f);
    EXPECT_TRUE(State().FinishedBeforeTimeout()) << "the dead survivor is not waited for";
    EXPECT_EQ(State().CalculateProgress().Stars, 2);
    EXPECT_EQ(State().CalculateProgress().MaxValue, 3);
    EXPECT_TRUE(StepUntil([] { return Fight().IsFinished(); }, 0.5f));
    EXPECT_FALSE(State().TimerExpired());
}

} // namespace
} // namespace Vantreel
