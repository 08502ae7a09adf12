/*
 * Weak definitions of two functions: the linker prefers ordinary ones where they exist, otherwise
 * these call `NotBuiltYet` and return false.
 */
#include "network/errors/NetworkErrorUI.h"

namespace Vantreel {

[[gnu::weak]] auto NetworkErrorUI::PlayerLockedErrorUI(const ErrorResult<BackendErrorCode>&) -> bool {
    NotBuiltYet("NetworkErrorUI::PlayerLockedErrorUI");
    return {};
}

[[gnu::weak]] auto NetworkErrorUI::IsRestartError(const ErrorResult<BackendErrorCode>&) -> bool {
    NotBuiltYet("NetworkErrorUI::IsRestartError");
    return {};
}

} // namespace Vantreel
