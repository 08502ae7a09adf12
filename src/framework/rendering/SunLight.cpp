/*
 * Keeps a scene's colours and grading and pushes them to the ambient light, the main camera and
 * shader globals. The inherited values are the live look, which SetHealth and the grid fade
 * overwrite with blends of stored looks; enabling captures the base look first, because both
 * blends lead back to it. A change of health only raises a flag that WhenUpdated turns into an
 * upload, whereas the fade uploads the environment's part itself each frame. The build-mode shadow
 * switch is static, so each instance compares it with what it last applied.
 */
#include "framework/rendering/SunLight.h"

#include "engine/rendering/Camera.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/RenderSettings.h"
#include "engine/rendering/ShaderValues.h"
#include "engine/text/Strings.h"
#include "framework/core/Hooks.h"
#include "framework/signals/Signal.h"

namespace Vantreel {
namespace {

constexpr ShaderProperty AmbientColorId = "_VT_AmbientColor";
constexpr ShaderProperty ShadowColorId = "_VT_ShadowColor";
constexpr ShaderProperty CloudColorId = "_VT_CloudColor";
constexpr ShaderProperty FogColorId = "_VT_FogColor";
constexpr ShaderProperty FogDistanceId = "_VT_FogDistance";
constexpr ShaderProperty ShadowDistanceId = "_VT_ShadowDistance";
constexpr std::string_view DarkenKeyword = "VANT_ENABLE_SHADOW_MODE_DARKEN";
constexpr std::string_view BrightenKeyword = "VANT_ENABLE_SHADOW_MODE_BRIGHTEN";

constexpr float FadeStepsPerSecond = 2.0f;

/// On the map shadows fade over this many metres at either end.
constexpr std::string_view MapSceneName = "MainMenu";
constexpr float MapShadowFade = 4.0f;

/// The two globals of one set of colour grading.
struct GradingSet {
    ShaderProperty Tint;
    ShaderProperty Parameters;

    // Doubling lets a tint brighten as well as darken: a grey of one half becomes white, which
    // leaves colours as they are.
    void Send(Color colorize, float contrast, float brightness, float saturate) const {
        ShaderGlobals::SetColor(Tint, colorize * 2.0f);
        SendParameters(contrast, brightness, saturate);
    }

    void SendNeutral() const {
        ShaderGlobals::SetColor(Tint, Color::White);
        SendParameters(0.0f, 0.0f, 1.0f);
    }

