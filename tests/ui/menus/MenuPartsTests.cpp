/*
 * Tests small parts that menus are built from, each by itself: canvas scaling, moving a menu to
 * the root, telling tablets from phones, nested prefabs, sprite sequences, passing on a scroll,
 * and the choice of colours. A test authors or places the objects that it needs, sets the screen
 * or advances time where the part depends on it, and looks at the outcome.
 */
#include "engine/rendering/Screen.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/ScrollView.h"
#include "support/MenuTest.h"
#include "support/TestFinger.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/menus/StandardCanvasSettings.h"
#include "ui/menus/widgets/UINestedPrefab.h"

namespace Vantreel {
namespace {

using MenuPartsTest = MenuTest;

TEST_F(MenuPartsTest, AStandardCanvasMatchesTheHeightOnlyOnAScreenWiderThanSixteenByNine) {
    using enum StandardCanvasSettings::ESettings;
    const auto canvas = Place("Assets/GUI/Common/Menu.prefab")->GetComponent<StandardCanvasSettings>();
    // 1920 by 1080 is exactly sixteen by nine and does not count as wider. 2400 by 1080 does, at
    // about 2.22 against 1.78, but the reverse preset still gives 0 there.
    for (const auto& [width, preset, match] : {std::tuple(2400, Standard, 1.0f), std::tuple(1920, Standard, 0.0f),
                                               std::tuple(2400, StandardReverse, 0.0f)}) {
        Screen::SetResolution(width, 1080);
        canvas->Settings = preset;
        canvas->SetValues(false);
        EXPECT_EQ(canvas->GetComponent<CanvasScaler>()->GetSettings().Match, match) << width;
    }
}

TEST_F(MenuPartsTest, MovingToTheRootDestroysOnlyALikeNamedParent) {
    for (const auto& [parentName, survives] : {std::pair("ShopWrapper", false), std::pair("Menus", true)}) {
        const auto parent = SceneObject::Create(parentName);
        const auto menu = SceneObject::Create("Shop", parent->GetTransform());
        UIUtils::MoveToRoot(menu, false);
        // The parent's destruction is looked for only after a frame has passed; a reference to a
        // destroyed object then converts to false.
        Step();
        EXPECT_FALSE(menu->GetTransform().Parent());
        EXPECT_EQ(static_cast<bool>(parent), survives);
    }
}

TEST_F(MenuPartsTest, ATabletHasSevenInchesAndAnUnknownDensityIsAPhone) {
    // The diagonal is 2560 pixels, which at 264 dots per inch makes about 9.7 inches. With a
    // density of 0 no size in inches can be worked out.
    Screen::SetResolution(2048, 1536);
    Screen::SetDpi(264);
    EXPECT_TRUE(UIUtils::IsTabletDevice());
    Screen::SetDpi(0);
    EXPECT_TRUE(UIUtils::IsMobileDevice());
}

TEST_F(MenuPartsTest, ANestedPrefabBecomesTheFirstChildAndAnEmptyOneIsReported) {
    const auto holder = Author(R"({"UINestedPrefab": {"ElementPrefab": "./Card.prefab"}, "/Other": {}})");
    // The prefab's root goes before "/Other", although that child is authored in the holder
    // itself.
    EXPECT_EQ(holder->GetTransform().GetChild(0).Name(), "Root");

    Make<UINestedPrefab>();
    ExpectError("has invalid ElementPrefab");
    ExpectError("Failed to create instance of <empty>");
}

TEST_F(MenuPartsTest, AFlipBookLoopsWithoutItsLastSprite) {
    const auto image = Author(R"({"Image": {}, "TextureSequenceAnimator": {"ImgApplyTo": ".",
        "TexturesList": ["./Sprites/Left.png", "./Sprites/Up.png", "./Sprites/Right.png"]}})")
                           ->GetComponent<Image>();
    // Right is the last of the three sprites and never appears: after Up the sequence is back at
    // Left.
    for (const char* frame : {"Left", "Up", "Left"}) {
        StepSeconds(2.2f);
        EXPECT_EQ(image->GetSprite()->Name(), frame);
    }
}

TEST_F(MenuPartsTest, AScrollPropagatorScrollsTheViewThatItCovers) {
    const auto menu = Author(R"({
        "$extends": "./Menu.prefab",
        "/List": {"$extends": "./List.prefab", "//Elements": {"/Tall": {"RectTransform": "center 100x4000"}}},
        "/Cover": {"RectTransform": "stretch", "Graphic": {}, "ScrollPropagator": {"PropagateTo": "../List:ScrollView"}}
    })");
    Step();
    // The cover stretches over the list, so the finger lands on it and not on the list. The
    // element of 4000 units gives the view something to scroll.
    TestFinger::Drag({400, 100}, {400, 500});
    EXPECT_LT(menu->GetComponentInChildren<ScrollView>()->VerticalNormalizedPosition(), 0.9f);
}

TEST_F(MenuPartsTest, TheGlobalConfigurationPicksColoursByPrecedence) {
    const auto config = GlobalUIConfig::Instance();
    // Where two damage types are combined, Fire goes before Ice and Acid before Ice. Explosion and
    // a null rarity both give white.
    EXPECT_EQ(config->GetDamageTypeColor(EDamageTypeFilter::Fire | EDamageTypeFilter::Ice), config->Fire);
    EXPECT_EQ(config->GetDamageTypeColor(EDamageTypeFilter::Ice | EDamageTypeFilter::Acid), config->Acid);
    EXPECT_EQ(config->GetDamageTypeColor(EDamageTypeFilter::Explosion), Color::White);
    EXPECT_EQ(config->GetRarityColor(ERarityType::Epic), config->EpicRarityColor);
    EXPECT_EQ(config->GetRarityColor(nullptr), Color::White);
}

} // namespace
} // namespace Vantreel
