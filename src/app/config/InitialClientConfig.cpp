/*
 * Works out the store name, the store link and the support link from the built-in client settings
 * and from facts about the device. WhenEnabled sets the shop from the platform, and StoreName and
 * StoreLink then depend on that shop, so they should be read after it has run. SupportLink doesn't
 * use the shop; it gathers its facts anew at each call.
 */
#include "app/config/InitialClientConfig.h"

#include "engine/device/Device.h"
#include "engine/http/Uri.h"
#include "engine/json/JsonBinding.h"
#include "engine/text/Strings.h"
#include "framework/core/Globals.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/util/DeviceInfo.h"
#include "framework/util/GameVersionManager.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/client/HalClient.h"

namespace Vantreel {
namespace {

/// A blank is "%20", which every reader of a query understands.
std::string PercentEncode(std::string_view value) {
    // Counts on EscapeUrl leaving a plus only where a blank was: "Nova 5" becomes "Nova+5" and
    // then "Nova%205".
    return Strings::Replace(EscapeUrl(value), "+", "%20");
}

} // namespace

REFLECT(InitialClientConfig, type) {
    type.FIELD(AppleAppStoreLink).FIELD(GooglePlayStoreLink).FIELD(AmazonStoreLink).FIELD(MainSite);
    type.FIELD(FeedbackLink).FIELD(DataPrivacy).FIELD(TermsOfUse).FIELD(OutdatedClientTitle);
    type.FIELD(OutdatedClientMessage).FIELD(OutdatedClientButton).FIELD(BalancingDataAuthenticate);
    type.FIELD(BalancingDataCheckingClientVersion).FIELD(BalancingDataChecking).FIELD(BalancingDataDownloading);
    type.FIELD(BalancingDataUnpacking).FIELD(BalancingDataUpToDate).FIELD(BalancingDataErrorTitle);
    type.FIELD(BalancingDataErrorMessage).FIELD(Retry).FIELD(Restart).FIELD(CaptionSkip).FIELD(AuthTimeoutTitle);
    type.FIELD(AuthTimeoutMessage).FIELD(IsAgreementRequired).FIELD(SendStartFunnelVerboseToSplunk);
    type.FIELD(EnableWarningTracking).FIELD(PublishedInShop).FIELD(MaxGameDesignPackageMegabytes);
    type.FIELD(_ParamFormat).FIELD(_SupportLink);
}

// Only these two switches pass through JSON; links, texts and the shop stay as the asset and the
// platform set them.
JSON_MEMBERS(InitialClientConfig, json) {
    json.MEMBER(SendStartFunnelVerboseToSplunk, "featureToggleSendStartFunnelVerboseToSplunk");
    json.MEMBER(EnableWarningTracking, "featureToggleTrackWarnings");
}

GLOBAL(InitialClientConfig, "Assets/GlobalAssets/Initial_Client_Config.asset",
       GlobalAttribute::EFallback::CreateDefaultWithError);

Ref<InitialClientConfig> InitialClientConfig::Instance() {
    return Globals<InitialClientConfig>::Instance();
}

std::string InitialClientConfig::StoreName() const {
    switch (PublishedInShop) {
    case EShops::AppStore:
        return "GameCenter";
    case EShops::GooglePlay:
    case EShops::Amazon:
        return "Google Play Games";
    default:
        // Without a shop the name is this word and not an empty string, so testing for empty
        // doesn't detect the case.
        return "Invalid";
    }
}

// Returns a reference to a member, so it must not outlive the config. A store link that the asset
// leaves blank comes back blank; only a missing shop leads to MainSite.
const std::string& InitialClientConfig::StoreLink() const {
    switch (PublishedInShop) {
    case EShops::AppStore:
        return AppleAppStoreLink;
    case EShops::GooglePlay:
        return GooglePlayStoreLink;
    case EShops::Amazon:
        return AmazonStoreLink;
    default:
        return MainSite;
    }
}

std::string InitialClientConfig::SupportLink() const {
    // The account ID is asked for only if the client exists. Before that it is empty, and the loop
    // leaves it out like any other empty value.
    const std::pair<std::string_view, std::string> parameters[] = {
        {"name", PlayerProfile::Client().Name()},
        {"player_id", HalClient::IsInstantiated() ? HalClient::Instance().AccountId() : std::string()},
        {"device", Device::Facts().Model},
        {"firmware", Device::Facts().OperatingSystem},
        {"os", EnumName(DeviceInfo::GetDeviceType())},
        {"game_version", ToText(GameVersionManager::Revision())},
    };
    // The question mark is added here, so _SupportLink must not bring a query of its own.
    std::string link = _SupportLink + "?";
    for (const auto& [key, value] : parameters) {
        if (!value.empty()) {
            // With the default format, the key "name" and the value "Ann Lee" add
            // "p[name]=Ann%20Lee&". Only the value is encoded, and the last parameter keeps its
            // "&".
            link += Format(_ParamFormat, key) + PercentEncode(value) + "&";
        }
    }
    return link;
}

void InitialClientConfig::WhenEnabled() {
    switch (Device::Facts().Platform) {
    case ERuntimePlatform::MacEditor:
    case ERuntimePlatform::WindowsEditor:
        PublishedInShop = EShops::None;
        break;
    case ERuntimePlatform::IPhonePlayer:
        PublishedInShop = EShops::AppStore;
        break;
    case ERuntimePlatform::Android:
        // Replaces whatever shop the asset named, so on Android the result is GooglePlay.
        PublishedInShop = EShops::GooglePlay;
        break;
    default:
        // Other platforms keep the shop that the asset or the default gave.
        break;
    }
}

} // namespace Vantreel
