#include "metagame/island/IslandRemote.h"

namespace Vantreel {

IslandRemote::IslandRemote(Island&) {
    NotBuiltYet("IslandRemote::IslandRemote");
}

} // namespace Vantreel
