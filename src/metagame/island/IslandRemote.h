#pragma once

#include "metagame/island/IIslandConnection.h"

namespace Vantreel {

class Island;

/// The paths, bodies and locks of an island's requests.
class IslandRemote final : public IIslandConnection {
public:
    explicit IslandRemote(Island& island);
};

} // namespace Vantreel
