#pragma once

#include "framework/Vantreel.h"
#include "metagame/items/GameItemConfigIdentifier.h"
#include "platform/telemetry/SessionTrackingData.h"

namespace Vantreel {

/// Names a consumed item.
struct ItemConsumedSignal {
    GameItemConfigIdentifier ItemConfigId;

    explicit ItemConsumedSignal(GameItemConfigIdentifier itemConfigId) : ItemConfigId(std::move(itemConfigId)) {}
};

/// Counts the events of one fight.
class ActionSessionEventTracker : public Trackable {
public:
    ActionSessionEventTracker();

    SessionTrackingData TrackingData() const { return _TrackingData; }
    void SetLostCampHp(int lostCampHp) { _TrackingData.LostCampHp = lostCampHp; }
    void SetMutationType(int mutationType) { _TrackingData.MutationType = mutationType; }

    /// Stops counting.
    void Dispose();

private:
    SessionTrackingData _TrackingData;
};

} // namespace Vantreel
