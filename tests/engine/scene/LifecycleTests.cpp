/*
 * Checks the order in which component hooks run and how objects leave. Probes write each hook to a
 * shared journal as name and hook, and can run a callback from their On map at that moment, which
 * lets a test destroy or deactivate objects in the middle of a hook. TakeJournal also empties the
 * journal, so each check covers what happened since the last one. Destroy waits for the end of the
 * frame, while DestroyImmediate acts at once.
 */
#include "Probe.h"

#include "engine/scene/Application.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lifecycle = EngineTest;

// Notes two hooks that a plain Probe leaves out of the journal, so entries for them come from this
// class alone.
class EarlyProbe final : public Probe {
    REFLECTED(EarlyProbe, Probe);
    void WhenLateUpdated() override { Note("late"); }
    void WhenPaused(bool paused) override { Note(paused ? "paused" : "resumed"); }
};

REFLECT(EarlyProbe, type) {
    // A lower order runs first, ahead of plain probes that are older.
    type.Order(-1);
}

TEST_F(Lifecycle, HooksWaitForActivationAndRunByClassOrderThenAge) {
    const auto parent = SceneObject::Create("Parent");
    parent->SetActive(false);
    parent->AddComponent<Probe>();
    Make<EarlyProbe>("Early", parent->GetTransform());
    const auto off = Make<Probe>("Off", parent->GetTransform());
    off->SetEnabled(false);
    Step();
    EXPECT_THAT(Probe::TakeJournal(), IsEmpty());

    parent->SetActive(true);
    // Early precedes Parent by class order although it was made later. The disabled Off is created
    // with its object but not enabled.
    EXPECT_THAT(Probe::TakeJournal(),
                ElementsAre("Early.created", "Early.enabled", "Parent.created", "Parent.enabled", "Off.created"));
    Step();
    Application::SetPaused(true);
    // Every start hook runs before the first update, and every update before the late ones.
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("Early.started", "Parent.started", "Early.updated", "Parent.updated",
                                                  "Early.late", "Early.paused"));

    parent->SetActive(false);
    Step(2);
    parent->SetActive(true);
    Step();
    // Created and started do not come again; a second activation brings enabled alone.
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("Early.disabled", "Parent.disabled", "Early.enabled",
                                                  "Parent.enabled", "Early.updated", "Parent.updated", "Early.late"));
}

TEST_F(Lifecycle, OnlyOverriddenFrameHooksAreListed) {
    EXPECT_EQ(Transform::StaticType().FrameHooks(), EFrameHooks::None);
    // Update is inherited from Probe and counts too, while the pause hook is no frame hook.
    EXPECT_EQ(EarlyProbe::StaticType().FrameHooks(), EFrameHooks::Update | EFrameHooks::LateUpdate);
}

TEST_F(Lifecycle, AnObjectMayDeactivateItselfWhileBeingCreated) {
    const auto object = SceneObject::Create("Menu");
    object->SetActive(false);
    object->AddComponent<Probe>()->On["created"] = [object] { object->SetActive(false); };
    object->SetActive(true);
    object->SetActive(true);
    // The first activation ends inside the created hook, before enabled could run, so there is no
    // disabled entry either. The second activation enables the probe without creating it again.
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("Menu.created", "Menu.enabled"));
}

