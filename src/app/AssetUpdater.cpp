/*
 * Brings the game design package up to date before the game starts, on an object of its own that
 * survives scene changes. Run sets up the scenes and the object; UpdateAssetsInternal then goes
 * through agreement, device check, sign-in, client version and package version, downloads if
 * needed, and hands over to the callback. A failing step throws through Fail, and UpdateOrFail
 * turns the exception into a pop-up instead of calling the callback. The times measured on the way
 * are sent as telemetry at the end.
 */
#include "app/AssetUpdater.h"

#include "app/GameDesignPackage.h"
#include "app/config/InitialClientConfig.h"
#include "app/config/InitialLocaConfig.h"
#include "app/config/QualityConfig.h"
#include "engine/archive/Crypto.h"
#include "engine/device/Browser.h"
#include "engine/device/Device.h"
#include "engine/device/PhoneServices.h"
#include "engine/storage/File.h"
#include "engine/text/Strings.h"
#include "engine/threading/ThreadPool.h"
#include "engine/ui/TextLabel.h"
#include "framework/audio/SoundManager.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Dbg.h"
#include "framework/core/DontDestroyOnLoad.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/util/GameVersionManager.h"
#include "network/client/HalClient.h"
#include "network/errors/NetworkErrorUI.h"
#include "network/session/Session.h"
#include "platform/telemetry/SessionTracker.h"
#include "platform/telemetry/SplunkConnector.h"
#include "ui/menus/LocalizeTextHelper.h"
#include "ui/system/AgreementMenu.h"
#include "ui/system/GeneralPopup.h"

#include <future>

