#pragma once

#include "game/operations/OperationConfig.h"

namespace Vantreel {

/// Hangs the target agent on an attachment point of `Self` for a while.
class PinConfig final : public OperationConfig {
    REFLECTED(PinConfig, OperationConfig);

public:
    std::string AttachmentPoint;
    /// Seconds.
    float Lifetime = 5.0f;
    /// Empty leaves the animation as it is.
    std::string AnimationName = "Hit_Pushed_Medium_Pin";
    /// Runs on the agent when it is released.
    Ref<OperationList> OnReachedEnd;

    void GetChildOperations(List& result) const override { result.push_back(OnReachedEnd); }

private:
    void Apply(const OperationContext& context) override;
};

} // namespace Vantreel
