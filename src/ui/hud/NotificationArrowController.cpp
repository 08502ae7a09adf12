/*
 * Keeps one pool of arrow objects for each notification type that has a prefab, and shows or fades
 * arrows for given targets. WhenStarted builds the pools before it subscribes to the spawner and
 * starts the overlap test, since both work through them. A new wave picks one zombie entry per
 * lane and passes the lane to ShowNotification, which takes an arrow from the pool, sets it up and
 * activates it. The arrow later deactivates itself, which marks it as free for its pool. Until
 * then the pool's acquired objects serve as the record of which target has an arrow.
 */
#include "ui/hud/NotificationArrowController.h"

#include "engine/animation/Animator.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/building/Barricade.h"
#include "game/building/Trap.h"
#include "game/level/LevelInstance.h"
#include "game/level/ZombieLane.h"
#include "game/level/hordes/Spawner.h"
#include "game/session/GameMain.h"
#include "metagame/island/GameModeConfig.h"
#include "ui/hud/NotificationArrow.h"

namespace Vantreel {

namespace {

/// Seconds of game time between two overlap tests.
constexpr float OverlapTestSeconds = 0.1f;
/// Arrows beyond one for each target: one that fades out still counts until the next update, while its target may
/// already show a new one.
constexpr int SpareArrowCount = 2;

// The pools use this as their test for release. An arrow signals its end by switching itself off,
// so nobody has to return it by hand.
bool MayFree(Ref<SceneObject> object) {
    return !object || !object->ActiveSelf();
}

} // namespace

REFLECT(NotificationArrowController, type) {
    type.FIELD(PrefabBarricadeDestroyed)
        .FIELD(PrefabTrapDisabled)
        .FIELD(PrefabNormalZombieSpawned)
        .FIELD(PrefabEliteZombieSpawned)
        .FIELD(PrefabUnderAttackBarricade)
        .FIELD(PrefabUnderAttackTrap)
        .FIELD(PrefabDeployZone)
        .FIELD(OverlappingFadeInDistance);
}

// Searches the scene only while no instance is cached; callers must expect null.
Ref<NotificationArrowController> NotificationArrowController::Instance() {
    if (!_Instance) {
        const auto found = FindObjectsOfType<NotificationArrowController>();
        _Instance = found.empty() ? nullptr : found.front();
    }
    return _Instance;
}

// Reads the cached instance without a search. Only the canvas component is switched, so the arrows
// stay active and their timers run on.
void NotificationArrowController::Toggle(bool visible) {
    if (const Ref<Canvas> canvas = _Instance ? _Instance->GetComponent<Canvas>() : nullptr) {
        canvas->SetEnabled(visible);
    }
}

// Fills the pools ahead of the fight. It has an effect only after WhenStarted, because types
// without a pool are skipped.
void NotificationArrowController::PrepareForFight() {
    const Ref<NotificationArrowController> controller = Instance();
    if (!controller) {
        return;
    }
    const int barricades = static_cast<int>(FindObjectsOfType<Barricade>().size());
    const int traps = static_cast<int>(FindObjectsOfType<Trap>().size());
    const Ref<LevelInstance> level = LevelInstance::Instance();
    const int lanes = level ? level->ActiveLaneCount() : 0;
    // Indexed by notification type, in the same order as the list in PrefabOf. The zero leaves the
    // last type out.
    const std::array<int, TypeCount> targets{barricades, traps, lanes, lanes, barricades, traps, 0};
    // All are taken at once and shown under the controller, as they would be, so that the lists that hold them
    // get their room too; then they go back.
    std::vector<std::pair<EasyGameObjectsPool*, Ref<SceneObject>>> taken;
    for (int type = 0; type < TypeCount; ++type) {
        EasyGameObjectsPool* const pool = controller->GetPool(static_cast<NotificationType>(type));
        const int wanted = targets.at(static_cast<std::size_t>(type));
        if (!pool || wanted == 0) {
            continue;
        }
        // With 4 lanes this asks for 4 + 2 = 6 arrows, or for _MaxArrowsInPool if that is larger.
        // Arrows already in use count towards it.
        while (pool->GetAcquiredCount() < std::max(controller->_MaxArrowsInPool, wanted + SpareArrowCount)) {
            const Ref<SceneObject> arrow = pool->Acquire();
            // The count may not grow when the pool hands out nothing, so the loop has to stop
            // here.
            if (!arrow) {
                break;
            }
            arrow->GetTransform().SetParent(controller->GetTransform(), EKeep::Local);
            if (const Ref<Animator> animator = arrow->GetComponent<Animator>()) {
                animator->Prepare();
            }
            taken.emplace_back(pool, arrow);
        }
    }
    // Returned only now: giving an arrow back inside the loop would lower the acquired count
    // again, and the loop would not reach its goal.
    for (const auto& [pool, arrow] : taken) {
        pool->Return(arrow);
    }
}

// The position in this list is the numeric value of the type, so a new type needs its entry at the
// matching place here and in PrepareForFight.
const WeakAssetReference& NotificationArrowController::PrefabOf(int type) const {
    const std::array<const WeakAssetReference*, TypeCount> prefabs{
        &PrefabBarricadeDestroyed,   &PrefabTrapDisabled,    &PrefabNormalZombieSpawned, &PrefabEliteZombieSpawned,
        &PrefabUnderAttackBarricade, &PrefabUnderAttackTrap, &PrefabDeployZone};
    return *prefabs.at(static_cast<std::size_t>(type));
}

void NotificationArrowController::WhenStarted() {
    if (!Instance()) {
        return;
    }
    for (int type = 0; type < TypeCount; ++type) {
        const WeakAssetReference& prefab = PrefabOf(type);
        // A type without a prefab gets no pool, and ShowNotification then returns false for it.
        if (prefab.IsNullOrEmpty()) {
            continue;
        }
        // Serves both cases: given an object it resets it for reuse, given null it loads a new
        // one. Either way the object is inactive, so that the later activation runs the arrow's
        // WhenEnabled with its target and parent in place. The prefab reference is captured by
        // value.
        const auto createAndInit = [prefab](Ref<SceneObject> instance) -> Ref<SceneObject> {
            if (instance) {
                instance->SetActive(false);
                return instance;
            }
            const Ref<SceneObject> loaded = prefab.Load<SceneObject>();
            if (loaded) {
                loaded->SetActive(false);
            }
            return loaded;
        };
        _Pools.at(static_cast<std::size_t>(type)) =
            std::make_unique<EasyGameObjectsPool>(createAndInit, _MaxArrowsInPool, &MayFree);
    }
    RegisterSpawnerEvents();
    // The overlap test compares only the arrows of these two types and runs only if both have a
    // pool.
    if (GetPool(NotificationType::EliteZombieSpawned) && GetPool(NotificationType::NormalZombieSpawned)) {
        StartRoutine(DetectOverlappingNotifications());
    }
}

void NotificationArrowController::WhenUpdated() {
    for (const std::unique_ptr<EasyGameObjectsPool>& pool : _Pools) {
        if (pool) {
            pool->Update();
        }
    }
}

// Reads the sprite from the prefab, because ShowNotification overwrites the one on the pooled
// instance.
Ref<Sprite> NotificationArrowController::TemplateIconOf(NotificationType type) const {
    const Ref<SceneObject> prefab = PrefabOf(ToInt(type)).Load<SceneObject>();
    const Ref<NotificationArrow> arrow = prefab ? prefab->GetComponent<NotificationArrow>() : nullptr;
    return arrow && arrow->Icon ? arrow->Icon->GetSprite() : nullptr;
}

// Null for a value out of range as well as for a type without a prefab.
EasyGameObjectsPool* NotificationArrowController::GetPool(NotificationType type) {
    const int index = ToInt(type);
    return index >= 0 && index < TypeCount ? _Pools.at(static_cast<std::size_t>(index)).get() : nullptr;
}

// Compares the transform's address, not its position. An arrow that is still fading out is found
// too, as long as its pool lists it as acquired.
Ref<NotificationArrow> NotificationArrowController::FindNotification(const Transform& target,
                                                                     const EasyGameObjectsPool& pool) {
    for (const Ref<SceneObject>& object : pool.GetAcquiredObjects()) {
        if (const Ref<NotificationArrow> arrow = object ? object->GetComponent<NotificationArrow>() : nullptr;
            arrow && arrow->Target.Get() == &target) {
            return arrow;
        }
    }
    return nullptr;
}

// Returns true only if a new arrow was shown; a target that already has one of this type keeps it.
// With force the arrow is shown even while notifications are held back.
bool NotificationArrowController::ShowNotification(Transform& target, NotificationType type, Ref<Sprite> icon,
                                                   bool force) {
    if (!force && _DontShowNotifications) {
        return false;
    }
    EasyGameObjectsPool* pool = GetPool(type);
    if (!pool || FindNotification(target, *pool)) {
        return false;
    }
    const Ref<SceneObject> instance = pool->Acquire();
    const Ref<NotificationArrow> arrow = instance ? instance->GetComponent<NotificationArrow>() : nullptr;
    if (!arrow) {
        // An object without the arrow component goes straight back, or it would stay acquired
        // without use.
        if (instance) {
            pool->Return(instance);
        }
        return false;
    }
    arrow->Target = target;
    instance->GetTransform().SetParent(GetTransform(), EKeep::Local);
    instance->GetTransform().SetLocalRotation(Quaternion::Identity);
    if (arrow->Icon) {
        // Without an icon of its own the arrow shows its template's, never that of its previous use.
        arrow->Icon->SetSprite(icon ? icon : TemplateIconOf(type));
    }
    // Comes last: on activation the arrow looks for its canvas among its parents, and its first
    // update switches it off if it has no target.
    instance->SetActive(true);
    return true;
}

// While notifications are held back this does nothing, and arrows already shown run out their own
// time.
void NotificationArrowController::DisableNotification(Transform& target, NotificationType type) {
    if (_DontShowNotifications) {
        return;
    }
    if (const EasyGameObjectsPool* pool = GetPool(type)) {
        if (const Ref<NotificationArrow> arrow = FindNotification(target, *pool)) {
            arrow->FadeOut(true);
        }
    }
}

void NotificationArrowController::RegisterSpawnerEvents() {
    const Ref<GameMain> game = GameMain::Instance();
    // Without a level and a spawner at this moment no wave will raise an arrow.
    if (LevelInstance::Instance() && game && game->Spawner) {
        game->Spawner->NextWaveForLaneStarted += {this, &NotificationArrowController::OnRealWaveStarted};
    }
}

void NotificationArrowController::OnRealWaveStarted(int waveIndex) {
    const Ref<GameMain> game = GameMain::Instance();
    if (!LevelInstance::Instance() || !game || !game->Spawner) {
        return;
    }
    std::vector<Spawner::Entry> entries;
    game->Spawner->GetEntriesForRealWave(waveIndex, entries);

    struct Chosen {
        Spawner::Entry Entry;
        bool Elite = false;
    };
    std::vector<Chosen> chosen;
    const auto laneTaken = [&chosen](int lane) {
        return std::ranges::any_of(chosen, [lane](const Chosen& pick) { return pick.Entry.LaneIndex == lane; });
    };
    // Elites go first, so a lane with both kinds gets the elite arrow, and one with normal zombies
    // only gets the normal one. Within a pass the first entry for a lane wins.
    for (const bool elite : {true, false}) {
        for (const Spawner::Entry& entry : entries) {
            if (entry.ZombieConfig && entry.ZombieConfig->IsElite == elite && !laneTaken(entry.LaneIndex)) {
                chosen.push_back({entry, elite});
            }
        }
    }

    const Ref<GameModeConfig> gameMode = GameMain::GameModeCfg();
    for (const Chosen& pick : chosen) {
        const Ref<ZombieLane> lane = LevelInstance::Instance()->GetLane(pick.Entry.LaneIndex);
        if (!lane) {
            continue;
        }
        // The config cannot be null here, since only entries that have one were chosen.
        const Ref<Sprite> icon = pick.Entry.ZombieConfig->Icon.Load<Sprite>();
        // Without a game mode config no arrow is shown. The target is the lane itself, so a lane
        // whose arrow of this type is still up gets no second one.
        if (gameMode && gameMode->ShowZombieLaneVfx) {
            ShowNotification(lane->GetTransform(),
                             pick.Elite ? NotificationType::EliteZombieSpawned : NotificationType::NormalZombieSpawned,
                             icon, false);
        }
    }
}

Routine NotificationArrowController::DetectOverlappingNotifications() {
    while (true) {
        // Waiting first gives new arrows time to be placed before they are compared.
        co_yield Seconds(OverlapTestSeconds);
        DetectOverlaps();
    }
}

void NotificationArrowController::DetectOverlaps() {
    _detectedPool.clear();
    // The order matters below: of two overlapping arrows the one listed earlier is faded, which in
    // a mixed pair is the elite one.
    for (const NotificationType type : {NotificationType::EliteZombieSpawned, NotificationType::NormalZombieSpawned}) {
        if (const EasyGameObjectsPool* pool = GetPool(type)) {
            std::ranges::copy(pool->GetAcquiredObjects(), std::back_inserter(_detectedPool));
        }
    }
    for (std::size_t first = 0; first < _detectedPool.size(); ++first) {
        const Ref<NotificationArrow> earlier =
            _detectedPool[first] ? _detectedPool[first]->GetComponent<NotificationArrow>() : nullptr;
        const Ref<RectTransform> earlierRect = earlier ? earlier->GetComponent<RectTransform>() : nullptr;
        // A position of zero is taken as not placed yet.
        if (!earlierRect || earlierRect->AnchoredPosition() == Vector2()) {
            continue;
        }
        for (std::size_t second = first + 1; second < _detectedPool.size(); ++second) {
            const Ref<RectTransform> laterRect =
                _detectedPool[second] && _detectedPool[second]->GetComponent<NotificationArrow>()
                    ? _detectedPool[second]->GetComponent<RectTransform>()
                    : nullptr;
            if (!laterRect) {
                continue;
            }
            const float distance = Vector2::Distance(earlierRect->AnchoredPosition(), laterRect->AnchoredPosition());
            // Two thresholds keep an arrow from flickering: with a size of 80 and a fade-in
            // distance of 20 it fades below 80, returns above 100 and is left as it is in between.
            if (distance < static_cast<float>(earlier->GetSize())) {
                if (!earlier->IsFadeOut) {
                    // Without the switch-off the arrow stays active and goes on moving, so that it
                    // can fade in again at its current place.
                    earlier->FadeOut(false);
                }
            } else if (distance > static_cast<float>(earlier->GetSize() + OverlappingFadeInDistance) &&
                       earlier->IsFadeOut) {
                earlier->FadeIn(false);
            }
        }
    }
}

} // namespace Vantreel
