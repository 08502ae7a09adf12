/*
 * Signs the player in through the device's game service and polls it for an identity token. The
 * polling coroutine asks on the game thread, collects the answer in a shared holder and passes
 * that to the callback once its `Id` is filled. `Configure` activates the service with the token
 * request, so it belongs before a sign-in.
 */
#include "platform/signin/AbstractSocialPlatformWrapper.h"

#include "engine/device/GameService.h"
#include "engine/storage/Preferences.h"
#include "framework/core/CoroutineManager.h"

namespace Vantreel {
namespace {

constexpr Seconds TokenPollInterval{1};

// With nobody signed in this gives an empty player, whose empty token keeps the polling going.
GameService::Player LocalPlayer() {
    return GameService::Instance().LocalPlayer().value_or(GameService::Player{.UserName = "", .DisplayName = ""});
}

Routine GenerateTokenAsyncAndWait(AbstractSocialPlatformWrapper::UserDataCallback onVerificationDataReceived) {
    // The queued lambda shares ownership, so the holder outlives whichever of coroutine and lambda
    // ends first.
    const auto data = MakeShared<UserDataHolder>();
    co_yield TokenPollInterval;
    // The earliest delivery comes after two intervals: one before the first request, one before
    // its answer is looked at.
    while (data->Id.empty()) {
        GameService::Instance().RunOnGameThread([data] { data->Id = LocalPlayer().IdToken; });
        co_yield TokenPollInterval;
    }
    data->Name = LocalPlayer().DisplayName;
    // This field carries the client id here, and `UserDataHolder::IsValid` refuses an empty one.
    data->Signature = GooglePlayGamesWrapper::WebClientId;
    onVerificationDataReceived(*data);
}

} // namespace

REFLECT(AbstractSocialPlatformWrapper, type) {}
REFLECT(GooglePlayGamesWrapper, type) {}
REFLECT(DefaultSocialPlatformWrapper, type) {}

void GooglePlayGamesWrapper::Configure() {
    constexpr bool requestIdToken = true;
    GameService::Instance().Activate(requestIdToken);
    _IsConfigured = true;
}

bool GooglePlayGamesWrapper::isAutoLoginAllowed() const {
    return !Preferences::HasKey(CANCEL_AUTO_LOGIN_KEY);
}

void GooglePlayGamesWrapper::AuthenticateAsync(Callback<void(bool)> onFinished) {
    GameService::Instance().SignIn([onFinished](bool succeeded) {
        if (succeeded) {
            // Only a success lifts the block on automatic sign-in; a failure leaves the setting as
            // it was.
            Preferences::DeleteKey(CANCEL_AUTO_LOGIN_KEY);
        }
        onFinished(succeeded);
    });
}

void GooglePlayGamesWrapper::SignOut() {
    GameService::Instance().SignOut();
}

void GooglePlayGamesWrapper::GenerateTokenAsync(UserDataCallback onVerificationDataReceived) {
    CoroutineManager::StartSafeCoroutine(GenerateTokenAsyncAndWait(std::move(onVerificationDataReceived)));
}

} // namespace Vantreel
