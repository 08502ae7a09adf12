#pragma once

#include "engine/json/JsonBinding.h"
#include "engine/time/DateTime.h"
#include "server/Messages.h"

// The server's records to and from JSON, with dates as RFC 1123 text.
namespace Server {

const JsonSettings& WireSettings();

/// The first moment at or after `moment` that the wire can carry, in whole seconds. A timer that gives its moments so
/// finds them again as it left them once they have been stored and read back.
DateTime WholeSecondFrom(DateTime moment);

template <class T>
Json ToWire(const T& value) {
    return JsonBinding::Write(value, WireSettings());
}

template <class T>
T FromWire(const Json& json) {
    return JsonBinding::Read<T>(json, WireSettings());
}

} // namespace Server
