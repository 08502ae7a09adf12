/*
 * Runs the camp that the player defends: it builds the fence and fires the camp's skill while
 * targets are in reach. `WhenStarted` registers the camp, fetches `_Skill` and spawns the fence
 * model chosen by an item's level. `WhenEnabled` starts the `Watch` routine, which calls `Tick` at
 * a fixed interval to compare what the trigger finds with what the skill is doing.
 */
#include "game/building/Camp.h"

#include "framework/content/ContentManager.h"
#include "game/EngineLayers.h"
#include "game/building/CampsManager.h"
#include "game/operations/FindTargetsConfig.h"
#include "game/session/GameMain.h"
#include "game/skills/Skill.h"
#include "game/skills/effects/GameAnimationTrigger.h"
#include "metagame/island/GameModeConfig.h"
#include "metagame/island/IslandMissionConfig.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/profile/PlayerProfile.h"

namespace Vantreel {

REFLECT(CampConfig, type) {
    type.FIELD(Trigger);
}

REFLECT(Camp, type) {
    type.FIELD(ObsoleteCampConfig).FIELD(_VisualizationReferenceItemConfig);
}

namespace {

constexpr float WatchIntervalSeconds = 0.2f;

/// The animator property of the gates that the hero may open in an onslaught. The name is only kept as its hash, so
/// the spellings that content uses stand for "any case".
bool IsOpenProperty(HashString name) {
    return name == HashString("open") || name == HashString("Open") || name == HashString("OPEN");
}

} // namespace

void Camp::WhenEnabled() {
    Super::WhenEnabled();
    // A camp without a trigger never starts the routine, which is why `Tick` can use `Trigger`
    // unchecked.
    if (GetCampConfig() && GetCampConfig()->Trigger) {
        StartRoutine(Watch());
    }
}

void Camp::WhenStarted() {
    Super::WhenStarted();
    CampsManager::Instance()->Registrate(*this);
    _Skill = GetAnySkill();
    ShowFence();
}

void Camp::WhenDestroyed() {
    if (_Skill) {
        // The exchange empties `_Skill` before the skill is told, so a later `Tick` would find
        // null and return.
        Skill::ActorInterface::OnDestroy(std::exchange(_Skill, nullptr));
    }
    Super::WhenDestroyed();
}

int Camp::FenceVariation() const {
    if (!_VisualizationReferenceItemConfig || !_VisualizationReferenceItemConfig->ConfigId.IsValid()) {
        return 0;
    }
    const Shared<InventoryItem> item =
        PlayerProfile::Camp().FindInventoryItem(_VisualizationReferenceItemConfig->ConfigId);
    // Levels count from 1 and models from 0, so level 3 asks for model 2. A missing item gives the
    // first model.
    return item ? item->Level - 1 : 0;
}

void Camp::ShowFence() {
    const Ref<ActorConfig> config = Config();
    if (!config || config->PrefabContainer.Items.empty()) {
        Dbg::Error("Unable to spawn fence! Take Action!");
        return;
    }
    // The clamp below keeps the index inside the list: with 3 models, level 5 asks for 4 and gets
    // 2, and level 0 asks for -1 and gets 0. The list is known not to be empty here.
    const int lastVariation = static_cast<int>(config->PrefabContainer.Items.size()) - 1;
    const auto model =
        ContentManager::Load<SceneObject>(config->GetPrefab(std::clamp(FenceVariation(), 0, lastVariation)));
    if (!model) {
        return;
    }
    const Ref<SceneObject> fence = ContentManager::Instantiate(model);
    fence->GetTransform().SetPositionAndRotation(Vector3::Zero, Quaternion::Identity);
    fence->SetActive(true);
    // Keeping the local values turns the zero position and identity rotation into the camp's own
    // origin.
    fence->GetTransform().SetParent(GetTransform(), EKeep::Local);

    const Ref<IslandMissionConfig> mission = GameMain::Mission();
    if (!mission || mission->GameMode() != MissionGameMode::Onslaught) {
        return;
    }
    for (const Ref<GameAnimationTrigger> trigger :
         fence->GetComponentsInChildren<GameAnimationTrigger>(EInactive::Include)) {
        if (IsOpenProperty(trigger->BoolPropertyName)) {
            // Adds the hero's layer to those the trigger already reacts to, and only in an
            // onslaught.
            trigger->LayerMask |= LayerMask::Of(EngineLayers::HeroSkillCollider);
        }
    }
}

Routine Camp::Watch() {
    co_yield Seconds(WatchIntervalSeconds);
    while (true) {
        Tick();
        co_yield Seconds(WatchIntervalSeconds);
    }
}

void Camp::Tick() {
    // The routine can start before `WhenStarted` has fetched the skill, and an actor may have
    // none.
    if (!_Skill) {
        return;
    }
    const bool executing = !_Skill->IsIdle();
    OperationContext context(this);
    const bool found =
        GetCampConfig()->Trigger->GetTargets(context, _TriggerResult, false, FindTargetsConfig::ELimitType::None) > 0;
    const bool wanted = found && !IsStunned() && !IsComa();
    // Acts only on a change, so a running skill is not executed again at each interval. A stun or
    // coma makes `wanted` false and interrupts it.
    if (wanted == executing) {
        return;
    }
    if (wanted) {
        // `front()` is valid because `wanted` implies at least one target.
        _Skill->Execute(
            SkillExecuteArgs(_TriggerResult.front(), ESkillRequirements::OutOfRange | ESkillRequirements::NotTurnedTo));
    } else {
        _Skill->Interrupt(ESkillInterruptFlags::AIAndInput, /*instantRecharge=*/false);
    }
}

} // namespace Vantreel
