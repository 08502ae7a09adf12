#pragma once

#include "engine/device/PhoneServices.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// The identifiers and locale of the device, read once a run for the session telemetry. An unknown one is empty.
class NativeTracker final : public SceneBehaviour {
    REFLECTED(NativeTracker, SceneBehaviour);

public:
    /// The advertising identifier has been answered.
    struct InitializationFinishedSignal {};

    static Ref<NativeTracker> Instance();

    /// Never true off Android, where no advertising identifier is asked for.
    bool WasInitialized() const { return _WasInitialized; }
    /// The device's identifier.
    const std::string& IDFV() const { return _IDFV; }
    /// The advertising identifier.
    const std::string& IDFA() const { return _IDFA; }
    const std::string& CountryCode() const { return _CountryCode; }
    const std::string& SystemLanguage() const { return _SystemLanguage; }
    const std::string& OS() const { return _OS; }

private:
    void StartTracker();
    void OnAdvertisingIdentifier(const AdvertisingService::Answer& answer);

    static inline Ref<NativeTracker> _Instance;
    static inline bool _WasErrorTracked = false;

    bool _WasInitialized = false;
    std::string _IDFV;
    std::string _IDFA;
    std::string _CountryCode;
    std::string _SystemLanguage;
    std::string _OS;
};

/// Places the install-attribution object in the running application.
class SetupAttributionSDK {
public:
    SetupAttributionSDK() = delete;

    static void ApplicationEntryPoint();
};

} // namespace Vantreel
