/*
 * Drives a button that previews a recorded video, or opens a tooltip when no recording is
 * available. Creation caches the button and its canvas group, and Refresh sets their lock and
 * alpha from the state of the recorder and the tutorial. The tooltip's texts are loaded by the
 * first press that needs them.
 */
#include "ui/hud/VideoReplayButton.h"

#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/Dbg.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/util/VideoReplay.h"
#include "tutorial/Tutorial.h"
#include "ui/menus/UIButton.h"
#include "ui/system/DefaultTooltip.h"

namespace Vantreel {

namespace {

/// Loads the text the first time it is needed, and keeps it.
Ref<LocalizeTextAsset> LoadOnce(Ref<LocalizeTextAsset>& cached, const WeakAssetReference& reference) {
    // An empty reference skips the load and returns what is cached, which may be null. If a load
    // gives null, the next call tries again.
    if (!cached && !reference.IsNullOrEmpty()) {
        cached = reference.Load<LocalizeTextAsset>();
    }
    return cached;
}

} // namespace

REFLECT(VideoReplayButton, type) {
    type.FIELD(ReplayKitTitleText)
        .FIELD(ReplayKitFeatureDisabledDescText)
        .FIELD(ReplayKitNoVideoDescText)
        .HANDLER(EXTERN_OnClicked);
}

bool VideoReplayButton::IsActive() {
    return VideoReplay::IsAvailable() && !Tutorial::IsTutorialActive();
}

void VideoReplayButton::WhenCreated() {
    _Button = GetComponent<UIButton>();
    _CanvasGroup = GetComponent<CanvasGroup>();
    Refresh();
}

void VideoReplayButton::Refresh() {
    const bool active = IsActive();
    // Once this flag is set, the early return leaves the alpha at its last value and only locks
    // the button.
    if (VideoReplay::WasClicked) {
        if (_Button) {
            _Button->SetInteractable(false);
        }
        return;
    }
    if (_CanvasGroup) {
        // Hiding by alpha leaves the object active, so its updates go on and can bring the button
        // back.
        _CanvasGroup->SetAlpha(active ? 1.0f : 0.0f);
    }
    if (_Button) {
        _Button->SetInteractable(active);
    }
}

void VideoReplayButton::EXTERN_OnClicked() {
    if (VideoReplay::IsRecordingAvailable()) {
        VideoReplay::Preview();
        return;
    }
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>(EInactive::Include);
    Dbg::Verify(static_cast<bool>(canvas), "Canvas is null");
    Dbg::Verify(!ReplayKitFeatureDisabledDescText.IsNullOrEmpty(), "ReplayKitDescText is null");
    Dbg::Verify(!ReplayKitNoVideoDescText.IsNullOrEmpty(), "ReplayKitNoVideoDescText is null");
    Dbg::Verify(!ReplayKitTitleText.IsNullOrEmpty(), "ReplayKitTitleText is null");

    const Ref<Camera> camera = canvas->WorldCamera();
    // With a world camera the button's position has to be projected to the screen; without one it
    // is passed on as it is.
    const Vector3 position = camera ? camera->WorldToScreenPoint(GetTransform().Position()) : GetTransform().Position();
    // The conditional loads just the text it picks; the other one waits for its own case.
    const Ref<LocalizeTextAsset> description =
        VideoReplay::IsEnabled ? LoadOnce(_ReplayKitNoVideoDescText, ReplayKitNoVideoDescText)
                               : LoadOnce(_ReplayKitFeatureDisabledDescText, ReplayKitFeatureDisabledDescText);
    DefaultTooltip::Show({.SpawnerCanvas = canvas,
                          .Title = Localize(LoadOnce(_ReplayKitTitleText, ReplayKitTitleText)),
                          .Desc = Localize(description),
                          .Position = position,
                          .BGHandler = true,
                          .RefObject = Ref<Object>(&GetSceneObject()),
                          .CloseOnRelease = false,
                          .Hitpoints = TooltipData::NoHitpoints});
}

} // namespace Vantreel
