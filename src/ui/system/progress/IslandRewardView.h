#pragma once

#include "framework/Vantreel.h"

namespace Engine {
class SpriteRenderer;
}

namespace Vantreel {

/// A reward's icon standing on the island map, drawn over those farther from the camera and its icon over its own
/// background.
class IslandRewardView final : public SceneBehaviour {
    REFLECTED(IslandRewardView, SceneBehaviour);

public:
    /// The sorting order of a background at the camera itself; nearer views draw later.
    static constexpr int NearestSortingOrder = 32766;

    Ref<SpriteRenderer> Background;
    Ref<SpriteRenderer> Icon;

private:
    void WhenEnabled() override;
    Routine UpdateSortingOrder();
};

} // namespace Vantreel
