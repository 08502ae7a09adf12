#include "metagame/island/FinishHordeAttackRequest.h"

#include "engine/json/JsonBinding.h"

namespace Vantreel {

JSON_MEMBERS(FinishHordeAttackRequest, json) {
    NotBuiltYet("FinishHordeAttackRequest's members");
}

} // namespace Vantreel
