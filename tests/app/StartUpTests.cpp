/*
 * Drives whole starts of the game against the test server and checks where each one comes to rest:
 * on the map, in a pop-up or in an exception. The fixture gives the server a copy of the sample
 * content, so a test can publish a package of its own, start or restart the client, and then
 * compare the requests the server received with what the client installed. Packages, scripts and
 * device facts have to be in place before the start that is to meet them. The last test stands
 * apart and compares a bundle list in the content with the one in the code.
 */
#include "app/ApplicationMain.h"
#include "app/AssetUpdater.h"
#include "app/GameDesignPackage.h"
#include "app/config/InitialClientConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/archive/Crypto.h"
#include "engine/archive/Lzma.h"
#include "engine/content/packing/ContentPacker.h"
#include "engine/device/Device.h"
#include "engine/device/PhoneServices.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/File.h"
#include "framework/core/Hooks.h"
#include "metagame/map/MetaGameMain.h"
#include "support/GameTest.h"
#include "support/PlayScript.h"
#include "ui/map/ArchipelagoView.h"
#include "ui/system/AgreementMenu.h"
#include "ui/system/GeneralPopup.h"

namespace Vantreel {
namespace {

constexpr const char* ChunkPath = "/gamedata/asset/client_android/gamedesign.zip/load/v4";
constexpr const char* VersionPath = "/gamedata/asset/client_android/gamedesign.zip/version/v2";

/// The server has a content folder of its own, so that a test can publish another package.
struct ServerFolder {
    // Without options, the copy takes the files directly in the folder and leaves out whatever
    // lies in its subfolders.
    ServerFolder() { std::filesystem::copy(DataFolders::StreamingAssets(), Folder.Path()); }

    ScratchFolder Folder;
};

// The order of the bases matters: ServerFolder is built first, so that Folder exists when GameTest
// is given its path, and destroyed last, so that the folder outlives the server reading it.
class StartUp : private ServerFolder, public GameTest {
protected:
    StartUp() : GameTest({.Content = Folder.Path()}) {}

    static std::string SamplePackage() {
        return File::ReadAll(DataFolders::StreamingAssets() / GameDesignPackage::ArchiveFilename);
    }

    /// The sample package with one file added or replaced.
    static std::string PackageWith(ArchiveEntry file) {
        std::vector<ArchiveEntry> files = Zip::Read(SamplePackage());
        // An entry of the same name goes first, so that the archive never holds the name twice. A
        // name that the sample lacks is simply added.
        std::erase_if(files, [&](const ArchiveEntry& each) { return each.Name == file.Name; });
        files.push_back(std::move(file));
        return Zip::Write(files);
    }

    void Publish(const std::string& package) { File::WriteAll(Folder / GameDesignPackage::ArchiveFilename, package); }

    void AwaitPopup() { ASSERT_TRUE(StepUntil(&GeneralPopup::IsShown, 20.0f)); }

