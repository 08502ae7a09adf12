/*
 * Plays the return from a fight to the island map and checks what the island shows for it. A test
 * fills a SessionData, and ComeBack hands it to MetaGameMain and marks the island visual dirty.
 * The visual's update then works through the session, plays a flash, a dying horde or a hit, and
 * ends by clearing the session. The tests look up the spawned objects by name right afterwards,
 * while the effects still exist.
 */
#include "app/config/MetaGameGlobalConfig.h"
#include "framework/content/ContentManager.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/IslandMissionConfig.h"
#include "metagame/map/MetaGameMain.h"
#include "metagame/map/SessionData.h"
#include "support/IslandTest.h"
#include "ui/currency/ResourceBar.h"
#include "ui/island/IslandHud.h"
#include "ui/map/ArchipelagoView.h"
#include "ui/map/GlobalIslandVisualConfig.h"
#include "ui/map/IslandHordeView.h"
#include "ui/map/IslandVisual.h"

namespace Vantreel {
namespace {

/// The current island, close up, with the island HUD shown but no resource bar, so that no currency has a fly target.
class LastSessionProcesingTest : public IslandTest {
protected:
    LastSessionProcesingTest() {
        ContentManager::LoadSceneAdditive("PersistentUI");
        Make<IslandHud>("IslandHud");
        IslandHud::Show();
        _Visual = Make<IslandVisual>("Island_Gullhaven");
        _Visual->SetupConfig(ContentManager::Load<IslandConfig>("Assets/GameDesign/Islands/Gullhaven.asset"), nullptr);
        ArchipelagoView::SetCurrentIsland(_Visual);
        MergeIsland(IslandRecord());
    }

    // The current island is static state that outlives the fixture, so it is reset to keep a later
    // test from meeting this test's visual.
    ~LastSessionProcesingTest() override { ArchipelagoView::SetCurrentIsland(nullptr); }

    /// A won fight against a horde that is gone, fought at `Fought`.
    static Shared<SessionData> WonFight() {
        const auto session = MakeShared<SessionData>();
        session->MissionObjectId = "gone";
        session->HordeLevel = 1;
        session->LocationId = "Cliffs";
        session->MissionLocationPosition = Fought;
        session->Result = SessionData::EResult::Won;
        return session;
    }

    static GameItemReward Reward(const Ref<GameItemConfig>& item, int amount) {
        GameItemReward reward;
        reward.Amount = amount;
        reward.ItemConfig = ItemConfigLink(item);
        return reward;
    }

    void ComeBack(Shared<SessionData> session) {
        MetaGameMain::SetParameters(std::move(session));
        _Visual->SetDirty();
        // Both conditions are needed: a visual that has not begun its update is idle too, and the
        // cleared session tells that the processing has really ended. A timeout ends just this
        // helper, so the calling test still goes on to its own checks.
        ASSERT_TRUE(StepUntil([&] { return !_Visual->IsUpdating() && !MetaGameMain::SessionData; }));
        Step();
    }

