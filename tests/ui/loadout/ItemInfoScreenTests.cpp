/*
 * Opens the item window on an owned item, with the server's currency stocks raised first, and
 * checks the window's state, its requirement text and its layout. Each test begins with OpenOn,
 * because the other helpers read the window through its singleton. Pressing the buy button leads
 * to the Upgrading state, and two tests wait for it before they look at the time or the parts at
 * the foot.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/TextLabel.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/items/PurchaseCost.h"
#include "support/LoadoutTest.h"
#include "ui/loadout/GameItemMainInfoScreen.h"
#include "ui/menus/UIButton.h"

namespace Vantreel {
namespace {

using EItemState = GameItemMainInfoScreen::EItemState;

/// The item screen in the build phase, on the workbench, which the player has yet to build and whose upgrades take
/// time.
class ItemInfoScreen : public LoadoutTest {
protected:
    static Ref<GameItemMainInfoScreen> Screen() { return GameItemMainInfoScreen::Instance(); }

    void OpenOn(std::string_view name) {
        OpenLevel();
        // Enough of every currency for the upgrade and for finishing it.
        const std::vector<std::string> currencies = {IdOf("Coins").Id(), IdOf("Metal").Id(), IdOf("Gems").Id()};
        // This edits the server's state directly, so the game's own profile stays as it was until
        // it is requested again below. A currency changes only where a player already holds a
        // stack of it; no stack is added.
        GameServer.EditState([&currencies](Json& state) {
            for (auto& [account, player] : state["world"]["players"].Members()) {
                for (Json& stock : player["inventoryItems"].Items()) {
                    if (std::ranges::find(currencies, stock.Get("configId").AsString()) != currencies.end()) {
                        stock.Set("amount", 100000);
                    }
                }
            }
        });
        // Must come after the edit and before Show, so that the window opens on a profile with the
        // raised amounts.
        Profile().RequestCurrentProfile();
        Settle();
        GameItemMainInfoScreen::Show({.Item = Owned(name), .IsComeFromMenu = true});
        ASSERT_TRUE(StepUntil([] { return MenuParts::IsShown<GameItemMainInfoScreen>(); }));
        // Drops the requests sent while opening, so that a test counts only those from its own
        // presses.
        TakeRequests();
    }

    // Raises the click event directly rather than by a touch, so a passing test does not show that
    // a finger could reach the button.
    static void Press(const Ref<UIButton>& button) { button->OnClick.Invoke(*button); }

    static std::string TimeText() { return Part(Screen()->GetSceneObject(), "Time").GetComponent<TextLabel>()->Text(); }

    // Inactive nodes are searched too, so a hidden part is found and the caller has to check its
    // activity. An absent name throws, which lets the result be a reference.
    static SceneObject& Part(SceneObject& root, std::string_view name) {
        for (const Ref<Transform>& node : root.GetComponentsInChildren<Transform>(EInactive::Include)) {
            if (node->Name() == name) {
                return node->GetSceneObject();
            }
        }
        throw ArgumentError(Format("no part {0}", name));
    }
};

TEST_F(ItemInfoScreen, BuildsAnItemOverTimeCountsItDownAndFinishesItForGems) {
    OpenOn("Workbench");
    // Read before the purchase, as the level at the end is compared with it.
    const int level = Owned("Workbench")->Level;
    EXPECT_EQ(Screen()->CurrentItemState(), EItemState::Locked);
    EXPECT_TRUE(Screen()->BackButton->GetSceneObject().ActiveSelf());

    Press(Screen()->BuyButton);
    ASSERT_TRUE(StepUntil([] { return Screen()->CurrentItemState() == EItemState::Upgrading; }));
    const std::string started = TimeText();
    StepSeconds(2.0f);
    // Only a difference is asked for, so the test does not depend on how the time is written.
    EXPECT_NE(TimeText(), started);

    Press(Screen()->InstantFinishButton);
    ASSERT_TRUE(StepUntil([] { return Screen()->CurrentItemState() != EItemState::Upgrading; }));
    Settle();
    EXPECT_EQ(Owned("Workbench")->Level, level + 1);
    // Taken once and kept, since taking empties the record and both counts below need the same
    // list.
    const std::vector<Server::Request> sent = TakeRequests();
    EXPECT_EQ(std::ranges::count(sent, "/playerProfiles/inventory/upgrade/v3", &Server::Request::Path), 1);
    EXPECT_EQ(std::ranges::count_if(sent,
                                    [](const Server::Request& request) {
                                        // Matched by its beginning because the path goes on after
                                        // the last slash, while the upgrade path is compared
                                        // whole.
                                        return request.Path.starts_with("/playerProfiles/inventory/quickFinish/");
                                    }),
              1);
}

TEST_F(ItemInfoScreen, AHeroRequirementBesideOnlyHeroesNamesTheHeroAlone) {
    OpenOn("Workbench");
    const Shared<InventoryItem> hero = Owned("Tarvo");
    PurchaseCost costs;
    // Two entries for one hero, both above its level: at level 1 they ask for 3 and 2. The text
    // must still be the one for a hero alone.
    costs.LevelRequirements = {{hero, hero->Level + 2}, {hero, hero->Level + 1}};
    const auto plaque = Screen()->RequirementPlaqueText(costs);
    ASSERT_TRUE(plaque);
    EXPECT_EQ(plaque->first, Screen()->HeroRequirementTextAsset);

    // With the shotgun added, the list mixes hero and item and takes the combined text; the
    // shotgun by itself takes the plain item text.
    costs.LevelRequirements.push_back({Owned("Shotgun"), 4});
    EXPECT_EQ(Screen()->RequirementPlaqueText(costs)->first, Screen()->GameItemRequirementAndHeroTextAsset);
    costs.LevelRequirements = {{Owned("Shotgun"), 4}};
    EXPECT_EQ(Screen()->RequirementPlaqueText(costs)->first, Screen()->GameItemRequirementTextAsset);
}

// The lines at the foot of the window each keep their own height over its bottom edge, none on another: before the
// upgrade the time that it takes, and while it runs the bar over the time that is left.
TEST_F(ItemInfoScreen, TheBarOfARunningUpgradeStandsOverTheTimeLeftAtTheFootOfTheWindow) {
    OpenOn("Workbench");
    SceneObject& screen = Screen()->GetSceneObject();
    // The names run from the top of the window to its foot, and expectApart relies on that order.
    // Parts that are hidden, themselves or through a parent, are left out.
    const auto shown = [&screen] {
        std::vector<std::pair<std::string, Rect>> parts;
        for (const char* const name : {"Defence", "Storage", "Requirement", "Progress", "Time"}) {
            const SceneObject& part = Part(screen, name);
            if (part.ActiveInHierarchy()) {
                parts.emplace_back(name, RectUtility::ScreenRect(*part.GetComponent<RectTransform>()));
            }
        }
        return parts;
    };
    const Rect window = RectUtility::ScreenRect(*Part(screen, "Content").GetComponent<RectTransform>());
    const auto expectApart = [&window](const std::vector<std::pair<std::string, Rect>>& parts) {
        for (std::size_t first = 0; first < parts.size(); ++first) {
            const Rect& part = parts[first].second;
            EXPECT_TRUE(part.YMin() > window.YMin() && window.Contains(part.Min()) && window.Contains(part.Max()))
                << parts[first].first << " " << part.ToString() << " clear of the foot of " << window.ToString();
            // Each part is compared with every one listed after it: its lower edge may not lie
            // below the other's upper edge. A part from 60 to 80 over one from 30 to 50 passes, as
            // 60 >= 50, and touching edges pass too.
            for (std::size_t second = first + 1; second < parts.size(); ++second) {
                EXPECT_GE(parts[first].second.YMin(), parts[second].second.YMax())
                    << parts[first].first << " " << parts[first].second.ToString() << " over " << parts[second].first
                    << " " << parts[second].second.ToString();
            }
        }
    };
    expectApart(shown());

    Press(Screen()->BuyButton);
    ASSERT_TRUE(StepUntil([] { return Screen()->CurrentItemState() == EItemState::Upgrading; }));
    const std::vector<std::pair<std::string, Rect>> upgrading = shown();
    // With fewer than two parts there would be no pair to compare, and the check of their order
    // would pass without testing anything.
    ASSERT_GE(upgrading.size(), 2u);
    expectApart(upgrading);
}

} // namespace
} // namespace Vantreel
