/*
 * Collects the device's identifiers, language and country on the first call of Instance, in an
 * object kept across scenes. The advertising identifier is requested on Android only and arrives
 * through OnAdvertisingIdentifier, which stores it and fires InitializationFinishedSignal.
 * Separately, a start hook places the attribution prefab in the application.
 */
#include "platform/telemetry/NativeTracker.h"

#include "engine/content/Resources.h"
#include "engine/device/Attribution.h"
#include "engine/device/Device.h"
#include "framework/core/Dbg.h"
#include "framework/core/Hooks.h"
#include "framework/signals/Signal.h"
#include "ui/menus/LocalizeTextHelper.h"

namespace Vantreel {

REFLECT(NativeTracker, type) {}

Ref<NativeTracker> NativeTracker::Instance() {
    if (!_Instance) {
        const Ref<SceneObject> object = SceneObject::Create("zzz_Tracking");
        KeepAcrossScenes(*object);
        _Instance = object->AddComponent<NativeTracker>();
        _Instance->StartTracker();
    }
    return _Instance;
}

void NativeTracker::StartTracker() {
    const DeviceFacts& device = Device::Facts();
    _IDFV = Device::UniqueIdentifier();
    _SystemLanguage = EnumName(LocalizeTextHelper::LanguageNameToCode(device.Language, ""));
    if (Device::IsAndroid()) {
        _OS = "Android";
        AdvertisingService::Instance().RequestIdentifier(Bind(this, &NativeTracker::OnAdvertisingIdentifier));
        // The SIM's country takes precedence; the locale's is used only when the SIM gives none.
        _CountryCode = device.SimCountry.value_or(device.LocaleCountry);
    }
    // The IDFA is still empty here unless the advertising service has already answered.
    Log::Info("NativeTracker - OS: " + _OS + " CountryCode: " + _CountryCode + "SystemLanguage: " + _SystemLanguage +
              " - IDFV: " + _IDFV + " - IDFA: " + _IDFA);
}

void NativeTracker::OnAdvertisingIdentifier(const AdvertisingService::Answer& answer) {
    const bool failed = !answer.Id || !answer.Error.empty() || !answer.IsTrackingEnabled;
    // The exchange is reached only after a failure, so a good answer does not use up the single
    // report.
    if (failed && !std::exchange(_WasErrorTracked, true)) {
        Dbg::ReleaseError("advertisingId {0} -> {1} - {2}", answer.Id, answer.IsTrackingEnabled, answer.Error);
    }
    // A failed answer also ends the wait, with an empty identifier if none came. Both fields are
    // set before the signal, so its handlers can read them.
    _IDFA = answer.Id.value_or("");
    _WasInitialized = true;
    Signal<>::Fire(InitializationFinishedSignal{});
}

HOOK(ApplicationStartMethod, SetupAttributionSDK::ApplicationEntryPoint);

void SetupAttributionSDK::ApplicationEntryPoint() {
    if (FindObjectByName("Attribution")) {
        return;
    }
    const auto prefab = Resources::Load<SceneObject>("Prefabs/Attribution");
    if (!prefab) {
        Dbg::Error("AttributionSDK prefab not found");
        return;
    }
    const auto attribution = prefab->GetComponent<Attribution>();
    if (!attribution) {
        Dbg::Error("AttributionSDK script not found.");
        return;
    }
    // Set on the prefab before it is instantiated, so the copy is created with this environment.
    attribution->Environment = EAttributionEnvironment::Production;
    Instantiate(prefab)->SetName(prefab->Name());
}

} // namespace Vantreel