    static constexpr Vector3 Fought{14, 0, 18};
    Ref<IslandVisual> _Visual;
};

TEST_F(LastSessionProcesingTest, AWonFightWithoutItsMissionFlashesWhereItWasFoughtAndStillEndsItsProcessing) {
    // A known prefab takes the place of the configured effect, so that the spawned copy can be
    // found under the name "TargetSelection(Clone)".
    GlobalIslandVisualConfig::Instance()->MissionCompleteVFX =
        WeakAssetReference::CreateFromGUID(ContentManager::ToGuid("Assets/Effects/Fight/TargetSelection.prefab"));
    const Shared<SessionData> session = WonFight();
    session->Rewards.push_back(Reward(MetaGameGlobalConfig::Instance()->Currencies.Survivors, 2));
    // ComeBack covers the second half of the test's name, because it fails unless the session gets
    // cleared without a mission.
    ComeBack(session);

    EXPECT_FALSE(FindObjectByName("Horde_<fake dying horde>")) << "no stand-in without the mission";
    const Ref<SceneObject> flash = FindObjectByName("TargetSelection(Clone)");
    ASSERT_TRUE(flash) << "the mission-complete effect plays instead";
    EXPECT_EQ(flash->GetTransform().Position(), Fought);
}

TEST_F(LastSessionProcesingTest, AWonMissionsHordeDiesAtItsPlaceButASideMissionsOnlyFlashesThere) {
    GlobalIslandVisualConfig::Instance()->MissionCompleteVFX =
        WeakAssetReference::CreateFromGUID(ContentManager::ToGuid("Assets/Effects/Fight/TargetSelection.prefab"));
    const auto mission =
        ContentManager::Load<IslandMissionConfig>("Assets/GameDesign/Missions/Mission_Camp_Stragglers.asset");

    const Shared<SessionData> side = WonFight();
    side->MissionConfig = mission;
    side->IsSideMission = true;
    ComeBack(side);
    EXPECT_FALSE(FindObjectByName("Horde_<fake dying horde>")) << "a side mission's horde is not faked";
    const Ref<SceneObject> flash = FindObjectByName("TargetSelection(Clone)");
    ASSERT_TRUE(flash) << "without a horde view the mission-complete effect plays";
    EXPECT_EQ(flash->GetTransform().Position(), Fought);

    // The same mission config is used again without the side mission flag, so that flag alone
    // accounts for the different outcome.
    const Shared<SessionData> main = WonFight();
    main->MissionConfig = mission;
    ComeBack(main);
    const Ref<SceneObject> faked = FindObjectByName("Horde_<fake dying horde>");
    ASSERT_TRUE(faked) << "the fought horde is stood in for";
    const Ref<IslandHordeView> view = faked->GetComponent<IslandHordeView>();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->IsDying);
    // The height is left out of the comparison; x and z have to match the place of the fight.
    EXPECT_FLOAT_EQ(faked->GetTransform().Position().x, Fought.x);
    EXPECT_FLOAT_EQ(faked->GetTransform().Position().z, Fought.z);
}

TEST_F(LastSessionProcesingTest, ABossThatKeptHealthTakesAHitInsteadOfDying) {
    // The record leaves the boss 40 health after the fight, which is what makes this a hit and not
    // a death.
    const Json boss = Json::Object(
        {{"bossHordeModuleGuid", GuidOf("Zombies/Config_Zombie_Boss")}, {"hordeHealth", 40}, {"mutationType", 3}});
    MergeIsland(
        IslandRecord(Json::Object({{"hordes", Json::Array({Horde("boss", "Cliffs", "Camp_Stragglers", boss)})}})));
    _Visual->SetDirty();
    // The boss needs its view on the island before the session arrives, since the session refers
    // to it by the id "boss".
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(FindObjectByName("Horde_boss")); }));
    const Shared<SessionData> session = WonFight();
    session->MissionObjectId = "boss";
    session->MissionConfig =
        ContentManager::Load<IslandMissionConfig>("Assets/GameDesign/Missions/Mission_Camp_Stragglers.asset");
    ComeBack(session);

    EXPECT_FALSE(FindObjectByName("Horde_<fake dying horde>"));
    const Ref<SceneObject> view = FindObjectByName("Horde_boss");
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->GetComponent<IslandHordeView>()->IsDying);
    // The hit plays an effect named HordeDeath, so finding it does not mean that the boss died;
    // IsDying decides that.
    EXPECT_TRUE(FindObjectByName("HordeDeath(Clone)")) << "the boss takes a hit";
}

TEST_F(LastSessionProcesingTest, ACurrencyWithoutAFlyTargetReleasesTheBarAtOnce) {
    const MetaGameGlobalConfig::Currency& currencies = MetaGameGlobalConfig::Instance()->Currencies;
    const Shared<SessionData> session = WonFight();
    session->MissionConfig =
        ContentManager::Load<IslandMissionConfig>("Assets/GameDesign/Missions/Mission_Camp_Stragglers.asset");
    for (const Ref<GameItemConfig>& currency : {currencies.Gems, currencies.Metal, currencies.Coins_}) {
        // The lock makes the bar hold on to an old amount until the reward has flown in. Without a
        // fly target nothing would arrive to release it, so the processing has to do so itself.
        ResourceBar::LockItemRefresh(currency, 7);
        session->Rewards.push_back(Reward(currency, 5));
    }
    // Survivors are locked and rewarded in the same way, but their lock has to outlast the
    // processing.
    ResourceBar::LockItemRefresh(currencies.Survivors, 3);
    session->Rewards.push_back(Reward(currencies.Survivors, 2));
    ComeBack(session);

    // Needed as an output argument; the checks use just the returned flag, which tells whether a
    // lock exists.
    int shown = 0;
    for (const Ref<GameItemConfig>& currency : {currencies.Gems, currencies.Metal, currencies.Coins_}) {
        EXPECT_FALSE(ResourceBar::GetLockedItemAmount(currency.Get(), shown)) << currency->Name();
    }
    EXPECT_TRUE(ResourceBar::GetLockedItemAmount(currencies.Survivors.Get(), shown))
        << "survivors never fly: the island's bar shows them";
}

} // namespace
} // namespace Vantreel
