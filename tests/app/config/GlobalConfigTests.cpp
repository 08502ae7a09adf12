/*
 * Checks the balancing, texts and sounds that the whole game shares, for the most part on the
 * instances of the sample content. Tests change fields of these instances in place and then look
 * at the exported JSON, at the errors that Verify reports or at the values that lookups return.
 * The sound test instead changes the level, since the shared cues are loaded along with a scene.
 */
#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/GlobalLocalizationConfigs.h"
#include "app/config/GlobalSoundConfig.h"
#include "app/config/GlobalTutorialConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/json/JsonBinding.h"
#include "framework/audio/SoundManager.h"
#include "framework/content/ContentManager.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "support/ItemsTest.h"

namespace Vantreel {
namespace {

using GlobalConfigTest = ItemsTest;

TEST_F(GlobalConfigTest, TheSampleBalancingIsSoundAndExportsUnderTheServersNames) {
    const Ref<MetaGameGlobalConfig> config = MetaGameGlobalConfig::Instance();
    config->Verify();
    // Changed only after Verify, so that the sample is checked as authored. The 7 must turn up as
    // "weightTrap", the name under which this field is exported. References to items are exported
    // as the ids of those items.
    config->WeightCompanion = 7;

    const Json exported = JsonBinding::Write(config);
    EXPECT_EQ(exported.At("weightTrap").AsInt(), 7);
    EXPECT_EQ(exported.At("currencies").At("coins").AsString(), IdOf("Coins").Id());
    EXPECT_EQ(exported.At("defaultCompanionConfigId").AsString(), IdOf("Tarvo").Id());
    EXPECT_EQ(exported.At("companionInstantUnlockCost").At("itemConfigId").AsString(), IdOf("Gems").Id());
    EXPECT_TRUE(JsonBinding::Write(GlobalFeatureToggleConfig::Instance())
                    .Has("featureToggleAllowNMovingOfTrapsDuringTutorial"));
    EXPECT_EQ(JsonBinding::Write(GlobalTutorialConfig::Instance()).At("islandTargets").Items().size(), 3u);
}

TEST_F(GlobalConfigTest, MistakesInTheBalancingAreReported) {
    const Ref<MetaGameGlobalConfig> config = MetaGameGlobalConfig::Instance();
    // Equal factors are already a mistake, as each level must rise above the one before.
    config->Level3HordeRaidFactor = config->Level2HordeRaidFactor;
    config->DefaultEquippedConsumables = {ConfigOf("Firebomb")};
    config->DefaultHero = ConfigOf("Workbench");
    // All five messages are expected from this single call, so Verify must carry on after the
    // first mistake it finds.
    config->Verify();

    for (const char* text : {"must rise", "does not contain the Healthpack", "unlock time greater",
                             "unlock has requirements", "expects item of type hero"}) {
        ExpectError(text);
    }
}

TEST_F(GlobalConfigTest, ADifficultyEntryLastsUntilTheNextBegins) {
    const auto config = DataAsset::Create<MetaGameGlobalConfig>();
    // With an empty list the lookup still gives an entry, whose factor of 1 leaves the damage
    // unchanged.
    EXPECT_EQ(config->GetDMREffect(900).PlayerDamageFactor, 1);

    config->DMREffectList = {{500}, {1000}, {1500}};
    // An entry begins at exactly its own rate: 999 still gets 500, while 1000 gets 1000. Below the
    // first entry the first one holds, so 0 gets 500, and beyond the last the last one does, so
    // 9000 gets 1500.
    for (const auto& [rate, entry] : {std::pair{0, 500}, {999, 500}, {1000, 1000}, {9000, 1500}}) {
        EXPECT_EQ(config->GetDMREffect(rate).DMR, entry) << rate;
    }
}

TEST_F(GlobalConfigTest, EverySharedTextIsAuthoredAndErrorTextsFallBack) {
    const Ref<GlobalLocalizationConfigs> texts = GlobalLocalizationConfigs::Instance();
    // Walks the fields by reflection, so a text added later is covered without a change here.
    // Fields that are not references are skipped.
    for (const FieldInfo& field : texts->GetType().Fields()) {
        if (field.Type->Kind == ValueType::EKind::Reference) {
            EXPECT_NE(field.Type->GetReference(field.Address(texts->Address())), nullptr) << field.Name;
        }
    }
    EXPECT_EQ(texts->HordeTypeToString(EMutationType::Elite_Horde), "Elite horde");
    // The value -1 belongs to no horde type and must give a marker text.
    EXPECT_EQ(texts->HordeTypeToDifficultyString(static_cast<EMutationType>(-1)), "INVALID");
    EXPECT_EQ(texts->GetRarityText(*ConfigOf("Gems")), texts->ResourceCard);
    EXPECT_EQ(texts->GetRarityText(*ConfigOf("Turret")), texts->RareRarity);

    EXPECT_EQ(GlobalLocalizationConfigs::BackendErrorToTitle(BackendErrorCode::ConnectionLost), "Connection lost");
    EXPECT_EQ(GlobalLocalizationConfigs::BackendErrorToTitle(BackendErrorCode::NoError), "Ups!");
    EXPECT_EQ(GlobalLocalizationConfigs::BackendErrorToMessage(BackendErrorCode::NoError), "Something happened!");
}

TEST_F(GlobalConfigTest, SharedCuesArePreloadedWithASceneUnlessAudioIsOff) {
    // Reads how many references the cue has, without taking one of its own.
    const auto clickLoads = [] {
        const std::string guid = ContentManager::ToGuid("Assets/Audio/UI/Common/Click.asset");
        return ContentManager::ToEntry(WeakAssetReference::CreateFromGUID(guid))->RefCount;
    };
    // The switch has to be set before the level changes, because that is when the shared cues are
    // loaded or left out.
    SoundManager::DisableAudio = true;
    ChangeLevel();
    EXPECT_FALSE(GlobalSoundConfig::Instance());
    EXPECT_EQ(clickLoads(), 0);

    SoundManager::DisableAudio = false;
    ChangeLevel();
    EXPECT_TRUE(StepUntil([&] { return clickLoads() > 0; }));
}

} // namespace
} // namespace Vantreel
