#pragma once

#include "engine/animation/AnimatorId.h"

namespace Engine {

/// Where a layer stands in one state. All zero for no state.
struct AnimatorStateInfo {
    std::int32_t ShortNameHash = 0;
    /// Of "Layer.State".
    std::int32_t FullPathHash = 0;
    /// 1 is the clip's length. It runs on past 1, looping or not.
    float NormalizedTime = 0.0f;
    /// Seconds at speed 1.
    float Length = 0.0f;
    bool Loop = false;

    bool IsName(AnimatorId name) const { return name.Hash == ShortNameHash || name.Hash == FullPathHash; }
};

} // namespace Engine
