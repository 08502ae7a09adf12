#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"

namespace Engine {

class Texture;

/// The stand-in for the platform's game service, main thread only. It refuses every sign-in at once until a test
/// scripts it through its public state.
class GameService {
public:
    /// How the player answers the sign-in dialog. `Hang` waits for `FinishSignIn`.
    ENUM(ESignInAnswer, Refuse, Accept, Hang);

    struct Player {
        std::string UserName = "Player";
        std::string DisplayName = "Player";
        /// May stay empty for a while after the sign-in.
        std::string IdToken;
        Ref<Texture> Image;
    };

    struct ProgressReport {
        std::string AchievementId;
        double Percent;
    };

    static GameService& Instance();

    /// Initialises the service and makes it the platform's.
    void Activate(bool requestIdToken);
    void SignIn(std::function<void(bool succeeded)> onFinished);
    void SignOut() { _IsAuthenticated = false; }
    bool IsAuthenticated() const { return _IsAuthenticated; }

    /// None while signed out. The token is empty unless it was requested.
    std::optional<Player> LocalPlayer() const;

    void ReportProgress(std::string achievementId, double percent, const std::function<void(bool)>& onFinished = {});
    void ShowAchievements() { ++AchievementScreenCount; }

    /// The service's own main-thread queue; the stand-in has nothing to wait for.
    void RunOnGameThread(const std::function<void()>& action) { action(); }

    /// Plays the player's answer to a sign-in that hangs.
    void FinishSignIn(bool succeeded);

    ESignInAnswer SignInAnswer = ESignInAnswer::Refuse;
    Player Account;
    bool IsActivated = false;
    int SignInCount = 0;
    int AchievementScreenCount = 0;
    std::vector<ProgressReport> ProgressReports;

private:
    bool _IsAuthenticated = false;
    bool _RequestsIdToken = false;
    std::vector<std::function<void(bool)>> _WaitingSignIns;
};

} // namespace Engine
