/*
 * Checks what the rendering helpers hand to the graphics side, without drawing. A recording device
 * is installed as the global one and keeps the blits, while other values are read back from
 * ShaderGlobals or from a material. Image effects are called directly; components act on a Step
 * or, for the rim light, on an explicit send.
 */
#include "engine/math/Noise.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/RenderDevice.h"
#include "framework/rendering/ImageEffects.h"
#include "framework/rendering/RimLight.h"
#include "framework/rendering/VFX_TransferShaderData.h"
#include "framework/rendering/Wind.h"
#include "framework/rendering/ZzzMaterialImagePostProcessingExtension.h"
#include "support/FrameworkTest.h"
#include "support/MathMatchers.h"

namespace Vantreel {
namespace {

/// Keeps every blit, with a copy of its material as it was then.
class BlitRecorder final : public RenderDevice {
public:
    struct Pass {
        const Texture* Source;
        const RenderTexture* Target;
        Ref<Material> Surface;
    };

    std::vector<Pass> Passes;

    // Registration is global, so the destructor has to clear it again, or a later blit would reach
    // a dead object.
    BlitRecorder() { Graphics::SetDevice(this); }
    ~BlitRecorder() override { Graphics::SetDevice(nullptr); }

    void DrawCamera(const Camera&, std::span<const DrawItem>, const Light*) override {}
    void DrawOverlayCanvases() override {}
    void DrawBatch(const ImmediateBatch&, const RenderTexture*) override {}
    void Blit(const Texture* source, const RenderTexture* target, const Material* material) override {
        // One material can be changed between passes, so a plain pointer would show its last
        // values for the earlier passes too. A blit without a material is kept as null.
        Passes.push_back({source, target, material ? Instantiate(Ref(const_cast<Material*>(material))) : nullptr});
    }
};

class ShaderHelperTest : public FrameworkTest {
protected:
    BlitRecorder _Device;
    Ref<RenderTexture> _Picture = RenderTexture::Create(201, 100);
};

TEST_F(ShaderHelperTest, ABlurRunsFourPassesAtHalfSizeAndCopiesTheResultBack) {
    GaussianBlur::Blit(_Picture, _Picture, 1);
    ASSERT_EQ(_Device.Passes.size(), 5u);
    const Texture* latest = _Picture.Get();
    for (int index = 0; index < 4; ++index) {
        const auto& [source, target, material] = _Device.Passes[index];
        // The exchange checks that a pass reads what the one before it wrote, starting from the
        // picture, and moves latest on to this target.
        EXPECT_EQ(source, std::exchange(latest, target));
        EXPECT_EQ(target->Size(), Vector2(100, 50));
        // 0.399 and 0.054 are the normal density at 0 and at 2 standard deviations.
        EXPECT_NEAR(material->GetFloat("_Weight0"), 0.399f, 1e-3f);
        EXPECT_NEAR(material->GetFloat("_Weight4"), 0.054f, 1e-3f);
        // Even passes blur along x and odd ones along y, in texels of the full picture rather than
        // of the half-size target.
        const Vector2 texel = index % 2 == 0 ? Vector2(1 / 201.0f, 0) : Vector2(0, 1 / 100.0f);
        EXPECT_EQ(material->GetVector("_Offset1").XYZ().XY(), texel * 1.5f);
        EXPECT_EQ(material->GetVector("_Offset6").XYZ().XY(), texel * -5.5f);
    }
    EXPECT_EQ(_Device.Passes[4].Source, latest);
    EXPECT_EQ(_Device.Passes[4].Target, _Picture.Get());

    ChangeLevel();
    // A negative strength leaves the full weight on the centre sample. Index 5 is the first pass
    // after the five of the first call.
    GaussianBlur::Blit(_Picture, _Picture, -1);
    EXPECT_EQ(_Device.Passes[5].Surface->GetFloat("_Weight0"), 1);
    Grayscale::Blit(_Picture, _Picture, 2);
    EXPECT_EQ(_Device.Passes.back().Surface->GetFloat("_Amount"), 1);
}

TEST_F(ShaderHelperTest, ATransferKeepsItsPairsTogetherAndSkipsIncompleteOnes) {
    const Ref<Material> material = Material::Create(Shader::Lit());
    material->SetMainTexture(Texture2D::PlainBlack());
    const Ref<SceneObject> object = SceneObject::Create("Transfer");
    // An active component with empty lists goes away, as empty does below, so the object stays
    // inactive until its lists are filled.
    object->SetActive(false);
    const auto transfer = object->AddComponent<VFX_TransferShaderData>();
    transfer->Material = {nullptr, material};
    // Index 0 lacks a material and index 2 has no partner, so one pair remains, at index 1.
    // Dropping the null entry first would join the material to the wrong texture.
    transfer->TargetTexture = {RenderTexture::Create(4, 4), _Picture, RenderTexture::Create(4, 4)};
    transfer->Verify();
    ExpectError("Target texture count differs");
    ExpectError("Material reference is missing");

    object->SetActive(true);
    const auto empty = Make<VFX_TransferShaderData>();
    Step();
    ASSERT_EQ(_Device.Passes.size(), 1u);
    EXPECT_EQ(_Device.Passes[0].Source, material->MainTexture().Get());
    EXPECT_EQ(_Device.Passes[0].Target, _Picture.Get());
    EXPECT_FALSE(empty);

    // The component works on its own copy of the material, which has to go with it while the
    // original lives on.
    const Ref<Material> copy = transfer->Material[1];
    DestroyImmediate(object);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(material);
}

TEST_F(ShaderHelperTest, TheWindWritesFourVectorsAFrameAndACurveScalesThemWhileItLasts) {
    const Ref<Wind> replaced = Make<Wind>();
    const Ref<Wind> wind = Make<Wind>();
    // Disabling a wind that has been replaced must not clear the instance of the newer one.
    replaced->SetEnabled(false);
    ASSERT_EQ(Wind::Instance(), wind);

    wind->AnimateMultiplier(AnimationCurve::Constant(0, 2, 3));
    // The curve holds 3 from 0 to 2 seconds. The first check falls at 1.5 and sees 3, the second
    // at 3.0, past the end, and sees 1.
    for (const float multiplier : {3.0f, 1.0f}) {
        StepSeconds(1.5f);
        // The noise term is floored at 10 before the multiplier applies, so the first strength is
        // at least 30.
        const float strength = multiplier * std::max(10.0f, 20 * Math::PerlinNoise(0.1f * Time::GameTime(), 0.666f));
        const std::span<const Vector4> winds = ShaderGlobals::GetVectorArray("_WindDirs");
        ASSERT_EQ(winds.size(), 4u);
        EXPECT_NE(winds[1], winds[2]);
        for (const Vector4 vector : winds) {
            EXPECT_NEAR(vector.y, strength, 1e-3f);
            EXPECT_NEAR(std::hypot(vector.x, vector.z), 1, 1e-4f);
        }
    }
    wind->SetEnabled(false);
    EXPECT_FALSE(Wind::Instance());
}

TEST_F(ShaderHelperTest, RimLightTintAndGradingReachTheShadersUnderTheirNames) {
    const Ref<RimLight> rim = Make<RimLight>();
    rim->GetTransform().SetEulerAngles({0, 90, 0});
    rim->SendToGpu();
    EXPECT_THAT(ShaderGlobals::GetVector("_VT_RimLightDir").XYZ(), IsAt(1, 0, 0));

    Material& material = *Material::Create(Shader::Lit());
    ZzzMaterialImagePostProcessingExtension::SetTintMultiply2(material, {0.5f, 0.25f, 1, 0.3f});
    // Red, green and blue are doubled and alpha passes through: 0.25 becomes 0.5, while 0.3 stays.
    EXPECT_EQ(material.GetVector("_Scripting_Tint"), Vector4(1, 0.5f, 2, 0.3f));
    ZzzMaterialImagePostProcessingExtension::EnablePostProcessing(material, true);
    ZzzMaterialImagePostProcessingExtension::EnablePostProcessing(material, false);
    EXPECT_TRUE(material.IsKeywordEnabled("VANT_ENABLE_COLORGRADING_NONE"));
    EXPECT_FALSE(material.IsKeywordEnabled("VANT_ENABLE_COLORGRADING_CHARACTER"));
}

} // namespace
} // namespace Vantreel
