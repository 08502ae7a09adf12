#pragma once

#include "framework/Vantreel.h"
#include "framework/signals/ShowGridSignal.h"

namespace Engine {
class Light;
} // namespace Engine

namespace Vantreel {

/// The colours and the grading of a scene. All zero stands for a look that was not authored.
struct SunLightParams {
    REFLECTED_VALUE(SunLightParams);

    /// Of the background and the fog.
    Color ClearColor;
    Color AmbientColor;
    Color ShadowColor;
    Color CloudColor;
    Vector2 FogDistance;

    /// The grading of the environment. A grey `Colorize` changes nothing.
    float Brightness = 0.0f;
    float Contrast = 0.0f;
    float Saturate = 0.0f;
    Color Colorize;

    /// The same for characters.
    float Brightness1 = 0.0f;
    float Contrast1 = 0.0f;
    float Saturate1 = 0.0f;
    Color Colorize1;

    static SunLightParams Lerp(const SunLightParams& a, const SunLightParams& b, float weight);

    friend bool operator==(const SunLightParams&, const SunLightParams&) = default;
};

/// Owns the look of a scene and hands it to the shaders. The look darkens as the hero loses health and greys while the
/// building grid is shown; both overwrite the inherited values, which are put back when the component is disabled.
class SunLight final : public SceneBehaviour, public SunLightParams {
    REFLECTED(SunLight, SceneBehaviour);

public:
    using Params = SunLightParams;

    ENUM(EShadowFadeMode, Darken, Brighten);

    /// By default the one on this object. Without a light nothing is applied.
    Ref<Engine::Light> Light;

    /// The looks at no health and under the grid. Unless authored, they are derived from the base look.
    Params DamageParams;
    Params BuildModeParams;

    SunLight();

    /// Scales the shadow distance, for all scenes, until it is called with false.
    static void EnableBuildModeShadowDistance(bool enable, float factor);
    static void ResetColorGrading();

    /// From 0 to 1. Shows in the next frame.
    void SetHealth(float normalizedHealth);

    void Apply(bool colorGrading, bool shadow);

private:
    static void ApplicationStartMethod();

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenUpdated() override;
    void WhenDisabled() override;

    void ToggleEnviromentColorGrading(const ShowGridSignal& toggle);
    Routine AnimateEnviromentGrading(Params from, Params to, float direction);
    void ApplyColorGrading() const;
    void ApplyEnvironmentGrading() const;
    void ApplyShadowDistanceAndMode() const;
    Params& LiveLook() { return *this; }

    static inline bool UseBuildModeShadowDistance = false;
    static inline float OriginalShadowDistance = 48.0f;

    /// The shares of the shadow distance over which shadows fade in and out.
    Vector2 _DistanceShadowing{0.1f, 0.15f};

    /// As of the last apply.
    int _QualityLevel = -1;
    bool _IsUsingBuildModeShadowDistance = false;

    Params _OrgValues;

    /// From 0, the damage look, to 1, the base look.
    float _DamageValue = 0.0f;
    bool _ForceColorGradingUpdate = false;

    /// From 0, the build-mode look, to 1, the base look. As it starts at 0, the first grid appears without a fade.
    float _Step = 0.0f;
    RoutineHandle _GradingAnimation;
};

} // namespace Vantreel
