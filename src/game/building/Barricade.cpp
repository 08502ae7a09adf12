/*
 * Runs a barricade from placement through damage and destruction to repair. A state handler holds
 * the phase: `Edit` updates the sections while it is dragged, coma enters `Destroyed`, and
 * reviving returns to `Idle`. A change has to reach three places that must agree: the model's
 * sections, including those of the neighbours, the blocker in the level's grids, and the HUD with
 * its repair button, arrow and minimap lanes. `_Blocker` is set in `OnSpawn` and the repair button
 * is made during trap placing, so the methods that use them test for null.
 */
#include "game/building/Barricade.h"

#include "engine/physics/Collider.h"
#include "game/EngineLayers.h"
#include "game/actors/ActorButtonConfig.h"
#include "game/building/Blocker.h"
#include "game/building/BuildableConfig.h"
#include "game/building/BuildableObject.h"
#include "game/building/GS_TrapPlacing.h"
#include "game/level/LevelInstance.h"
#include "game/operations/DamageConfig.h"
#include "game/session/GS_Action.h"
#include "game/session/InputController.h"
#include "ui/hud/ActionHud.h"
#include "ui/hud/ActorButton.h"
#include "ui/hud/Minimap.h"
#include "ui/hud/NotificationArrowController.h"

namespace Vantreel {
namespace {

constexpr Color HighlightColor{1.0f, 0.8f, 0.0f, 1.0f};
/// Metres from the centre of its cell within which a dragged barricade counts as standing on the cell.
constexpr float OnCellDistance = 0.3f;
/// Room for the skills of a horde that aim at one barricade at once, each listening to its damage and healing.
constexpr std::size_t UsualAttackerCount = 64;
/// Room for the token categories of its attackers, and their holders.
constexpr int UsualTokenCategoryCount = 2;
constexpr int UsualTokenHolderCount = 8;

void RefreshMinimapLanes() {
    if (const Ref<ActionHud> hud = ActionHud::Instance(); hud && hud->Minimap) {
        hud->Minimap->RefreshLanes();
    }
}

} // namespace

REFLECT(BarricadeConfig, type) {
    type.FIELD(RepairButtonConfig).FIELD(BuildConfig).FIELD(FixedBlockers);
}

REFLECT(Barricade, type) {
    type.FIELD(IsBarricadeActive).FIELD(Pole_Models).FIELD(StraightHalf_Models).FIELD(DiagonalHalf_Models);
    type.HANDLER(OnStartEdit).HANDLER(OnEndEdit);
}

void Barricade::WhenCreated() {
    Super::WhenCreated();
    // So that the frames of a fight, in which the horde reaches one barricade after the other, allocate nothing.
    DamagedCBs.Reserve(UsualAttackerCount);
    HealedCBs.Reserve(UsualAttackerCount);
    ReserveTokenCategories(UsualTokenCategoryCount, UsualTokenHolderCount);
    _StateHandler.Add(EBarricadeStates::Idle);
    _StateHandler.Add(EBarricadeStates::Edit, {this, [this] { UpdateVisibleBarricadeSections(true, false); }},
                      {this, [this] { UpdateVisibleBarricadeSections(true, false); }}, {this, &Barricade::UpdateEdit});
    _StateHandler.Add(EBarricadeStates::Destroyed, {this, &Barricade::EnterDestroyed});
    InitFootprint();
    _StateHandler.Switch(EBarricadeStates::Idle, true);
    _Sections = _FilteredSections = ESectionConfigFlags::None;
}

// Looks the blocker up itself, as `_Blocker` is filled in `OnSpawn`. Without fixed blockers the
// barricade gets a blocker config of its own, which starts as a lone centre. `OnDespawned`
// destroys that config under the same condition, so the two must change together.
void Barricade::InitFootprint() {
    const Ref<Blocker> blocker = GetComponent<Blocker>();
    if (!blocker) {
        return;
    }
    const Ref<BarricadeConfig> config = GetBarricadeConfig();
    if (!config || !config->FixedBlockers) {
        blocker->CreateConfig();
        ApplyBlockerConfig(ESectionConfigFlags::Center, *blocker->Config);
    }
    if (blocker->Config) {
        blocker->Config->LayerMask = ELevelLayerMask::Default;
        blocker->SetEnabled(IsBarricadeActive);
        blocker->Setup();
    }
}

void Barricade::OnSpawn() {
    Super::OnSpawn();
    _Blocker = GetComponent<Blocker>();
    const Ref<BuildableObject> buildable = GetComponent<BuildableObject>();
    if (buildable && buildable->GameItem()) {
        SetLevel(buildable->GameItem());
    }
}

void Barricade::OnDespawned(bool fromOnDestroy) {
    EnableOutline(false, Color::White);
    const Ref<BarricadeConfig> config = GetBarricadeConfig();
    const bool ownsFootprint = !config || !config->FixedBlockers;
    const Ref<LevelInstance> level = LevelInstance::Instance();
    // The level is left alone when the object is being destroyed. Otherwise the blocker comes out
    // first, so that the refreshed grids no longer count it.
    if (_Blocker && !fromOnDestroy && level) {
        level->RemoveBlocker(_Blocker);
        level->RefreshGrids();
    }
    // Gone at the end of the frame, after the level has let go of it.
    if (_Blocker && ownsFootprint) {
        Destroy(_Blocker->Config);
    }
    Super::OnDespawned(false);
}

void Barricade::WhenUpdated() {
    Super::WhenUpdated();
    // Runs once, since `InitForBuildPhase` sets the flag; a second run would make another button.
    if (!_InitializeForTrapPlacingState && GameMain::IsActive<GS_TrapPlacing>()) {
        InitForBuildPhase();
    }
    UpdateHighlight();
    _StateHandler.Update();
}

void Barricade::InitForBuildPhase() {
    const Ref<BarricadeConfig> config = GetBarricadeConfig();
    if (config && config->RepairButtonConfig) {
        // The button has to exist before the damage below, because `OnTakeDamage` shows it and
        // `SetRepairButtonActive` does nothing without one.
        _RepairButton = CreateButton(*config->RepairButtonConfig);
        SetRepairButtonActive(false);
    }
    if (!IsBarricadeActive) {
        // A barricade that is authored inactive begins broken.
        const Ref<DamageConfig> damage = DataAsset::Create<DamageConfig>();
        damage->Type = DamageType::Physical;
        damage->Amount.Set(Health());
        TakeDamage(*damage, OperationContext(this));
        Destroy(damage);
    }
    _InitializeForTrapPlacingState = true;
}

bool Barricade::WantsMaterialBindings() const {
    // Indestructible ones, known by their config's name, keep their authored look.
    const Ref<ActorConfig> config = Config();
    return !config || config->Name().find("Indestructible") == std::string::npos;
}

bool Barricade::NotifiesOnDisabled() const {
    const Ref<BarricadeConfig> config = GetBarricadeConfig();
    return config && config->BuildConfig && config->BuildConfig->NotifyOnDisabled;
}

// A state is entered from `Idle` and left again for `Idle`. A destroyed barricade thus ignores a
// request for `Edit`, and a request to leave `Edit` has no effect once it is in another state.
void Barricade::SetState(EBarricadeStates state, bool active) {
    if (active && _StateHandler.IsStateActive(EBarricadeStates::Idle)) {
        _StateHandler.Switch(state, true);
    } else if (!active && _StateHandler.IsStateActive(state)) {
        _StateHandler.Switch(EBarricadeStates::Idle, true);
    }
}

void Barricade::OnEndEdit() {
    _StateHandler.Switch(EBarricadeStates::Idle, true);
}

void Barricade::UpdateEdit() {
    const Ref<LevelInstance> level = LevelInstance::Instance();
    if (!level) {
        return;
    }
    const Vector3 cellCentre = level->SnapToValidTrapPlacementGrid(Position(), true);
    // With the limit at 0.3 m, a barricade 0.2 m from the centre of its cell links up as if placed
    // there, while one at 0.4 m shows its centre alone.
    if (Vector3::Distance(Position(), cellCentre) <= OnCellDistance) {
        UpdateVisibleBarricadeSections(true, false);
        return;
    }
    // Between cells it stands alone, and its neighbours close up without it.
    for (const Ref<Barricade>& neighbour : _CurrentNeighbours) {
        if (neighbour) {
            neighbour->UpdateVisibleBarricadeSections(false, true);
        }
    }
    UpdateActiveSections(ESectionConfigFlags::Center);
}

void Barricade::UpdateLayer(bool active) {
    if (!_Blocker) {
        return;
    }
    // Reads the outcome of the last placement check, so that check has to be made before this
    // call.
    _LastActive = active && _Blocker->LastPlacementFailReason() == EPlacementFailReason::None;
    SwitchBuildableLayer(GetSceneObject(), _LastActive);
}

void Barricade::SwitchBuildableLayer(SceneObject& object, bool active) {
    if (active) {
        SwitchLayerRecursively(object, EngineLayers::BuildableOverlay, EngineLayers::Buildable);
    } else {
        SwitchLayerRecursively(object, EngineLayers::Buildable, EngineLayers::BuildableOverlay);
    }
}

// Objects on any third layer stay as they are, but their children are still visited, so a matching
// child beneath them is switched too.
void Barricade::SwitchLayerRecursively(SceneObject& object, int fromLayer, int toLayer) {
    if (object.Layer() == fromLayer) {
        object.SetLayer(toLayer);
    }
    for (const Ref<Transform>& child : object.GetTransform().Children()) {
        SwitchLayerRecursively(child->GetSceneObject(), fromLayer, toLayer);
    }
}

// Lowers the barricade by up to a metre as its health falls: full health puts y at 0, a quarter at
// -0.75 and none at -1. It sets y outright, whatever the height was before.
void Barricade::FadeHeight(float normalizedHealth) {
    Vector3 position = Position();
    position.y = normalizedHealth - 1.0f;
    SetPosition(position);
}

bool Barricade::FilterFlagPasses(AssetEnum<ScriptedFilter>::Value assetFlag, const OperationContext& opContext) const {
    static const ScriptedFilter::Value OnLane{"OnLane"};
    if (assetFlag != OnLane) {
        return Super::FilterFlagPasses(assetFlag, opContext);
    }
    const Ref<LevelInstance> level = LevelInstance::Instance();
    // Uses the `WithoutBarricades` layer, so that the barricade's own footprint does not decide
    // whether its cell is lane. Without a level the filter fails.
    return level && level->IsLaneCell(Position(), ELevelLayer::WithoutBarricades);
}

// Destruction and repair

void Barricade::OnTakeDamage(const DamagedArgs& args) {
    Super::OnTakeDamage(args);
    if (!IsHealthbarEnabled()) {
        SetIsHealthbarEnabled(true);
    }
    FadeHeight(Health() / MaxHealth());
    SetRepairButtonActive(true);
}

void Barricade::OnComa() {
    Super::OnComa();
    _StateHandler.Switch(EBarricadeStates::Destroyed, true);
    if (_Blocker) {
        // Switched off and taken out of the level before the grids are refreshed, so that they are
        // worked out without it.
        _Blocker->SetEnabled(false);
        if (const Ref<LevelInstance> level = LevelInstance::Instance()) {
            level->RemoveBlocker(_Blocker);
            level->RefreshGrids();
        }
    }
    // The arrow needs `GS_Action`, so a barricade that `InitForBuildPhase` breaks while that state
    // is inactive brings up none.
    if (NotifiesOnDisabled() && GameMain::IsActive<GS_Action>()) {
        if (const Ref<NotificationArrowController> arrows = NotificationArrowController::Instance()) {
            arrows->ShowNotification(GetTransform(), NotificationType::BarricadeDestroyed, nullptr, false);
        }
    }
    RefreshMinimapLanes();
}

void Barricade::EnterDestroyed() {
    // Puts y back to 0, as earlier damage may have lowered the barricade.
    FadeHeight(1.0f);
    ApplySectionsToModel();
    // Part 0 has no neighbour; after it, each part goes with the neighbour one index lower, so
    // part 3 belongs to neighbour 2. `_Parts` may therefore be at most one longer than
    // `_CurrentNeighbours`. `OnRevive` pairs them in the same way.
    for (std::size_t section = 0; section < _Parts.size(); ++section) {
        if (section > 0 && _CurrentNeighbours.at(section - 1)) {
            _CurrentNeighbours.at(section - 1)->ApplySectionsToModel();
        }
        if (_Parts.at(section)) {
            ShowAsDestroyed(*_Parts.at(section), true);
        }
    }
}

void Barricade::OnHeal(float amount) {
    Super::OnHeal(amount);
    FadeHeight(Health() / MaxHealth());
    // A partly healed barricade keeps its button, so that the rest can still be repaired.
    if (Health() >= MaxHealth()) {
        SetRepairButtonActive(false);
    }
    if (NotifiesOnDisabled()) {
        if (const Ref<NotificationArrowController> arrows = NotificationArrowController::Instance()) {
            arrows->DisableNotification(GetTransform(), NotificationType::BarricadeDestroyed);
        }
    }
}

// Takes back what `OnComa` and `EnterDestroyed` did. The blocker is on before the footprint is
// updated, and the barricade's own sections are updated before those of its neighbours, which then
// apply theirs to their models.
void Barricade::OnRevive() {
    Super::OnRevive();
    _StateHandler.Switch(EBarricadeStates::Idle, true);
    if (GetCollider()) {
        GetCollider()->SetEnabled(true);
    }
    if (_Blocker) {
        _Blocker->SetEnabled(true);
        UpdateFootprint();
    }
    UpdateVisibleBarricadeSections(true, false);
    for (std::size_t section = 0; section < _Parts.size(); ++section) {
        if (section > 0) {
            if (const Ref<Barricade> neighbour = _CurrentNeighbours.at(section - 1)) {
                neighbour->UpdateVisibleBarricadeSections(false, true);
                neighbour->ApplySectionsToModel();
            }
        }
        if (_Parts.at(section)) {
            ShowAsDestroyed(*_Parts.at(section), false);
        }
    }
    RefreshMinimapLanes();
}

// The repair button

void Barricade::SetRepairButtonActive(bool active) {
    if (_RepairButton) {
        _RepairButton->GetSceneObject().SetActive(active);
    }
}

void Barricade::UpdateHighlight() {
    if (!_RepairButton || !_RepairButton->IsInteractible() || !InputController::Instance() || !GameMain::Instance() ||
        !GameMain::IsActive<GS_Action>()) {
        return;
    }
    EnableOutline(true, HighlightColor);
    const InputController::InputValues input = InputController::CurrentInput();
    // A tap on the barricade itself presses its button. `InputConsumabledUntilFrame` bars taps up
    // to and including that frame: at 120, a tap in frame 120 is ignored and one in frame 121
    // counts.
    if (input.InputGesture == InputController::EInputGestures::Tap &&
        ActorButton::InputConsumabledUntilFrame < Time::FrameCount() && input.InputObject &&
        input.InputObject->GetComponent<Barricade>() == this) {
        _RepairButton->OnPressedButton();
    }
}

} // namespace Vantreel
