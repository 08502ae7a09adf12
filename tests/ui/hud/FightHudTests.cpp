/*
 * Runs whole fights with a small horde and checks what the HUD draws over the world: edge arrows,
 * the minimap, and the bars, panels and buttons that stand at actors and lanes. Tests set the
 * mode, start the fight and mostly wait until three zombies live before they look at anything.
 * World widgets are found through the shared WorldWidgetCanvas, and their places are compared with
 * the main camera's projection of their world positions. Arrows are read from their pools, and the
 * minimap from the quads of the last drawn frame.
 */
#include "engine/rendering/Camera.h"
#include "engine/rendering/Immediate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/ContentManager.h"
#include "framework/core/SeededRandom.h"
#include "framework/types/ZSystemRandomExtension.h"
#include "game/actors/ActorButtonConfig.h"
#include "game/actors/hero/Hero.h"
#include "game/actors/zombie/Zombie.h"
#include "game/level/LevelInstance.h"
#include "game/level/ZombieLane.h"
#include "game/level/hordes/Spawner.h"
#include "game/operations/DamageConfig.h"
#include "support/ActionLevelTest.h"
#include "support/MathMatchers.h"
#include "ui/hud/ActionHud.h"
#include "ui/hud/ActorButton.h"
#include "ui/hud/Minimap.h"
#include "ui/hud/NotificationArrow.h"
#include "ui/hud/NotificationArrowController.h"
#include "ui/hud/WorldAggroBar.h"
#include "ui/hud/WorldHealthBar.h"
#include "ui/hud/WorldWidgetCanvas.h"
#include "ui/hud/meters/LaneZombieInfo.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/menus/UIList.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

class FightHudTest : public ActionLevelTest {
protected:
    FightHudTest() {
        // The amount of 3 is what the tests wait for and count bars against, so the two must
        // change together. It is set here so that it stands before any level opens.
        SetCommandLine("-SZName Config_Zombie_Walker -SZAmount 3 -SZWaves 1 -SZAnyLane 1");
        Mode().ShowMiniMap = true;
    }

    static std::vector<Ref<Transform>> ArrowTargets(NotificationType type) {
        std::vector<Ref<Transform>> targets;
        // Only arrows taken from the pool at this moment are listed; one that has been given back
        // no longer counts.
        for (const Ref<SceneObject>& object : NotificationArrowController::Instance()->GetPool(type)->GetAcquired()) {
            targets.push_back(object->GetComponent<NotificationArrow>()->Target);
        }
        return targets;
    }