namespace Vantreel {
namespace {

// Serves both as part of the request paths and as the key of the version in the server's answer.
constexpr std::string_view ServerName = "client_android/gamedesign.zip";
// The agreement is polled, so the update can go on up to this long after it was accepted.
constexpr float AgreementCheckSeconds = 2.0f;
constexpr int FragmentBytes = 102'400;
constexpr std::int64_t BytesPerMegabyte = 1 << 20;
// Counted for each chunk, not for the whole download: one first try and three repeats.
constexpr int MaxChunkAttempts = 4;
constexpr float ChunkRetrySeconds = 1.0f;
constexpr double UnpackTimeoutSeconds = 60.0;
constexpr int LowestSupportedRating = -1;

const InitialClientConfig& Texts() {
    return *InitialClientConfig::Instance();
}

/// Ends the update. The arguments, which can be server text, are never read as a pattern.
template <class... Args>
[[noreturn]] void Fail(std::string_view pattern, const Args&... arguments) {
    throw Error(Format(pattern, arguments...));
}

bool HasAnswerText(const RestResponse<>& response) {
    // A successful answer without text counts as a failure, as there would be nothing to read from
    // it.
    return response.IsOk() && !response.DataAsText().empty();
}

std::string StatusOf(const RestResponse<>& response) {
    // Empty when no answer arrived at all, as there is no status to name then.
    return response.Response() ? HttpStatus::Name(response.StatusCode()) : "";
}

/// Never ends when the account is locked, whose pop-up then stays up; otherwise it ends at once.
Routine BlockGameIfLocked(Shared<RestResponse<>> response, std::string funnelStep) {
    // Callers run this before Fail, so a locked player keeps seeing the pop-up about the lock and
    // not the general error.
    if (response->ErrorData &&
        NetworkErrorUI::PlayerLockedErrorUI(ErrorResult<BackendErrorCode>(response->ErrorData))) {
        // Has to come before the wait, since nothing after it is reached.
        SessionTracker::TrackStartFunnel(funnelStep);
        co_yield Until([] { return false; });
    }
}

/// Only warns.
Routine CheckDevice() {
    // A device passes only if both conditions hold: OpenGL ES 2 leads to the message whatever the
    // rating, and a rating of -1 still passes while -2 does not.
    if (Device::Facts().Graphics.Api != EGraphicsApi::OpenGLES2 &&
        QualityConfig::CalculateQualityRating() >= LowestSupportedRating) {
        co_return;
    }
    const InitialLocaConfig& texts = *InitialLocaConfig::Instance();
    if (!texts.DeviceNotSupported_Message) {
        Dbg::Error("Can't show invalid device because of missing text");
        co_return;
    }
    GeneralPopup::Show(GeneralPopup::Button::Ok, Localize(texts.DeviceNotSupported_Title),
                       Localize(texts.DeviceNotSupported_Message));
    // Waits a frame before the first check, then until the player has closed the pop-up; the
    // update goes on afterwards.
    do {
        co_yield NextFrame;
    } while (GeneralPopup::IsShown());
}

/// Never ends.
Routine ShowOutdatedClientMessage() {
    for (;; co_yield NextFrame) {
        // Brings the message back whenever it has been closed, for instance after a visit to the
        // store, so an outdated client gets no further.
        if (!GeneralPopup::IsShown()) {
            GeneralPopup::Show(GeneralPopup::Button::None, Localize(Texts().OutdatedClientTitle),
                               Localize(Texts().OutdatedClientMessage), Localize(Texts().OutdatedClientButton),
                               [] { Browser::Instance().OpenUrl(Texts().StoreLink()); });
        }
    }
}

} // namespace

REFLECT(AssetUpdater, type) {}

void AssetUpdater::Run(Callback<void()> onFinish) {
    CrashReporter::Instance().Log("LoadScene: AssetUpdate");
    ContentManager::LoadScene("AssetUpdate");
    LocalizeTextHelper::patchPlatformSpecificGlobalAssetsStrings();
    CrashReporter::Instance().Log("sLoadSceneAdditive: PersistentUI");
    ContentManager::LoadSceneAdditive("PersistentUI");

    const Ref<SceneObject> object = SceneObject::Create("AssetUpdater");
    object->SetHideFlags(EHideFlags::DontSave);
    Utils::SafeDontDestroyOnLoad(object);
    const Ref<AssetUpdater> updater = object->AddComponent<AssetUpdater>();
    // Set before the update starts, because OnAssetUpdateFinished calls it without checking.
    updater->_OnFinish = std::move(onFinish);
    updater->UpdateAssets();
}

void AssetUpdater::WhenStarted() {
    // Audio stays off for the lifetime of this object; WhenDestroyed turns it on again, however
    // the update ended.
    SoundManager::DisableAudio = true;
}

void AssetUpdater::WhenQuitting() {
    Destroy(GetSceneObject());
}

void AssetUpdater::WhenDestroyed() {
    SoundManager::DisableAudio = false;
}

void AssetUpdater::UpdateAssets() {
    _Stopwatch.Restart();
    // The revision also shows the state: -1 while the update runs, 0 after a failure, the real
    // number after success.
    GameDataPerforceRevision = -1;
    StartRoutine(UpdateOrFail());
}

Routine AssetUpdater::UpdateOrFail() {
    std::string error;
    try {
        co_yield UpdateAssetsInternal();
        co_return;
    } catch (const std::exception& exception) {
        // C++ allows no co_yield inside a catch block, so only the text is taken out and the error
        // is handled below. It is copied because the exception does not outlive the block.
        error = exception.what();
    }
    GameDataPerforceRevision = 0;
    Dbg::Error("AssetUpdate Error: {0}", error);
    co_yield NextFrame;
    // The object and its scene stay behind the pop-up and the callback is not called, so the game
    // does not start with missing data.
    GeneralPopup::Show(GeneralPopup::Button::Restart | GeneralPopup::Button::Support,
                       Localize(Texts().BalancingDataErrorTitle), Localize(Texts().BalancingDataErrorMessage), "",
                       error);
}

Routine AssetUpdater::UpdateAssetsInternal() {
    co_yield WaitForAgreementConfirmation();

    // Read after the agreement, so that the player's reading time does not count as sign-in time.
    // The device check, including its pop-up, does count.
    const TimeSpan signInStart = _Stopwatch.Elapsed();
    co_yield NextFrame;
    SessionTracker::TrackStartFunnel("CheckDevice");
    co_yield CheckDevice();
    SessionTracker::TrackStartFunnel("AuthenticationStart");
    co_yield Authenticate();
    _TrackAuthenticationTime = _Stopwatch.Elapsed() - signInStart;

    // The folder has to exist before a package can be compared or installed.
    Directory::Create(GameDesignPackage::GetClientPath());
    SessionTracker::TrackStartFunnel("CheckClientVersion");
    co_yield CheckMinimalVersion();
    SessionTracker::TrackStartFunnel("CheckBalancingData");
    co_yield GetServerBundleVersion();

    if (GameDesignPackage::UpdateNeeded(_ServerAssetVersion)) {
        SessionTracker::TrackStartFunnel("DownloadBalancingData");
        co_yield DownloadAssetBundleInChunks();
    } else {
        SessionTracker::TrackStartFunnel("BalancingDataUpToDate");
    }
    UseInstalledPackage();
    OnAssetUpdateFinished();
}

Routine AssetUpdater::WaitForAgreementConfirmation() {
    if (!Texts().IsAgreementRequired || AgreementMenu::IsAgreementAccepted()) {
        co_return;
    }
    co_yield NextFrame;
    // Set before the menu is shown, so that an immediate confirmation is not overwritten and then
    // waited for without end.
    _ShouldWaitForAgreementConfirmation = true;
    AgreementMenu::Show({{this, [this] { _ShouldWaitForAgreementConfirmation = false; }}});
    while (_ShouldWaitForAgreementConfirmation) {
        co_yield Seconds(AgreementCheckSeconds);
    }
}

Routine AssetUpdater::Authenticate() {
    // This is no coroutine: the text changes at the call, and the routine of HalClient is passed
    // on to the caller.
    ShowText(Texts().BalancingDataAuthenticate);
    return HalClient::Instance().WaitForAuthentication(
        nullptr, [](const Shared<ErrorResponse>& error) { Fail("{0}", error->ToString()); });
}

Routine AssetUpdater::CheckMinimalVersion() {
    ShowText(Texts().BalancingDataCheckingClientVersion);
    const auto response = HalClient::Instance().Send<BalancingDataRevision>(EHttpMethod::Get, "gamedata/version/v2");
    co_yield response;
    if (!HasAnswerText(*response)) {
        co_yield BlockGameIfLocked(response, "CheckClientVersionBlockGame");
        Fail("Getting Minimal version failed: {0}", StatusOf(*response));
    }
    // An equal revision is still accepted. An older one never gets past the message, so no package
    // is downloaded for it.
    if (GameVersionManager::Revision() < response->Data.MinimalClientVersion) {
        co_yield ShowOutdatedClientMessage();
    }
}

Routine AssetUpdater::GetServerBundleVersion() {
    ShowText(Texts().BalancingDataChecking);
    const auto response =
        HalClient::Instance().Send(EHttpMethod::Get, Format("gamedata/asset/{0}/version/v2", ServerName));
    co_yield response;
    if (!HasAnswerText(*response)) {
        co_yield BlockGameIfLocked(response, "CheckBalancingDataBlockGame");
        Fail("Getting assetbundle version for {0} failed: {1}", ServerName, StatusOf(*response));
    }
    const Json version = Json::Parse(response->DataAsText()).Get(ServerName);
    // An answer without a text under this key gives an empty version. No MD5 digest equals that,
    // so a download made for it would fail in UnpackAndInstall.
    _ServerAssetVersion = version.IsString() ? version.AsString() : "";
}

// Fetches the package piece by piece, each request starting where the accepted bytes end. If the
// pieces come back full, a package of 250,000 bytes moves the offset to 102,400, 204,800 and
// 250,000, and a fourth, empty answer ends the loop. HalClient collects the pieces under the path.
Routine AssetUpdater::DownloadAssetBundleInChunks() {
    const TimeSpan start = _Stopwatch.Elapsed();
    const std::string path = Format("gamedata/asset/{0}/load/v4", ServerName);
    const HalClient::ProgressCallback onProgress = {
        this, [this](std::int64_t, std::int64_t) { ShowText(Texts().BalancingDataDownloading); }};

    // The chunk answers announce no size of the whole, so the setting bounds it.
    const std::int64_t maxBytes = std::int64_t{Texts().MaxGameDesignPackageMegabytes} * BytesPerMegabyte;
    std::int64_t offset = 0;
    for (int attempts = 1;; ++attempts) {
        const auto chunk =
            HalClient::Instance().DownLoadFilePartially(path, offset, FragmentBytes, onProgress, maxBytes - offset);
        co_yield chunk;
        // Checked before the result of the chunk, so that bytes of a failed answer count too. The
        // collected pieces are dropped before the failure is raised, so they do not stay in
        // memory.
        if (offset + chunk->Request->Downloaded() > maxBytes) {
            HalClient::Instance().downloadedFiles.erase(path);
            Fail("downloading {0} failed because it is larger than {1} bytes", ServerName, maxBytes);
        }
        // A successful answer without data is the only sign that the end has been reached.
        if (chunk->IsOk() && chunk->DownloadedData == 0) {
            break;
        }
        if (chunk->IsOk()) {
            offset += chunk->DownloadedData;
            // The loop adds one, so the next chunk starts at attempt 1 again.
            attempts = 0;
        } else if (attempts < MaxChunkAttempts) {
            // The offset has not moved, so the same piece is requested again after the pause.
            co_yield RealSeconds(ChunkRetrySeconds);
        } else {
            Fail("downloading {0} failed because of invalid response : {1}", ServerName,
                 chunk->ErrorData ? chunk->ErrorData->ToString() : "");
        }
    }
    _TrackDownloadTime = _Stopwatch.Elapsed() - start;
    ShowText(Texts().BalancingDataDownloading);
    // The exchange leaves an empty list under the path, so a later download does not append to
    // these pieces.
    co_yield UnpackAndInstall(Strings::Join("", std::exchange(HalClient::Instance().downloadedFiles[path], {})));
}

Routine AssetUpdater::UnpackAndInstall(std::string archive) {
    const std::string version = Md5::HexDigest(archive);
    // The version is the MD5 of the archive, so one comparison finds both a damaged download and a
    // package that changed on the server in the meantime.
    if (version != _ServerAssetVersion) {
        Fail("GameData version mismatch {0} vs {1}", _ServerAssetVersion, version);
    }

    // The worker touches no file, so one that has timed out cannot disturb a later update.
    ShowText(Texts().BalancingDataUnpacking);
    const Stopwatch unpacking = Stopwatch::StartNew();
    // The task is shared because a packaged_task cannot be copied, while the queued function may
    // have to be. It also owns the archive, which therefore lives on for the worker if this
    // routine gives up first.
    const auto task = std::make_shared<std::packaged_task<std::vector<ArchiveEntry>()>>(
        [archive = std::move(archive)] { return GameDesignPackage::Unpack(archive); });
    auto files = task->get_future();
    ThreadPool::Queue([task] { (*task)(); });
    // Never in the frame that starts it, so that the number of frames does not depend on how fast the worker is.
    co_yield NextFrame;
    // Waiting for zero seconds only asks for the state, so the frames go on while the worker
    // unpacks.
    while (files.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        if (unpacking.Elapsed().TotalSeconds() > UnpackTimeoutSeconds) {
            Fail("Balancing Data unpacking timed out.");
        }
        co_yield EndOfFrame;
    }
    _TrackUnpackTime = unpacking.Elapsed();
    // Taking the result rethrows an exception of the worker here, where it reaches UpdateOrFail.
    // Files are written only now, after the whole archive has been unpacked.
    GameDesignPackage::Install(files.get(), version);
}

void AssetUpdater::UseInstalledPackage() {
    SessionTracker::TrackStartFunnel("ValidBalancingData");
    ShowText(Texts().BalancingDataUpToDate);
    const std::filesystem::path bundle = GameDesignPackage::GetClientPath(GameDesignPackage::BundleName);
    // Checked after a download and for a package that was already up to date, since the version
    // alone does not prove that the bundle exists.
    if (!File::Exists(bundle)) {
        Fail("Balancing Data invalid.");
    }
    ContentManager::SubstitudeBundle(bundle);
    LocalizeTextHelper::patchPlatformSpecificGameDesignStrings();
    // Turned on only once the new bundle is in use.
    Session::CheckGameDataVersion = true;
    GameDataPerforceRevision = GameDesignPackage::GetBalancingRevision();
}

void AssetUpdater::OnAssetUpdateFinished() {
    SplunkConnector::SendData(Json::Object({{"eventName", "ApplicationStart"},
                                            {"totalTime", _Stopwatch.Elapsed().TotalSeconds()},
                                            {"downloadTime", _TrackDownloadTime.TotalSeconds()},
                                            {"unpackTime", _TrackUnpackTime.TotalSeconds()},
                                            {"authenticationTime", _TrackAuthenticationTime.TotalSeconds()}}));
    Destroy(GetSceneObject());
    // Comes last, as from here on the caller decides what happens next.
    _OnFinish();
}

void AssetUpdater::ShowText(Ref<LocalizeTextAsset> text) {
    // Looked up until it is found and then remembered. Without a label the update goes on and
    // shows no text.
    if (!_Text) {
        const Ref<SceneObject> label = FindObjectByName("AssetUpdaterText");
        _Text = label ? label->GetComponent<TextLabel>() : nullptr;
    }
    if (_Text) {
        _Text->SetText(Localize(text));
    }
}

} // namespace Vantreel
