/*
 * Fills a layout command with the current client placement of each item in one camp.
 */
#include "metagame/profile/UserEvent.h"

#include "metagame/profile/PlayerProfileInterface.h"

namespace Vantreel {

UpdateCampLayoutCommand::UpdateCampLayoutCommand(std::string campId, const PlayerProfileInterface& source)
    : CampId(std::move(campId)) {
    // Reads the member CampId, because the parameter campId has already been moved from.
    for (const Shared<CampItem>& item : source.GetCampItems(CampId)) {
        Traps.push_back({item->ItemId(), item->ClientPlacement});
    }
}

} // namespace Vantreel