    // Returns once the restart's own object is gone, so that the next steps act on the new game. A
    // failed assertion leaves only this helper, and the calling test goes on.
    static void RestartGame() {
        ApplicationMain::Restart();
        ASSERT_TRUE(StepUntil([] { return !FindObjectByName("zzz_ApplicationRestart"); }));
    }
};

TEST_F(StartUp, AColdStartInstallsTheServersPackageAndASecondDownloadsNothing) {
    ContentFiles files = ReadContentFiles(SAMPLE_CONTENT);
    std::string& config = files.at("Assets/GameDesign/Meta_Game_Global_Config.asset.json");
    // `config` refers into `files`, so this assignment changes what gets packed. The 77 marks the
    // server's package: finding it in the running game shows that the download was installed and
    // is in use.
    config = Json::Parse(config).Set("PollingIntervalInSeconds", 77).ToString();
    const auto packed = PackContent(files).Files;
    Publish(GameDesignPackage::Build(packed.at("gamedesign"), packed.at("gamedesign_assetfiletable"), {42, 1000}));
    // The chunk at 4096 is refused with a 500 and then asked for again, which makes the two
    // requests counted below.
    GameServer.AddScript({.Path = std::string(ChunkPath) + "/4096", .Status = 500});
    SetNewcomersPlayTutorial(true);

    ApplicationStartMethodAttribute::Invoke();
    // Nobody has accepted the terms yet, so even after five seconds the server must not have been
    // asked for the package version. The script then accepts them.
    StepSeconds(5.0f);
    EXPECT_TRUE(GameServer.Received(VersionPath).empty()) << "the terms come first";
    PlayScript(File::ReadAll(SAMPLE_CONTENT "/scripts/first-start.json"));
    AwaitLevel("MainMenu");

    EXPECT_EQ(MetaGameGlobalConfig::Instance()->PollingIntervalInSeconds, 77);
    EXPECT_EQ(GameServer.Received("/playerProfiles").back().Headers.First("X-GameData-Version"), "42");
    // The chunk's offset is a prefix of later ones, such as 40960.
    EXPECT_EQ(GameServer.Received(std::string(ChunkPath) + "/4096/").size(), 2u);
    // Taken before the restart as the mark to compare with: an equal total afterwards means that
    // the second start fetched no chunk.
    const size_t chunks = GameServer.Received(ChunkPath).size();
    EXPECT_GT(chunks, 3u);

    RestartGame();
    AwaitLevel("MainMenu");
    EXPECT_EQ(GameServer.Received(ChunkPath).size(), chunks);
    EXPECT_EQ(MetaGameGlobalConfig::Instance()->PollingIntervalInSeconds, 77);
}

TEST_F(StartUp, TheFirstStartScriptPlayedFromTheFirstFrameEndsOnTheIslandMap) {
    SetNewcomersPlayTutorial(true);
    // Unlike the cold start above, no frame is stepped before the script, which therefore has to
    // wait for the menus by itself.
    ApplicationStartMethodAttribute::Invoke();
    PlayScript(File::ReadAll(SAMPLE_CONTENT "/scripts/first-start.json"));
    EXPECT_TRUE(AgreementMenu::IsAgreementAccepted());
    AwaitLevel("MainMenu");
    EXPECT_EQ(MetaGameMain::ActiveStateId(), MetaGameMain::EState::IslandView);
    ASSERT_TRUE(ArchipelagoView::Instance());
    EXPECT_EQ(ArchipelagoView::Instance()->Islands().size(), 3u);
}

// The start's first telemetry then still waits for the client of the game, which the restart takes down.
TEST_F(StartUp, ARestartBeforeTheFirstFrameStillSignsInAndReachesTheMap) {
    ApplicationStartMethodAttribute::Invoke();
    RestartGame();
    // The restart came before the terms could be accepted, so they still have to be tapped here.
    PlayScript("tap AgreementMenu/Accept\nawait MetaUI 60");
    AwaitLevel("MainMenu");
}

// Some frame of these sends for the fight just as the restart begins, and has its answer while the restart goes on.
TEST_F(StartUp, ARestartInAnyFrameBeforeTheFirstFightLoadsStartsTheGameAfresh) {
    SetNewcomersPlayTutorial(true);
    Launch();
    // Round 0 restarts as soon as the map is reached, round 1 a frame later, and so on, until a
    // round gets as far as the loading of the fight. That round ends the loop, which has no other
    // limit.
    for (int frame = 0;; ++frame) {
        SCOPED_TRACE(frame);
        AwaitLevel("MainMenu");
        Step(frame);
        // Read before the restart, since afterwards it would tell of the restarted game.
        const bool hasFightLoadBegun = ApplicationMain::IsLoadingLevel();
        RestartGame();
        if (hasFightLoadBegun) {
            break;
        }
    }
    AwaitLevel("Tutorial");
}

TEST_F(StartUp, ABadPackageEndsInOnePopupAndLeavesTheInstalledOneIntact) {
    StartGame();
    const std::string installed = GameDesignPackage::GetCurrentClientVersion();
    // The version named by the server is itself "{0}". The expected message repeats it unchanged,
    // which shows that text from the server is not filled in as a placeholder.
    const std::string wrongVersion = R"({"client_android/gamedesign.zip": "{0}"})";
    const std::vector<std::pair<const char*, std::function<void()>>> faults = {
        // The hash is compared first, so a damaged archive of the wrong version is never unpacked.
        {"GameData version mismatch {0} vs",
         [&] {
             GameServer.AddScript({.Path = VersionPath, .Status = 200, .Body = wrongVersion});
             Publish(PackageWith({"gamedesign.bundle.7z", "not compressed at all"}));
         }},
        {"outside its folder: ../escaped", [&] { Publish(PackageWith({"../escaped", "x"})); }},
        {"outside its folder: /escaped", [&] { Publish(PackageWith({"/escaped", "x"})); }},
        {"LZMA", [&] { Publish(PackageWith({"gamedesign.bundle.7z", "not compressed at all"})); }},
        {"couldn't be uncompressed", [&] { Publish(PackageWith({"gamedesign.bundle.7z", Lzma::Compress("")})); }},
        // A failed chunk's server text, which is never taken for a pattern.
        {"Message: {1} is gone",
         [&] {
             GameServer.AddScript({.Path = ChunkPath,
                                   .Times = Server::Script::Always,
                                   .Status = 404,
                                   .Body = R"({"message": "{1} is gone"})"});
         }},
    };
    // The rounds build on each other: a published package stays until the next one replaces it.
    // After each failure the installed version must still be the one from before the first.
    for (const auto& [message, cause] : faults) {
        SCOPED_TRACE(message);
        cause();
        RestartGame();
        AwaitPopup();
        StepSeconds(2.0f);
        ExpectError(message);
        EXPECT_EQ(AssetUpdater::GameDataPerforceRevision, 0);
        EXPECT_EQ(GameDesignPackage::GetCurrentClientVersion(), installed);
    }
    // From a folder directly below the persistent one, "../escaped" would land here.
    EXPECT_FALSE(File::Exists(DataFolders::Persistent() / "escaped"));

    // The last fault answers every chunk with a 404 for good, so without this the restart from the
    // pop-up would fail again.
    GameServer.ClearScripts();
    Publish(SamplePackage());
    PlayScript("tap GeneralPopup/Restart");
    AwaitLevel("MainMenu");
}

TEST_F(StartUp, ADamagedInstalledPackageIsDownloadedAgain) {
    StartGame();
    const std::size_t chunks = GameServer.Received(ChunkPath).size();
    // The bundle itself stays open across a restart in this process, so the damage is done to its file table.
    const auto fileTable = GameDesignPackage::GetClientPath(GameDesignPackage::FileTableName);
    const std::string intact = File::ReadAll(fileTable);
    std::string damaged = intact;
    // Flips one bit in the middle. The file keeps its length, so only a check of its content can
    // notice the damage.
    damaged[damaged.size() / 2] ^= 1;
    File::WriteAll(fileTable, damaged);

    RestartGame();
    AwaitLevel("MainMenu");
    EXPECT_GT(GameServer.Received(ChunkPath).size(), chunks);
    // Compared inside EXPECT_TRUE, so that a failure does not print the whole file.
    EXPECT_TRUE(File::ReadAll(fileTable) == intact);
}

TEST_F(StartUp, APackageThatNeverEndsFailsOncePastItsLimit) {
    InitialClientConfig::Instance()->MaxGameDesignPackageMegabytes = 1;
    // Each answer brings 300,000 bytes. Three make 900,000, still below the limit of 1,048,576,
    // and the fourth makes 1,200,000, so there is no reason for a fifth request.
    GameServer.AddScript(
        {.Path = ChunkPath, .Times = Server::Script::Always, .Status = 200, .Body = std::string(300'000, 'z')});
    Launch();
    AwaitPopup();
    ExpectError("larger than 1048576 bytes");
    EXPECT_LE(GameServer.Received(ChunkPath).size(), 4u);
    EXPECT_EQ(GameDesignPackage::GetCurrentClientVersion(), "");
}

TEST_F(StartUp, ADeviceIdThatCannotBeReadEndsTheStartNamingItsFile) {
    const auto idFile = DataFolders::Root() / "device-id";
    const auto copy = DataFolders::Root() / "device-id.copy";
    const std::vector<std::pair<std::string, std::function<void()>>> damages = {
        {"an empty id", [&] { File::WriteAll(idFile, ""); }},
        {"a folder in its place", [&] { Directory::Create(idFile); }},
    };
    for (const auto& [name, damage] : damages) {
        File::Delete(copy);
        // The round before may have left a file or a folder under this name, so both kinds are
        // removed before the new damage is done.
        Directory::Delete(idFile);
        File::Delete(idFile);
        damage();
        // The entry point's guard logs what the start hooks throw.
        try {
            ApplicationStartMethodAttribute::Invoke();
            // Reached only if the start did not throw. An exception of another type passes the
            // catch below and fails the test as well.
            ADD_FAILURE() << name << ": the start went on without a device id";
        } catch (const IoError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(idFile.string() + " is damaged or cannot be read")) << name;
        }
        EXPECT_FALSE(File::Exists(copy)) << name << ": nothing is made in its place";
    }
}

TEST_F(StartUp, LeftoversOfAnInterruptedUpdateAreNotInstalled) {
    File::WriteAll(DataFolders::Persistent() / "gamedata_temp/gamedesign.bundle.7z", "stale");
    StartGame();
    EXPECT_FALSE(File::Exists(GameDesignPackage::GetClientPath("gamedesign.bundle.7z")));
    // The installed version is the MD5 of the server's whole archive, so this equality ties the
    // installation to the download and not to the stale file.
    EXPECT_EQ(GameDesignPackage::GetCurrentClientVersion(), Md5::HexDigest(SamplePackage()));
}

TEST_F(StartUp, AnOutdatedBuildNeverStartsAndItsPopupComesBack) {
    // The package asks for 1001, one more than the client's own version of 1000.
    Publish(PackageWith({"version.json", R"({"balancingVersion": 1, "minimalClientVersion": 1001})"}));
    Launch();
    AwaitPopup();
    // Closing the pop-up is no way past it: five seconds later it must be back, and the package
    // update must not have begun.
    GeneralPopup::CloseMenu();
    StepSeconds(5.0f);
    EXPECT_TRUE(GeneralPopup::IsShown());
    EXPECT_TRUE(GameServer.Received(VersionPath).empty());
}

TEST_F(StartUp, AnUnsupportedDeviceIsOnlyWarned) {
    Device::Facts().Graphics.Api = EGraphicsApi::OpenGLES2;
    Launch();
    AwaitPopup();
    StepSeconds(1.0f);
    // Here, unlike with an outdated build, closing the pop-up lets the start go on to the map.
    GeneralPopup::CloseMenu();
    AwaitLevel("MainMenu");
}

// The list is kept both in the content and in the code, so a change to one needs the same change
// in the other.
TEST(Bundles, TheContentsKeepListIsTheLevelLoaders) {
    const Json bundles = Json::Parse(File::ReadAll(SAMPLE_CONTENT "/Bundles.json"));
    EXPECT_EQ(bundles.At("Kept"), Json::ArrayOf(ApplicationMain::AssetBundlesKeptInMemory));
}

} // namespace
} // namespace Vantreel
