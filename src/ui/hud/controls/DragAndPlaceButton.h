#pragma once

#include "framework/effects/EffectHandle.h"
#include "framework/effects/EffectParameterCollection.h"
#include "framework/types/HashString.h"
#include "ui/menus/UIButton.h"

namespace Vantreel {

class CurvedLineRenderer;

/// The rules and the look of one placing.
struct DragAndPlaceArgs {
    /// May be empty.
    std::string Title{};

    bool DontSnapToCell = false;
    bool AllowBlockedCells = false;
    bool AllowGoalCells = false;
    bool AllowBlockPlayerCells = false;
    bool AttachValidVFXToPlayer = false;
    bool DontShowCurve = false;
    /// How far above the finger the point is taken.
    float VerticalOffsetCentimeters = 0.0f;

    /// The first follows the point throughout; of the two markers, one shows at a time.
    WeakAssetReference PlacingVFX{};
    EffectParameterCollection PlacingVFXParameters{};
    WeakAssetReference ValidVFX{};
    EffectParameterCollection ValidVFXParameters{};
    WeakAssetReference InvalidVFX{};
    EffectParameterCollection InvalidVFXParameters{};
};

/// A button that is dragged into the level to put something there. It follows the finger over the ground, marks whether
/// the point will do, and has the hero aim at it. Lifting the finger on a bad point, or on the button, cancels.
class DragAndPlaceButton : public UIButton, public IBeginDragHandler, public IDragHandler {
    REFLECTED(DragAndPlaceButton, UIButton);

public:
    /// Shown during a placing; optional.
    Ref<UIButton> CancelButton;

    bool IsPlacing() const { return _IsPlacing; }
    bool IsValid() const { return _IsValid; }
    /// The last accepted point. It stays from one placing to the next.
    Vector3 PlacePos() const { return _PlacePos; }

    void Cancel() { EndPlacing(false); }

    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    /// Only makes the button draggable: the finger is followed through the input controller, also while it rests.
    void OnDrag(PointerEventData&) override {}

protected:
    void WhenStarted() override;
    void WhenUpdated() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

    virtual bool CanBeginPlace() const = 0;
    /// Fills the arguments, and then calls `OnBeginPlacingVisualCurve`.
    virtual void OnBeginPlacing(DragAndPlaceArgs& args) = 0;
    virtual Vector3 UpdateClamp(Vector3 unclampedPlacePos) const { return unclampedPlacePos; }
    /// One of these two ends each placing, after the place mode has been left. Both call `DeactivateVisualCurve`.
    virtual void OnPlace() = 0;
    virtual void OnPlaceCancel() = 0;

    virtual void VerifyRuntime() const;
    virtual bool CanBeginPlaceInternal() const;
    virtual void StartThrowAnimation();

    // The throw: a curve from the hero's hand to the point, and the hero turned towards that.

    void AwakeVisualCurve();
    void OnBeginPlacingVisualCurve(float curviness);
    /// To be called in each frame of a placing. It cancels when the hero can no longer throw.
    void UpdateThrow();
    void DeactivateVisualCurve() const;
    void PlayThrowAnimation(HashString init, HashString loop);
    bool IsHeroInThrowAnimation() const;

    void HideCancelButton() const;

    /// The hero's throw of the current placing: how it starts, and the aim that follows.
    HashString ThrowInitAnimHash;
    HashString ThrowLoopAnimHash;

private:
    void EndPlacing(bool isValid);
    void FollowFinger(Vector2 screenPoint);
    bool IsPlaceValid() const;
    void UpdateMarkers(Vector3 point);
    void PlayEffect(EffectHandle& handle, const WeakAssetReference& effect,
                    const EffectParameterCollection& parameters) const;
    void ShowMarker(EffectHandle& handle, bool show, const WeakAssetReference& effect,
                    const EffectParameterCollection& parameters) const;

    DragAndPlaceArgs _Args;
    bool _IsPlacing = false;
    bool _IsValid = false;
    bool _IsOverButton = false;
    Vector3 _PlacePos;

    EffectHandle _PlacingVFX;
    EffectHandle _ValidVFX;
    EffectHandle _InvalidVFX;
    Ref<CurvedLineRenderer> _VisualCurve;
};

} // namespace Vantreel
