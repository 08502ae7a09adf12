#pragma once

#include "engine/scene/DataAsset.h"
#include "framework/Vantreel.h"

namespace Vantreel {

ENUM(EDefaultQuality, Low, Medium, High, Special);
ENUM(ETextureResolution, Full, Half, Quarter);
ENUM(EShadowResolution, None, Low, Medium, High);
ENUM(EFrameRateLimit, None, _30, _60, _20);
ENUM(EShaderQuality, Diffuse, Specular, Bump, BumpSpecular);

/// How much effort drawing may take on a class of devices, or on the models that it lists.
class QualityConfig final : public DataAsset {
    REFLECTED(QualityConfig, DataAsset);

public:
    static constexpr std::string_view ConfigDirectory = "Assets/GameDesign/Quality";

    /// In percent of the native one; only on mobile devices, and only at start.
    int ScreenResolution = 100;
    ETextureResolution TextureResolution = ETextureResolution::Full;
    EShadowResolution ShadowResolution = EShadowResolution::Medium;
    bool ShadowCharacterAndGroundOnly = false;
    EFrameRateLimit FrameRateLimit = EFrameRateLimit::None;
    EShaderQuality ShaderQuality = EShaderQuality::BumpSpecular;
    /// The screen may be recorded.
    bool AllowReplayKit = true;
    /// The zoomed-out island hides what is smaller than this; 0 hides nothing.
    float IslandViewLODThreshold = 0;
    /// The class that it stands for.
    EDefaultQuality DefaultQuality = EDefaultQuality::Special;

    /// The first use chooses and applies one: the player's choice, else that of the device's model, else by its rating.
    static Ref<QualityConfig> Active();
    static bool IsActive() { return static_cast<bool>(_Active); }

    /// Applies and remembers the player's choice.
    static void SaveQualitySettings(EDefaultQuality quality);

    /// From -3 to 2.
    static int CalculateQualityRating();

    // The screen's size before it was first reduced.
    static int GetNativeScreenWidth() { return NativeSize().Width; }
    static int GetNativeScreenHeight() { return NativeSize().Height; }

private:
    /// In pixels.
    struct ScreenSize {
        int Width = 0;
        int Height = 0;
    };

    static ScreenSize NativeSize();
    static Ref<QualityConfig> SelectDeviceConfig();
    static Ref<QualityConfig> SelectDefaultConfig(EDefaultQuality quality);
    static Ref<QualityConfig> CreateDefaultLowConfig();
    static void OnSceneLoaded();

    bool IsFor(std::string_view deviceModel) const;
    void Apply();
    void ApplyScreenResolution() const;
    void ApplyShadowRestriction() const;
    void ApplyFrameRate() const;

    static inline Ref<QualityConfig> _Active;
    /// Survives a restart, after which the screen is already reduced.
    static inline std::optional<ScreenSize> _NativeSize;

    /// Device models.
    std::vector<std::string> _Identifier;
};

/// A quality configuration has been applied.
struct QualityChangedSignal {
    Ref<QualityConfig> Config;
};

} // namespace Vantreel
