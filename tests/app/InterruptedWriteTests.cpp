// A process may die at any moment, also while it writes its files. These tests kill a child process that writes a
// store over and over, at moments spread over the writes, and read what it leaves as the next start would.

#include "app/GameDesignPackage.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/File.h"
#include "engine/storage/Preferences.h"
#include "framework/util/KeyChainBinding.h"
#include "network/auth/StoredLogin.h"
#include "server/Backend.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Vantreel {
namespace {

// Each kill comes 1/100 of a round later than the one before, from 0 to 0.99 of a round.
constexpr int Kills = 100;
/// A login's save writes both copies of the credential file four times, which makes its rounds long.
constexpr int LoginKills = 40;

/// Text of a size that makes a write take a while.
std::string Filler(int round, std::size_t size) {
    // The letter changes with each round, so text mixed from two neighbouring rounds cannot pass
    // for either: round 1 gives 'b', round 2 gives 'c', and round 26 starts again at 'a'.
    std::string text(size, 'a' + static_cast<char>(round % 26));
    return text;
}

class InterruptedWriteTest : public testing::Test {
protected:
    // Set before any fork, so the child writes to the same folder that the parent reads
    // afterwards.
    InterruptedWriteTest() { DataFolders::SetRoot(Root.Path()); }

    /// Runs `write` with rounds 1, 2, 3... in a child process, times its second round, and kills it that `share` of a
    /// round into its third. A round's length differs from build to build, so the kills fall on every part of a write
    /// in each.
    static void KillWhileWriting(const std::function<void(int round)>& write, double share) {
        // The child sends one byte through this pipe after each of its first two rounds, which is
        // all the parent learns of its progress.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        // The child works on a copy of the parent's memory. Whatever `write` changes there is lost
        // with the kill, and only the files carry over to the checks.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            // An exception must not unwind into the test framework, which would then run on in two
            // processes. The child leaves with code 2 instead, and the status check below reports
            // it.
            try {
                for (int round = 1;; ++round) {
                    write(round);
                    // The parent closes its reading end after the second byte. A third write would
                    // raise SIGPIPE and end the child before the kill.
                    if (round <= 2) {
                        const char signal = 1;
                        static_cast<void>(::write(ready[1], &signal, 1));
                    }
                }
            } catch (...) {
                ::_exit(2);
            }
        }
        ::close(ready[1]);
        char signal = 0;
        // The parent has closed its own writing end, so if the child dies early this read returns
        // 0 instead of blocking for good.
        const bool hasWritten = ::read(ready[0], &signal, 1) == 1;
        // The clock starts when the first round is over, which keeps one-off set-up work in that
        // round out of the measured length.
        const auto secondRound = std::chrono::steady_clock::now();
        const bool hasWrittenTwice = hasWritten && ::read(ready[0], &signal, 1) == 1;
        const auto round = std::chrono::steady_clock::now() - secondRound;
        ::close(ready[0]);
        // With a round of 20 ms and a share of 0.25, the kill comes about 5 ms into the third
        // round.
        std::this_thread::sleep_for(std::chrono::duration_cast<std::chrono::nanoseconds>(round * share));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Checked only after the child has been killed and reaped, because a failed ASSERT returns
        // at once and would leave it running.
        ASSERT_TRUE(hasWrittenTwice) << "the child failed before its second write";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself";
    }

    /// Whether a write was cut short, which leaves its draft behind. The drafts are removed.
    static bool RemoveDrafts(const std::filesystem::path& folder) {
        bool found = false;
        // With an error code, a folder that cannot be opened gives an empty walk, and a draft that
        // cannot be removed does not throw.
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
            if (entry.path().filename().string().starts_with(".draft-")) {
                found = true;
                std::filesystem::remove(entry.path(), ignored);
            }
        }
        return found;
    }

    ScratchFolder Root;
};

TEST_F(InterruptedWriteTest, ALoginBeingSavedIsKeptWhole) {
    const Uri server("http://127.0.0.1:8080");
    const auto save = [&](int round) {
        // Only the token varies with the round. The other fields stay the same, so they can be
        // checked without knowing which round's save survived.
        StoredLogin::Save(server, {.Username = "user-1",
                                   .Password = "secret",
                                   .AccountId = "account-1",
                                   .AccessToken = "token-" + std::to_string(round) + Filler(round, 2000)});
    };
    int cut = 0;
    for (int kill = 0; kill < LoginKills; ++kill) {
        SCOPED_TRACE(kill);
        KillWhileWriting(save, static_cast<double>(kill) / LoginKills);
        // Adds at most 1 for a kill, however many drafts it left.
        cut += RemoveDrafts(Root.Path());

        const AuthInfo login = StoredLogin::Load(server);
        EXPECT_EQ(login.AccountId, "account-1");
        EXPECT_EQ(login.Username, "user-1");
        EXPECT_EQ(login.Password, "secret");
        EXPECT_TRUE(login.AccessToken.starts_with("token-"));
        // Each copy is also read by itself, so the loss of one shows even when the login above
        // still loads.
        for (const auto& copy : {KeyChainBinding::GetAndroidContextInternalFilesDir(),
                                 KeyChainBinding::GetAndroidExternalStorageDirectory()}) {
            EXPECT_FALSE(KeyChainBinding::GetKeyChainDataAndroid(copy).Data.empty()) << copy;
        }
    }
    RecordProperty("KillsInsideAWrite", cut);
    // Had every kill fallen between two writes, the checks above would pass without having tested
    // an interruption.
    EXPECT_GT(cut, 0) << "no kill fell inside a write";
}

