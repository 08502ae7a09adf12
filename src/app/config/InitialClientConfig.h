#pragma once

#include "engine/json/JsonRecord.h"
#include "engine/scene/DataAsset.h"
#include "framework/Vantreel.h"

namespace Vantreel {

class LocalizeTextAsset;

ENUM(EShops, None, AppStore, GooglePlay, Amazon);

/// The links, texts and switches that are needed before the game design package is there. It is built in.
class InitialClientConfig final : public DataAsset {
    REFLECTED(InitialClientConfig, DataAsset);
    JSON_RECORD(InitialClientConfig);

public:
    std::string AppleAppStoreLink;
    std::string GooglePlayStoreLink;
    std::string AmazonStoreLink;
    std::string MainSite = "https://harrowfen.example/";
    std::string FeedbackLink = "https://support.vantreel.example/harrowfen/?feedback";
    std::string DataPrivacy = "https://vantreel.example/privacy_policy/";
    std::string TermsOfUse = "https://vantreel.example/terms_of_services/";

    Ref<LocalizeTextAsset> OutdatedClientTitle;
    Ref<LocalizeTextAsset> OutdatedClientMessage;
    Ref<LocalizeTextAsset> OutdatedClientButton;
    Ref<LocalizeTextAsset> BalancingDataAuthenticate;
    Ref<LocalizeTextAsset> BalancingDataCheckingClientVersion;
    Ref<LocalizeTextAsset> BalancingDataChecking;
    Ref<LocalizeTextAsset> BalancingDataDownloading;
    Ref<LocalizeTextAsset> BalancingDataUnpacking;
    Ref<LocalizeTextAsset> BalancingDataUpToDate;
    Ref<LocalizeTextAsset> BalancingDataErrorTitle;
    Ref<LocalizeTextAsset> BalancingDataErrorMessage;
    Ref<LocalizeTextAsset> Retry;
    Ref<LocalizeTextAsset> Restart;
    Ref<LocalizeTextAsset> CaptionSkip;
    Ref<LocalizeTextAsset> AuthTimeoutTitle;
    /// "{0}" takes `StoreName`.
    Ref<LocalizeTextAsset> AuthTimeoutMessage;

    /// The start waits until the terms are accepted.
    bool IsAgreementRequired = false;
    /// Telemetry gets every step of the start, not only the first and the last.
    bool SendStartFunnelVerboseToSplunk = false;
    /// Telemetry gets warnings as well as errors.
    bool EnableWarningTracking = true;
    /// On phones and in editors it follows from the platform.
    EShops PublishedInShop = EShops::None;
    /// The largest game design package that a download may bring, in MiB; one that goes on past it fails.
    int MaxGameDesignPackageMegabytes = 256;

    static Ref<InitialClientConfig> Instance();

    /// Of the store's game service.
    std::string StoreName() const;
    /// The game's page in its store, or else its own site.
    const std::string& StoreLink() const;
    /// Tells the support site about the player, the device and the build.
    std::string SupportLink() const;

private:
    void WhenEnabled() override;

    std::string _ParamFormat = "p[{0}]=";
    std::string _SupportLink = "https://support.vantreel.example/harrowfen/";
};

} // namespace Vantreel
