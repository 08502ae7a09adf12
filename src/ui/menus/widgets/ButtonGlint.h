#pragma once

#include "engine/tween/Tween.h"
#include "framework/Vantreel.h"

namespace Engine {
class Image;
class Material;
} // namespace Engine

namespace Vantreel {

/// Fades the glint images of one button in and out. Each gets a material of its own, so no other button is affected.
class ButtonGlint {
public:
    static constexpr std::string_view TweenId = "UIButton_Glint_Color_Tween_Id";

    /// x is the offset and w the speed; y and z come from the material.
    Vector4 Settings{1, 1, 1, 1};

    /// Hides the images, and takes over those that have a material.
    void Attach(const std::vector<Ref<Image>>& images);
    void Detach();

    void Play(float speed);
    void Stop();

    /// Also true before the first `Stop`, although nothing shows until `Play`.
    bool IsPlaying() const { return _Colour.a != 0.0f || Settings.w != 0.0f; }

private:
    struct Renderer {
        Ref<Image> Picture;
        Ref<Material> OwnMaterial;
    };

    void ApplySettings();
    void FadeToColour(const Renderer& renderer) const;

    Color _Colour = Color::White;
    std::vector<Renderer> _Renderers;
};

} // namespace Vantreel
