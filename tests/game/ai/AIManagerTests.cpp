/*
 * Drives an AIManager by hand with behaviours that record their callbacks, and compares the
 * records with the exact order expected. Behaviours compete by priority within a decision, while
 * separate decisions run side by side. One journal is shared by the behaviours of a test, which
 * makes the order between them visible, and each call of the fixture's Update() hands over and
 * empties it. Hooks let a test throw or destroy the AI in the middle of an operation.
 */
#include "framework/core/Dbg.h"
#include "game/ai/AIManager.h"
#include "game/ai/behaviours/TimingBehaviours.h"
#include "support/FrameworkTest.h"
#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::ElementsAre;

/// Writes what happens to it into a shared journal.
class ScriptedBehaviour final : public BehaviourBase {
public:
    // The journal is kept by reference and must outlive the behaviour.
    ScriptedBehaviour(std::string label, std::vector<std::string>& journal)
        : _Label(std::move(label)), _Journal(journal) {}

    bool CanRun = true;
    /// Runs with the name of each operation, before that is noted.
    std::function<void(std::string_view)> Hook = [](std::string_view) {};

private:
    // A test reaches the hook but not the journal, so the expected lists show only changes and
    // updates.
    bool IsRunnable() override {
        Hook("test");
        return CanRun;
    }
    void OnActivate() override { Note("on"); }
    void OnDeactivate() override { Note("off"); }
    void OnUpdate() override { Note("update"); }
    void OnDestroy() override { Note("destroy"); }

    // The hook comes first, so an operation whose hook throws leaves no entry. If the hook
    // destroys the AI, the label and journal are still used afterwards, so the behaviour must
    // survive until its operation returns.
    void Note(std::string_view operation) {
        Hook(operation);
        _Journal.push_back(Format("{0} {1}", _Label, operation));
    }

    std::string _Label;
    std::vector<std::string>& _Journal;
};

class AIManagerTest : public FrameworkTest {
protected:
    // The name also serves as the journal label. Without a decision the behaviour joins the
    // default one, where it competes with the others added that way.
    Ref<ScriptedBehaviour> Add(const std::string& name, int priority, std::optional<HashString> decision = {}) {
        return *Manager.Add(MakeShared<ScriptedBehaviour>(name, Journal), nullptr, name, priority, decision);
    }

    std::vector<std::string> Update(bool isTestPhase = true) {
        Manager.Update(isTestPhase);
        return std::exchange(Journal, {});
    }

    // Declared before Manager and therefore destroyed after it, so behaviours that go down with
    // the manager can still write here.
    std::vector<std::string> Journal;
    AIManager Manager{SceneObject::Create("Agent")};
};

// "first" and "second" share priority 5, so the order of adding decides between them. "side" has a
// decision of its own and runs throughout, whatever the others do.
TEST_F(AIManagerTest, EachDecisionRunsItsFirstRunnableBehaviourAndSwitchesOnlyInTestPhases) {
    const auto low = Add("low", 1);
    const auto first = Add("first", 5);
    const auto second = Add("second", 5);
    Add("side", 0, "Background");

    // Activations in all decisions come before the first update.
    EXPECT_THAT(Update(), ElementsAre("first on", "side on", "first update", "side update"));
    EXPECT_THAT(Update(), ElementsAre("first update", "side update"));

    first->CanRun = false;
    // Outside a test phase a behaviour that is no longer runnable stays active and is still
    // updated.
    EXPECT_THAT(Update(false), ElementsAre("first update", "side update"));
    EXPECT_THAT(Update(), ElementsAre("first off", "second on", "second update", "side update"));

    second->CanRun = low->CanRun = false;
    EXPECT_THAT(Update(), ElementsAre("second off", "side update"));
    Manager.Enabled = false;
    // Disabling stops the updates without deactivating anything, as no "off" is recorded.
    EXPECT_THAT(Update(), ElementsAre());
}