TEST_F(InterruptedWriteTest, SettingsBeingSavedAreTheOldOrTheNewAllAlike) {
    constexpr int Keys = 200;
    // All 200 values and the "round" entry carry the same number, so that one entry tells what
    // every other must hold.
    const auto save = [](int round) {
        for (int key = 0; key < Keys; ++key) {
            Preferences::SetString("key" + std::to_string(key), std::to_string(round) + Filler(round, 500));
        }
        Preferences::SetInt("round", round);
        Preferences::Save();
    };
    int cut = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        SCOPED_TRACE(kill);
        KillWhileWriting(save, static_cast<double>(kill) / Kills);
        cut += RemoveDrafts(Root.Path());

        // The child's saves never reached this process's memory, so the settings have to be read
        // from disk again.
        Preferences::Reload();
        const int round = Preferences::GetInt("round");
        // The kill comes after the second save has returned, so an older round here would mean
        // that a finished save was lost.
        ASSERT_GE(round, 2);
        for (int key = 0; key < Keys; ++key) {
            ASSERT_EQ(Preferences::GetString("key" + std::to_string(key)), std::to_string(round) + Filler(round, 500));
        }
    }
    RecordProperty("KillsInsideAWrite", cut);
    EXPECT_GT(cut, 0) << "no kill fell inside a write";
}

TEST_F(InterruptedWriteTest, APackageBeingInstalledIsTheOldOrTheNewOrNoneAndNeverAMixture) {
    // Each file is filled with its package's letter, and the revision is 1 for A and 2 for B, so a
    // file from the wrong package is recognised by its content.
    const auto package = [](char name) {
        return std::vector<ArchiveEntry>{
            {std::string(GameDesignPackage::BundleName), std::string(300000, name)},
            {std::string(GameDesignPackage::FileTableName), std::string(20000, name)},
            {"version.json", std::string(R"({"BalancingVersion": )") + (name == 'A' ? "1" : "2") + "}"},
        };
    };
    const std::map<std::string, std::vector<ArchiveEntry>> packages = {{"A", package('A')}, {"B", package('B')}};
    const auto install = [&](int round) {
        // Odd rounds install A and even ones B, so the third round, at which the kill is aimed,
        // puts A in the place of B.
        const std::string version = round % 2 == 1 ? "A" : "B";
        GameDesignPackage::Install(packages.at(version), version);
    };
    int cut = 0;
    int none = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        SCOPED_TRACE(kill);
        KillWhileWriting(install, static_cast<double>(kill) / Kills);
        // An install cut short shows by a draft or by its temporary folder. RemoveDrafts stands
        // first because `||` would skip it, and leave the drafts lying, if the folder were asked
        // about before it.
        cut += RemoveDrafts(Root.Path()) || Directory::Exists(DataFolders::Persistent() / "gamedata_temp");

        const std::string version = GameDesignPackage::GetCurrentClientVersion();
        if (version.empty()) {
            // The next start downloads the server's package afresh.
            ++none;
            EXPECT_TRUE(GameDesignPackage::UpdateNeeded("A"));
            continue;
        }
        ASSERT_TRUE(packages.contains(version)) << version;
        for (const ArchiveEntry& file : packages.at(version)) {
            EXPECT_EQ(File::ReadAll(GameDesignPackage::GetClientPath(file.Name)), file.Content) << file.Name;
        }
        EXPECT_EQ(GameDesignPackage::GetBalancingRevision(), version == "A" ? 1 : 2);
        // The installed folder holds one file more than the package lists. The exact count also
        // catches files left over from the other package, which the loop above would not look for.
        EXPECT_EQ(Directory::GetFiles(GameDesignPackage::GetClientPath()).size(), packages.at(version).size() + 1);
    }
    RecordProperty("KillsInsideAnInstall", cut);
    RecordProperty("KillsLeavingNoPackage", none);
    EXPECT_GT(cut, 0) << "no kill fell inside an install";
}

TEST_F(InterruptedWriteTest, TheServersBooksBeingWrittenAreReadWholeByTheNextStart) {
    const std::filesystem::path books = Root / "server.db";
    const auto commit = [&](int round) {
        // Built on the first call, which happens only in a child. Every child therefore opens the
        // books itself, and the parent never holds this instance.
        static Server::Backend backend(books, Root.Path());
        // Replaces the whole state in one edit, so `round` and `filler` must come back as a
        // matching pair.
        backend.Edit([&](Json& state) { state = Json::Object({{"round", round}, {"filler", Filler(round, 20000)}}); });
    };
    for (int kill = 0; kill < Kills; ++kill) {
        SCOPED_TRACE(kill);
        KillWhileWriting(commit, static_cast<double>(kill) / Kills);

        // Opened after the child's death and closed at the end of each pass, before the next child
        // opens the same books.
        const Server::Backend next(books, Root.Path());
        const Json state = next.State();
        const int round = static_cast<int>(state.At("round").AsInt());
        ASSERT_GE(round, 2);
        EXPECT_EQ(state.At("filler").AsString(), Filler(round, 20000));
    }
}

} // namespace
} // namespace Vantreel
