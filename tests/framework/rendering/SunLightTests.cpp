/*
 * Follows a sun component from its inputs, which are health, the grid signal, build mode and the
 * level, to the shader globals it writes. The base look and the damage look are blended by a
 * weight, 1 for the base and 0 for full damage. The globals are read back as the visible result,
 * some after a step and some straight after the call.
 */
#include "framework/rendering/SunLight.h"

#include "engine/rendering/Light.h"
#include "engine/rendering/RenderSettings.h"
#include "engine/rendering/ShaderValues.h"
#include "framework/signals/Signal.h"
#include "support/FrameworkTest.h"
#include "support/MathMatchers.h"

namespace Vantreel {
namespace {

class SunLightTest : public FrameworkTest {
protected:
    static Ref<SunLight> AddSun() { return Make<Light>()->GetSceneObject().AddComponent<SunLight>(); }
    static Vector3 Global(ShaderProperty name) { return ShaderGlobals::GetVector(name).XYZ(); }
    static float Saturation() { return Global("_VT_ColorGradingParams0").z; }
    static void ShowGrid(bool isShown) { Signal<>::Fire(ShowGridSignal{isShown}); }

    Ref<SunLight> _Sun = AddSun();
};

TEST_F(SunLightTest, FallingHealthBlendsTowardsTheDamageLookAndAnIdleFrameWritesNothing) {
    // The weight is still 1 at a health of 0.56 and already 0 at 0.05. In between, 0.3 gives
    // 0.565, hence (1.435, 0.609, 0.565) below.
    for (const auto& [health, weight] : {std::pair(0.56f, 1.0f), {0.05f, 0.0f}, {0.3f, 0.565f}}) {
        _Sun->SetHealth(health);
        Step();
        EXPECT_THAT(Global("_VT_ColorGradingParams1"), IsAt(2 - weight, 0.75f - 0.25f * weight, weight));
        EXPECT_NEAR(Global("_VT_ColorGradingTint0").x, Math::Lerp(300 / 255.0f, 1, weight), 1e-4f);
        EXPECT_NEAR(AmbientLight::FlatColor.r, weight * 64 / 255, 1e-4f);
    }

    // The nines are markers: setting the same health again must leave them in place, as a write
    // would replace them.
    ShaderGlobals::SetVector("_VT_AmbientColor", {9, 9, 9, 9});
    ShaderGlobals::SetVector("_VT_ShadowDistance", {9, 9, 9, 9});
    _Sun->SetHealth(0.3f);
    Step();
    EXPECT_THAT(Global("_VT_AmbientColor"), IsAt(9, 9, 9));
    EXPECT_THAT(Global("_VT_ShadowDistance"), IsAt(9, 9, 9));

    _Sun->SetEnabled(false);
    EXPECT_EQ(_Sun->Saturate, 1);
}

TEST_F(SunLightTest, TheFirstGridGreysAtOnceAndLaterTogglesFadeFromWhereTheLookIs) {
    Step();
    ShowGrid(true);
    // No step comes between, so the first grid has to write its look from within the signal.
    EXPECT_THAT(Global("_VT_ColorGradingParams0"), IsAt(2, 0.5f, 0));

    // Within the frame in which the first fade has overshot its end.
    ShowGrid(false);
    Step(5);
    EXPECT_NEAR(Saturation(), 0.4f, 0.07f);
    // Saturation has climbed to about 0.4 by now, and the fade turns back from there instead of
    // starting at 1.
    ShowGrid(true);
    Step(2);
    EXPECT_NEAR(Saturation(), 0.2f, 0.07f);
    ShowGrid(false);
    StepSeconds(0.5f);
    EXPECT_THAT(Global("_VT_ColorGradingParams0"), IsAt(1, 0.5f, 1));
}

TEST_F(SunLightTest, ShadowsFollowTheBuildModeAndBrightenOnTheMap) {
    QualitySettings::ShadowDistance = 40;
    SunLight::EnableBuildModeShadowDistance(true, 2);
    // The mode is already on, so this factor is ignored: the distance becomes 34 * 2 = 68, not
    // 102.
    SunLight::EnableBuildModeShadowDistance(true, 3);
    Step();
    EXPECT_THAT(Global("_VT_ShadowDistance"), IsAt(68, 8, 0));
    EXPECT_TRUE(ShaderGlobals::IsKeywordEnabled("VANT_ENABLE_SHADOW_MODE_DARKEN"));
    SunLight::EnableBuildModeShadowDistance(false, 2);
    Step();
    EXPECT_THAT(Global("_VT_ShadowDistance"), IsAt(34, 4, 0));

    ChangeLevel("mainMENU");
    // Adding the sun writes its values without a step, and the level name is matched regardless of
    // case.
    AddSun();
    EXPECT_THAT(Global("_VT_ShadowDistance"), IsAt(36, 4, 1));
    EXPECT_TRUE(ShaderGlobals::IsKeywordEnabled("VANT_ENABLE_SHADOW_MODE_BRIGHTEN"));
    EXPECT_FALSE(ShaderGlobals::IsKeywordEnabled("VANT_ENABLE_SHADOW_MODE_DARKEN"));
}

TEST_F(SunLightTest, ACopyKeepsTheBaseLookAndAnAuthoredDamageLook) {
    _Sun->FogDistance = {70, 20};
    _Sun->DamageParams.Saturate = 0.25f;
    const Ref<SunLight> copy = Instantiate(_Sun);
    copy->SetHealth(1);
    Step();
    EXPECT_THAT(Global("_VT_FogDistance"), IsAt(70, 20, 0));
    copy->SetHealth(0);
    Step();
    EXPECT_FLOAT_EQ(Saturation(), 0.25f);
}

} // namespace
} // namespace Vantreel
