/*
 * Covers small map widgets, each built in the test from a prefab text or by hand and then read
 * back through active flags, positions or particle state. Several are kept inactive until their
 * fields are filled, since activation is when they start working with them. Time matters in three
 * ways: the local hour picks a set-up, server time ages fires and raid protection, and stepped
 * frames move the clouds.
 */
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/time/Clock.h"
#include "engine/ui/TextLabel.h"
#include "framework/content/ContentManager.h"
#include "framework/core/SafeCoroutine.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "metagame/island/IslandHorde.h"
#include "network/session/Session.h"
#include "support/FrameworkTest.h"
#include "support/TestContent.h"
#include "ui/map/ChildIdMap.h"
#include "ui/map/DayNightCycle.h"
#include "ui/map/IslandCampOverheadUI.h"
#include "ui/map/IslandGroupView.h"
#include "ui/map/IslandHordeOverheadUI.h"
#include "ui/map/IslandRaidFire.h"

namespace Vantreel {
namespace {

class MapWidgetsTest : public FrameworkTest {
protected:
    // Reads each child's own flag in child order, so an inactive parent does not change the
    // result.
    static std::vector<bool> ActiveChildren(const Transform& parent) {
        std::vector<bool> active;
        for (const Ref<Transform>& child : parent.Children()) {
            active.push_back(child->GetSceneObject().ActiveSelf());
        }
        return active;
    }
};

TEST_F(MapWidgetsTest, ChildIdMapFindsChildrenByIdAndShowsOnlyThoseAsked) {
    // Loose is a child without an id, which separates what the map knows from what merely hangs
    // below it.
    const TestContent content({{"Assets/Map.prefab", R"({
        "ChildIdMap": {"_Pairs": [{"Id": "a", "Child": "A"}, {"Id": "b", "Child": "B"}]},
        "/A": {}, "/B": {}, "/Loose": {}})"}});
    const auto map = ContentManager::Instantiate<SceneObject>("Assets/Map.prefab")->GetComponent<ChildIdMap>();
    const Transform& a = *map->GetTransform().Find("A");

    // Counts the id pairs, so Loose is left out here although Names lists it further down.
    EXPECT_EQ(map->Count(), 2);
    EXPECT_EQ(map->Get(std::string_view("b")), map->GetTransform().Find("B"));
    EXPECT_FALSE(map->Get(std::string_view("")));
    EXPECT_FALSE(map->Get(std::string_view("c")));
    EXPECT_EQ(map->Get(a), "a");
    EXPECT_EQ(map->Get(*map->GetTransform().Find("Loose")), std::nullopt);
    // An unknown id keeps its place as a null entry, so results line up with the ids asked for.
    EXPECT_EQ(map->Get(std::vector<std::string>{"c", "a"}),
              (std::vector<Ref<Transform>>{nullptr, map->GetTransform().Find("A")}));
    EXPECT_EQ(map->Names(), (std::vector<std::string>{"A", "B", "Loose"}));

    // Loose is hidden too: every child without a requested id goes off, and an empty request hides
    // them all.
    map->SetExclusiveActive({"b"});
    EXPECT_EQ(ActiveChildren(map->GetTransform()), (std::vector<bool>{false, true, false}));
    map->SetExclusiveActive({});
    EXPECT_EQ(ActiveChildren(map->GetTransform()), (std::vector<bool>{false, false, false}));
}

TEST_F(MapWidgetsTest, DayNightCycleShowsTheSetUpOfTheLocalHourOnly) {
    const Ref<SceneObject> root = SceneObject::Create("Cycle");
    // Keeps the component asleep until all its hours are assigned; activating the root then shows
    // the current one.
    root->SetActive(false);
    const Ref<DayNightCycle> cycle = root->AddComponent<DayNightCycle>();
    for (int hour = 0; hour < DayNightCycle::HoursPerDay; ++hour) {
        cycle->Hours[static_cast<std::size_t>(hour)] =
            &SceneObject::Create(Format("Hour{0}", hour), &root->GetTransform())->GetTransform();
    }
    const int now = Clock::Now().Hour();
    root->SetActive(true);

    EXPECT_EQ(cycle->Hour(), now);
    std::vector<bool> expected(DayNightCycle::HoursPerDay, false);
    expected[static_cast<std::size_t>(now)] = true;
    EXPECT_EQ(ActiveChildren(root->GetTransform()), expected);

    // An empty entry hides the set-up shown so far and shows none.
    const int next = (now + 1) % DayNightCycle::HoursPerDay;
    Destroy(cycle->Hours[static_cast<std::size_t>(next)]->GetSceneObject());
    cycle->Hours[static_cast<std::size_t>(next)] = nullptr;
    // Gives the destroyed object a frame to leave the scene before the hour changes.
    Step();
    cycle->SetHour(next);
    EXPECT_EQ(cycle->Hour(), next);
    EXPECT_FALSE(cycle->Hours[static_cast<std::size_t>(now)]->GetSceneObject().ActiveSelf());

    // Valid hours run from 0 to 23. A value outside is reported as an error and the cycle stays at
    // its last hour.
    cycle->SetHour(24);
    ExpectError("is invalid.");
    EXPECT_EQ(cycle->Hour(), next);
}

TEST_F(MapWidgetsTest, HordeWidgetShowsBadgesAndBossLives) {
    const Ref<SceneObject> root = SceneObject::Create("Overhead");
    root->SetActive(false);
    const Ref<IslandHordeOverheadUI> widget = root->AddComponent<IslandHordeOverheadUI>();
    // Without a parent the new object goes under the root; the life icons pass the BossLives
    // object instead.
    const auto child = [&](std::string name, Ref<Transform> parent = nullptr) {
        return SceneObject::Create(std::move(name), parent ? parent : Ref(&root->GetTransform()));
    };
    widget->Actions = child("Actions");
    widget->RaidingUI = child("Raiding");
    widget->TargetingUI = child("Targeting");
    widget->WalkingUI = child("Walking");
    widget->MutatingUI = child("Mutating");
    widget->EventHordeUI = child("Event");
    widget->BossLives = child("Lives");
    for (const char* life : {"L1", "L2", "L3"}) {
        child(life, &widget->BossLives->GetTransform());
    }
    root->SetActive(true);
    IslandHorde horde;
    horde.HordeLevel = 4;
    // Two of the three life icons should light up, filled from the first child on.
    horde.HordeHealth = 2;
    // The lives row belongs to a boss, so the horde needs a boss config for it.
    horde.BossConfig = DataAsset::Create<ZombieConfig>();

    widget->UpdateUI(horde, true, false, true);

    EXPECT_TRUE(widget->Actions->ActiveSelf());
    EXPECT_TRUE(widget->MutatingUI->ActiveSelf());
    EXPECT_FALSE(widget->TargetingUI->ActiveSelf());
    EXPECT_FALSE(widget->WalkingUI->ActiveSelf());
    EXPECT_FALSE(widget->EventHordeUI->ActiveSelf());
    EXPECT_EQ(ActiveChildren(widget->BossLives->GetTransform()), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(widget->State(), IslandHordeOverheadUI::UiStates::NormalHorde);

    // The same horde and widget are used again, so this also checks that the state switches over
    // from NormalHorde.
    horde.IsEventHorde = true;
    widget->UpdateUI(horde, false, true, false);
    EXPECT_TRUE(widget->EventHordeUI->ActiveSelf());
    EXPECT_FALSE(widget->RaidingUI->ActiveSelf());
    EXPECT_EQ(widget->State(), IslandHordeOverheadUI::UiStates::EventHorde);
}

TEST_F(MapWidgetsTest, CampWidgetHidesWhatItHasNoValueFor) {
    const Ref<IslandCampOverheadUI> widget = Make<IslandCampOverheadUI>("Camp");
    widget->Survivors = Make<TextLabel>("Survivors", &widget->GetTransform());
    widget->RaidProtectionUI = SceneObject::Create("Protection", &widget->GetTransform());
    widget->RaidProtectionTimeText = Make<TextLabel>("Time", &widget->RaidProtectionUI->GetTransform());

    // A survivor count of -1 and the minimum date both mean that there is no value to show.
    widget->UpdateUI(2, -1, DateTime::MinValue());
    EXPECT_FALSE(widget->Survivors->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(widget->RaidProtectionUI->ActiveSelf());

    // The protection end is set from server time, five minutes ahead, so it is still running when
    // the widget draws it.
    widget->UpdateUI(2, 7, Session::ServerTime() + TimeSpan::FromMinutes(5));
    EXPECT_TRUE(widget->Survivors->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(widget->RaidProtectionUI->ActiveSelf());
    EXPECT_TRUE(widget->RaidProtectionTimeText->GetSceneObject().ActiveSelf());
}

TEST_F(MapWidgetsTest, RaidFireBurnsThirtySecondsAndGoesThirtyLater) {
    // The prefab starts inactive and its flames do not start by themselves, so playing flames
    // prove that the fire component started them.
    const TestContent content({{"Assets/Fire.prefab", R"({
        "active": false, "IslandRaidFire": {}, "/Flames": {"ParticleSystem": {"Looping": true, "Rate": 5, "AutoStart": false}}})"}});
    // Island id and notice time are set before activation, so the fire wakes up already knowing
    // its age.
    const auto make = [](std::string islandId, double secondsAgo) {
        const Ref<SceneObject> object = ContentManager::Instantiate<SceneObject>("Assets/Fire.prefab");
        const auto fire = object->GetComponent<IslandRaidFire>();
        fire->IslandId = std::move(islandId);
        fire->NoticeTime = Session::ServerTime() - TimeSpan::FromSeconds(secondsAgo);
        object->SetActive(true);
        return fire;
    };
    const auto fresh = make("", 10);
    const auto old = make("", 45);
    const auto elsewhere = make("another", 0);
    Step(2);

    EXPECT_TRUE(fresh->GetComponentInChildren<ParticleSystem>()->IsPlaying());
    // At 45 seconds the fire is past its 30 seconds of burning but short of 60, so the flames are
    // out while the object remains.
    EXPECT_FALSE(old->GetComponentInChildren<ParticleSystem>()->IsPlaying());
    EXPECT_TRUE(old);
    // A fire that belongs to another island is removed within the first two frames, whatever its
    // age.
    EXPECT_FALSE(elsewhere);

    // Ages the old fire to about 61 seconds, past its end at 60, and the fresh one to about 26,
    // which is still within its burning time.
    StepSeconds(16);
    EXPECT_FALSE(old);
    EXPECT_TRUE(fresh);
}

TEST_F(MapWidgetsTest, CloudsDriftAlongTheirDirectionAndAwayFromTheCentre) {
    // Bare has no mesh renderer, which sets it apart from the two cloud pieces that are expected
    // to move.
    const TestContent content({{"Assets/Clouds.prefab", R"({
        "IslandGroupView": {"Direction": [1, 0, 0]},
        "/East": {"position": [10, 0, 0], "MeshRenderer": {"Shape": "Sphere"}},
        "/Centre": {"MeshRenderer": {"Shape": "Sphere"}},
        "/Bare": {"position": [0, 0, 10]}})"}});
    const auto view = ContentManager::Instantiate<SceneObject>("Assets/Clouds.prefab")->GetComponent<IslandGroupView>();
    StartSafeCoroutine(view, view->UnlockIsland(false, true));
    // Long enough for the drift to finish, as the progress above 1 confirms at the end, so the
    // positions below are final ones.
    StepSeconds(1.5f);

    // East lies along the drift direction, so both shares add up: 10 to start with, 75 from the
    // direction and 25 outward make 110.
    EXPECT_EQ(view->GetTransform().Find("East")->Position(), Vector3(110, 0, 0));
    // A piece at the centre has no outward part: it drifts along the direction's share alone.
    EXPECT_EQ(view->GetTransform().Find("Centre")->Position(), Vector3(75, 0, 0));
    // A child without a renderer is not moved at all.
    EXPECT_EQ(view->GetTransform().Find("Bare")->Position(), Vector3(0, 0, 10));
    EXPECT_GT(view->AnimationProcess(), 1);
}

} // namespace
} // namespace Vantreel
