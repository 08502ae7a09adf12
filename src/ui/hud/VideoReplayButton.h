#pragma once

#include "framework/content/WeakAssetReference.h"

namespace Engine {
class CanvasGroup;
} // namespace Engine

namespace Vantreel {

class LocalizeTextAsset;
class UIButton;

/// Opens the recording of the fight, or explains in the tooltip why there is none to see.
class VideoReplayButton final : public SceneBehaviour {
    REFLECTED(VideoReplayButton, SceneBehaviour);

public:
    WeakAssetReference ReplayKitTitleText;
    /// When the recorder is switched off.
    WeakAssetReference ReplayKitFeatureDisabledDescText;
    /// When it is on but has nothing.
    WeakAssetReference ReplayKitNoVideoDescText;

    /// The recorder can be used, outside tutorials.
    static bool IsActive();
    /// Shows the button, interactable, exactly while it is active; after a press it stays locked.
    void Refresh();
    void EXTERN_OnClicked();

private:
    void WhenCreated() override;
    void WhenUpdated() override { Refresh(); }

    Ref<LocalizeTextAsset> _ReplayKitTitleText;
    Ref<LocalizeTextAsset> _ReplayKitFeatureDisabledDescText;
    Ref<LocalizeTextAsset> _ReplayKitNoVideoDescText;
    Ref<UIButton> _Button;
    Ref<CanvasGroup> _CanvasGroup;
};

} // namespace Vantreel
