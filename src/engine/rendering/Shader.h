#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/math/Color.h"
#include "engine/math/NameHash.h"

namespace Engine {

class ContentReader;
class Json;

/// Names a material property or a shader global. Pass a text, or keep the id in a `constexpr` constant.
struct ShaderProperty {
    std::int32_t Id = 0;

    constexpr ShaderProperty() = default;
    constexpr ShaderProperty(std::string_view name) : Id(NameHash(name)) {}
    constexpr ShaderProperty(const char* name) : ShaderProperty(std::string_view(name)) {}
    ShaderProperty(const std::string& name) : ShaderProperty(std::string_view(name)) {}

    bool ReadContent(const Json& json, ContentReader& reader);

    friend constexpr auto operator<=>(ShaderProperty, ShaderProperty) = default;
};

inline constexpr ShaderProperty MainColorProperty = "_Color";
inline constexpr ShaderProperty MainTextureProperty = "_MainTex";

/// The programs that a host can colour pixels with. `Backdrop` fills the view with the main texture, `CellGrid` draws
/// the marked cells of a data texture and `Vignette` tints the edges of a quad.
ENUM(EShading, Lit, Unlit, Backdrop, Blur, Grayscale, CellGrid, Vignette);

/// Only `Opaque` surfaces hide what is drawn later, and only they cast shadows.
ENUM(EBlend, Opaque, Alpha, Additive);

/// A named way of drawing. Shaders live as long as the program, so a plain pointer to one is safe to keep.
///
/// Built in: "Lit", "Lit/Transparent", "Unlit", "Unlit/Transparent", "Unlit/Additive" and "Unlit/Overlay".
struct Shader {
    struct Default {
        ShaderProperty Property;
        Color Value;
    };

    std::string Name;
    EShading Shading = EShading::Lit;
    EBlend Blend = EBlend::Opaque;
    /// Surrounds the silhouette with the material's "_OutlineColor".
    bool IsOutlined = false;
    bool TestsDepth = true;
    /// The properties that every material of this shader has, besides the main colour and texture.
    std::vector<Default> Defaults;

    /// Null when no shader has that name.
    static const Shader* Find(std::string_view name);
    /// Makes a shader known; a name can be taken only once.
    static const Shader* Register(Shader shader);

    static const Shader* Lit();
    static const Shader* Transparent();
};

/// A field that content fills with a shader's name.
struct ShaderChoice {
    const Shader* Chosen = nullptr;

    bool ReadContent(const Json& json, ContentReader& reader);
};

} // namespace Engine
