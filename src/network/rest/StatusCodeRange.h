#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// The class of an HTTP status.
ENUM(StatusCodeRange, Information = 100, Successful = 200, Redirection = 300, ClientError = 400, ServerError = 500);

} // namespace Vantreel
