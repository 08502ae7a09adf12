/*
 * Checks the tutorial condition that waits for an item upgrade by merging workbench states and
 * running the condition once a frame. While it is active, the item is published in two static
 * places, ActiveButton and Tutorial::UpgradeableItem, and both must be empty again once it ends.
 */
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/GameItemsLibrary.h"
#include "support/ProfileTest.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialUpgradeItem.h"

namespace Vantreel {
namespace {

/// The wait for the workbench to reach level 2, tested frame by frame as a runner would.
class TutorialUpgradeItemTest : public ProfileTest {
protected:
    static Ref<GameItemConfig> Workbench() {
        return GameItemsLibrary::FindAll([](const BaseGameItemConfig& config) { return config.Name() == "Workbench"; })
            .at(0)
            .Cast<GameItemConfig>();
    }

    /// As the server's next version of the player's state.
    static void Hold(Json workbench) {
        Merge(Json::Object({{"inventoryItems", Json::Array({std::move(workbench)})},
                            {"entityVersion", Profile().ClientState.Version + 1}}));
    }

    /// Whether the condition is active after a frame.
    bool RunFrame() const {
        // The frame comes first, so that Run sees the state that was merged before it.
        Step();
        return Wait->Run();
    }

    Ref<TutorialUpgradeItem> Wait = Make<TutorialUpgradeItem>("Upgrade the workbench");
};

TEST_F(TutorialUpgradeItemTest, TheItemIsTheOnlyOneOnOfferUntilTheUpgradeIsDoneOrHasStarted) {
    for (const bool waitForFinish : {true, false}) {
        SCOPED_TRACE(waitForFinish ? "waits for the level" : "an upgrade under way is enough");
        // Each round needs a fresh condition, because one that has ended does not activate again.
        Wait = Make<TutorialUpgradeItem>("Upgrade the workbench");
        Wait->ItemConfig = Workbench();
        Wait->TargetLevel = 2;
        Wait->ShouldWaitForFinish = waitForFinish;
        Hold(Item("Workbench", 1, 1));
        Step();
        EXPECT_EQ(Tutorial::UpgradeableItem, IdOf("Workbench"));
        EXPECT_TRUE(RunFrame());
        EXPECT_EQ(TutorialUpgradeItem::ActiveButton, Ref<BaseGameItemConfig>(Wait->ItemConfig));

        Hold(WithJob(Item("Workbench", 1, 1)));
        // A job at level 1 keeps the wait going when it waits for the finish; otherwise the
        // started upgrade already ends it.
        EXPECT_EQ(RunFrame(), waitForFinish);
        Hold(Item("Workbench", 1, 2));
        EXPECT_FALSE(RunFrame());
        EXPECT_FALSE(TutorialUpgradeItem::ActiveButton);
        EXPECT_FALSE(Tutorial::UpgradeableItem.IsValid());
        // Level 1 without a job is the state that activated the condition at first, now offered a
        // second time.
        Hold(Item("Workbench", 1, 1));
        EXPECT_FALSE(RunFrame()) << "it activates only once";
    }
}

// No ItemConfig is set here, so the condition must let the script go on at once.
TEST_F(TutorialUpgradeItemTest, AWaitWithoutItsItemNeverHoldsTheScript) {
    Step();
    EXPECT_FALSE(RunFrame());
    EXPECT_FALSE(TutorialUpgradeItem::ActiveButton);
}

} // namespace
} // namespace Vantreel
