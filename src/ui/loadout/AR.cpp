/*
 * Turns down requests for an AR camera: CreateARCamera shows the restriction pop-up and returns
 * null, so callers must cope with having no camera, and the tracking calls accept a tracker and do
 * nothing.
 */
#include "ui/loadout/AR.h"

#include "app/config/InitialLocaConfig.h"
#include "engine/rendering/Camera.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "ui/system/GeneralPopup.h"

namespace Vantreel {

REFLECT(ARCameraManager, type) {
    type.FIELD(ARCamera);
}

void AR::ShowFeatureRestricted() {
    const Ref<InitialLocaConfig> texts = InitialLocaConfig::Instance();
    // Without the text configuration the pop-up still opens, with an empty title and message.
    GeneralPopup::Show(GeneralPopup::Button::Ok,
                       texts ? Localize(texts->AccessToFeatureRestricted_Title) : std::string(),
                       texts ? Localize(texts->AccessToFeatureRestricted_Message) : std::string());
}

Ref<ARCameraManager> AR::CreateARCamera() {
    ShowFeatureRestricted();
    return nullptr;
}

void AR::StartTrackingEvents(Ref<Object> /*tracker*/) {}

void AR::StopTrackingEvents(Ref<Object> /*tracker*/) {}

} // namespace Vantreel
