/*
 * Creates a lane's panel once the trap-placing state is active, fills it from the spawner's
 * entries for that lane, and hides it when the action state begins. LaneZombieInfo decides when
 * and where the panel appears; LaneZombieInfoInstance, found on the created widget, turns the
 * entries into list chips. On the way, undiscovered zombies are queued for introduction in the
 * trap-placing HUD.
 */
#include "ui/hud/meters/LaneZombieInfo.h"

#include "engine/rendering/Sprite.h"
#include "engine/scene/FrameOrder.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/building/GS_TrapPlacing.h"
#include "game/level/hordes/Spawner.h"
#include "game/session/GS_Action.h"
#include "game/skills/VerticalProgression.h"
#include "metagame/island/Island.h"
#include "ui/campbuilding/TrapPlacingHUD.h"
#include "ui/hud/WorldWidget.h"
#include "ui/hud/WorldWidgetCanvas.h"
#include "ui/island/HordeItemElement.h"
#include "ui/menus/UIList.h"

namespace Vantreel {

namespace {

HordeItemElement::Model ChipOf(Ref<ZombieConfig> zombie, int amount) {
    const Ref<WorldWidgetCanvas> widgets = WorldWidgetCanvas::Instance();
    return {widgets ? widgets->GetCanvas() : nullptr,
            zombie->Icon.Load<Sprite>(),
            amount,
            Localize(zombie->NameAsset),
            Localize(zombie->DescriptionAsset),
            zombie,
            !zombie->IsDiscovered()};
}

// Several lanes can bring the same new zombie, so one that already waits among the intro models is
// not added again.
void IntroduceIfNew(Ref<ZombieConfig> zombie) {
    const Ref<TrapPlacingHUD> hud = TrapPlacingHUD::Instance();
    if (!hud || zombie->IsDiscovered() ||
        std::ranges::count(hud->GetIntroModels(), zombie, &IntroTrapZombieScreen::Model::Zombie) > 0) {
        return;
    }
    // The health shown is the one at the island's current zombie level, cut down to a whole
    // number: 120.9 becomes 120.
    const float health = VerticalProgressionExtensions::GetProgression(zombie->Health, *zombie,
                                                                       Island::Client().ZombieLevel(), 0, false);
    hud->AddIntroModel({.Title = Localize(zombie->NameAsset),
                        .Desc = Localize(zombie->DescriptionAsset),
                        .Hitpoints = static_cast<int>(health),
                        .ProCons = zombie->ProsAndCons,
                        .Zombie = zombie});
}

} // namespace

REFLECT(LaneZombieInfo, type) {
    type.FIELD(_LaneId).FIELD(_ZombieLaneInfoWidget);
    type.Order(FrameOrder::LaneZombiePanel);
}

void LaneZombieInfo::WhenStarted() {
    // Without a widget set, or on a visit to a camp, no panel is ever due.
    _PanelPending = !_ZombieLaneInfoWidget.IsNullOrEmpty() && !GameMain::IsVisitingCamp();
}

void LaneZombieInfo::WhenUpdated() {
    // Tested before the pending panel, so once the fight is on no panel is made, even if one was
    // still due.
    if (GameMain::IsActive<GS_Action>()) {
        if (_Widget) {
            _Widget->GetSceneObject().SetActive(false);
        }
        GetSceneObject().SetActive(false);
        return;
    }
    if (_PanelPending && GameMain::IsActive<GS_TrapPlacing>()) {
        // Cleared before the attempt, so a widget that cannot be created is not tried again each
        // frame.
        _PanelPending = false;
        CreatePanel();
    }
}

void LaneZombieInfo::CreatePanel() {
    _Widget = WorldWidgetCanvas::CreateWidget<WorldWidget>(_ZombieLaneInfoWidget);
    if (!_Widget) {
        return;
    }
    _Widget->GetSceneObject().SetActive(true);
    _Widget->GetTransform().SetLocalPosition(Vector3::Zero);
    _Widget->GetTransform().SetLocalRotation(Quaternion::Identity);
    // The panel's place comes from this object, so moving the object in the level moves the panel.
    _Widget->SetWorldPos(GetTransform().Position());
    // Lane ids count from 1 and the spawner's lanes from 0, so id 1 asks for lane 0.
    _Widget->GetComponent<LaneZombieInfoInstance>()->FillWithZombies(_LaneId - 1);
}

REFLECT(LaneZombieInfoInstance, type) {
    type.FIELD(_UIList);
}

bool LaneZombieInfoInstance::FillWithZombies(int lane) {
    const Ref<Spawner> spawner = GameMain::GetSpawner();
    if (!_UIList || !spawner) {
        return false;
    }

    // The lane's entries are first gathered into amounts by zombie, so each pair in a group
    // becomes one chip with its amount.
    std::vector<Spawner::Entry> entries;
    spawner->GetEntriesForLane(lane, entries);
    const Spawner::EliteInfos zombies = Spawner::GetEliteInfos(entries);

    std::vector<HordeItemElement::Model> chips;
    // The order of the two groups is the order of the chips, and also that in which new zombies
    // are queued.
    for (const auto* group : {&zombies.NormalZombies, &zombies.Elites}) {
        for (const auto& [zombie, amount] : *group) {
            chips.push_back(ChipOf(zombie, amount));
            IntroduceIfNew(zombie);
        }
    }
    _UIList->Show(chips);
    return true;
}

} // namespace Vantreel
