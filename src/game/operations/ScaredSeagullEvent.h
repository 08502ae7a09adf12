#pragma once

namespace Vantreel {

/// A seagull has fled from the hero or from a tap.
struct ScaredSeagullEvent {};

} // namespace Vantreel
