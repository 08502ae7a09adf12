/*
 * Turns gameplay signals into the counters and flags of one `SessionTrackingData`. The constructor
 * subscribes one handler per signal, each handler changes only its own part of the data, and
 * `Dispose` takes the same handlers off again. The data outlives `Dispose` and can still be read
 * and completed through the setters.
 */
#include "platform/telemetry/ActionSessionEventTracker.h"

#include "framework/signals/Signal.h"
#include "game/actors/hero/Hero.h"
#include "game/actors/hero/HeroConfig.h"
#include "game/actors/zombie/Zombie.h"
#include "game/ai/behaviours/AggroBehaviour.h"
#include "game/building/TrapConfig.h"
#include "game/session/GameModeState.h"
#include "ui/hud/PlaceButtonSignals.h"

namespace Vantreel {

// Each event now holds a handler bound to this object. A subscription added here needs its
// counterpart in `Dispose`, or the signal would reach a destroyed tracker.
ActionSessionEventTracker::ActionSessionEventTracker() {
    Signal<ZombieKillsEvent>::Event += {this, &ActionSessionEventTracker::OnKill};
    Signal<PlayerTookAggroEvent>::Event += {this, &ActionSessionEventTracker::OnPlayerTookAggro};
    Signal<SurvivorRescuedEvent>::Event += {this, &ActionSessionEventTracker::OnSurvivorRescued};
    Signal<ItemConsumedSignal>::Event += {this, &ActionSessionEventTracker::OnItemCosumed};
    Signal<ItemCosumedErrorSignal>::Event += {this, &ActionSessionEventTracker::OnItemCosumedError};
    Signal<ItemPurchasedErrorSignal>::Event += {this, &ActionSessionEventTracker::OnItemPurchasedError};
    Signal<CompanioUnlockErrorSignal>::Event += {this, &ActionSessionEventTracker::OnCompanioUnlockError};
    Signal<CompanionUsedSignal>::Event += {this, &ActionSessionEventTracker::OnCompanionUsed};
}

ActionSessionEventTracker::~ActionSessionEventTracker() {
    // Covers an owner that didn't call `Dispose`; after an earlier call this does nothing.
    Dispose();
}

void ActionSessionEventTracker::Dispose() {
    // The flag is set and tested in one step, so the handlers are removed only once.
    if (std::exchange(_IsDisposed, true)) {
        return;
    }
    Signal<ZombieKillsEvent>::Event -= {this, &ActionSessionEventTracker::OnKill};
    Signal<PlayerTookAggroEvent>::Event -= {this, &ActionSessionEventTracker::OnPlayerTookAggro};
    Signal<SurvivorRescuedEvent>::Event -= {this, &ActionSessionEventTracker::OnSurvivorRescued};
    Signal<ItemConsumedSignal>::Event -= {this, &ActionSessionEventTracker::OnItemCosumed};
    Signal<ItemCosumedErrorSignal>::Event -= {this, &ActionSessionEventTracker::OnItemCosumedError};
    Signal<ItemPurchasedErrorSignal>::Event -= {this, &ActionSessionEventTracker::OnItemPurchasedError};
    Signal<CompanioUnlockErrorSignal>::Event -= {this, &ActionSessionEventTracker::OnCompanioUnlockError};
    Signal<CompanionUsedSignal>::Event -= {this, &ActionSessionEventTracker::OnCompanionUsed};
}

void ActionSessionEventTracker::OnKill(const ZombieKillsEvent& signal) {
    // Counts every kill, whoever made it; the two counters below are subsets. Of 10 kills with 4
    // by the hero and 3 by traps, the other 3 show only as the difference.
    ++_TrackingData.KilledZombies;
    if (signal.KillerActorConfig.Is<HeroConfig>()) {
        ++_TrackingData.KilledZombiesByPlayer;
    } else if (signal.KillerActorConfig.Is<TrapConfig>()) {
        ++_TrackingData.KilledZombiesByTrap;
    }
}

void ActionSessionEventTracker::OnPlayerTookAggro(const PlayerTookAggroEvent&) {
    _TrackingData.PlayerWasDetected = true;
}

void ActionSessionEventTracker::OnSurvivorRescued(const SurvivorRescuedEvent& signal) {
    // The signal carries the new total, so it replaces the old value: amounts of 1, 2 and 3 leave
    // 3, not 6.
    _TrackingData.SurvivorsRescued = signal.NewAmount;
}

void ActionSessionEventTracker::OnItemCosumed(const ItemConsumedSignal& signal) {
    // The total and the count per item rise together: two of one item and one of another give 3,
    // split into 2 and 1.
    ++_TrackingData.ConsumablesUsedAmount;
    ++_TrackingData.ConsumedItems[signal.ItemConfigId.Id()];
}

void ActionSessionEventTracker::OnItemCosumedError(const ItemCosumedErrorSignal& signal) {
    ++_TrackingData.ConsumedItemErrors[signal.ItemConfigId.Id()];
}

void ActionSessionEventTracker::OnItemPurchasedError(const ItemPurchasedErrorSignal& signal) {
    ++_TrackingData.PurchasedItemErrors[signal.ItemConfigId.Id()];
}

void ActionSessionEventTracker::OnCompanioUnlockError(const CompanioUnlockErrorSignal& signal) {
    // An error that names no companion is dropped, rather than counted under an empty key.
    if (!signal.CompanionId.empty()) {
        ++_TrackingData.UnlockCompanionErrors[signal.CompanionId];
    }
}

void ActionSessionEventTracker::OnCompanionUsed(const CompanionUsedSignal&) {
    // Once set, the flag stays for the life of the tracker, however often the signal comes.
    _TrackingData.CompanionUsed = true;
}

} // namespace Vantreel
