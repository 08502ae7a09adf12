#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

/// The JSON that describes a scene object: its properties, its components and its children, told apart by their keys.
namespace Engine::ObjectDescription {

/// "/Title".
inline bool IsChildKey(std::string_view key) {
    return key.starts_with('/');
}

/// "Light". Properties of the object itself start with a small letter.
inline bool IsComponentKey(std::string_view key) {
    return !key.empty() && key.front() >= 'A' && key.front() <= 'Z';
}

/// The name of the child or class that a key stands for: "Slot" for "/Slot#2".
std::string_view NameInKey(std::string_view key);

/// The keys that lead from `object` to its child `name` or, failing that, to its nearest descendant of that name.
/// Throws `FormatError` when there is none, or two are equally near.
std::vector<std::string> FindDescendant(const Json& object, std::string_view name);

/// The non-empty steps of "Frame/Title".
std::vector<std::string_view> Steps(std::string_view path);

} // namespace Engine::ObjectDescription
