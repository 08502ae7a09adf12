#pragma once

#include "metagame/profile/IPlayerConnection.h"

namespace Vantreel {

class PlayerProfile;

/// The paths, bodies and locks of a profile's requests.
class PlayerProfileRemote final : public IPlayerConnection {
public:
    explicit PlayerProfileRemote(PlayerProfile& profile);
};

} // namespace Vantreel
