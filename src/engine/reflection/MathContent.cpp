#include "engine/reflection/MathContent.h"

#include "engine/json/Json.h"
#include "engine/math/Quaternion.h"

namespace Engine {

bool ReadContent(Vector3& value, const Json& json, ContentReader&) {
    if (!json.IsArray() || json.Size() != 3) {
        return false;
    }
    value = {json.At(0).AsFloat(), json.At(1).AsFloat(), json.At(2).AsFloat()};
    return true;
}

bool ReadContent(Quaternion& value, const Json& json, ContentReader& reader) {
    Vector3 degrees;
    if (!ReadContent(degrees, json, reader)) {
        return false;
    }
    value = Quaternion::Euler(degrees);
    return true;
}

} // namespace Engine
