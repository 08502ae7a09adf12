#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "platform/signin/UserDataHolder.h"

namespace Vantreel {

/// The part of the platform sign-in that differs between game services.
class AbstractSocialPlatformWrapper : public SceneBehaviour {
    REFLECTED(AbstractSocialPlatformWrapper, SceneBehaviour);

public:
    using UserDataCallback = Callback<void(const UserDataHolder&)>;

    /// The device setting that keeps the game from signing in by itself.
    static constexpr std::string_view CANCEL_AUTO_LOGIN_KEY = "CanceledAutoLogin";

    virtual bool IsConfigured() const = 0;
    virtual void Configure() = 0;
    virtual bool isAutoLoginAllowed() const = 0;
    virtual void AuthenticateAsync(Callback<void(bool succeeded)> onFinished) = 0;
    virtual void SignOut() = 0;
    virtual void GenerateTokenAsync(UserDataCallback onVerificationDataReceived) = 0;
};

/// The game service of Android.
class GooglePlayGamesWrapper final : public AbstractSocialPlatformWrapper {
    REFLECTED(GooglePlayGamesWrapper, AbstractSocialPlatformWrapper);

public:
    /// The id of the game's project at the service. The built-in one is a placeholder.
    static inline std::string WebClientId = "client.harrowfen.invalid";

    bool IsConfigured() const override { return _IsConfigured; }
    void Configure() override;
    bool isAutoLoginAllowed() const override;
    void AuthenticateAsync(Callback<void(bool)> onFinished) override;
    void SignOut() override;
    /// Asks once a second, without a limit, until the service has a token.
    void GenerateTokenAsync(UserDataCallback onVerificationDataReceived) override;

private:
    bool _IsConfigured = false;
};

/// For platforms without a game service: every sign-in fails at once.
class DefaultSocialPlatformWrapper final : public AbstractSocialPlatformWrapper {
    REFLECTED(DefaultSocialPlatformWrapper, AbstractSocialPlatformWrapper);

public:
    bool IsConfigured() const override { return true; }
    void Configure() override {}
    bool isAutoLoginAllowed() const override { return true; }
    void AuthenticateAsync(Callback<void(bool)> onFinished) override { onFinished(false); }
    void SignOut() override {}
    void GenerateTokenAsync(UserDataCallback onVerificationDataReceived) override { onVerificationDataReceived({}); }
};

} // namespace Vantreel
