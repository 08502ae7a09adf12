/*
 * Measures on the screen whether the parts of the loadout and its pickers keep clear of each other
 * and of the resource bar. Each test first goes through the build phase, because that is what
 * leaves the resource bar open, and then compares rectangles in screen coordinates, where y grows
 * upwards. Two of the tests change the resolution while a screen shows, and let time pass after
 * each change before they measure again.
 */
#include "engine/rendering/Camera.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectUtility.h"
#include "support/LoadoutTest.h"
#include "support/MenuParts.h"
#include "support/PlayScript.h"
#include "support/TestScreen.h"
#include "ui/campbuilding/TrapPlacingHUD.h"
#include "ui/currency/ResourceBar.h"
#include "ui/loadout/CarouselItemLoaderR2T.h"
#include "ui/loadout/GameItems3DCarouselView.h"
#include "ui/loadout/HeroScreenConsumablesMenu.h"
#include "ui/loadout/HeroScreenMenu.h"
#include "ui/loadout/HeroScreenWeaponsMenu.h"

namespace Vantreel {
namespace {

/// The loadout over the build phase that leads to it.
class LoadoutLayout : public LoadoutTest {
protected:
    // A failed ASSERT_TRUE in here returns from this helper only; the calling test still runs on.
    void OpenOverTheBuildPhase() {
        OpenLevel();
        ASSERT_TRUE(StepUntil([] { return TrapPlacingHUD::Instance()->ShowingOrShown(); }));
        // The bar comes a moment after the HUD.
        StepSeconds(1);
        GS_TrapPlacing::Instance()->SwitchToActionPhase();
        // Waits for Shown itself, not for ShowingOrShown as with the HUD, because the tests
        // measure positions that have to be final.
        ASSERT_TRUE(StepUntil([] { return Loadout()->Visibility() == EMenuVisibility::Shown; }));
        StepSeconds(1);
    }

