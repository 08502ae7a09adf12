#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/events/PointerEvents.h"
#include "framework/Vantreel.h"

namespace Vantreel {

class AudioCueConfig;

/// Gives a control the sound and the shrinking of a pressed button. It has no click of its own.
class UIToggleButton : public SceneBehaviour,
                       public IPointerEnterHandler,
                       public IPointerExitHandler,
                       public IPointerDownHandler,
                       public IPointerUpHandler {
    REFLECTED(UIToggleButton, SceneBehaviour);

public:
    Ref<RectTransform> ScaleTween;
    Ref<AudioCueConfig> TapSound;

    void OnPointerDown(PointerEventData& event) final;
    void OnPointerUp(PointerEventData& event) final;
    void OnPointerEnter(PointerEventData& event) final;
    void OnPointerExit(PointerEventData& event) final;

protected:
    virtual void OnPressed();
    virtual void OnReleased();

private:
    bool _IsPressed = false;
};

} // namespace Vantreel
