#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// The lock of a request: while one request holds a key, others with that key are refused or wait.
struct LockData {
    /// Each kind is a key space of its own.
    ENUM(EType, Endpoint, Entity, Identifier);

    EType Type = EType::Endpoint;
    /// The endpoint, the sub-resource or the identifier, by `Type`.
    std::string Key;
    /// Waits for a busy key in place of failing with `RequestBusy`.
    bool ShouldEnqueue = false;

    const std::string& GetLockData() const { return Key; }
};

} // namespace Vantreel
