/*
 * Declares the tracker that gathers the figures of one fight, and the signal for a consumed item.
 * Most figures come from signals whose handlers are private; the few that no signal here brings
 * are put in through setters. Whoever owns the tracker ends the counting with `Dispose` and reads
 * the result through `TrackingData`.
 */
#pragma once

#include "framework/Vantreel.h"
#include "metagame/items/GameItemConfigIdentifier.h"
#include "platform/telemetry/SessionTrackingData.h"

namespace Vantreel {

struct ZombieKillsEvent;
struct PlayerTookAggroEvent;
struct SurvivorRescuedEvent;
struct ItemCosumedErrorSignal;
struct ItemPurchasedErrorSignal;
struct CompanioUnlockErrorSignal;
struct CompanionUsedSignal;

/// Names a consumed item.
struct ItemConsumedSignal {
    GameItemConfigIdentifier ItemConfigId;

    explicit ItemConsumedSignal(GameItemConfigIdentifier itemConfigId) : ItemConfigId(std::move(itemConfigId)) {}
};

/// Counts the events of one fight, from the creation of the action phase until `Dispose`.
class ActionSessionEventTracker : public Trackable {
public:
    ActionSessionEventTracker();
    ~ActionSessionEventTracker() override;

    // Returns a copy, so events that follow don't change what the caller holds.
    SessionTrackingData TrackingData() const { return _TrackingData; }
    // The setters don't look at `_IsDisposed`, so a final result can be entered after the counting
    // has stopped.
    void SetLostCampHp(int lostCampHp) { _TrackingData.LostCampHp = lostCampHp; }
    void SetStarRating(int starRating) { _TrackingData.StarRating = starRating; }
    void SetMutationType(int mutationType) { _TrackingData.MutationType = mutationType; }

    /// Stops counting. Later calls do nothing.
    void Dispose();

private:
    void OnKill(const ZombieKillsEvent& signal);
    void OnPlayerTookAggro(const PlayerTookAggroEvent& signal);
    void OnSurvivorRescued(const SurvivorRescuedEvent& signal);
    void OnItemCosumed(const ItemConsumedSignal& signal);
    void OnItemCosumedError(const ItemCosumedErrorSignal& signal);
    void OnItemPurchasedError(const ItemPurchasedErrorSignal& signal);
    void OnCompanioUnlockError(const CompanioUnlockErrorSignal& signal);
    void OnCompanionUsed(const CompanionUsedSignal& signal);

    SessionTrackingData _TrackingData;
    // Lets the destructor call `Dispose` again without harm.
    bool _IsDisposed = false;
};

} // namespace Vantreel
