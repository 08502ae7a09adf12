#pragma once

#include "framework/content/IPoolableGameObjectHandler.h"
#include "framework/content/WeakAssetReference.h"
#include "framework/statemachines/ActivityState.h"
#include "ui/hud/WorldWidget.h"

namespace Engine {
class Image;
class TextLabel;
} // namespace Engine

namespace Vantreel {

class Actor;
class BuildableObject;
class CampItem;
class LocalizeTextAssigner;
struct PlayerStateChangedEvent;
struct RequestBusyChangedSignal;
struct TrapEditorOverheadVisibleSignal;
struct TrapSelectionChangedSignal;

/// The small bar that follows each trap of the player's own camp: its level and whether it can be boosted while nothing
/// is selected, the time left and the progress of a running boost (also in the fight), and a busy look while a request
/// for the trap takes long.
class TrapUpgradingItemBar final : public WorldWidget, public IPoolableGameObjectHandler {
    REFLECTED(TrapUpgradingItemBar, WorldWidget);

public:
    ENUM(TrapState, Hidden, Info, Upgrading, Upgradable, Busy);
    ENUM(EBoostLevel, None, B1, B2);

    ActivityStateProperty<TrapState> State;
    ActivityStateProperty<EBoostLevel> BoostState;
    /// Optional.
    Ref<TextLabel> TimeText;
    Ref<Image> UpgradeBarImage;
    Ref<LocalizeTextAssigner> _TrapLevel;

    TrapUpgradingItemBar();

    /// From the template of the UI configuration, following the actor; empty when it cannot be made.
    static Ref<TrapUpgradingItemBar> Create(Actor& actor);
    static Ref<TrapUpgradingItemBar> Create(const WeakAssetReference& prefab, Ref<Transform> followTransform);
    /// The share of a boost that is done; a boost without length is done at once.
    static float UpgradeFill(double remainingSeconds, double totalSeconds);
    /// "I" to "V" for 1 to 5, else empty.
    static std::string ToRomanNumber(int i);

    void Init(Ref<Actor> actor);
    TrapState CurrentState() const { return _State.State(); }

    void OnGetPoolableGameObjectEventInfo(PoolableGameObjectInfo& info) override;
    void OnPoolableGameObjectEvent(const PoolableGameObjectEventArgs& args) override;

private:
    void WhenCreated() override;
    void WhenUpdated() override;
    void WhenDestroyed() override;

    Shared<CampItem> _GameItem() const;
    void ReadBusy();
    void ListenToBinding(bool listen);
    void Recompute(const CampItem& item);
    void SwitchTo(TrapState state);
    void OnCreated() {}
    void OnReturned();
    void OnRequestBusyChangedSignal(const RequestBusyChangedSignal& signal);
    void OnOverheadVisible(const TrapEditorOverheadVisibleSignal& signal);
    void TrapSelectionChanged(const TrapSelectionChangedSignal& signal);
    void PlayerStateChanged(const PlayerStateChangedEvent& event);

    Ref<Actor> _Actor;
    Ref<BuildableObject> _BuildableObject;
    bool _IsBusy = false;
    ActivityState<TrapState> _State;
    ActivityState<EBoostLevel> _BoostState;
    /// Seconds that `_IsBusy` has been true without a break.
    float _BusyTimer = 0.0f;
    bool _Dirty = true;
    /// Whether the fight had begun when the display was last recomputed.
    bool _ShownInFight = false;
    bool _IsListening = false;
};

} // namespace Vantreel