TEST_F(AIManagerTest, RequirementsFollowTheirTarget) {
    const auto target = Add("target", 0);
    std::vector<Ref<ScriptedBehaviour>> dependents;
    for (const AIRequirementType type : EnumValues<AIRequirementType>()) {
        // Each dependent gets its own decision, so that its requirement and not a rival decides
        // whether it runs.
        dependents.push_back(Add(EnumName(type), 0, EnumName(type)));
        Manager.AddRequirement(EnumName(type), "target", type);
    }
    const auto activeWhenTarget = [&](bool runs) {
        target->CanRun = runs;
        Update();
        std::vector<bool> active;
        std::ranges::transform(dependents, std::back_inserter(active), [](auto each) { return each->IsActive(); });
        return active;
    };

    // The third result depends on history: false before the target has ever run, but true while it
    // runs and after it has stopped. The second follows the target and the fourth is its opposite.
    EXPECT_THAT(activeWhenTarget(false), ElementsAre(false, false, false, true));
    EXPECT_THAT(activeWhenTarget(true), ElementsAre(false, true, true, false));
    EXPECT_THAT(activeWhenTarget(false), ElementsAre(false, false, true, true));

    // A requirement on an unknown name is logged and not kept, so it cannot block the behaviour
    // for ever.
    Manager.AddRequirement("target", "unknown", AIRequirementType::RequireActive);
    ExpectError("was not found");
    EXPECT_FALSE(target->HasAnyRequirements());
}

TEST_F(AIManagerTest, ABehaviourThatThrowsIsLoggedOnceAndMakesWayForGood) {
    // The one that throws in its test has the highest priority and is passed over in the first
    // update. The next is activated and then throws in its update, so the fallback takes over in
    // the second.
    for (const auto& [operation, priority] : {std::pair("test", 3), {"update", 2}}) {
        Add(operation, priority)->Hook = [operation](std::string_view running) { Dbg::Verify(running != operation); };
    }
    Add("fallback", 1);

    Update();
    EXPECT_THAT(Update(), ElementsAre("update off", "fallback on", "fallback update"));
    ExpectError("Exception caught while calling IsRunnable()");
    ExpectError("Exception caught while updating behaviour");
}

TEST_F(AIManagerTest, ABehaviourMayDestroyTheAIFromAnyOperation) {
    // Each round adds new behaviours to the same manager, so it must also be usable again after
    // Destroy().
    for (const std::string_view operation : {"test", "on", "update"}) {
        SCOPED_TRACE(operation);
        const auto despawner = Add("despawner", 0);
        const auto side = Add("side", 0, "Background");
        despawner->Hook = [&](std::string_view running) {
            if (running == operation) {
                Manager.Destroy();
                // The behaviour is still in the middle of its own operation here, so it must not
                // be freed yet. The references turn empty only after the update.
                EXPECT_TRUE(despawner);
            }
        };

        EXPECT_THAT(Update(),
                    testing::AllOf(testing::Contains("side destroy"), testing::Not(testing::Contains("side update"))));
        EXPECT_FALSE(despawner || side);
        EXPECT_THAT(Update(), ElementsAre());
    }
}

// Of three entries one cannot be created, one is null and one is valid. The valid one must still
// be added, under the name "Chance".
TEST_F(AIManagerTest, ACompositionNamesItsBehavioursAndSkipsWhatCannotBeCreated) {
    const auto chance = DataAsset::CreateUnloaded(ChanceConfig::StaticType()).As<ChanceConfig>();
    chance->CoreDecision = false;
    // A chance above 100 lets no roll fail, so the activation depends on the timer alone.
    chance->Chance = 101;
    chance->ActivePeriod = 0.5f;
    chance->FinishLoading();
    const auto composition = DataAsset::Create<AIConfig>();
    composition->Behaviours = {DataAsset::Create<OnOffConfig>(), nullptr, chance};

    composition->AddToManager(Manager);
    ExpectError("OnOffBehaviour#\" was not found");
    const Shared<BehaviourBase> behaviour = Manager.GetDecision("Background")->GetBehaviour("Chance");

    // Its timer counts tests, however much time lies between them.
    int tests = 0;
    // Eight steps pass between tests. A timer that measured time would need far fewer than 30 of
    // them.
    for (; !behaviour->IsActive() && tests < 100; ++tests) {
        Step(8);
        Update();
    }
    EXPECT_NEAR(tests, 30, 1);
    // The active period, unlike the timer, follows the time: a single update after 0.6 s ends a
    // period of 0.5 s.
    StepSeconds(0.6f);
    Update();
    EXPECT_FALSE(behaviour->IsActive());
}

} // namespace
} // namespace Vantreel
