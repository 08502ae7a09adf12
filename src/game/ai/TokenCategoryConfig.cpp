/*
 * Exposes the token limit to reflection and converts the asset name once, on first request, so a
 * later rename goes unnoticed.
 */
#include "game/ai/TokenCategoryConfig.h"

namespace Vantreel {

REFLECT(TokenCategoryConfig, type) {
    type.FIELD(MaximumTokens);
}

HashString TokenCategoryConfig::CategoryName() const {
    if (!_CategoryName) {
        _CategoryName = Name();
    }
    return *_CategoryName;
}

} // namespace Vantreel
