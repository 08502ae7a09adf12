#pragma once

#include "engine/http/Uri.h"
#include "network/rest/RequestParameter.h"

namespace Vantreel {

/// The address of a request: the path with its "{name}" placeholders filled, below the base, followed by the query.
/// Of two segments with one name the first holds. Throws `FormatError` when the result is no address.
Uri BuildUri(const std::optional<Uri>& baseUri, std::string_view resourcePath, const RequestParameters& parameters);

} // namespace Vantreel
