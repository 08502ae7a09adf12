/*
 * Plays a glint on a button's images by driving shader properties on a private copy of each
 * image's material. `Attach` makes the copies, `Play` and `Stop` choose a speed and a colour that
 * `ApplySettings` hands to every copy, and `Detach` destroys them. The images start inactive and
 * are switched on by `Play`.
 */
#include "ui/menus/widgets/ButtonGlint.h"

#include "engine/rendering/Material.h"
#include "engine/tween/MaterialTweens.h"
#include "engine/ui/Image.h"
#include "ui/menus/UIUtils.h"

namespace Vantreel {
namespace {

const ShaderProperty SettingsProperty("_GlintPivotAndAngle");
const ShaderProperty GlintColorProperty("_GlintColor");
const ShaderProperty ColorProperty("_Color");

constexpr Color PlayingColour{0.5f, 0.5f, 0.5f, 1.0f};
constexpr float FadeSeconds = 0.5f;

} // namespace

void ButtonGlint::Attach(const std::vector<Ref<Image>>& images) {
    Detach();
    for (const Ref<Image>& image : images) {
        image->GetSceneObject().SetActive(false);
        if (image->GetMaterial()) {
            // Without its own copy, the image would share its settings and fades with every other
            // user of the material.
            const Ref<Material> material = Instantiate(image->GetMaterial());
            image->SetMaterial(material);
            _Renderers.push_back({image, material});
            // One value serves all the images, so the last material that has the property decides
            // it.
            Settings = material->FindVector(SettingsProperty).value_or(Settings);
        }
    }
}

void ButtonGlint::Detach() {
    for (const Renderer& renderer : std::exchange(_Renderers, {})) {
        Destroy(renderer.OwnMaterial);
    }
}

void ButtonGlint::Play(float speed) {
    // Only `w` carries the speed; the other components stay as they were read from the material.
    Settings.w = speed;
    _Colour = PlayingColour;
    ApplySettings();
}

void ButtonGlint::Stop() {
    Settings.w = 0.0f;
    _Colour = Color::Clear;
    ApplySettings();
}

void ButtonGlint::ApplySettings() {
    for (const Renderer& renderer : _Renderers) {
        // A fade-out left running would switch the image off in the middle of a new glint.
        Tweens::KillOf(renderer.OwnMaterial);
        if (renderer.OwnMaterial->HasProperty(SettingsProperty)) {
            renderer.OwnMaterial->SetVector(SettingsProperty, Settings);
        }
        if (renderer.OwnMaterial->HasProperty(GlintColorProperty)) {
            FadeToColour(renderer);
        }
    }
}

void ButtonGlint::FadeToColour(const Renderer& renderer) const {
    const auto fade = [&](ShaderProperty property) {
        const Tween tween = Tweens::Tint(renderer.OwnMaterial, property, _Colour, FadeSeconds);
        return tween.SetId(std::string(TweenId)).SetUnscaled();
    };
    fade(GlintColorProperty);
    const Tween mainFade = fade(ColorProperty);

    const Ref<SceneObject> object = renderer.Picture->GetSceneObject();
    // A fade-in needs the image active from the start, while a fade-out must finish before the
    // image goes.
    if (_Colour.a != 0.0f) {
        object->SetActive(true);
    } else {
        mainFade.OnComplete([object] { UIUtils::SetActive(object, false); });
    }
}

} // namespace Vantreel
