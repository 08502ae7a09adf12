#include "metagame/api/PlayerProfileRemote.h"

namespace Vantreel {

PlayerProfileRemote::PlayerProfileRemote(PlayerProfile&) {
    NotBuiltYet("PlayerProfileRemote::PlayerProfileRemote");
}

} // namespace Vantreel
