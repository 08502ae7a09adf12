/*
 * Plays sign-in, the local player and achievement reports from scripted public state. SignIn
 * queues its callback, then either settles it through FinishSignIn or leaves it waiting; the
 * outcome is kept in the flag that LocalPlayer and ReportProgress consult.
 */
#include "engine/device/GameService.h"

namespace Engine {

GameService& GameService::Instance() {
    static GameService instance;
    return instance;
}

void GameService::Activate(bool requestIdToken) {
    IsActivated = true;
    _RequestsIdToken = requestIdToken;
}

void GameService::SignIn(std::function<void(bool)> onFinished) {
    ++SignInCount;
    if (onFinished) {
        _WaitingSignIns.push_back(std::move(onFinished));
    }
    // A player who is already signed in is accepted whatever the script says, even under Hang.
    if (_IsAuthenticated || SignInAnswer != ESignInAnswer::Hang) {
        FinishSignIn(_IsAuthenticated || SignInAnswer == ESignInAnswer::Accept);
    }
}

void GameService::FinishSignIn(bool succeeded) {
    _IsAuthenticated = succeeded;
    // The list is emptied before the calls, so a callback that signs in again joins a new list,
    // not the one being walked.
    for (const auto& onFinished : std::exchange(_WaitingSignIns, {})) {
        onFinished(succeeded);
    }
}

std::optional<GameService::Player> GameService::LocalPlayer() const {
    if (!_IsAuthenticated) {
        return std::nullopt;
    }
    Player player = Account;
    if (!_RequestsIdToken) {
        player.IdToken.clear();
    }
    return player;
}

void GameService::ReportProgress(std::string achievementId, double percent,
                                 const std::function<void(bool)>& onFinished) {
    if (_IsAuthenticated) {
        ProgressReports.push_back({std::move(achievementId), percent});
    }
    if (onFinished) {
        onFinished(_IsAuthenticated);
    }
}

} // namespace Engine
