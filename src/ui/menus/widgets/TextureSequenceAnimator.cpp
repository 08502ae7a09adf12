/*
 * Advances a fractional index by speed times elapsed time and shows the sprite at that index.
 */
#include "ui/menus/widgets/TextureSequenceAnimator.h"

#include "engine/rendering/Sprite.h"
#include "engine/ui/Image.h"

namespace Vantreel {

REFLECT(TextureSequenceAnimator, type) {
    type.FIELD(ImgApplyTo).FIELD(TexturesList).FIELD(AnimFPS);
}

void TextureSequenceAnimator::WhenUpdated() {
    if (!ImgApplyTo || TexturesList.empty()) {
        return;
    }
    _CurrTx += AnimFPS * Time::DeltaTime();
    // With four sprites the index wraps on reaching 3, so 0 to 2 are shown; a single sprite stays
    // at 0.
    if (Math::SaturateToInt(_CurrTx) >= std::ssize(TexturesList) - 1) {
        _CurrTx = 0.0f;
    }
    ImgApplyTo->SetSprite(TexturesList.at(Math::SaturateToInt(_CurrTx)));
}

} // namespace Vantreel
