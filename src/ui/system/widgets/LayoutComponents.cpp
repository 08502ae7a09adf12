/*
 * Three independent components that adjust rectangles while the game runs. InsetLayout fits a
 * rectangle and its canvas scaler to certain phones when ToggleInset is called. SetSizeToChildSize
 * follows the size of a child by checking it at each update, and ParallaxEffect tilts a foreground
 * with the gyroscope on iPhones.
 */
#include "ui/system/widgets/LayoutComponents.h"

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/util/DeviceInfo.h"

namespace Vantreel {

REFLECT(InsetLayout, type) {
    type.FIELD(rectTransform);
}

REFLECT(SetSizeToChildSize, type) {
    type.FIELD(ExtraSize).FIELD(Child).FIELD(lockWidth).FIELD(lockHeight);
}

REFLECT(ParallaxEffect, type) {
    type.FIELD(Foreground).FIELD(Velocity).FIELD(MaxRotationX).FIELD(HandRotationX);
}

void InsetLayout::ToggleInset(bool value, bool force) {
    // Switching off zeroes the offsets and restores the resolution on any device. Switching on
    // tries `force` first, so a forced inset uses the iPhone X values even on a Samsung S8. Other
    // devices keep their rectangle and lose the image and the mask.
    if (!value) {
        Apply({}, {}, false);
    } else if (force || DeviceInfo::IsIPhoneX()) {
        Apply(iPhoneXSizeDelta, iPhoneXAnchorPosition, true);
    } else if (DeviceInfo::IsSamsungS8()) {
        Apply(SamsungS8SizeDelta, SamsungS8AnchorPosition, true);
    } else if (const Ref<Image> image = GetComponent<Image>()) {
        image->SetEnabled(false);
        SetEnabled(GetComponent<RectMask>(), false);
    }
}

void InsetLayout::Apply(Vector2 sizeDelta, Vector2 anchoredPosition, bool isInset) {
    // Must precede the scaler change, which reads the size delta back from the rectangle.
    rectTransform->SetSizeDelta(sizeDelta);
    rectTransform->SetAnchoredPosition(anchoredPosition);
    ToggleCanvasScalerReferenceResolution(isInset);
}

void InsetLayout::ToggleCanvasScalerReferenceResolution(bool on) {
    const Ref<CanvasScaler> scaler = rectTransform->GetComponentInParent<CanvasScaler>();
    if (!scaler) {
        return;
    }
    CanvasScaler::Settings settings = scaler->GetSettings();
    // Remembered once and used as the base each time, so repeated calls do not add up. With a
    // height of 1080 and a size delta of -60, switching on gives 1140, a second time gives 1140
    // again, and switching off gives 1080.
    if (!_OriginalReferenceResolution) {
        _OriginalReferenceResolution = settings.ReferenceResolution;
    }
    settings.ReferenceResolution = *_OriginalReferenceResolution;
    if (on) {
        settings.ReferenceResolution.y -= rectTransform->SizeDelta().y;
    }
    scaler->SetSettings(settings);
}

void SetSizeToChildSize::WhenStarted() {
    if (GetTransform().ChildCount() == 0) {
        return;
    }
    if (!Child) {
        Child = RectTransformOf(GetTransform().GetChild(0));
    }
    _LayoutElement = GetComponent<LayoutElement>();
}

void SetSizeToChildSize::WhenUpdated() {
    // Works only when the child's size has changed, so a new ExtraSize alone shows no effect until
    // then.
    if (!Child || Child->Size() == _Size) {
        return;
    }
    _Size = Child->Size();
    const Vector2 size = _Size + ExtraSize;
    if (_LayoutElement) {
        _LayoutElement->SetMinWidth(size.x);
        _LayoutElement->SetMinHeight(size.y);
    }
    const Ref<RectTransform> own = RectTransformOf(*this);
    // A lock keeps this rectangle's own side, but the layout minimums above ignore it. A 100 by 40
    // child with 10 by 5 extra and lockWidth gives minimums of 110 and 45, a height of 45 and an
    // unchanged width.
    own->SetSize({lockWidth ? own->Width() : size.x, lockHeight ? own->Height() : size.y});
}

void ParallaxEffect::WhenStarted() {
    Input::SetGyroscopeEnabled(true);
}

void ParallaxEffect::WhenUpdated() {
    if (Device::Facts().Platform != ERuntimePlatform::IPhonePlayer) {
        return;
    }
    const Vector3 attitude = Input::GyroscopeAttitude().EulerAngles();
    // Both angles at zero are taken as no reading, and the foreground stays as it is.
    if (Math::Approximately(attitude.y, 0) && Math::Approximately(attitude.z, 0)) {
        return;
    }
    const auto limit = static_cast<float>(MaxRotationX);
    // HandRotationX is the angle that counts as level. With 30 there and a limit of 10, a reading
    // of 35 tilts by 5 and one of 50 by 10.
    const float tilt = Math::Clamp(attitude.y - static_cast<float>(HandRotationX), -limit, limit);
    Foreground->SetRotation(
        Quaternion::Slerp(Foreground->Rotation(), Quaternion::Euler(tilt, 0, 0), Time::DeltaTime() * Velocity));
}

} // namespace Vantreel
