/*
 * Picks one quality configuration for the device and copies its values into the engine's global
 * render settings. The first call of `Active` starts this: a stored choice leads to a default
 * configuration, while without one the device's model is looked up and, failing that, its rating
 * decides. `Apply` then makes the result `_Active`, writes the settings and fires the signal. The
 * shadow restriction changes renderers rather than settings, so it is repeated after each scene
 * load. A restart clears `_Active` but not `_NativeSize`, so the choice is made again while the
 * screen is not reduced again.
 */
#include "app/config/QualityConfig.h"

#include "engine/device/Device.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/RenderSettings.h"
#include "engine/rendering/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Strings.h"
#include "framework/content/ContentManager.h"
#include "framework/core/CommandLine.h"
#include "framework/core/Dbg.h"
#include "framework/core/Hooks.h"
#include "framework/core/ResetStatics.h"
#include "framework/signals/Signal.h"
#include "framework/util/VideoReplay.h"

namespace Vantreel {
namespace {

constexpr std::string_view StoredQualityKey = "DefaultQuality";
// Lies outside the values of `EDefaultQuality`, so it cannot be mistaken for a stored choice.
constexpr int NotChosen = -1;
constexpr std::string_view DeviceIdOption = "-DeviceId";

// The rating compares with "greater than": exactly 2100 or exactly 4 processors does not count as
// a strength, whereas 1024 megabytes does.
constexpr int ModestProcessorMegahertz = 2100;
constexpr int ModestProcessorCount = 4;
constexpr int ModestGraphicsMegabytes = 1023;

/// The only layer whose meshes keep their shadows under the restriction.
constexpr int ShadowedLayer = 24;
constexpr int UnlimitedFrameRate = 1000;

/// By `EFrameRateLimit`.
constexpr std::array FrameRates = {UnlimitedFrameRate, 30, 60, 20};
/// By `EShaderQuality`.
constexpr std::array ShaderLevels = {200, 300, 350, 400};

/// Leaves the setting alone for a value that the enum does not have.
template <class Choice>
void SetIfDefined(int& setting, Choice choice, std::span<const int> values = {}) {
    // The check must come before the lookup, since the value is also the index into the table. A
    // table therefore needs one entry per enum value, in the enum's order: `_30` has the value 1
    // and yields `FrameRates[1]`, which is 30. Without a table the enum's own number is written.
    if (EnumTableOf<Choice>().IsDefined(ToInt(choice))) {
        setting = values.empty() ? ToInt(choice) : values[ToInt(choice)];
    }
}

// Takes a bare name without folder or extension. The existence check turns an absent asset into
// null, on which the callers base their fallbacks.
Ref<QualityConfig> LoadIfExists(std::string_view name) {
    const std::string path = Format("{0}/{1}.asset", QualityConfig::ConfigDirectory, name);
    return ContentManager::Exists(path) ? ContentManager::Load<QualityConfig>(path) : nullptr;
}

EDefaultQuality QualityOfThisDevice() {
    switch (Device::Facts().Platform) {
    case ERuntimePlatform::Android:
        // The rating can be below `Low`: a device that lacks three strengths gets 2 - 3 = -1,
        // which is raised to 0. `Special` never comes out of here, so `SelectDefaultConfig` can
        // rely on a real class.
        return static_cast<EDefaultQuality>(std::clamp(QualityConfig::CalculateQualityRating(),
                                                       ToInt(EDefaultQuality::Low), ToInt(EDefaultQuality::High)));
    case ERuntimePlatform::IPhonePlayer:
    case ERuntimePlatform::MacEditor:
        return EDefaultQuality::High;
    default:
        return EDefaultQuality::Low;
    }
}

} // namespace

REFLECT(QualityConfig, type) {
    type.FIELD(ScreenResolution).FIELD(TextureResolution).FIELD(ShadowResolution);
    type.FIELD(ShadowCharacterAndGroundOnly).FIELD(FrameRateLimit).FIELD(ShaderQuality).FIELD(AllowReplayKit);
    type.FIELD(IslandViewLODThreshold).FIELD(DefaultQuality).FIELD(_Identifier);
}

HOOK(SceneLoaded, QualityConfig::OnSceneLoaded);
RESET_STATIC(ApplicationRestart, QualityConfig::_Active);

Ref<QualityConfig> QualityConfig::Active() {
    if (!_Active) {
        // A stored `Special` is valid too: `SelectDefaultConfig` then rates the device anew.
        // `Apply` sets `_Active`, which is what the return below relies on.
        const int stored = Preferences::GetInt(StoredQualityKey, NotChosen);
        (stored == NotChosen ? SelectDeviceConfig() : SelectDefaultConfig(static_cast<EDefaultQuality>(stored)))
            ->Apply();
    }
    return _Active;
}

void QualityConfig::SaveQualitySettings(EDefaultQuality quality) {
    // On first use, `Active` itself chooses and applies a configuration before the comparison. If
    // the class is already the active one, nothing is applied or stored.
    if (quality == Active()->DefaultQuality) {
        return;
    }
    SelectDefaultConfig(quality)->Apply();
    // Stores what was asked for, not what it was resolved to, so `Special` remains `Special` in
    // the preferences.
    Preferences::SetInt(StoredQualityKey, ToInt(quality));
    Preferences::Save();
}

// Starts at `High`, which is 2, and subtracts the strengths that are absent. A device with four
// processors and no compute shaders, but strong otherwise, gets 2 - 2 = 0, which is `Low`.
int QualityConfig::CalculateQualityRating() {
    const DeviceFacts& device = Device::Facts();
    const std::array strengths = {
        device.ProcessorFrequency > ModestProcessorMegahertz,
        device.ProcessorCount > ModestProcessorCount,
        device.Graphics.MemorySize > ModestGraphicsMegabytes,
        device.Graphics.Api != EGraphicsApi::OpenGLES2,
        device.Graphics.SupportsComputeShaders,
    };
    // Every strength that a device lacks takes it one class below the highest.
    return ToInt(EDefaultQuality::High) - static_cast<int>(std::ranges::count(strengths, false));
}

QualityConfig::ScreenSize QualityConfig::NativeSize() {
    // Must be read before the resolution is first changed, because later the screen reports the
    // reduced size. A filled `_NativeSize` also tells `ApplyScreenResolution` that its work is
    // done.
    if (!_NativeSize) {
        _NativeSize = {Screen::Width(), Screen::Height()};
    }
    return *_NativeSize;
}

Ref<QualityConfig> QualityConfig::SelectDeviceConfig() {
    const std::optional<std::string> pretended = CommandLine::GetString(DeviceIdOption);
    // The option may name a configuration file directly. Only if there is no such file is its text
    // treated as a device model.
    if (const Ref<QualityConfig> named = pretended ? LoadIfExists(*pretended) : nullptr) {
        return named;
    }
    const std::string model = Strings::Trim(pretended.value_or(Device::Facts().Model));
    // The first configuration that lists the model wins, so a model listed in two files depends on
    // the order of the search.
    for (const auto& file : ContentManager::FindAssets(ConfigDirectory, "", "asset", ESearchOption::AllDirectories)) {
        if (const auto config = ContentManager::Load<QualityConfig>(file); config && config->IsFor(model)) {
            return config;
        }
    }
    // The rating reads the real device's facts, even when the option pretends another model.
    return SelectDefaultConfig(EDefaultQuality::Special);
}

Ref<QualityConfig> QualityConfig::SelectDefaultConfig(EDefaultQuality quality) {
    if (quality == EDefaultQuality::Special) {
        quality = QualityOfThisDevice();
    }
    Ref<QualityConfig> config = LoadIfExists(Format("Default_{0}", quality));
    // Without an asset for the class, the built-in low values are used, so the callers always have
    // something to apply.
    if (!config) {
        config = CreateDefaultLowConfig();
    }
    // Records the requested class even over the built-in values: `High` without an asset draws
    // with low settings but still counts as `High` when `SaveQualitySettings` compares.
    config->DefaultQuality = quality;
    return config;
}

Ref<QualityConfig> QualityConfig::CreateDefaultLowConfig() {
    const auto config = Create<QualityConfig>();
    config->SetName("Default_Low");
    config->ScreenResolution = 75;
    config->ShadowResolution = EShadowResolution::Low;
    config->TextureResolution = ETextureResolution::Half;
    config->ShaderQuality = EShaderQuality::Specular;
    config->FrameRateLimit = EFrameRateLimit::_30;
    config->DefaultQuality = EDefaultQuality::Low;
    return config;
}

// Renderers that came with the new scene have not been restricted yet. Before the first choice
// there is nothing to repeat, and loading a scene does not trigger that choice.
void QualityConfig::OnSceneLoaded() {
    if (_Active) {
        _Active->ApplyShadowRestriction();
    }
}

// Expects `deviceModel` already trimmed, as `SelectDeviceConfig` passes it; only the listed names
// are trimmed here. Empty entries are skipped, so they cannot match a device with an empty model.
bool QualityConfig::IsFor(std::string_view deviceModel) const {
    return std::ranges::any_of(_Identifier, [&](const std::string& model) {
        return !model.empty() && Strings::EqualsIgnoreCase(Strings::Trim(model), deviceModel);
    });
}

void QualityConfig::Apply() {
    if (Device::IsMobile() || CommandLine::Exists(DeviceIdOption)) {
        Dbg::ReleaseLog("Quality: '{0}'", Name());
    }
    // Set before the signal fires, so that a listener calling `Active` gets this configuration
    // instead of starting another choice.
    _Active = this;

    SetIfDefined(QualitySettings::Level,
                 Device::Facts().Graphics.SupportsShadows ? ShadowResolution : EShadowResolution::None);
    ApplyScreenResolution();
    ApplyShadowRestriction();
    SetIfDefined(QualitySettings::TextureLimit, TextureResolution);
    ApplyFrameRate();
    SetIfDefined(QualitySettings::MaximumShaderLevel, ShaderQuality, ShaderLevels);
    if (!AllowReplayKit) {
        VideoReplay::ForceUnavailability = true;
    }
    Signal<>::Fire(QualityChangedSignal{this});
}

void QualityConfig::ApplyScreenResolution() const {
    // Runs once per process on mobile devices. A later change of quality or a restart leaves the
    // resolution as it is.
    if (!Device::IsMobile() || _NativeSize) {
        return;
    }
    const ScreenSize native = NativeSize();
    // Multiplying first matters in integer arithmetic: 1170 * 75 / 100 gives 877, whereas 75 / 100
    // alone would be 0.
    const int width = native.Width * ScreenResolution / 100;
    const int height = native.Height * ScreenResolution / 100;
    if (width != Screen::Width() || height != Screen::Height()) {
        Dbg::ReleaseLog("Setting resolution to {0}x{1} (native = {2}x{3})", width, height, native.Width, native.Height);
        Screen::SetResolution(width, height);
    }
}

void QualityConfig::ApplyShadowRestriction() const {
    if (!ShadowCharacterAndGroundOnly) {
        return;
    }
    // Inactive renderers are included because they may be activated later, when nothing would
    // restrict them.
    for (const Ref<MeshRenderer>& renderer : FindObjectsOfType<MeshRenderer>(EInactive::Include)) {
        if (renderer->GetSceneObject().Layer() != ShadowedLayer) {
            renderer->CastsShadows = false;
            renderer->ReceivesShadows = false;
        }
    }
}

void QualityConfig::ApplyFrameRate() const {
    const bool isProfiling = CommandLine::Exists("-Profile");
    // Profiling selects `None`, hence a target of 1000, so that the configured limit does not hide
    // the real cost of a frame.
    SetIfDefined(QualitySettings::TargetFrameRate, isProfiling ? EFrameRateLimit::None : FrameRateLimit, FrameRates);
    QualitySettings::VerticalSyncCount = 0;
}

} // namespace Vantreel
