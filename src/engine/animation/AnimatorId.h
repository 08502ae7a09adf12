#pragma once

#include <string>

#include "engine/math/NameHash.h"

namespace Engine {

/// Names a state or a parameter, by its text or by the `NameHash` of that. A state also answers to "Layer.State".
struct AnimatorId {
    constexpr AnimatorId(std::int32_t hash) : Hash(hash) {}
    constexpr AnimatorId(const char* name) : Hash(NameHash(name)) {}
    constexpr AnimatorId(std::string_view name) : Hash(NameHash(name)) {}
    AnimatorId(const std::string& name) : Hash(NameHash(name)) {}

    std::int32_t Hash;
};

} // namespace Engine