    void SendParameters(float contrast, float brightness, float saturate) const {
        // Moves the authored zeros to the shader's neutral point, so no contrast and no brightness
        // arrive as 1 and 0.5.
        ShaderGlobals::SetVector(Parameters, {contrast + 1.0f, brightness + 0.5f, saturate, 0.0f});
    }
};

constexpr GradingSet EnvironmentGrading{"_VT_ColorGradingTint0", "_VT_ColorGradingParams0"};
constexpr GradingSet CharacterGrading{"_VT_ColorGradingTint1", "_VT_ColorGradingParams1"};

constexpr SunLightParams DefaultLook{.ClearColor = Color32(38, 113, 128),
                                     .AmbientColor = Color32(64, 64, 64),
                                     .ShadowColor = Color32(0, 0, 40),
                                     .CloudColor = Color::White,
                                     .FogDistance = {90.0f, 40.0f},
                                     .Saturate = 1.0f,
                                     .Colorize = Color::Gray,
                                     .Saturate1 = 1.0f,
                                     .Colorize1 = Color::Gray};

// Leaves the character values alone, so characters keep their colours while the environment turns
// grey.
SunLightParams BuildModeLookOf(SunLightParams look) {
    look.Contrast = 1.0f;
    look.Saturate = 0.0f;
    return look;
}

SunLightParams DamageLookOf(SunLightParams look) {
    look.AmbientColor = look.ShadowColor = Color::Black;
    look.Brightness = look.Brightness1 = 0.25f;
    look.Contrast = look.Contrast1 = 1.0f;
    look.Saturate = look.Saturate1 = 0.0f;
    look.Colorize = look.Colorize1 = Color32(150, 150, 150);
    return look;
}

/// 1 down to about 55 % of the health, and 0 from about 7 %.
float BaseLookWeight(float normalizedHealth) {
    // Half health gives 1.5 * 0.25 - 0.3 = 0.075 and so a weight of 0.925; a quarter gives about
    // 0.46. Clamping makes the flat stretches at both ends.
    return 1.0f - Math::Clamp01(1.5f * Math::Square(1.0f - normalizedHealth) - 0.3f);
}

// Shared by both registrations below, so that a look is stored under the same field names in a
// SunLight as in its two nested looks.
template <class Type>
void DescribeLook(Type& type) {
    using Self = SunLightParams;
    type.FIELD(ClearColor).FIELD(AmbientColor).FIELD(ShadowColor).FIELD(CloudColor).FIELD(FogDistance);
    type.FIELD(Brightness).FIELD(Contrast).FIELD(Saturate).FIELD(Colorize);
    type.FIELD(Brightness1).FIELD(Contrast1).FIELD(Saturate1).FIELD(Colorize1);
}

} // namespace

REFLECT(SunLightParams, type) {
    DescribeLook(type);
}

REFLECT(SunLight, type) {
    DescribeLook(type);
    type.FIELD(Light).FIELD(DamageParams).FIELD(BuildModeParams);
}

HOOK(ApplicationStartMethod, SunLight::ApplicationStartMethod, -100);

// Weight 0 gives a and weight 1 gives b. A new field has to be added here too, or every blend
// resets it to its default.
SunLightParams SunLightParams::Lerp(const SunLightParams& a, const SunLightParams& b, float weight) {
    return {.ClearColor = Color::Lerp(a.ClearColor, b.ClearColor, weight),
            .AmbientColor = Color::Lerp(a.AmbientColor, b.AmbientColor, weight),
            .ShadowColor = Color::Lerp(a.ShadowColor, b.ShadowColor, weight),
            .CloudColor = Color::Lerp(a.CloudColor, b.CloudColor, weight),
            .FogDistance = Vector2::Lerp(a.FogDistance, b.FogDistance, weight),
            .Brightness = Math::Lerp(a.Brightness, b.Brightness, weight),
            .Contrast = Math::Lerp(a.Contrast, b.Contrast, weight),
            .Saturate = Math::Lerp(a.Saturate, b.Saturate, weight),
            .Colorize = Color::Lerp(a.Colorize, b.Colorize, weight),
            .Brightness1 = Math::Lerp(a.Brightness1, b.Brightness1, weight),
            .Contrast1 = Math::Lerp(a.Contrast1, b.Contrast1, weight),
            .Saturate1 = Math::Lerp(a.Saturate1, b.Saturate1, weight),
            .Colorize1 = Color::Lerp(a.Colorize1, b.Colorize1, weight)};
}

SunLight::SunLight() : SunLightParams(DefaultLook) {}

// Gives these globals a starting value, which stands until a SunLight applies its own look.
void SunLight::ApplicationStartMethod() {
    ShaderGlobals::SetVector(ShadowDistanceId, {0.0f, Math::MaxFloat, 0.0f, 0.0f});
    ShaderGlobals::SetColor(ShadowColorId, Color::Gray);
    ShaderGlobals::SetColor(CloudColorId, Color::White);
    ResetColorGrading();
}

void SunLight::ResetColorGrading() {
    EnvironmentGrading.SendNeutral();
    CharacterGrading.SendNeutral();
}

void SunLight::EnableBuildModeShadowDistance(bool enable, float factor) {
    // A repeated call changes nothing, so the factor cannot pile up: 48 with a factor of 2 stays
    // at 96 however often it is enabled. A different factor takes effect only after switching off.
    if (std::exchange(UseBuildModeShadowDistance, enable) == enable) {
        return;
    }
    if (enable) {
        OriginalShadowDistance = QualitySettings::ShadowDistance;
        QualitySettings::ShadowDistance *= factor;
    } else {
        // Puts back the distance saved on enabling, which discards whatever was set in between.
        QualitySettings::ShadowDistance = OriginalShadowDistance;
    }
}

void SunLight::WhenCreated() {
    if (!Light) {
        Light = GetComponent<Engine::Light>();
    }
}

void SunLight::WhenEnabled() {
    Signal<ShowGridSignal>::Event += {this, &SunLight::ToggleEnviromentColorGrading};
    // Must come before the two derivations, which start from this copy, and before any blend
    // touches the live look.
    _OrgValues = LiveLook();
    // An all-zero look counts as not authored. Once derived it is no longer zero, so enabling
    // again keeps it.
    if (BuildModeParams == Params()) {
        BuildModeParams = BuildModeLookOf(_OrgValues);
    }
    if (DamageParams == Params()) {
        DamageParams = DamageLookOf(_OrgValues);
    }
    AmbientLight::Intensity = 1.0f;
    Apply(true, true);
}

void SunLight::WhenUpdated() {
    const bool settingsChanged =
        QualitySettings::Level != _QualityLevel || UseBuildModeShadowDistance != _IsUsingBuildModeShadowDistance;
    // The flag is read first because the or stops at the first true operand. The other way round,
    // a settings change would leave it raised and cause a second upload a frame later.
    if (std::exchange(_ForceColorGradingUpdate, false) || settingsChanged) {
        Apply(true, settingsChanged);
    }
}

void SunLight::WhenDisabled() {
    Signal<ShowGridSignal>::Event -= {this, &SunLight::ToggleEnviromentColorGrading};
    // Restores the values only; the shader globals keep what was last sent.
    LiveLook() = _OrgValues;
}

void SunLight::SetHealth(float normalizedHealth) {
    const float weight = BaseLookWeight(normalizedHealth);
    if (Math::Approximately(weight, _DamageValue)) {
        return;
    }
    // Blends from the stored looks and not from the live one, so repeated calls do not build on
    // each other.
    LiveLook() = Params::Lerp(DamageParams, _OrgValues, weight);
    _DamageValue = weight;
    _ForceColorGradingUpdate = true;
}

void SunLight::ToggleEnviromentColorGrading(const ShowGridSignal& toggle) {
    // Two fades at once would both move _Step. It keeps its value, so a toggle in mid-fade turns
    // back from where the look stands.
    _GradingAnimation.Stop();
    _GradingAnimation =
        StartRoutine(AnimateEnviromentGrading(BuildModeParams, _OrgValues, toggle.Toggled ? -1.0f : 1.0f));
}

Routine SunLight::AnimateEnviromentGrading(Params from, Params to, float direction) {
    // The fade before may have overshot its end.
    _Step = Math::Clamp01(_Step);
    // Runs until a step passes either end, so a full fade takes half a second at 2 steps per
    // second.
    while (_Step >= 0.0f && _Step <= 1.0f) {
        _Step += Time::DeltaTime() * direction * FadeStepsPerSecond;
        LiveLook() = Params::Lerp(from, to, _Step);
        ApplyEnvironmentGrading();
        co_yield NextFrame;
    }
}

void SunLight::Apply(bool colorGrading, bool shadow) {
    // Returns before the settings are recorded, so WhenUpdated goes on seeing a difference and
    // applies the look once a light is there.
    if (!Light) {
        return;
    }
    if (colorGrading) {
        ApplyColorGrading();
    }
    if (shadow) {
        ApplyShadowDistanceAndMode();
    }
    // Recorded even when shadow is false, so WhenUpdated has to ask for shadows whenever either of
    // these has changed.
    _QualityLevel = QualitySettings::Level;
    _IsUsingBuildModeShadowDistance = UseBuildModeShadowDistance;
}

void SunLight::ApplyColorGrading() const {
    if (const Ref<Camera> camera = Camera::Main()) {
        camera->BackgroundColor = ClearColor;
    }
    ApplyEnvironmentGrading();
    ShaderGlobals::SetColor(ShadowColorId, ShadowColor);
    ShaderGlobals::SetColor(CloudColorId, CloudColor);
    // The fog shares the background's colour, so distant geometry fades into it.
    ShaderGlobals::SetColor(FogColorId, ClearColor);
    ShaderGlobals::SetVector(FogDistanceId, {FogDistance.x, FogDistance.y, 0.0f, 0.0f});
    CharacterGrading.Send(Colorize1, Contrast1, Brightness1, Saturate1);
}

void SunLight::ApplyEnvironmentGrading() const {
    AmbientLight::FlatColor = AmbientColor;
    ShaderGlobals::SetColor(AmbientColorId, AmbientColor);
    EnvironmentGrading.Send(Colorize, Contrast, Brightness, Saturate);
}

void SunLight::ApplyShadowDistanceAndMode() const {
    const bool isMap = Strings::EqualsIgnoreCase(Scene::Active().Name(), MapSceneName);
    const float distance = QualitySettings::ShadowDistance;
    // At a distance of 48 the default shares give fades of 4.8 and 7.2 metres; the map uses 4 for
    // both.
    const Vector2 fade = isMap ? Vector2::One * MapShadowFade : _DistanceShadowing * distance;
    const EShadowFadeMode mode = isMap ? EShadowFadeMode::Brighten : EShadowFadeMode::Darken;

    // Turns the other mode off, as keywords are global and the scene before may have left it on.
    ShaderGlobals::DisableKeyword(isMap ? DarkenKeyword : BrightenKeyword);
    ShaderGlobals::EnableKeyword(isMap ? BrightenKeyword : DarkenKeyword);
    // Holds where the outer fade starts, the length of the inner fade and the mode. At 48 this is
    // 40.8, 4.8 and 0, or on the map 44, 4 and 1.
    ShaderGlobals::SetVector(ShadowDistanceId, {distance - fade.y, fade.x, static_cast<float>(mode), 0.0f});
}

} // namespace Vantreel
