/*
 * Builds horde chips from a prefab, hands them models for zombies or plain items, and checks what
 * the chips then show and how they take a tap. A model comes from the fixture's helpers and enters
 * a chip through SetModelFromList; the glow is read after at least one frame has run. The tap
 * tests share one canvas between several chips, because a tap on one chip can change the others.
 */
#include "engine/rendering/Camera.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/content/ContentManager.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "support/MenuParts.h"
#include "support/MenuTest.h"
#include "ui/island/HordeItemElement.h"
#include "ui/menus/LocalizeTextAssigner.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::Contains;

class HordeItemElementTest : public MenuTest {
protected:
    static Ref<ZombieConfig> Zombie(std::string_view name) {
        return ContentManager::Load<ZombieConfig>(Format("Assets/GameDesign/Zombies/Config_Zombie_{0}.asset", name));
    }

    // The closing brace is added last, so the override has to bring its own leading comma. With
    // the glow the text is just the "$extends" object; without it, GlowEffect is overridden with
    // null.
    static Ref<HordeItemElement> Chip(bool withGlowEffect = true) {
        const std::string glow = withGlowEffect ? "" : R"(, "HordeItemElement": {"GlowEffect": null})";
        return Author(R"({"$extends": "../Island/HordeChip.prefab")" + glow + "}")->GetComponent<HordeItemElement>();
    }

    Ref<Canvas> CanvasWithCamera() {
        const Ref<Camera> camera = Make<Camera>("UICamera");
        const Ref<Canvas> canvas = Make<Canvas>("Canvas");
        canvas->SetRenderMode(ERenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        return canvas;
    }

    // The highlight is not passed in: the model works out ShouldHighlight itself. The title is
    // derived from the name, so "Runner" gives "Title Runner".
    static HordeItemElement::Model ZombieChip(Ref<Canvas> canvas, std::string_view name, int amount, bool glow) {
        const Ref<ZombieConfig> zombie = Zombie(name);
        return {canvas, zombie->Icon.Load<Sprite>(), amount, "Title " + std::string(name), "About it", zombie, glow};
    }
};

TEST_F(HordeItemElementTest, AChipShowsItsItemWhetherOrNotItsGlowCanBeMade) {
    for (const bool withGlowEffect : {true, false}) {
        const Ref<HordeItemElement> chip = Chip(withGlowEffect);
        chip->SetModelFromList(ZombieChip(nullptr, "Walker", 3, false));
        // The second model must replace all of the first, so the checks expect 7 and Runner, not 3
        // and Walker.
        chip->SetModelFromList(ZombieChip(nullptr, "Runner", 7, true));
        Step(1);
        EXPECT_EQ(chip->Image->GetSprite(), Zombie("Runner")->Icon.Load<Sprite>()) << withGlowEffect;
        EXPECT_THAT(MenuParts::Texts(*chip), Contains("7")) << withGlowEffect;
        EXPECT_EQ(chip->MutationTitle->GetComponent<TextLabel>()->Text(), "Title Runner") << withGlowEffect;
        EXPECT_EQ(chip->IsGlowing(), withGlowEffect);
    }
}

TEST_F(HordeItemElementTest, OnlyAZombieNamedWithBossIsHighlighted) {
    EXPECT_TRUE(ZombieChip(nullptr, "Boss", 1, false).ShouldHighlight);
    EXPECT_FALSE(ZombieChip(nullptr, "Walker", 1, false).ShouldHighlight);
    // An item that is no zombie has a null config, which the model must accept.
    const HordeItemElement::Model crate(nullptr, nullptr, 2, "Crates", "Supplies", nullptr, false);
    EXPECT_FALSE(crate.ShouldHighlight);
    EXPECT_EQ(crate.OverlayColor, Color::Clear);

    const Ref<HordeItemElement> chip = Chip();
    chip->SetModelFromList(ZombieChip(nullptr, "Boss", 1, false));
    EXPECT_TRUE(chip->BossHighlight->ActiveSelf());
    // The same chip takes a second model, so the highlight must be switched off again, not just
    // left unset.
    chip->SetModelFromList(ZombieChip(nullptr, "Walker", 1, false));
    EXPECT_FALSE(chip->BossHighlight->ActiveSelf());
}

TEST_F(HordeItemElementTest, TappingOneGlowingChipEndsTheGlowOfAllChipsOfItsZombie) {
    const Ref<Canvas> canvas = CanvasWithCamera();
    const Ref<HordeItemElement> tapped = Chip();
    const Ref<HordeItemElement> twin = Chip();
    const Ref<HordeItemElement> other = Chip();
    // The twins differ in amount, 1 and 2, so they can be matched by their zombie but not by equal
    // models.
    tapped->SetModelFromList(ZombieChip(canvas, "Runner", 1, true));
    twin->SetModelFromList(ZombieChip(canvas, "Runner", 2, true));
    other->SetModelFromList(ZombieChip(canvas, "Walker", 2, true));
    Step(1);
    ASSERT_TRUE(tapped->IsGlowing() && twin->IsGlowing() && other->IsGlowing());

    tapped->EXTERN_OnTriggerTooltip();
    Step(3);
    EXPECT_FALSE(tapped->IsGlowing() || twin->IsGlowing());
    EXPECT_FALSE(tapped->GetModel().ShouldGlow || twin->GetModel().ShouldGlow);
    EXPECT_TRUE(other->IsGlowing());
}

TEST_F(HordeItemElementTest, AChipWithoutTooltipTextsIgnoresTapsAndKeepsItsGlow) {
    const Ref<Canvas> canvas = CanvasWithCamera();
    const Ref<HordeItemElement> chip = Chip();
    const Ref<HordeItemElement> twin = Chip();
    HordeItemElement::Model silent = ZombieChip(canvas, "Runner", 1, true);
    // The title stays, so an empty description alone is enough to make the tap count for nothing.
    silent.ToolTipDescription.clear();
    chip->SetModelFromList(silent);
    twin->SetModelFromList(ZombieChip(canvas, "Runner", 1, true));
    Step(1);
    chip->EXTERN_OnTriggerTooltip();
    Step(2);
    EXPECT_TRUE(chip->IsGlowing() && twin->IsGlowing());
}

} // namespace
} // namespace Vantreel