TEST_F(Lifecycle, EveryComponentKnowsWhetherItsObjectIsActiveBeforeAnyHookRuns) {
    const auto parent = Make<Probe>("Parent");
    const auto child = Make<Probe>("Child", parent->GetTransform());
    const auto off = child->GetSceneObject().AddComponent<EarlyProbe>();
    // A disabled component gets no enabled or disabled hooks, so its flag has to be kept up to
    // date without them.
    off->SetEnabled(false);
    const auto agrees = [](const SceneObject& object) {
        return std::ranges::all_of(object.Components(), [&](const Component* component) {
            return component->ObjectActiveInHierarchy() == object.ActiveInHierarchy();
        });
    };
    const auto bothAgree = [&] { return agrees(parent->GetSceneObject()) && agrees(child->GetSceneObject()); };
    std::vector<bool> seenInHooks;
    for (const auto& probe : {parent, child}) {
        // Set after both probes were created and enabled, so the first activation is not recorded.
        for (const std::string hook : {"enabled", "disabled"}) {
            probe->On[hook] = [&, hook] {
                // All flags must already show the new state in the first hook that runs, even
                // those of components whose own hooks are still to come.
                seenInHooks.push_back(bothAgree() && off->ObjectActiveInHierarchy() == (hook == "enabled"));
            };
        }
    }
    EXPECT_TRUE(bothAgree() && off->ObjectActiveInHierarchy());

    parent->GetSceneObject().SetActive(false);
    EXPECT_TRUE(bothAgree() && !off->ObjectActiveInHierarchy());
    parent->GetSceneObject().SetActive(true);
    child->GetSceneObject().SetActive(false);
    EXPECT_TRUE(bothAgree() && !off->ObjectActiveInHierarchy() && parent->ObjectActiveInHierarchy());
    child->GetSceneObject().SetActive(true);
    // Switching the parent off and on runs two hooks each time, and doing the same to the child
    // runs one each time: 2 + 2 + 1 + 1 = 6.
    EXPECT_EQ(seenInHooks, std::vector<bool>(6, true));
    // The callbacks refer to locals of this test and would also add entries during the moves
    // below, so they are removed here.
    parent->On.clear();
    child->On.clear();

    const auto shelf = SceneObject::Create("Shelf");
    shelf->SetActive(false);
    // Moving under an inactive parent must update the flags just as SetActive does.
    child->GetTransform().SetParent(shelf->GetTransform());
    EXPECT_TRUE(bothAgree() && !off->ObjectActiveInHierarchy());
    const auto late = child->GetSceneObject().AddComponent<Probe>();
    EXPECT_FALSE(late->ObjectActiveInHierarchy());
    child->GetTransform().SetParent(nullptr);
    EXPECT_TRUE(bothAgree() && late->ObjectActiveInHierarchy());

    const auto pattern = SceneObject::CreateTemplate("Pattern");
    // Components of a template count as inactive, though those of its copy are active.
    EXPECT_FALSE(pattern->AddComponent<Probe>()->ObjectActiveInHierarchy());
    EXPECT_TRUE(Instantiate(pattern)->GetComponent<Probe>()->ObjectActiveInHierarchy());

    DestroyImmediate(child->GetSceneObject());
    EXPECT_FALSE(child->ObjectActiveInHierarchy() || off->ObjectActiveInHierarchy());
    Destroy(pattern);
}

TEST_F(Lifecycle, AThrowingHookIsLoggedWithItsClassAndTheFrameGoesOn) {
    // An empty handle throws when it is followed, which makes the update hook fail.
    Make<Probe>("Faulty")->On["updated"] = [] { Ref<Transform>()->Position(); };
    Make<Probe>("Sound");
    Step();
    ExpectError("MissingReferenceError: The Transform is missing: it was never set, or has been destroyed (in Probe "
                "WhenUpdated)");
    // The later probe is still updated in the frame in which the first one failed.
    EXPECT_EQ(Probe::TakeJournal().back(), "Sound.updated");
}

/// Where a component destroys itself, its parent and a peer, and by which form.
class SelfDestruction : public EngineTest, public testing::WithParamInterface<std::tuple<std::string, bool>> {};

// Holds the probe by value, as the coroutine outlives the call; its note triggers the callback set
// for "routine".
Routine NoteNextFrame(Ref<Probe> probe) {
    co_yield NextFrame;
    probe->Note("routine");
}

