/*
 * Draws full-screen effects by setting up a material and blitting through it. Each effect's
 * material is made at its first blit and dropped by the scene-unloading hook, so a later blit
 * makes a new one. The blur computes its weights and offsets on the CPU and sends them before each
 * pass, as its passes share one material.
 */
#include "framework/rendering/ImageEffects.h"

#include "engine/rendering/Graphics.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Texture.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Hooks.h"

namespace Vantreel {
namespace {

/// The material of an image effect: made on first use, and kept until the scene unloads.
struct LazyMaterial {
    std::string_view ShaderName;
    Ref<Material> Instance = nullptr;

    Material& Get() {
        if (!Instance) {
            Instance = Material::Create(Shader::Find(ShaderName));
        }
        return *Instance;
    }

    // Empties the reference as it hands the material over, so the next Get creates a new one
    // instead of returning a destroyed one.
    void Release() { ContentManager::Destroy(std::exchange(Instance, nullptr)); }
};

LazyMaterial blurMaterial{"Hidden/Vantreel/Image Effects/Gaussian Blur"};
LazyMaterial grayscaleMaterial{"Hidden/Vantreel/Image Effects/Grayscale"};

using TapProperties = std::array<ShaderProperty, GaussianBlur::SampleCount>;

constexpr TapProperties OffsetIds{"_Offset0", "_Offset1", "_Offset2", "_Offset3", "_Offset4", "_Offset5", "_Offset6"};
constexpr TapProperties WeightIds{"_Weight0", "_Weight1", "_Weight2", "_Weight3", "_Weight4", "_Weight5", "_Weight6"};
constexpr ShaderProperty AmountId = "_Amount";
constexpr float SmallestBlur = 0.001f;

void OnSceneUnloading() {
    blurMaterial.Release();
    grayscaleMaterial.Release();
}

/// The taps are the centre, and then pairs ever further out on either side.
int RingOf(int tap) {
    // Tap 0 gives ring 0, taps 1 and 2 ring 1, taps 3 and 4 ring 2, and taps 5 and 6 ring 3.
    return (tap + 1) / 2;
}

/// Without the normalising factor, which the sum of the weights replaces.
float ComputeGaussian(int ring, float deviation) {
    return std::exp(-Math::Square(static_cast<float>(ring)) / (2.0f * Math::Square(deviation)));
}

/// Between two texels, so that filtering reads both with one tap.
float OffsetOf(int tap) {
    if (tap == 0) {
        return 0.0f;
    }
    // Rings 1, 2 and 3 lie 1.5, 3.5 and 5.5 steps out, odd taps on the positive side and even ones
    // on the negative.
    const float distance = 2.0f * static_cast<float>(RingOf(tap)) - 0.5f;
    return tap % 2 == 1 ? distance : -distance;
}

void SetParameters(Material& material, Vector2 step, float deviation) {
    std::array<float, GaussianBlur::SampleCount> weights{};
    for (int tap = 0; tap < GaussianBlur::SampleCount; ++tap) {
        weights[tap] = ComputeGaussian(RingOf(tap), deviation);
    }
    // Dividing by the sum keeps the brightness of the picture. At a deviation of 1 the sum is
    // about 2.51, so the centre weighs about 0.4.
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    for (int tap = 0; tap < GaussianBlur::SampleCount; ++tap) {
        material.SetFloat(WeightIds[tap], weights[tap] / total);
        material.SetVector(OffsetIds[tap], Vector4(step.x, step.y, 0.0f, 0.0f) * OffsetOf(tap));
    }
}

Ref<RenderTexture> TemporaryOfHalfSize(const RenderTexture& target) {
    return RenderTexture::GetTemporary(target.Width() / 2, target.Height() / 2, target.DepthBits(), target.Format());
}

} // namespace

HOOK(SceneUnloading, OnSceneUnloading);

void GaussianBlur::Blit(Ref<Texture> source, Ref<RenderTexture> target, float amount) {
    Material& material = blurMaterial.Get();
    // An amount of zero would make the Gaussian divide by zero. At this minimum the outer weights
    // vanish and the centre alone counts.
    const float deviation = std::max(SmallestBlur, amount);
    // Steps are in texture coordinates, so they cover the same share of the picture in the
    // half-size passes.
    const Vector2 across(deviation / source->Size().x, 0.0f);
    const Vector2 along(0.0f, deviation / source->Size().y);
    const auto pass = [&](Ref<Texture> from, Ref<RenderTexture> to, Vector2 step) {
        SetParameters(material, step, deviation);
        Graphics::Blit(from, to, material);
    };

    // Two textures take turns, so that no pass reads the one it writes.
    const Ref<RenderTexture> first = TemporaryOfHalfSize(*target);
    const Ref<RenderTexture> second = TemporaryOfHalfSize(*target);
    pass(source, first, across);
    pass(first, second, along);
    pass(second, first, across);
    pass(first, second, along);
    // The target is written only here, after the last read of the source, which is why the two may
    // be the same texture.
    Graphics::Blit(second, target);
    RenderTexture::ReleaseTemporary(first);
    RenderTexture::ReleaseTemporary(second);
}

void Grayscale::Blit(Ref<Texture> source, Ref<RenderTexture> target, float amount) {
    Material& material = grayscaleMaterial.Get();
    material.SetFloat(AmountId, Math::Clamp01(amount));
    Graphics::Blit(source, target, material);
}

} // namespace Vantreel
