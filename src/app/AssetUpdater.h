#pragma once

#include "engine/time/Clock.h"
#include "framework/Vantreel.h"
#include "network/rest/RestResponse.h"

namespace Engine {
class TextLabel;
}

namespace Vantreel {

class LocalizeTextAsset;

/// Everything that must hold before the game starts: the terms are accepted, the player is signed in, the build is not
/// outdated, and the game design package is the one that the server serves. A failure ends in a pop-up that offers a
/// restart.
class AssetUpdater final : public SceneBehaviour {
    REFLECTED(AssetUpdater, SceneBehaviour);

public:
    /// The revision of the game design data in use: -1 during the update and when it is unknown, 0 after a failure.
    static inline int GameDataPerforceRevision = -1;

    /// Opens the scene "AssetUpdate". `onFinish` runs only after success.
    static void Run(Callback<void()> onFinish);

private:
    void WhenStarted() override;
    void WhenQuitting() override;
    void WhenDestroyed() override;

    void UpdateAssets();
    Routine UpdateOrFail();
    /// A step fails by throwing, which also ends the steps that wait for it.
    Routine UpdateAssetsInternal();
    Routine WaitForAgreementConfirmation();
    Routine Authenticate();
    Routine CheckMinimalVersion();
    Routine GetServerBundleVersion();
    Routine DownloadAssetBundleInChunks();
    Routine UnpackAndInstall(std::string archive);
    void UseInstalledPackage();
    void OnAssetUpdateFinished();

    void ShowText(Ref<LocalizeTextAsset> text);

    Ref<TextLabel> _Text;
    /// The MD5 of the archive that the server offers; empty when it names none.
    std::string _ServerAssetVersion;
    Callback<void()> _OnFinish;
    Stopwatch _Stopwatch;
    TimeSpan _TrackDownloadTime;
    TimeSpan _TrackUnpackTime;
    TimeSpan _TrackAuthenticationTime;
    bool _ShouldWaitForAgreementConfirmation = true;
};

} // namespace Vantreel
