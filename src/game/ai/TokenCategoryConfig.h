#pragma once

#include "framework/Vantreel.h"
#include "framework/types/HashString.h"

namespace Vantreel {

/// One way of engaging an actor, and how many attackers may do so at once. Its asset name is its identity.
class TokenCategoryConfig final : public DataAsset {
    REFLECTED(TokenCategoryConfig, DataAsset);

public:
    /// 0 is no limit.
    int MaximumTokens = 3;

    HashString CategoryName() const;

private:
    mutable std::optional<HashString> _CategoryName;
};

} // namespace Vantreel
