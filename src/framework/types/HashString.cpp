/*
 * Reads a hashed name from a JSON string; any other JSON value is refused and leaves the present
 * hash unchanged.
 */
#include "framework/types/HashString.h"

#include "engine/json/Json.h"

namespace Vantreel {

bool HashString::ReadContent(const Json& json, ContentReader&) {
    if (!json.IsString()) {
        return false;
    }
    *this = HashString(json.AsString());
    return true;
}

} // namespace Vantreel
