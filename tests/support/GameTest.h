#pragma once

#include "support/ServerTest.h"

namespace Vantreel {

/// The fixture for the whole game: the real application, from its entry point on, against the local server.
class GameTest : public ServerTest {
protected:
    using ServerTest::ServerTest;

    /// What the entry scene does, for a player who has accepted the terms.
    void Launch();

    /// Steps until the session is initialised and a level has finished loading. Throws when that does not happen.
    static void AwaitLevel(std::string_view sceneName);

    /// `Launch`, and `AwaitLevel` of the meta-game.
    void StartGame();

    /// The telemetry events that the server has accepted, with `value` under `key`.
    std::vector<Json> EventsWith(std::string_view key, const Json& value) const;
};

} // namespace Vantreel
