#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneBehaviour.h"
#include "network/client/NetworkUtils.h"
#include "network/errors/ErrorResult.h"

namespace Vantreel {

class MetaGameMainView;

/// Brings the game online as soon as it is created: it picks the server, starts the session and shows how far that is.
class SessionInit final : public SceneBehaviour {
    REFLECTED(SessionInit, SceneBehaviour);

public:
    /// None when the program has no state line.
    Ref<MetaGameMainView> View;

    /// Starts the session anew.
    void Init() { InitOnline(); }
    /// Stores the choice for the next start, and starts the session anew.
    void SelectServer(NetworkUtils::Server server);
    void ResetServerToDefault();
    void ResetAuthentication();

    void ShowNetworkInfo(std::optional<std::string> text, std::optional<Color> color = std::nullopt) const;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenUpdated() override;

    void InitOnline();
    void OnSessionInitDone();
    static void OnSessionInitError(const ErrorResult<BackendErrorCode>& error);

    /// The state line follows the start-up.
    bool _NeedsUpdate = false;
};

} // namespace Vantreel
