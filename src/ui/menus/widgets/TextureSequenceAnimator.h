#pragma once

#include "framework/Vantreel.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Vantreel {

/// Plays sprites on an image in a loop, in game time.
class TextureSequenceAnimator final : public SceneBehaviour {
    REFLECTED(TextureSequenceAnimator, SceneBehaviour);

public:
    Ref<Image> ImgApplyTo;
    /// The last one stands for the return to the first, and is never shown.
    std::vector<Ref<Sprite>> TexturesList;
    float AnimFPS = 0.4f;

private:
    void WhenUpdated() override;

    float _CurrTx = 0.0f;
};

} // namespace Vantreel
