#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/Vector4.h"
#include "engine/rendering/Shader.h"

namespace Engine {

/// Numbers, colours and vectors by name. All are stored as vectors, a number in x, so each can be read as any other.
/// Content writes `{"_Amount": 0.5, "_TintColor": "#808080", "_Direction": [0, 1, 0, 0]}`.
class ShaderValues {
public:
    std::optional<Vector4> Find(ShaderProperty property) const;
    void Set(ShaderProperty property, Vector4 value);

    bool ReadContent(const Json& json, ContentReader& reader);

private:
    std::vector<std::pair<ShaderProperty, Vector4>> _Values;
};

/// The values and keywords that every shader can read. What was never set reads as zero.
namespace ShaderGlobals {

std::optional<Vector4> Find(ShaderProperty property);
Vector4 GetVector(ShaderProperty property);
Color GetColor(ShaderProperty property);
std::span<const Vector4> GetVectorArray(ShaderProperty property);

void SetVector(ShaderProperty property, Vector4 value);
void SetColor(ShaderProperty property, Color value);
void SetVectorArray(ShaderProperty property, std::span<const Vector4> values);

bool IsKeywordEnabled(std::string_view keyword);
void EnableKeyword(std::string_view keyword);
void DisableKeyword(std::string_view keyword);

} // namespace ShaderGlobals

} // namespace Engine
