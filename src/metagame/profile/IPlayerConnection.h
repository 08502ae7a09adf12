#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// The server's side of a `PlayerProfile`.
class IPlayerConnection {
public:
    virtual ~IPlayerConnection() = default;
};

} // namespace Vantreel