TEST_P(SelfDestruction, RunsEveryHookOnceAndLeavesOnlyMissingHandles) {
    const auto& [place, immediately] = GetParam();
    // Compared at the end to show that no object stays in memory, neither the three probes nor
    // what they belong to.
    const int objectsBefore = Object::LiveCount();
    const auto parent = Make<Probe>("Parent");
    const auto self = Make<Probe>("Self", parent->GetTransform());
    const auto peer = Make<Probe>("Peer");
    std::string nameAfterwards;
    self->On[place] = [&] {
        // The probe goes first by itself and then again with its parent, so a component destroyed
        // twice must still run its hooks once.
        for (const Ref<Object>& victim :
             {Ref<Object>(self), Ref<Object>(parent->GetSceneObject()), Ref<Object>(peer->GetSceneObject())}) {
            immediately ? DestroyImmediate(victim) : Destroy(victim);
        }
        // Even after DestroyImmediate the names can be read until the running hook returns.
        nameAfterwards = self->Name() + peer->Name();
    };
    self->StartRoutine(NoteNextFrame(self));
    // The destroyed hook does not come by itself, so the first destruction is started from
    // outside.
    if (place == "destroyed") {
        Destroy(self);
    }
    Step();

    EXPECT_EQ(nameAfterwards, "SelfPeer");
    const auto journal = Probe::TakeJournal();
    for (const std::string name : {"Self", "Parent", "Peer"}) {
        EXPECT_EQ(std::ranges::count(journal, name + ".disabled"), 1);
        EXPECT_EQ(std::ranges::count(journal, name + ".destroyed"), 1);
    }
    EXPECT_FALSE(self || parent || peer);
    // Missing handles compare equal whatever they once pointed to, and WasAssigned tells them from
    // handles that were never set.
    EXPECT_TRUE(self.WasAssigned() && self == peer);
    EXPECT_THROW(self->Name(), MissingReferenceError);
    EXPECT_EQ(Object::LiveCount(), objectsBefore);
}

// Three places with both forms of destruction make six runs.
INSTANTIATE_TEST_SUITE_P(From, SelfDestruction,
                         testing::Combine(testing::Values("updated", "routine", "destroyed"), testing::Bool()));

TEST_F(Lifecycle, ADoomedObjectServesUntilTheFrameEndsButIsNotFoundByName) {
    const auto old = SceneObject::Create("Sign");
    Destroy(old);
    const auto fresh = SceneObject::Create("Sign");
    EXPECT_TRUE(old);
    // The old sign still exists in this frame, but the search already passes it over in favour of
    // the new one.
    EXPECT_EQ(FindObjectByName("Sign"), fresh);

    // The delay counts in seconds: after 0.9 the object is there, after 1.1 it is gone.
    Destroy(fresh, 1.0f);
    StepSeconds(0.9f);
    EXPECT_TRUE(!old && fresh);
    StepSeconds(0.2f);
    EXPECT_FALSE(fresh);
}

TEST_F(Lifecycle, ASingleLoadSparesOnlyKeptObjects) {
    Scene::Open("Beach", ELoadMode::Single);
    const auto kept = Make<Probe>("Kept");
    KeepAcrossScenes(kept->GetSceneObject());
    Ref<SceneObject> lastWords;
    // Creates an object while its scene is being torn down. It must go with that scene and not
    // leak into the next.
    Make<Probe>("Local")->On["destroyed"] = [&] { lastWords = SceneObject::Create("LastWords"); };
    const auto hud = SceneObject::CreateTemplate("Contents");
    Make<Probe>("Hud", hud->GetTransform());
    Scene::Open("Hud", ELoadMode::Additive, hud);
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(Scene::Active().Name(), "Beach");
    // Kept, Local and a single Hud.
    EXPECT_EQ(FindObjectsOfType<Probe>().size(), 3u);

    Scene::Open("Empty", ELoadMode::Single);
    EXPECT_EQ(Scene::Active().Name(), "Empty");
    EXPECT_THAT(FindObjectsOfType<Probe>(), ElementsAre(kept));
    // The handle was set, so the hook did run, and the object it made is gone.
    EXPECT_TRUE(lastWords.WasAssigned() && !lastWords);
}

} // namespace
} // namespace Engine
