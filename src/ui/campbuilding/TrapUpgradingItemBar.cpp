/*
 * Drives a widget that follows an actor and shows one of five states for the camp item behind it.
 * Create makes the widget and Init ties it to the actor; after that the signal handlers only set
 * _Dirty or reread _IsBusy, and WhenUpdated does the work once per frame. That update first lets a
 * busy item hold everything back, then calls Recompute if something changed, which picks the
 * target state and leaves the change to SwitchTo. Two signals are bound from creation to
 * destruction, two others from Init until the widget goes back to its pool or is destroyed.
 */
#include "ui/campbuilding/TrapUpgradingItemBar.h"

#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/signals/Signal.h"
#include "game/actors/Actor.h"
#include "game/building/BuildableManager.h"
#include "game/building/BuildableObject.h"
#include "game/building/GS_TrapPlacing.h"
#include "game/session/GS_Action.h"
#include "game/session/GameMain.h"
#include "metagame/items/CampItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/session/Session.h"
#include "network/session/SessionSignals.h"
#include "tutorial/Tutorial.h"
#include "ui/campbuilding/TrapEditOverheadUI.h"
#include "ui/hud/WorldWidgetCanvas.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIGameUtils.h"

namespace Vantreel {

REFLECT(TrapUpgradingItemBar, type) {
    type.FIELD(State).FIELD(BoostState).FIELD(TimeText).FIELD(UpgradeBarImage).FIELD(_TrapLevel);
}

TrapUpgradingItemBar::TrapUpgradingItemBar() {
    DestroyWhenAttackedObjDestroyed = true;
}

Ref<TrapUpgradingItemBar> TrapUpgradingItemBar::Create(Actor& actor) {
    const Ref<TrapUpgradingItemBar> bar =
        Create(GlobalUIConfig::Instance()->TrapUpgradeBarPrefab, &actor.GetTransform());
    if (bar) {
        bar->Init(&actor);
    }
    return bar;
}

Ref<TrapUpgradingItemBar> TrapUpgradingItemBar::Create(const WeakAssetReference& prefab,
                                                       Ref<Transform> followTransform) {
    const Ref<TrapUpgradingItemBar> bar =
        WorldWidgetCanvas::CreateWidget<TrapUpgradingItemBar>(prefab, followTransform);
    if (bar) {
        bar->GetSceneObject().SetActive(true);
    }
    return bar;
}

// With 30 of 120 seconds left the fill is 1 - 30 / 120 = 0.75. The result is not clamped: a
// negative remainder gives more than 1. A total of 0 or less gives 1 and avoids the division.
float TrapUpgradingItemBar::UpgradeFill(double remainingSeconds, double totalSeconds) {
    return totalSeconds > 0.0 ? static_cast<float>(1.0 - remainingSeconds / totalSeconds) : 1.0f;
}

// Number 4 reads index 3, "IV"; 0 and 6 fall outside the table and give an empty string.
std::string TrapUpgradingItemBar::ToRomanNumber(int i) {
    static constexpr std::array<std::string_view, 5> numerals{"I", "II", "III", "IV", "V"};
    return i >= 1 && i <= 5 ? std::string(numerals[static_cast<std::size_t>(i - 1)]) : std::string();
}

void TrapUpgradingItemBar::WhenCreated() {
    _State = ActivityState<TrapState>(State);
    _BoostState = ActivityState<EBoostLevel>(BoostState);
    Signal<PlayerStateChangedEvent>::Event += {this, &TrapUpgradingItemBar::PlayerStateChanged};
    Signal<TrapSelectionChangedSignal>::Event += {this, &TrapUpgradingItemBar::TrapSelectionChanged};
}

// The binding signals may be off already because the widget went back to its pool; ListenToBinding
// then does nothing.
void TrapUpgradingItemBar::WhenDestroyed() {
    ListenToBinding(false);
    Signal<PlayerStateChangedEvent>::Event -= {this, &TrapUpgradingItemBar::PlayerStateChanged};
    Signal<TrapSelectionChangedSignal>::Event -= {this, &TrapUpgradingItemBar::TrapSelectionChanged};
    Super::WhenDestroyed();
}

// Asked from the buildable on each call and not cached, so the answer can change between frames
// and callers must test it for null.
Shared<CampItem> TrapUpgradingItemBar::_GameItem() const {
    return _BuildableObject ? _BuildableObject->GameItem() : nullptr;
}

// WhenUpdated calls this again in each frame that finds no item, so it has to bear repetition:
// both references are simply replaced, and ListenToBinding ignores a second call with true.
void TrapUpgradingItemBar::Init(Ref<Actor> actor) {
    _Actor = actor;
    _BuildableObject = actor ? actor->GetComponent<BuildableObject>() : nullptr;
    ReadBusy();
    ListenToBinding(true);
}

void TrapUpgradingItemBar::ReadBusy() {
    const Shared<CampItem> item = _GameItem();
    // Without an item, or with one whose id is not valid, _IsBusy keeps its last value.
    if (item && item->ItemId().IsValid()) {
        _IsBusy = item->IsBusy();
    }
}

void TrapUpgradingItemBar::ListenToBinding(bool listen) {
    // The flag holds each signal to one subscription, since Init may ask for it frame after frame.
    if (listen == _IsListening) {
        return;
    }
    _IsListening = listen;
    if (listen) {
        Signal<RequestBusyChangedSignal>::Event += {this, &TrapUpgradingItemBar::OnRequestBusyChangedSignal};
        Signal<TrapEditorOverheadVisibleSignal>::Event += {this, &TrapUpgradingItemBar::OnOverheadVisible};
    } else {
        Signal<RequestBusyChangedSignal>::Event -= {this, &TrapUpgradingItemBar::OnRequestBusyChangedSignal};
        Signal<TrapEditorOverheadVisibleSignal>::Event -= {this, &TrapUpgradingItemBar::OnOverheadVisible};
    }
}

void TrapUpgradingItemBar::OnGetPoolableGameObjectEventInfo(PoolableGameObjectInfo& info) {
    info.SubscribeIds = PoolableGameObjectEventIds::Created | PoolableGameObjectEventIds::Returned;
}

void TrapUpgradingItemBar::OnPoolableGameObjectEvent(const PoolableGameObjectEventArgs& args) {
    if (args.EventId == PoolableGameObjectEventId::Returned) {
        OnReturned();
    }
}

// Lets go of the former trap, so that the pooled widget neither refers to it nor reacts to its
// requests.
void TrapUpgradingItemBar::OnReturned() {
    _Actor = nullptr;
    _BuildableObject = nullptr;
    ListenToBinding(false);
}

// The signal's own data is not used: a change for any trap makes each listening bar reread its own
// item.
void TrapUpgradingItemBar::OnRequestBusyChangedSignal(const RequestBusyChangedSignal&) {
    ReadBusy();
}

void TrapUpgradingItemBar::OnOverheadVisible(const TrapEditorOverheadVisibleSignal&) {
    _Dirty = true;
}

void TrapUpgradingItemBar::TrapSelectionChanged(const TrapSelectionChangedSignal&) {
    _Dirty = true;
}

void TrapUpgradingItemBar::PlayerStateChanged(const PlayerStateChangedEvent&) {
    _Dirty = true;
}

void TrapUpgradingItemBar::WhenUpdated() {
    if (!_GameItem()) {
        Init(_Actor);
    }
    // While the item is busy nothing else is refreshed. The busy look waits until the timer passes
    // the configured delay: with a delay of 1 second, for example, a request of 0.4 seconds leaves
    // the former display untouched.
    if (_IsBusy) {
        _BusyTimer += Time::DeltaTime();
        if (_BusyTimer > GlobalUIConfig::Instance()->SecondsForShowConnectionDelayUI) {
            SwitchTo(TrapState::Busy);
        }
        return;
    }
    _BusyTimer = 0.0f;
    const Shared<CampItem> item = _GameItem();
    // Returns before _Dirty is cleared, so a pending change is still drawn once the item is valid.
    if (!item || !item->IsValid()) {
        return;
    }
    // The fight hides the bars of idle traps, also when no change of the profile comes with its start.
    const bool inFight = static_cast<bool>(GameMain::IsActive<GS_Action>());
    // A running upgrade counts as a change in each frame because its countdown moves. The Busy
    // state counts too: when the request is over, a recompute is what leads out of it.
    _Dirty = _Dirty || item->IsUpgrading() || _State.State() == TrapState::Busy || inFight != _ShownInFight;
    if (!_Dirty) {
        return;
    }
    _Dirty = false;
    Recompute(*item);
}

void TrapUpgradingItemBar::Recompute(const CampItem& item) {
    const bool inFight = static_cast<bool>(GameMain::IsActive<GS_Action>());
    _ShownInFight = inFight;
    const Ref<GS_TrapPlacing> phase = GS_TrapPlacing::Instance();
    const Ref<BuildableManager> editor = phase ? phase->BuildingManager() : nullptr;
    const bool selected = editor && editor->TrapIsSelected();
    const bool upgrading = item.IsUpgrading();
    if (_TrapLevel) {
        // Outside the placing phase there is no editor, and the level shows even during an
        // upgrade. With an editor it gives way to a selection or to the countdown.
        const bool showLevel = !inFight && (!editor || (!selected && !upgrading));
        _TrapLevel->GetSceneObject().SetActive(showLevel);
        _TrapLevel->SetDefaultLocaWithArgs({item.Level});
    }
    TrapState target = TrapState::Hidden;
    // A selection comes first and hides even a running upgrade; the fight hides the bar only if no
    // upgrade runs.
    if (selected || (inFight && !upgrading)) {
        target = TrapState::Hidden;
    } else if (upgrading) {
        target = TrapState::Upgrading;
        // Without a start time the bar still enters the Upgrading state, but fill and text keep
        // their last values.
        if (const std::optional<DateTime> start = item.StartUpgradeTime()) {
            const double remaining = (item.UpgradeFinishTime() - Session::ServerTime()).TotalSeconds();
            const double total = (item.UpgradeFinishTime() - *start).TotalSeconds();
            if (UpgradeBarImage) {
                UpgradeBarImage->SetFillAmount(UpgradeFill(remaining, total));
            }
            // The remainder drops below zero if the finish time passes while the item still
            // reports an upgrade; the text then stays at 0.
            if (TimeText) {
                TimeText->SetText(UIGameUtils::ToStringDynamicDHHMMSS_Localized(
                    TimeSpan::FromSeconds(std::max(0.0, remaining)), nullptr, /*hideLowerNumberIfZero=*/true));
            }
        }
    } else {
        // Set before SwitchTo, so that the boost look is right when the Info or Upgradable
        // children come on. The other branches leave it at its last value.
        _BoostState.SetState(static_cast<EBoostLevel>(item.BoostLevel));
        // During a tutorial the boost shows only if AllowTrapBoost is set; otherwise the item
        // alone decides.
        const bool boostShown = !(Tutorial::IsTutorialActive() && !Tutorial::AllowTrapBoost) &&
                                item.IsBoostAvailable(PlayerProfile::Client());
        target = boostShown ? TrapState::Upgradable : TrapState::Info;
    }
    SwitchTo(target);
}

void TrapUpgradingItemBar::SwitchTo(TrapState state) {
    // Recompute comes here in each frame of an upgrade; without this return the children would be
    // switched off and on every time.
    if (_State.State() == state && _State) {
        return;
    }
    // Through the hidden state, so that the target's children are switched on afresh.
    _State.SetState(TrapState::Hidden);
    _State.SetState(state);
}

} // namespace Vantreel
