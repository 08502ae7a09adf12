/*
 * Gives CreateFrom a weak definition that reports its name and returns default values.
 */
#include "metagame/island/FinishHordeAttackRequest.h"

namespace Vantreel {

[[gnu::weak]] auto FinishHordeAttackRequest::CreateFrom(const SessionTrackingData&) -> FinishHordeAttackRequest {
    NotBuiltYet("FinishHordeAttackRequest::CreateFrom");
    return {};
}

} // namespace Vantreel
