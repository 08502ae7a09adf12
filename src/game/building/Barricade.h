#pragma once

#include "framework/core/SeededRandom.h"
#include "framework/statemachines/EnumStateHandler.h"
#include "game/actors/Actor.h"
#include "game/actors/ActorConfig.h"
#include "game/level/GridBase.h"

namespace Vantreel {

class Blocker;
class BlockerConfig;
class BuildableConfig;

/// The design of one kind of barricade.
class BarricadeConfig final : public ActorConfig {
    REFLECTED(BarricadeConfig, ActorConfig);

public:
    Ref<ActorButtonConfig> RepairButtonConfig;
    Ref<BuildableConfig> BuildConfig;
    /// The authored footprint is used as it is and turned with the object, instead of the cells of the sections.
    bool FixedBlockers = false;
};

/// A wall piece on one placement cell: a pole, and a half wall towards each barricade or obstacle around it, so that a
/// row of them is a closed wall. It blocks only the default layer, and nothing while it lies destroyed.
class Barricade final : public Actor {
    REFLECTED(Barricade, Actor);

public:
    /// Bit i belongs to entry i of `AllCellAroundUnitOffsets`. Up is +z.
    FLAGS(ESectionConfigFlags, None = 0, Center = 1, TopLeft = 2, Up = 4, TopRight = 8, Right = 16, BottomRight = 32,
          Down = 64, BottomLeft = 128, Left = 256);
    ENUM(EBarricadeStates, None, Idle, Edit, Destroyed, Inactive);

    static constexpr int NeighbourCount = 8;
    /// Its own placement cell, and then those of the neighbour slots, clockwise.
    static constexpr std::array<CellPos, NeighbourCount + 1> AllCellAroundUnitOffsets{
        {{0, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}}};
    /// Of the overlap query with which a cell's centre is searched for a barricade; the radius is in metres.
    static constexpr float ProbeRadius = 0.05f;
    static constexpr int MaxProbeHits = 16;

    /// An inactive barricade begins the build phase destroyed.
    bool IsBarricadeActive = true;
    // Each section shows one of these at random. Unturned, the halves point to -x and to (+x, -z).
    std::vector<WeakAssetReference> Pole_Models;
    std::vector<WeakAssetReference> StraightHalf_Models;
    std::vector<WeakAssetReference> DiagonalHalf_Models;

    /// What the last scan found, with the corners that are not shown.
    ESectionConfigFlags ActiveSections() const { return _Sections; }

    // Both are entered only from `Idle`.
    bool IsEditing() const { return _StateHandler.IsStateActive(EBarricadeStates::Edit); }
    void SetIsEditing(bool editing) { SetState(EBarricadeStates::Edit, editing); }
    /// It lies broken. This hides the engine's test of the same name.
    bool IsDestroyed() const { return _StateHandler.IsStateActive(EBarricadeStates::Destroyed); }
    void SetIsDestroyed(bool destroyed) { SetState(EBarricadeStates::Destroyed, destroyed); }

    /// Looks at the cells around it and shapes models and footprint to match. With `propagate`, the neighbours that
    /// it has gained or lost do the same.
    void UpdateVisibleBarricadeSections(bool propagate, bool forceApplyModel);
    /// Puts it on the layer of placed objects, if its place is valid, or on that of moving ones.
    void UpdateLayer(bool active);

    using Actor::FilterFlagPasses;
    /// Knows "OnLane": it stands on a lane that it diverts.
    bool FilterFlagPasses(AssetEnum<ScriptedFilter>::Value assetFlag, const OperationContext& opContext) const override;

private:
    using Neighbours = std::array<Ref<Barricade>, NeighbourCount>;

    void WhenCreated() override;
    void WhenUpdated() override;
    void OnSpawn() override;
    void OnDespawned(bool fromOnDestroy) override;
    void OnTakeDamage(const DamagedArgs& args) override;
    void OnComa() override;
    void OnHeal(float amount) override;
    void OnRevive() override;
    void UpdateStun(EBuffableValue, bool) override {}
    bool BindsMaterialsAtFirstSpawn() const override { return false; }
    bool WantsMaterialBindings() const override;
    void OnStartEdit() { SetIsEditing(true); }
    void OnEndEdit();

    // Barricade.cpp
    Ref<BarricadeConfig> GetBarricadeConfig() const { return Config().As<BarricadeConfig>(); }
    bool NotifiesOnDisabled() const;
    void InitFootprint();
    void InitForBuildPhase();
    void SetState(EBarricadeStates state, bool active);
    void UpdateEdit();
    void EnterDestroyed();
    void UpdateHighlight();
    void SetRepairButtonActive(bool active);
    void FadeHeight(float normalizedHealth);
    /// Moves the object and its descendants that lie on `fromLayer` to `toLayer`.
    static void SwitchLayerRecursively(SceneObject& object, int fromLayer, int toLayer);
    /// To the layer of placed objects when active, else to that of moving ones.
    static void SwitchBuildableLayer(SceneObject& object, bool active);

    // BarricadeSections.cpp
    ESectionConfigFlags ScanNeighbours();
    Ref<Barricade> FindOtherBarricadeAt(Vector3 position) const;
    bool TellChangedNeighbours(const Neighbours& before);
    void SetNeighbourAt(int slot, Ref<Barricade> neighbour);
    void UpdateActiveSections(ESectionConfigFlags sectionFlags);
    ESectionConfigFlags FlagFilter() const;
    void ApplyBlockerConfig(ESectionConfigFlags sections, BlockerConfig& config) const;
    void UpdateFootprint();
    void ApplySectionsToModel();
    Ref<SceneObject> InitModel(int section);
    void ShowAsDestroyed(SceneObject& part, bool destroyed) const;

    static inline SeededRandom _Random{6};

    /// The model of each section that is shown.
    std::array<Ref<SceneObject>, NeighbourCount + 1> _Parts;
    Neighbours _CurrentNeighbours;
    Ref<Blocker> _Blocker;
    EnumStateHandler<EBarricadeStates> _StateHandler;
    ESectionConfigFlags _Sections = ESectionConfigFlags::None;
    /// Those that are shown and blocked, and the state in which that was settled.
    ESectionConfigFlags _FilteredSections = ESectionConfigFlags::None;
    EBarricadeStates _LastState = EBarricadeStates::None;
    Ref<ActorButton> _RepairButton;
    bool _InitializeForTrapPlacingState = false;
    /// It is on the layer of placed objects.
    bool _LastActive = true;
};

} // namespace Vantreel
