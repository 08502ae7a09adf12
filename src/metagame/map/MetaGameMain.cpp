#include "metagame/map/MetaGameMain.h"

namespace Vantreel {

REFLECT(MetaGameMain, type) {}

void MetaGameMain::SetSessionResult(Vantreel::SessionData::EResult result) {
    if (SessionData) {
        SessionData->Result = result;
    }
}

void MetaGameMain::SetCurrentSessionRewards(std::vector<GameItemReward> rewards) {
    if (SessionData) {
        SessionData->SetCurrentSessionRewards(std::move(rewards));
    }
}

} // namespace Vantreel
