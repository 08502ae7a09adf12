/*
 * Registers the early pop-up texts as one shared object under a fixed asset path, and Instance
 * hands it out through Globals.
 */
#include "app/config/InitialLocaConfig.h"

#include "framework/core/Globals.h"
#include "framework/localization/LocalizeTextAsset.h"

namespace Vantreel {

// A text added to the header needs an entry here too, or reflection doesn't know of it.
REFLECT(InitialLocaConfig, type) {
    type.FIELD(LoadingText).FIELD(TimeAgo).FIELD(Cancel).FIELD(Retry).FIELD(ServiceUnavailable_Title);
    type.FIELD(ServiceUnavailable_Message).FIELD(DeviceNotSupported_Title).FIELD(DeviceNotSupported_Message);
    type.FIELD(AccessToFeatureRestricted_Title).FIELD(AccessToFeatureRestricted_Message).FIELD(Ok);
}

GLOBAL(InitialLocaConfig, "Assets/GlobalAssets/Initial_Loca_Config.asset",
       GlobalAttribute::EFallback::CreateDefaultWithError);

Ref<InitialLocaConfig> InitialLocaConfig::Instance() {
    return Globals<InitialLocaConfig>::Instance();
}

} // namespace Vantreel
