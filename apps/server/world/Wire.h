#pragma once

#include "engine/json/JsonBinding.h"
#include "server/Messages.h"

// The server's records to and from JSON, with dates as RFC 1123 text.
namespace Server {

const JsonSettings& WireSettings();

template <class T>
Json ToWire(const T& value) {
    return JsonBinding::Write(value, WireSettings());
}

template <class T>
T FromWire(const Json& json) {
    return JsonBinding::Read<T>(json, WireSettings());
}

} // namespace Server
