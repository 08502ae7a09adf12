#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/events/PointerEvents.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// An invisible rectangle over a button that takes its touches.
class InternalHitArea final : public Graphic {
    REFLECTED(InternalHitArea, Graphic);

public:
    void OnEnlarge();
    void OnShrink();

private:
    void WhenEnabled() override;
    void CoverParent(float overhang);
};

/// Widens a button's touch area while a finger is down on it, so that a slipping finger still clicks.
class UIEnlargeButtonHitArea final : public SceneBehaviour,
                                     public IPointerDownHandler,
                                     public IPointerUpHandler,
                                     public IPointerExitHandler {
    REFLECTED(UIEnlargeButtonHitArea, SceneBehaviour);

public:
    /// When the finger went down on any such button; 0 once it has lifted.
    static inline float PointerDownUnscaledTime = 0.0f;

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

private:
    void WhenCreated() override;

    Ref<InternalHitArea> _HitArea;
};

} // namespace Vantreel
