#include "engine/rendering/Camera.h"
#include "engine/rendering/Immediate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/actors/hero/Hero.h"
#include "game/actors/zombie/Zombie.h"
#include "game/level/LevelInstance.h"
#include "game/level/ZombieLane.h"
#include "game/level/hordes/Spawner.h"
#include "game/operations/DamageConfig.h"
#include "support/ActionLevelTest.h"
#include "support/MathMatchers.h"
#include "ui/hud/ActionHud.h"
#include "ui/hud/Minimap.h"
#include "ui/hud/NotificationArrow.h"
#include "ui/hud/NotificationArrowController.h"
#include "ui/hud/WorldAggroBar.h"
#include "ui/hud/WorldHealthBar.h"
#include "ui/hud/WorldWidgetCanvas.h"
#include "ui/menus/GlobalUIConfig.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

class FightHudTest : public ActionLevelTest {
protected:
    FightHudTest() {
        SetCommandLine("-SZName Config_Zombie_Walker -SZAmount 3 -SZWaves 1 -SZAnyLane 1");
        Mode().ShowMiniMap = true;
    }

    static std::vector<Ref<Transform>> ArrowTargets(NotificationType type) {
        std::vector<Ref<Transform>> targets;
        for (const Ref<SceneObject>& object : NotificationArrowController::Instance()->GetPool(type)->GetAcquired()) {
            targets.push_back(object->GetComponent<NotificationArrow>()->Target);
        }
        return targets;
    }

    /// Whether the frame's minimap drew a cell in that colour.
    static bool MinimapShows(Color32 color) {
        for (const ImmediateBatch& batch : Immediate::Batches()) {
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
    EXPECT_THAT(ArrowTargets(NotificationType::NormalZombieSpawned), testing::UnorderedElementsAreArray(lanes));

    const Ref<Minimap> minimap = ActionHud::Instance()->Minimap;
    ASSERT_TRUE(minimap);
    for (int lane = 0; lane < level.ActiveLaneCount(); ++lane) {
        EXPECT_GT(minimap->ActiveLaneTimer(lane), 4.0f);
    }
    const Color32 active = GlobalUIConfig::Instance()->LaneActiveColor;
    bool shownOnce = false;
    bool hiddenOnce = false;
    for (int frame = 0; frame < 8; ++frame) {
        Step();
        (MinimapShows(active) ? shownOnce : hiddenOnce) = true;
    }
    EXPECT_TRUE(shownOnce && hiddenOnce);
    StepSeconds(6.0f);
    EXPECT_FALSE(MinimapShows(active));
}

TEST_F(FightHudTest, ZombieBarsStandAtTheirZombiesInTheFightAndLeaveWithThem) {
    StartFight();
    ASSERT_TRUE(StepUntil([] { return Game().Spawner->LivingZombieCount() == 3; }));
    StepSeconds(2.0f);
    const std::vector<Ref<Zombie>> zombies = Game().Spawner->GetLivingZombiesCopy();
    const Ref<DamageConfig> damage = DataAsset::Create<DamageConfig>();
    damage->Amount.Set(10.0f);
    for (const Ref<Zombie>& zombie : zombies) {
        zombie->TakeDamage(*damage, OperationContext(zombie));
    }
    Step(2);
    const Ref<WorldWidgetCanvas> canvas = WorldWidgetCanvas::Instance();
    const Rect area = canvas->GetComponent<RectTransform>()->GetRect();
    int placed = 0;
    for (const Ref<WorldWidget>& widget : canvas->Widgets()) {
        const Ref<WorldHealthBar> bar = widget.As<WorldHealthBar>();
        if (!bar || !bar->IsActiveAndEnabled()) {
            continue;
        }
        const Vector3 viewport = Camera::Main()->WorldToViewportPoint(bar->WorldPos());
        const Vector2 expected(viewport.x * area.width - area.width / 2, viewport.y * area.height - area.height / 2);
        EXPECT_LT(Vector2::Distance(bar->Rect()->AnchoredPosition(), expected), 0.5f);
        ++placed;
    }
    EXPECT_EQ(placed, 3);

    KillHorde();
    Step(2);
    EXPECT_TRUE(std::ranges::none_of(canvas->Widgets(), [](const Ref<WorldWidget>& widget) {
        return widget.As<WorldHealthBar>() && widget->IsActiveAndEnabled();
    }));
}

TEST_F(FightHudTest, AZombiesAggroBarFillsAsTheHeroComesNearAndStandsOverIt) {
    Mode().ShowZombieAggroUI = true;
    StartFight();
    ASSERT_TRUE(StepUntil([] { return Game().Spawner->LivingZombieCount() == 3; }));
    const Ref<WorldWidgetCanvas> canvas = WorldWidgetCanvas::Instance();
    std::vector<Ref<WorldAggroBar>> bars;
    for (const Ref<WorldWidget>& widget : canvas->Widgets()) {
        if (const Ref<WorldAggroBar> bar = widget.As<WorldAggroBar>()) {
            bars.push_back(bar);
        }
    }
    ASSERT_EQ(bars.size(), 3u);

    const Ref<Zombie> zombie = Game().Spawner->GetLivingZombiesCopy().front();
    Hero::Player()->SetPosition(zombie->Position() + Vector3(0.0f, 0.0f, 6.0f));
    const auto shown = [&bars] {
        const auto found = std::ranges::find_if(
            bars, [](const Ref<WorldAggroBar>& each) { return each->GetComponent<CanvasGroup>()->Alpha() > 0.0f; });
        return found != bars.end() ? *found : nullptr;
    };
    ASSERT_TRUE(StepUntil([&shown] { return static_cast<bool>(shown()); }, 3.0f));
    const Ref<WorldAggroBar> bar = shown();
    EXPECT_GT(bar->AggroBar->FillAmount(), 0.0f);
    EXPECT_LT(Vector3::Distance(bar->WorldPos().WithY(0.0f), zombie->Position().WithY(0.0f)), 1.0f);
    Step();
    const Rect area = canvas->GetComponent<RectTransform>()->GetRect();
    const Vector3 viewport = Camera::Main()->WorldToViewportPoint(bar->WorldPos());
    const Vector2 expected(viewport.x * area.width - area.width / 2, viewport.y * area.height - area.height / 2);
    EXPECT_LT(Vector2::Distance(bar->Rect()->AnchoredPosition(), expected), 0.5f);
}

} // namespace
} // namespace Vantreel
