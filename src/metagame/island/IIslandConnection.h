#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// The server's side of an `Island`.
class IIslandConnection {
public:
    virtual ~IIslandConnection() = default;
};

} // namespace Vantreel
