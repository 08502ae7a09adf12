#pragma once

#include "network/json/GameJson.h"

namespace Vantreel {

/// The body of a request: nothing, a text that is sent as it is, or an object that is written as JSON when the request
/// goes out. A `Shared` object is therefore sent as it is then.
class JsonBody {
public:
    JsonBody() = default;
    JsonBody(std::nullptr_t) {}
    JsonBody(std::string text) : _Write([text = std::move(text)] { return text; }) {}
    JsonBody(const char* text) : JsonBody(std::string(text)) {}

    template <class T>
    JsonBody(T object) : _Write([object = std::move(object)] { return GameJson::SerializeObject(object, false); }) {}

    explicit operator bool() const { return static_cast<bool>(_Write); }
    std::string ToString() const { return _Write ? _Write() : std::string(); }

private:
    std::function<std::string()> _Write;
};

} // namespace Vantreel
