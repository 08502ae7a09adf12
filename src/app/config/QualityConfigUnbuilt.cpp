/*
 * Gives each member function that `QualityConfig` declares without a body a weak definition, which
 * reports its own name through `NotBuiltYet` and, where a result is due, returns an empty one. An
 * ordinary definition in the same program takes precedence at link time, so these bodies run only
 * where there is none.
 */
#include "app/config/QualityConfig.h"

namespace Vantreel {

REFLECT(QualityConfig, type) {}

[[gnu::weak]] auto QualityConfig::Active() -> Ref<QualityConfig> {
    NotBuiltYet("QualityConfig::Active");
    return {};
}

[[gnu::weak]] void QualityConfig::SaveQualitySettings(EDefaultQuality) {
    NotBuiltYet("QualityConfig::SaveQualitySettings");
}

[[gnu::weak]] auto QualityConfig::CalculateQualityRating() -> int {
    // The value-initialised result is 0, which as a class would read as `Low`.
    NotBuiltYet("QualityConfig::CalculateQualityRating");
    return {};
}

// The trailing return type is looked up inside the class, so the nested `ScreenSize` needs no
// qualification. The empty result is 0 by 0 pixels.
[[gnu::weak]] auto QualityConfig::NativeSize() -> ScreenSize {
    NotBuiltYet("QualityConfig::NativeSize");
    return {};
}

[[gnu::weak]] auto QualityConfig::SelectDeviceConfig() -> Ref<QualityConfig> {
    NotBuiltYet("QualityConfig::SelectDeviceConfig");
    return {};
}

[[gnu::weak]] auto QualityConfig::SelectDefaultConfig(EDefaultQuality) -> Ref<QualityConfig> {
    NotBuiltYet("QualityConfig::SelectDefaultConfig");
    return {};
}

[[gnu::weak]] auto QualityConfig::CreateDefaultLowConfig() -> Ref<QualityConfig> {
    NotBuiltYet("QualityConfig::CreateDefaultLowConfig");
    return {};
}

[[gnu::weak]] void QualityConfig::OnSceneLoaded() {
    NotBuiltYet("QualityConfig::OnSceneLoaded");
}

[[gnu::weak]] auto QualityConfig::IsFor(std::string_view) const -> bool {
    NotBuiltYet("QualityConfig::IsFor");
    return {};
}

[[gnu::weak]] void QualityConfig::Apply() {
    NotBuiltYet("QualityConfig::Apply");
}

[[gnu::weak]] void QualityConfig::ApplyScreenResolution() const {
    NotBuiltYet("QualityConfig::ApplyScreenResolution");
}

[[gnu::weak]] void QualityConfig::ApplyShadowRestriction() const {
    NotBuiltYet("QualityConfig::ApplyShadowRestriction");
}

[[gnu::weak]] void QualityConfig::ApplyFrameRate() const {
    NotBuiltYet("QualityConfig::ApplyFrameRate");
}

} // namespace Vantreel