    /// Whether the frame's minimap drew a cell in that colour.
    static bool MinimapShows(Color32 color) {
        for (const ImmediateBatch& batch : Immediate::Batches()) {
            // One vertex of that exact tint is enough. The match goes by colour alone, so it
            // answers for the whole frame's quads.
            if (batch.Kind == EBatchKind::Quads &&
                std::ranges::any_of(batch.Vertices,
                                    [&](const ImmediateVertex& vertex) { return vertex.Tint == Color(color); })) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(FightHudTest, ANewWaveGivesOneEdgeArrowPerLaneAndABlinkingMinimapLane) {
    StartFight();
    ASSERT_TRUE(StepUntil([] { return Game().Spawner->LivingZombieCount() == 3; }));
    const LevelInstance& level = *LevelInstance::Instance();
    std::vector<Ref<Transform>> lanes;
    for (int lane = 0; lane < level.ActiveLaneCount(); ++lane) {
        lanes.push_back(level.GetLane(lane)->GetTransform());
    }
    // The order of the pool does not matter, but the number does: a second arrow for one lane
    // would fail.
    EXPECT_THAT(ArrowTargets(NotificationType::NormalZombieSpawned), testing::UnorderedElementsAreArray(lanes));

    const Ref<Minimap> minimap = ActionHud::Instance()->Minimap;
    ASSERT_TRUE(minimap);
    for (int lane = 0; lane < level.ActiveLaneCount(); ++lane) {
        // A lane's timer starts at five seconds or a little more, so above 4 means that it was
        // started by this wave.
        EXPECT_GT(minimap->ActiveLaneTimer(lane), 4.0f);
    }
    const Color32 active = GlobalUIConfig::Instance()->LaneActiveColor;
    bool shownOnce = false;
    bool hiddenOnce = false;
    // Each frame sets one of the two flags, and both have to be set in the end: a steady colour
    // would leave one of them false.
    for (int frame = 0; frame < 8; ++frame) {
        Step();
        (MinimapShows(active) ? shownOnce : hiddenOnce) = true;
    }
    EXPECT_TRUE(shownOnce && hiddenOnce);
    // Six seconds outlast the longest blink, 5 + 0.5 seconds.
    StepSeconds(6.0f);
    EXPECT_FALSE(MinimapShows(active));
}

// The minimap is a part of the HUD: the result screen, which hides the HUD, does not show it.
TEST_F(FightHudTest, TheMinimapIsDrawnOnlyWhileTheHudShows) {
    StartFight();
    const Color32 lane = GlobalUIConfig::Instance()->LaneColor;
    Step();
    ASSERT_TRUE(MinimapShows(lane));
    ActionHud::CloseMenu();
    // A second gives the HUD time to go, and later to come back, before the frame's quads are
    // read.
    StepSeconds(1);
    EXPECT_FALSE(MinimapShows(lane));
    ActionHud::Show();
    StepSeconds(1);
    EXPECT_TRUE(MinimapShows(lane));
}

TEST_F(FightHudTest, ALaneBlinksForFiveSecondsAndAJitterDrawnFromTheMinimapsPlaceInTheSeedingOrder) {
    StartFight();
    const LevelInstance& level = *LevelInstance::Instance();
    const Ref<Minimap> minimap = ActionHud::Instance()->Minimap;
    ASSERT_TRUE(minimap);
    // A zombie on a lane that has stopped blinking can start it again.
    Ref<Zombie> walker;
    ASSERT_TRUE(StepUntil(
        [&] {
            for (const Ref<Zombie>& zombie : Game().Spawner->GetLivingZombiesCopy()) {
                const int lane = level.GetLaneId(zombie->Lane());
                // A zombie without a known lane has a negative id, which must not reach the timer
                // lookup.
                if (lane >= 0 && minimap->ActiveLaneTimer(lane) <= 0.0f) {
                    walker = zombie;
                    return true;
                }
            }
            return false;
        },
        20.0f));

    // This generator must make the same draw as the minimap's own after the seed below is set, so
    // the jitter between 0 and 0.5 is known in advance and the timer can be checked to the digit.
    SeededRandom sameOrder(12);
    SetCommandLine("-SetSeed 7");
    const float expected = 5.0f + ZSystemRandomExtension::Range(sameOrder, 0.0f, 0.5f);
    // Called by hand and read back with no frame between, because the timer starts to fall with
    // the next step.
    minimap->OnZombieSpawn(walker);
    EXPECT_FLOAT_EQ(minimap->ActiveLaneTimer(level.GetLaneId(walker->Lane())), expected);
}

TEST_F(FightHudTest, ZombieBarsStandAtTheirZombiesInTheFightAndLeaveWithThem) {
    StartFight();
    ASSERT_TRUE(StepUntil([] { return Game().Spawner->LivingZombieCount() == 3; }));
    StepSeconds(2.0f);
    const std::vector<Ref<Zombie>> zombies = Game().Spawner->GetLivingZombiesCopy();
    const Ref<DamageConfig> damage = DataAsset::Create<DamageConfig>();
    // A small blow hurts the zombies without ending them, so all three are still there to carry
    // bars.
    damage->Amount.Set(10.0f);
    for (const Ref<Zombie>& zombie : zombies) {
        zombie->TakeDamage(*damage, OperationContext(zombie));
    }
    Step(2);
    const Ref<WorldWidgetCanvas> canvas = WorldWidgetCanvas::Instance();
    const Rect area = canvas->GetComponent<RectTransform>()->GetRect();
    int placed = 0;
    for (const Ref<WorldWidget>& widget : canvas->Widgets()) {
        // The canvas holds other kinds of widget too; the cast gives null for them, and they are
        // skipped.
        const Ref<WorldHealthBar> bar = widget.As<WorldHealthBar>();
        if (!bar || !bar->IsActiveAndEnabled()) {
            continue;
        }
        const Vector3 viewport = Camera::Main()->WorldToViewportPoint(bar->WorldPos());
        // The viewport runs from 0 to 1, while anchored positions count from the canvas centre. On
        // a canvas 1000 wide, 0.75 becomes 750 - 500 = 250, and 0.5 becomes 0.
        const Vector2 expected(viewport.x * area.width - area.width / 2, viewport.y * area.height - area.height / 2);
        EXPECT_LT(Vector2::Distance(bar->Rect()->AnchoredPosition(), expected), 0.5f);
        ++placed;
    }
    // Without this count the loop would also pass if it had found no bar at all.
    EXPECT_EQ(placed, 3);

    KillHorde();
    Step(2);
    // Bars may stay in the canvas's list after their zombies die; what counts is that none is
    // still active.
    EXPECT_TRUE(std::ranges::none_of(canvas->Widgets(), [](const Ref<WorldWidget>& widget) {
        return widget.As<WorldHealthBar>() && widget->IsActiveAndEnabled();
    }));
}

TEST_F(FightHudTest, AHurtZombiesBarFadesOutOverTheMetreBeyondItsDistanceFromTheHero) {
    StartFight();
    ASSERT_TRUE(StepUntil([] { return Game().Spawner->LivingZombieCount() == 3; }));
    const Ref<Zombie> zombie = Game().Spawner->GetLivingZombiesCopy().front();
    const Ref<DamageConfig> damage = DataAsset::Create<DamageConfig>();
    damage->Amount.Set(10.0f);
    zombie->TakeDamage(*damage, OperationContext(zombie));
    Step();
    Ref<WorldHealthBar> bar;
    for (const Ref<WorldWidget>& widget : WorldWidgetCanvas::Instance()->Widgets()) {
        // The bar is matched to its zombie by place, within half a metre on the ground. Heights
        // are left out because the bar stands above the zombie's position.
        if (widget.As<WorldHealthBar>() && widget->IsActiveAndEnabled() &&
            Vector3::Distance(widget->WorldPos().WithY(0.0f), zombie->Position().WithY(0.0f)) < 0.5f) {
            bar = widget.As<WorldHealthBar>();
        }
    }
    ASSERT_TRUE(bar);
    // Full at 6 metres, half at 7.5 and gone at 9 fits a fade from 7 to 8 metres. The last entry
    // comes back to 6 to show that a faded bar returns.
    const struct {
        float Metres, Alpha;
    } distances[] = {{5.0f, 1.0f}, {7.5f, 0.5f}, {9.0f, 0.0f}, {6.0f, 1.0f}};
    for (const auto& [metres, alpha] : distances) {
        // The hero is placed anew from the zombie's current position each time, so the zombie's
        // own steps do not add up to an error.
        Hero::Player()->SetPosition(zombie->Position() + Vector3(0.0f, 0.0f, metres));
        Step();
        EXPECT_NEAR(bar->GetComponent<CanvasGroup>()->Alpha(), alpha, 0.15f) << metres;
    }
}

TEST_F(FightHudTest, AZombiesAggroBarFillsAsTheHeroComesNearAndStandsOverIt) {
    // Aggro bars are asked for before the fight starts, since the zombies get theirs as they
    // appear.
    Mode().ShowZombieAggroUI = true;
    StartFight();
    ASSERT_TRUE(StepUntil([] { return Game().Spawner->LivingZombieCount() == 3; }));
    const Ref<WorldWidgetCanvas> canvas = WorldWidgetCanvas::Instance();
    std::vector<Ref<WorldAggroBar>> bars;
    for (const Ref<WorldWidget>& widget : canvas->Widgets()) {
        // Unlike the health bars above, these are collected whether they show or not: each zombie
        // has one from the start, and only its alpha tells whether it is seen.
        if (const Ref<WorldAggroBar> bar = widget.As<WorldAggroBar>()) {
            bars.push_back(bar);
        }
    }
    ASSERT_EQ(bars.size(), 3u);

    const Ref<Zombie> zombie = Game().Spawner->GetLivingZombiesCopy().front();
    Hero::Player()->SetPosition(zombie->Position() + Vector3(0.0f, 0.0f, 6.0f));
    const auto shown = [&bars] {
        // Gives the first bar that can be seen, or null, which lets the same lambda serve as the
        // condition of the wait and as the lookup after it.
        const auto found = std::ranges::find_if(
            bars, [](const Ref<WorldAggroBar>& each) { return each->GetComponent<CanvasGroup>()->Alpha() > 0.0f; });
        return found != bars.end() ? *found : nullptr;
    };
    ASSERT_TRUE(StepUntil([&shown] { return static_cast<bool>(shown()); }, 3.0f));
    const Ref<WorldAggroBar> bar = shown();
    EXPECT_GT(bar->AggroBar->FillAmount(), 0.0f);
    // The bar stands above the zombie, so only the distance along the ground is compared.
    EXPECT_LT(Vector3::Distance(bar->WorldPos().WithY(0.0f), zombie->Position().WithY(0.0f)), 1.0f);
    Step();
    const Rect area = canvas->GetComponent<RectTransform>()->GetRect();
    const Vector3 viewport = Camera::Main()->WorldToViewportPoint(bar->WorldPos());
    const Vector2 expected(viewport.x * area.width - area.width / 2, viewport.y * area.height - area.height / 2);
    EXPECT_LT(Vector2::Distance(bar->Rect()->AnchoredPosition(), expected), 0.5f);
}

TEST_F(FightHudTest, AnAlertedAggroBarStaysThreeSecondsThenFadesOverOneAndStaysHidden) {
    Mode().ShowZombieAggroUI = true;
    StartFight();
    ASSERT_TRUE(StepUntil([] { return Game().Spawner->LivingZombieCount() == 3; }));
    const Ref<Zombie> zombie = Game().Spawner->GetLivingZombiesCopy().front();
    // The hero comes into view before it comes near, as in play.
    Hero::Player()->SetPosition(zombie->Position() + Vector3(0.0f, 0.0f, 6.0f));
    StepSeconds(0.5f);
    Hero::Player()->SetPosition(zombie->Position() + Vector3(0.0f, 0.0f, 2.0f));
    ASSERT_TRUE(StepUntil([&zombie] { return zombie->HasAggro(); }, 3.0f));
    Step();
    Ref<WorldAggroBar> bar;
    for (const Ref<WorldWidget>& widget : WorldWidgetCanvas::Instance()->Widgets()) {
        // Aggro bars are matched by place alone; if several stood this close, the last would be
        // taken.
        if (const Ref<WorldAggroBar> each = widget.As<WorldAggroBar>();
            each && Vector3::Distance(each->WorldPos().WithY(0.0f), zombie->Position().WithY(0.0f)) < 0.5f) {
            bar = each;
        }
    }
    ASSERT_TRUE(bar);
    const Ref<CanvasGroup> group = bar->GetComponent<CanvasGroup>();
    const auto alphaAfter = [&](float seconds) {
        StepSeconds(seconds);
        // A zombie that lost its aggro gives -1, which no check accepts. Otherwise a bar hidden
        // for that reason could pass as one that had faded out.
        return zombie->HasAggro() ? group->Alpha() : -1.0f;
    };
    // The waits add up, so their order matters: 2.5 seconds is within the three of full alpha, 3.5
    // is halfway through the fade, and 4.2 and 5.2 lie past its end.
    EXPECT_NEAR(alphaAfter(2.5f), 1.0f, 0.01f);
    EXPECT_NEAR(alphaAfter(1.0f), 0.5f, 0.1f);
    EXPECT_EQ(alphaAfter(0.7f), 0.0f);
    EXPECT_EQ(alphaAfter(1.0f), 0.0f);
}

/// Lane panels stand over the lanes in the build phase; an actor's button stands over its actor in the fight.
TEST_F(FightHudTest, LanePanelsAndActorButtonsStandAtTheirAnchorsAsTheCameraMovesAndLeaveWithThem) {
    OpenLevel();
    Step(2);
    const Ref<WorldWidgetCanvas> canvas = WorldWidgetCanvas::Instance();
    // The type_identity argument carries only a type, so a call can name the component without
    // spelling out the lambda's template operator.
    const auto widgetsWith = [&canvas]<class Part>(std::type_identity<Part>) {
        std::vector<Ref<WorldWidget>> found;
        for (const Ref<WorldWidget>& widget : canvas->Widgets()) {
            if (widget && widget->GetComponent<Part>() && widget->IsActiveAndEnabled()) {
                found.push_back(widget);
            }
        }
        return found;
    };
    const auto expectProjected = [&canvas](const WorldWidget& widget) {
        const Rect area = canvas->GetComponent<RectTransform>()->GetRect();
        const Vector3 viewport =
            Camera::Main()->WorldToViewportPoint(widget.WorldPos() + Vector3::Up * widget.WorldHeightOffset);
        const Vector2 expected(viewport.x * area.width - area.width / 2, viewport.y * area.height - area.height / 2);
        EXPECT_LT(Vector2::Distance(widget.Rect()->AnchoredPosition(), expected), 0.5f) << widget.Name();
        // The projected place is handed back so that a caller can compare it from before and after
        // a camera move.
        return expected;
    };

    const std::vector<Ref<WorldWidget>> panels = widgetsWith(std::type_identity<LaneZombieInfoInstance>());
    ASSERT_EQ(panels.size(), 3u);
    std::size_t chips = 0;
    for (const Ref<WorldWidget>& panel : panels) {
        chips += panel->GetComponent<UIList>()->Elements().size();
    }
    EXPECT_EQ(chips, 3u) << "one walker on each lane";

    // The panels follow the camera, and the camera follows the hero.
    const Vector2 before = expectProjected(*panels[0]);
    Transform& camera = Camera::Main()->GetTransform();
    // The camera is moved directly and only one frame is stepped, so the check comes before much
    // else can change.
    camera.SetPosition(camera.Position() + Vector3(3.0f, 0.0f, 2.0f));
    Step();
    // Matching the projection is not enough here: the panel must also have moved by more than 10
    // units, or a camera that stood still would pass.
    EXPECT_GT(Vector2::Distance(before, expectProjected(*panels[0])), 10.0f);
    for (const Ref<WorldWidget>& panel : panels) {
        expectProjected(*panel);
    }

    StartFight();
    // The lane panels belong to the build phase, and none may still be active once the fight has
    // begun.
    EXPECT_THAT(widgetsWith(std::type_identity<LaneZombieInfoInstance>()), testing::IsEmpty());
    ASSERT_TRUE(StepUntil([] { return Game().Spawner->LivingZombieCount() == 3; }));
    const Ref<Zombie> zombie = Game().Spawner->GetLivingZombiesCopy().front();
    const Ref<ActorButtonConfig> config = DataAsset::Create<ActorButtonConfig>();
    config->SkillTag = SkillTag::BasicAttack1;
    config->ButtonPrefab =
        WeakAssetReference::CreateFromGUID(ContentManager::ToGuid("Assets/GUI/Hud/World/ActorButton.prefab"));
    const Ref<ActorButton> button = zombie->CreateButton(*config);
    ASSERT_TRUE(button);
    StepSeconds(1.0f);
    // The button follows its zombie closely along the ground; the height is left out, as it need
    // not be the zombie's own.
    EXPECT_LT(Vector3::Distance(button->WorldPos().WithY(0.0f), zombie->Position().WithY(0.0f)), 0.01f);
    expectProjected(*button);

    // The zombie's object is destroyed outright, without a death, so the button has to go by
    // losing its actor.
    Destroy(zombie->GetSceneObject());
    Step(2);
    EXPECT_THAT(widgetsWith(std::type_identity<ActorButton>()), testing::IsEmpty());
    // The reference turns false once its object is destroyed: the button is really gone, not just
    // hidden.
    EXPECT_FALSE(button);
}

} // namespace
} // namespace Vantreel
