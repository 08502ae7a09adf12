/*
 * Clamps a progress value and shows it as the width of a fill image and as a caption, skipping
 * whichever of the two is not set.
 */
#include "ui/system/widgets/SimpleProgressBar.h"

#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/util/TextUtils.h"

namespace Vantreel {

REFLECT(SimpleProgressBar, type) {
    type.FIELD(_FillImage).FIELD(_TitleText).FIELD(_ValueText).FIELD(_ProgressValue).FIELD(MaxValue);
}

void SimpleProgressBar::SetProgress(float progress) {
    // A negative maximum counts as 0, and the fill then stays at 0 rather than dividing by it.
    const auto maximum = static_cast<float>(std::max(MaxValue, 0));
    _ProgressValue = progress > 0 ? std::min(progress, maximum) : 0;
    if (_FillImage) {
        RectTransformOf(*_FillImage)->SetAnchorMax({maximum > 0 ? _ProgressValue / maximum : 0, 1});
    }
    if (_TitleText) {
        _TitleText->SetText(Format(_ValueText, Utils::ToSeparatedString(static_cast<std::int64_t>(_ProgressValue)),
                                   Utils::ToSeparatedString(MaxValue)));
    }
}

} // namespace Vantreel
