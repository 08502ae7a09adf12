#pragma once

namespace Vantreel {

/// Fired after every change of the player's state.
struct PlayerStateChangedEvent {};

} // namespace Vantreel
