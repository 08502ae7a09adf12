#pragma once

#include "framework/content/WeakAssetReference.h"
#include "framework/effects/EffectHandle.h"
#include "ui/map/IslandMissionView.h"
#include "ui/map/IslandVisual.h"

namespace Engine {
class Rigidbody;
} // namespace Engine

namespace Vantreel {

class AnimatorWrapper;
class IslandConfig;
class IslandHordeOverheadUI;
class IslandPlayerCamp;
struct IslandRoad;

/// A horde or event horde of the player's island on the map: its model by level or boss, its animation by state, its
/// place on the road graph worked out from server time, the glide to a new place, the reward marker over it, the timer
/// over its head, the buttons of a tap, the markers that run along its road ahead while it is selected, and its death.
class IslandHordeView final : public IslandMissionView {
    REFLECTED(IslandHordeView, IslandMissionView);

public:
    /// One marker that runs along the horde's road and predicted roads.
    struct _PathVisualization {
        /// Along `Road` from its A end (0) to its B end (1).
        float interpolationValue = 0;
        /// Pooled; none until the first update places it.
        Ref<SceneObject> PathVisualObject;
        const IslandRoad* Road = nullptr;
        /// Of the location at the far end of `Road` among the predicted ones; -1 on the horde's current road.
        int PredictedRoadIdx = -1;
        /// From the A end to the B end.
        bool RegularDir = true;
        /// Grows from 0 after a road change to 1.
        float LerpAfterRoadSwitched = 1;
    };

    using RoadInfos = IslandVisual::RoadInfos;

    /// Of the overhead widget made while the horde is selected.
    WeakAssetReference OverHeadUIPrefab;
    Ref<SceneObject> PlayerAttackedButtonStyle;
    Ref<SceneObject> EventHordeAttackedButtonStyle;
    /// Anchor of the reward marker; without it the horde shows none.
    Ref<Transform> Reward3DTr;

    Ref<IslandHordeOverheadUI> OverHeadUI;
    /// Where the horde goes on the map.
    std::optional<Vector3> LerpPosition;
    /// Where the glide in progress started; none while the horde stands.
    std::optional<Vector3> PreviousPosition;
    /// What the model faces while gliding, and where raid effects fly.
    Vector3 LookAtPos;
    /// Set when the death starts, and never cleared.
    bool IsDying = false;
    /// Head minus view position, measured when the reward marker is made.
    Vector3 Reward3DTrOffset;

    void InitWithIslandObject(const Shared<BaseIslandObject>& islandObject) override;
    void Select() override;
    void Selected() override;
    void Deselected() override;
    bool CleanUp(bool immediate) override;
    void UpdateRegular() override;

    /// The current island's configuration.
    static Ref<Vantreel::IslandConfig> IslandConfig();
    bool IsEndFightHorde() const;
    bool IsTargetingPlayerCamp() const { return _DestinationCamp != nullptr; }
    bool IsRaidingCamp() const;

    // Placement on the road graph

    /// Takes the horde's place from its record and server time, marking the road nodes it takes in `roadInfos`.
    void SetPosition(RoadInfos& roadInfos);
    /// Forgets the last placement, so that the next one snaps.
    void ResetPosition();
    int Positioning(TimeSpan elapsedSpan, const IslandRoad& road, std::int32_t roadInfos, bool regularDirection,
                    Vector3& aPos, Vector3& mPos, Vector3& bPos);
    /// -1 when the search with step 2 finds no node whose neighbours are free too.
    static int TryFindFreePlace(int idx, int maxIdx, std::int32_t roadInfos, int jumpIdcsAmount);
    /// Beyond the road's ends, the positions of its end locations.
    static Vector3 GetPositionAtRoadIdx(const IslandRoad& road, int idx);
    /// Moves a marker that ran off its road onto the next predicted one; false when there is none.
    bool NextRoad(_PathVisualization& vis) const;
    /// About the vertical axis only.
    void LookAt(Vector3 to, Vector3 from);
    void LogHordeOnInvalidRoad();

    // Damage and death

    void PlayDamageEffect();
    void PlayKillAndDestroy();
    void AttackHordeAlreadyAttacked();
    void EventHordeAlreadyAttacked();
    void MessageButtonClicked();
    void OnAnimEventRaidHitVFX(const std::string& eventName);

    // Path markers

    Routine SpawnPathVisualizations();
    void UpdatePathVisualizations();
    void StopPathVisualizations();

    const IslandRoad* CurrentRoad() const { return _CurrentRoad; }
    int CurrentRoadIdxPosition() const { return _CurrentRoadIdxPosition; }
    const std::vector<_PathVisualization>& PathVisualizations() const { return _PathVisualizations; }
    TimeSpan ElapsedTime() const { return _ElapsedTime; }
    bool IsRewardPopDone() const { return _IsSelected; }
    Ref<Transform> Head() const { return _Head; }
    float InterPolationSpeed() const { return _InterPolationSpeed; }
    float MoveToNewPositionInterpolation() const { return _MoveToNewPositionInterpolation; }
    const std::string& PlayerName() const { return _PlayerName; }
    Ref<AnimatorWrapper> Animator() const { return _AnimatorWrapper; }

    void SetupHordeModel(const IslandHorde& horde);
    WeakAssetReference PickHordeModel(const IslandHorde& horde);
    static WeakAssetReference PickTapSound(const IslandHorde& horde);
    static WeakAssetReference PickDeathSound(const IslandHorde& horde);
    bool ValidHorde();
    void SetCurrentState();
    /// Writes the time left until arrival, or until the raid ends, into `elapsedSpan`, and refreshes the overhead
    /// texts.
    void UpdateTime(TimeSpan& elapsedSpan);
    void RequestAttackByPlayerName();
    void ShowObjectUI();
    void DebugDrawHorde() {}

private:
    void WhenCreated() override;

    void DestroyView();
    void MakeReward(const IslandHorde& horde);
    void Glide();
    void CreateEffectInto(EffectHandle& handle, const WeakAssetReference& effect);
    void UpdatePathVisualization(_PathVisualization& vis, bool& ended);
    void OnRewardPopDone();
    void OnSinkDone();

    Ref<Rigidbody> _Rigidbody;
    std::string _PlayerName;
    Shared<IslandPlayerCamp> _DestinationCamp;
    Shared<IslandPlayerCamp> _CurrentCampLocation;
    Ref<AnimatorWrapper> _AnimatorWrapper;
    std::int32_t _BornOnIslandIdHashCode = 0;
    Ref<Transform> _Head;
    bool _IsSelected = false;
    float _MoveToNewPositionInterpolation = 0;
    float _InterPolationSpeed = 0.1f;
    RoutineHandle _SpawnPathVisualizationsRoutine;
    const IslandRoad* _CurrentRoad = nullptr;
    int _CurrentRoadIdxPosition = -1;
    TimeSpan _ElapsedTime;
    bool _NeedRequestPlayerName = false;
    EffectHandle _MutatingHandle;
    EffectHandle _EventHordeHandle;
    EffectHandle _DieVFXHandle;
    int lastTotalSeconds = 0;
    std::vector<_PathVisualization> _PathVisualizations;
    /// The death sink has ended, and the view goes at the next clean-up that may run.
    bool _SinkDone = false;

    /// The invalid-road report has run once in this process.
    static inline bool _LoggedOnced = false;
};

} // namespace Vantreel
