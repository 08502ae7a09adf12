/*
 * Supplies weak definitions of two camp look-ups, which give way to strong ones at link time; each
 * calls NotBuiltYet and returns an empty result.
 */
#include "metagame/profile/PlayerProfileInterface.h"

namespace Vantreel {

[[gnu::weak]] auto PlayerProfileInterface::GetCampItems(std::string_view) const -> std::vector<Shared<CampItem>> {
    NotBuiltYet("PlayerProfileInterface::GetCampItems");
    return {};
}

[[gnu::weak]] auto PlayerProfileInterface::GetCampItemCount_FindWithoutBarricades(std::string_view) const -> int {
    NotBuiltYet("PlayerProfileInterface::GetCampItemCount_FindWithoutBarricades");
    return {};
}

} // namespace Vantreel
