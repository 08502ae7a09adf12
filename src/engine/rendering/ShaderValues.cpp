/*
 * Stores shader values as a short list of pairs that is searched by property id, and reads such
 * lists from content. The globals are one more list of this kind, next to a map of vector arrays
 * and a set of enabled keywords, all shared by the whole program. Colours pass through the same
 * vector storage.
 */
#include "engine/rendering/ShaderValues.h"

#include "engine/json/Json.h"
#include "engine/reflection/MathContent.h"

namespace Engine {
namespace {

ShaderValues GlobalValues;
std::map<ShaderProperty, std::vector<Vector4>> GlobalArrays;
// The transparent comparison lets a string_view be looked up without building a string.
std::set<std::string, std::less<>> GlobalKeywords;

// Tries a number, then a colour, then a vector, so 0.5 becomes (0.5, 0, 0, 0). A string that is no
// colour still gets its chance as a vector, and an empty result means that nothing fitted.
std::optional<Vector4> ReadValue(const Json& json, ContentReader& reader) {
    if (json.IsNumber()) {
        return Vector4(json.AsFloat(), 0, 0, 0);
    }
    if (Color color; json.IsString() && ReadContent(color, json, reader)) {
        return color.ToVector4();
    }
    Vector4 vector;
    return ReadContent(vector, json, reader) ? std::optional(vector) : std::nullopt;
}

} // namespace

std::optional<Vector4> ShaderValues::Find(ShaderProperty property) const {
    for (const auto& [name, value] : _Values) {
        if (name.Id == property.Id) {
            return value;
        }
    }
    return std::nullopt;
}

void ShaderValues::Set(ShaderProperty property, Vector4 value) {
    for (auto& [name, stored] : _Values) {
        if (name.Id == property.Id) {
            stored = value;
            return;
        }
    }
    _Values.emplace_back(property, value);
}

bool ShaderValues::ReadContent(const Json& json, ContentReader& reader) {
    if (!json.IsObject()) {
        return false;
    }
    // Reading stops at the first value that cannot be read, and the members before it stay set.
    // Values already stored under other names are kept.
    for (const Json::Member& member : json.Members()) {
        const std::optional<Vector4> value = ReadValue(member.Value, reader);
        if (!value) {
            return false;
        }
        Set(member.Name, *value);
    }
    return true;
}

namespace ShaderGlobals {

std::optional<Vector4> Find(ShaderProperty property) {
    return GlobalValues.Find(property);
}

Vector4 GetVector(ShaderProperty property) {
    return Find(property).value_or(Vector4());
}

Color GetColor(ShaderProperty property) {
    return Color(GetVector(property));
}

// The span looks into the stored array without copying it, so setting the same property again can
// leave an earlier span dangling.
std::span<const Vector4> GetVectorArray(ShaderProperty property) {
    const auto found = GlobalArrays.find(property);
    return found != GlobalArrays.end() ? found->second : std::span<const Vector4>();
}

void SetVector(ShaderProperty property, Vector4 value) {
    GlobalValues.Set(property, value);
}

void SetColor(ShaderProperty property, Color value) {
    SetVector(property, value.ToVector4());
}

void SetVectorArray(ShaderProperty property, std::span<const Vector4> values) {
    GlobalArrays[property].assign(values.begin(), values.end());
}

bool IsKeywordEnabled(std::string_view keyword) {
    return GlobalKeywords.contains(keyword);
}

void EnableKeyword(std::string_view keyword) {
    GlobalKeywords.emplace(keyword);
}

void DisableKeyword(std::string_view keyword) {
    // Goes through an iterator because erasing by a key of another type is not available before
    // C++23.
    if (const auto found = GlobalKeywords.find(keyword); found != GlobalKeywords.end()) {
        GlobalKeywords.erase(found);
    }
}

} // namespace ShaderGlobals

} // namespace Engine
