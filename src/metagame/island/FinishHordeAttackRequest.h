#pragma once

#include "engine/json/JsonRecord.h"
#include "framework/Vantreel.h"

namespace Vantreel {

struct SessionTrackingData;

/// The body that books the result of a fight.
struct FinishHordeAttackRequest {
    JSON_RECORD(FinishHordeAttackRequest);

    static FinishHordeAttackRequest CreateFrom(const SessionTrackingData& sessionData);
};

} // namespace Vantreel
