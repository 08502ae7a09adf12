#pragma once

#include "engine/scene/DataAsset.h"
#include "framework/Vantreel.h"

namespace Vantreel {

class LocalizeTextAsset;

/// The texts of the pop-ups that can appear before the game design package is there. It is built in.
class InitialLocaConfig final : public DataAsset {
    REFLECTED(InitialLocaConfig, DataAsset);

public:
    Ref<LocalizeTextAsset> LoadingText;
    Ref<LocalizeTextAsset> TimeAgo;
    Ref<LocalizeTextAsset> Cancel;
    Ref<LocalizeTextAsset> Retry;
    Ref<LocalizeTextAsset> ServiceUnavailable_Title;
    Ref<LocalizeTextAsset> ServiceUnavailable_Message;
    Ref<LocalizeTextAsset> DeviceNotSupported_Title;
    Ref<LocalizeTextAsset> DeviceNotSupported_Message;
    Ref<LocalizeTextAsset> AccessToFeatureRestricted_Title;
    Ref<LocalizeTextAsset> AccessToFeatureRestricted_Message;
    Ref<LocalizeTextAsset> Ok;

    static Ref<InitialLocaConfig> Instance();
};

} // namespace Vantreel
