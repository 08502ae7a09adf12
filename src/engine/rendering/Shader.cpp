/*
 * Keeps one table of shaders for the whole program and finds them by name with a linear search.
 * Registration adds to that table, and names read from content become pointers into it through the
 * same lookup.
 */
#include "engine/rendering/Shader.h"

#include "engine/json/Json.h"

namespace Engine {
namespace {

constexpr const char* LitName = "Lit";
constexpr const char* TransparentName = "Unlit/Transparent";

// A deque keeps the addresses of its elements when more are added at the end, which the pointers
// handed out by Find and Register depend on. As a function's static, the table is filled at the
// first call, even one made during static initialization.
std::deque<Shader>& KnownShaders() {
    static std::deque<Shader> shaders{
        {.Name = LitName},
        {.Name = "Lit/Transparent", .Blend = EBlend::Alpha},
        {.Name = "Unlit", .Shading = EShading::Unlit},
        {.Name = TransparentName, .Shading = EShading::Unlit, .Blend = EBlend::Alpha},
        {.Name = "Unlit/Additive", .Shading = EShading::Unlit, .Blend = EBlend::Additive},
        {.Name = "Unlit/Overlay", .Shading = EShading::Unlit, .Blend = EBlend::Alpha, .TestsDepth = false},
    };
    return shaders;
}

} // namespace

const Shader* Shader::Find(std::string_view name) {
    const auto found = std::ranges::find(KnownShaders(), name, &Shader::Name);
    return found != KnownShaders().end() ? &*found : nullptr;
}

const Shader* Shader::Register(Shader shader) {
    if (Find(shader.Name)) {
        throw InvalidOperationError("There already is a shader named '" + shader.Name + "'.");
    }
    return &KnownShaders().emplace_back(std::move(shader));
}

const Shader* Shader::Lit() {
    static const Shader* const shader = Find(LitName);
    return shader;
}

const Shader* Shader::Transparent() {
    static const Shader* const shader = Find(TransparentName);
    return shader;
}

bool ShaderProperty::ReadContent(const Json& json, ContentReader&) {
    if (json.IsString()) {
        *this = json.AsString();
    }
    return json.IsString();
}

bool ShaderChoice::ReadContent(const Json& json, ContentReader&) {
    // An unknown name or a value that is no string also clears an earlier choice.
    Chosen = json.IsString() ? Shader::Find(json.AsString()) : nullptr;
    return Chosen != nullptr;
}

} // namespace Engine
