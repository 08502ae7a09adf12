#pragma once

#include <string_view>

namespace Engine {

/// Plays a `Script` to its end and answers the frames that took. An object that does not turn up logs an error, which
/// fails the test.
int PlayScript(std::string_view text);

} // namespace Engine
