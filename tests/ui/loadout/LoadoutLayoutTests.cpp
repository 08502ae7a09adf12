#include "engine/ui/RectUtility.h"
#include "support/LoadoutTest.h"
#include "support/MenuParts.h"
#include "support/TestScreen.h"
#include "ui/campbuilding/TrapPlacingHUD.h"
#include "ui/currency/ResourceBar.h"

namespace Vantreel {
namespace {

/// The loadout over the build phase that leads to it.
class LoadoutLayout : public LoadoutTest {};

TEST_F(LoadoutLayout, TheHerosTitleAndThePowerStandClearOfTheResourceBarThatTheBuildPhaseLeftOpen) {
    OpenLevel();
    ASSERT_TRUE(StepUntil([] { return TrapPlacingHUD::Instance()->ShowingOrShown(); }));
    // The bar comes a moment after the HUD.
    StepSeconds(1);
    GS_TrapPlacing::Instance()->SwitchToActionPhase();
    ASSERT_TRUE(StepUntil([] { return Loadout()->Visibility() == EMenuVisibility::Shown; }));
    StepSeconds(1);
    SaveScreenshot("loadout.png");

    std::vector<Rect> rows;
    for (const Ref<ResourceBarCurrencyElement>& row :
         ResourceBar::Instance()->GetComponentsInChildren<ResourceBarCurrencyElement>()) {
        if (row->GetSceneObject().ActiveInHierarchy()) {
            rows.push_back(RectUtility::ScreenRect(row->GetRectTransform()));
        }
    }
    ASSERT_FALSE(rows.empty()) << "the bar shows what the build phase counts";
    for (const char* const line : {"Hero/Name", "Hero/LevelAndRarity"}) {
        const Rect title = MenuParts::DrawnText(MenuParts::Find(*Loadout(), line));
        for (const Rect& row : rows) {
            EXPECT_FALSE(title.Overlaps(row)) << line << " " << title.ToString() << " under " << row.ToString();
        }
    }
    const Rect power = RectUtility::ScreenRect(*MenuParts::Find(*Loadout(), "Power").GetComponent<RectTransform>());
    for (const Rect& row : rows) {
        EXPECT_FALSE(power.Overlaps(row)) << "the power panel " << power.ToString() << " under " << row.ToString();
    }
}

} // namespace
} // namespace Vantreel
