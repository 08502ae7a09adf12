// The shaders that game code and content ask for by name, on top of the engine's own.

#include "engine/rendering/Shader.h"
#include "framework/Vantreel.h"

namespace Vantreel {
namespace {

// As compile-time constants, these are ready before the registration that runs during static
// initialisation.
constexpr Shader::Default NeutralTint{"_Scripting_Tint", Color::White};
constexpr Shader::Default WhiteOutline{"_OutlineColor", Color::White};

// Works on a copy, so the surface shader itself stays without an outline. The copy keeps its other
// settings and is found under a prefixed name: "Unlit" becomes "Hidden/Outline/Unlit".
void RegisterOutlineOf(const Shader& surface) {
    Shader outlined = surface;
    outlined.Name = "Hidden/Outline/" + surface.Name;
    outlined.IsOutlined = true;
    outlined.Defaults.push_back(WhiteOutline);
    Shader::Register(std::move(outlined));
}

bool RegisterGameShaders() {
    RegisterOutlineOf(*Shader::Register({.Name = "Vantreel/Bumped Specular (Wrap)", .Defaults = {NeutralTint}}));
    // The results of `Find` are dereferenced, so these two shaders must be registered before this
    // runs.
    RegisterOutlineOf(*Shader::Find("Unlit"));
    RegisterOutlineOf(*Shader::Find("Lit/Transparent"));

    Shader::Register({.Name = "Legacy Shaders/Diffuse"});
    Shader::Register({.Name = "Vantreel/EquallyTransparent_UI_Bumped_Specular_Diffuse"});
    Shader::Register({.Name = "Vantreel/Cloud", .Blend = EBlend::Alpha, .Defaults = {NeutralTint}});
    Shader::Register({.Name = "Vantreel/Cell Grid", .Shading = EShading::CellGrid, .Blend = EBlend::Alpha});
    // Without the depth test, the overlay is drawn whatever geometry lies in front of it.
    Shader::Register({.Name = "Vantreel/Damage Overlay",
                      .Shading = EShading::Vignette,
                      .Blend = EBlend::Alpha,
                      .TestsDepth = false});
    Shader::Register({.Name = "Vantreel/Skybox/Fullscreen Texture", .Shading = EShading::Backdrop});
    Shader::Register({.Name = "Hidden/Vantreel/Image Effects/Gaussian Blur", .Shading = EShading::Blur});
    Shader::Register({.Name = "Hidden/Vantreel/Image Effects/Grayscale", .Shading = EShading::Grayscale});
    return true;
}

// Its value does not matter: initialising it is what runs the registration, so no other code has
// to call it.
[[maybe_unused]] const bool AreRegistered = RegisterGameShaders();

} // namespace
} // namespace Vantreel