    /// Where the hero in the middle of the carousel is drawn, from its feet to its hat.
    static Rect DrawnHero() {
        const Ref<GameItems3DCarouselView> carousel =
            MenuParts::Find(*Loadout(), "Carousel").GetComponent<GameItems3DCarouselView>();
        const Shared<MenuCharacter::LoadArgs> hero = carousel->Loaders.at(2)->CurrLoadingArgs;
        // ASSERT macros need a function that returns void, so this one records the failure with
        // EXPECT_TRUE and then returns a default rectangle instead of dereferencing a missing
        // hero.
        EXPECT_TRUE(hero && hero->Internal.Obj) << "the hero stands on the carousel";
        if (!hero || !hero->Internal.Obj) {
            return {};
        }
        const Ref<Camera> camera = Loadout()->GetComponent<Canvas>()->EventCamera();
        // The two start at opposite extremes, so the first projected point replaces both.
        Vector2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
        Vector2 high = -low;
        for (const Ref<Renderer>& part : hero->Internal.Obj->GetTransform().GetComponentsInChildren<Renderer>()) {
            const Bounds box = part->GetBounds();
            // The three bits of corner choose between the box's ends: corner 5, binary 101, takes
            // the largest x, the smallest y and the largest z. All eight are projected, as the
            // camera's angle decides which of them lies outermost on the screen.
            for (int corner = 0; corner < 8; ++corner) {
                const Vector3 point{corner & 1 ? box.Max().x : box.Min().x, corner & 2 ? box.Max().y : box.Min().y,
                                    corner & 4 ? box.Max().z : box.Min().z};
                const Vector2 seen = camera->WorldToScreenPoint(point).XY();
                low = Vector2::Min(low, seen);
                high = Vector2::Max(high, seen);
            }
        }
        // Rect takes the lower corner and the size, not two corners.
        return {low, high - low};
    }
};

TEST_F(LoadoutLayout, TheHerosTitleAndThePowerStandClearOfTheResourceBarThatTheBuildPhaseLeftOpen) {
    OpenOverTheBuildPhase();
    SaveScreenshot("loadout.png");

    std::vector<Rect> rows;
    for (const Ref<ResourceBarCurrencyElement>& row :
         ResourceBar::Instance()->GetComponentsInChildren<ResourceBarCurrencyElement>()) {
        // An inactive row still has a rectangle, though nothing is drawn there, so it must not
        // count as an obstacle.
        if (row->GetSceneObject().ActiveInHierarchy()) {
            rows.push_back(RectUtility::ScreenRect(row->GetRectTransform()));
        }
    }
    // Without a visible row the overlap loops below would pass with nothing compared.
    ASSERT_FALSE(rows.empty()) << "the bar shows what the build phase counts";
    for (const char* const line : {"Hero/Name", "Hero/LevelAndRarity"}) {
        const Rect title = MenuParts::DrawnText(MenuParts::Find(*Loadout(), line));
        for (const Rect& row : rows) {
            EXPECT_FALSE(title.Overlaps(row)) << line << " " << title.ToString() << " under " << row.ToString();
        }
    }
    // The titles are measured by their drawn text, the power by the rectangle of its whole panel.
    const Rect power = RectUtility::ScreenRect(*MenuParts::Find(*Loadout(), "Power").GetComponent<RectTransform>());
    for (const Rect& row : rows) {
        EXPECT_FALSE(power.Overlaps(row)) << "the power panel " << power.ToString() << " under " << row.ToString();
    }
}

// The hero stands on the carousel at a size that follows the screen's height, and the title over it stands at the
// top of a canvas that keeps all of 1920 x 1080: on a phone's wide screen, a tablet's narrow one, and a window that
// is resized across 16:9 while the loadout shows.
TEST_F(LoadoutLayout, TheHerosNameAndLevelStandClearOverTheHeroOnEveryScreen) {
    OpenOverTheBuildPhase();
    // The ratios are 1.6, 2.22, 3.0, 1.33 and 3.2, so three of the four changes between them cross
    // 16:9, which is about 1.78, in one direction or the other.
    for (const auto& [width, height] :
         std::vector<std::pair<int, int>>{{1280, 800}, {2400, 1080}, {3000, 1000}, {1024, 768}, {1280, 400}}) {
        Screen::SetResolution(width, height);
        StepSeconds(0.5f);
        // The hero is measured anew for each resolution, since its size on the screen changes with
        // the height.
        const Rect hero = DrawnHero();
        for (const char* const line : {"Hero/Name", "Hero/LevelAndRarity"}) {
            const Rect title = MenuParts::DrawnText(MenuParts::Find(*Loadout(), line));
            // The title's bottom edge must lie strictly above the hero's top: with the hero up to
            // 700, a title that begins at 712 passes and one that begins at 700 fails.
            EXPECT_GT(title.YMin(), hero.YMax()) << width << "x" << height << " " << line << " " << title.ToString()
                                                 << " over the hero " << hero.ToString();
        }
    }
}

// The pickers' buttons stand at the bottom of the screen, and the panel beside the carousel between them and the
// resource bar at the top: on a screen of 16:9 or wider the canvas is only 1080 high, and the panel must still end
// above the buttons and begin below the bar.
TEST_F(LoadoutLayout, ThePickersButtonsStandClearOfTheirPanelOnEveryScreen) {
    OpenOverTheBuildPhase();
    // Button is the entry to tap among the loadout's items, Name the root of the path for the tap
    // on Back. Menu is a function, so the instance is looked up at each use and not while this
    // table is built, before any picker has been opened.
    struct Picker {
        std::string_view Button;
        std::string_view Name;
        std::function<Ref<UIMenuBase>()> Menu;
        std::vector<std::string_view> Buttons;
        /// The panel's lowest list, above its Power.
        std::string_view Lowest;
    };
    const Picker pickers[] = {
        {"Hero", "HeroScreenMenu", [] { return HeroScreenMenu::Instance(); }, {"Select"}, "Info/SpecialStats"},
        {"Weapon",
         "HeroScreenWeaponsMenu",
         [] { return HeroScreenWeaponsMenu::Instance(); },
         {"Select"},
         "Info/ProsCons"},
        {"Consumable1",
         "HeroScreenConsumablesMenu",
         [] { return HeroScreenConsumablesMenu::Instance(); },
         {"Select", "Buy"},
         "Info/ProsCons"},
    };
    for (const Picker& picker : pickers) {
        SCOPED_TRACE(picker.Name);
        // For the second picker this taps LoadoutSelectionMainMenu/Items/Weapon. It needs the
        // loadout to be showing, which the end of each round waits for.
        Engine::PlayScript(Format("tap LoadoutSelectionMainMenu/Items/{0}", picker.Button));
        ASSERT_TRUE(StepUntil([&] { return picker.Menu()->Visibility() == EMenuVisibility::Shown; }));
        // The sizes run from 4:3 over 16:10 and 16:9 to 20:9. 1600 x 900 and 1920 x 1080 share one
        // shape at two scales.
        for (const auto& [width, height] : std::vector<std::pair<int, int>>{
                 {1024, 768}, {1280, 800}, {1440, 900}, {1600, 900}, {1920, 1080}, {2400, 1080}}) {
            Screen::SetResolution(width, height);
            StepSeconds(0.5f);
            const Rect panel =
                RectUtility::ScreenRect(*MenuParts::Find(*picker.Menu(), "Info").GetComponent<RectTransform>());
            const Rect power =
                RectUtility::ScreenRect(*MenuParts::Find(*picker.Menu(), "Info/Power").GetComponent<RectTransform>());
            const Rect lowest =
                RectUtility::ScreenRect(*MenuParts::Find(*picker.Menu(), picker.Lowest).GetComponent<RectTransform>());
            // The list may touch the Power, as equal edges pass, but must not reach below its top.
            EXPECT_GE(lowest.YMin(), power.YMax()) << width << "x" << height << " " << picker.Lowest << " "
                                                   << lowest.ToString() << " over the Power " << power.ToString();
            for (const Ref<ResourceBarCurrencyElement>& row :
                 ResourceBar::Instance()->GetComponentsInChildren<ResourceBarCurrencyElement>()) {
                const Rect bar = RectUtility::ScreenRect(row->GetRectTransform());
                // A hidden row passes wherever its rectangle lies; only a visible one may not
                // overlap the panel.
                EXPECT_FALSE(row->GetSceneObject().ActiveInHierarchy() && panel.Overlaps(bar))
                    << width << "x" << height << " the panel " << panel.ToString() << " under " << bar.ToString();
            }
            for (const std::string_view name : picker.Buttons) {
                const SceneObject& button = MenuParts::Find(*picker.Menu(), name);
                // A hidden button would say nothing about the layout, so each named button has to
                // be active before its place is compared. For the consumables that means Select
                // and Buy together.
                ASSERT_TRUE(button.ActiveInHierarchy()) << name;
                const Rect shown = RectUtility::ScreenRect(*button.GetComponent<RectTransform>());
                EXPECT_FALSE(shown.Overlaps(power)) << width << "x" << height << " " << name << " " << shown.ToString()
                                                    << " over the Power " << power.ToString();
                EXPECT_FALSE(shown.Overlaps(panel)) << width << "x" << height << " " << name << " " << shown.ToString()
                                                    << " over the panel " << panel.ToString();
            }
        }
        // Restores the default size before Back is tapped, so each picker is opened and closed at
        // the same resolution.
        Screen::SetResolution(Screen::DefaultWidth, Screen::DefaultHeight);
        Engine::PlayScript(Format("tap {0}/Back", picker.Name));
        ASSERT_TRUE(StepUntil([] { return Loadout()->Visibility() == EMenuVisibility::Shown; }));
    }
}

} // namespace
} // namespace Vantreel
