#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/storage/Preferences.h"
#include "metagame/api/ServerSavegame.h"
#include "metagame/api/ServerSavegameInternal.h"
#include "support/ProfileTest.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// The savegame was loaded when the session started; uploads wait for `Save` unless a test turns the sync on.
class ServerSavegameTest : public ProfileTest {
protected:
    static constexpr std::string_view Flag = "TutorialFinished";

    ServerSavegameTest() { GlobalFeatureToggleConfig::Instance()->UseAutomaticSavegameSync = false; }

    void Save() {
        ServerSavegame::Save(Notes("saved"), Notes("not saved"));
        Settle();
    }

    void Load() {
        ServerSavegame::Load(Notes("loaded"), NotesCode());
        Settle();
    }

    /// As a new run on this device would find it.
    static void ForgetTheDocument() {
        Preferences::Save();
        Preferences::Reload();
    }

    std::vector<std::string> Uploads() {
        std::vector<std::string> uploads;
        for (const std::string& line : TakeSent()) {
            if (line.starts_with("PUT /clientSavegame/")) {
                uploads.push_back(line);
            }
        }
        return uploads;
    }
};

TEST_F(ServerSavegameTest, AFlagComesBackFromTheServerAndFromTheDevicesCopy) {
    ServerSavegame::SetBool(Flag, true);
    Save();
    EXPECT_THAT(TakeOutcomes(), ElementsAre("saved"));
    EXPECT_THAT(Uploads(), ElementsAre(HasSubstr(R"("TutorialFinished":"1")")));

    // Without the device's copy the server's is taken.
    Preferences::DeleteKey(ServerSavegameInternal::LocalCacheName);
    ForgetTheDocument();
    Load();
    EXPECT_TRUE(ServerSavegame::GetBool(Flag));

    // The device's copy is read at once, before the server answers.
    ForgetTheDocument();
    ServerSavegame::Load();
    EXPECT_TRUE(ServerSavegame::GetBool(Flag));
    Settle();
}

TEST_F(ServerSavegameTest, TheHigherVersionWinsAndAnotherPlayersCopyIsIgnored) {
    ServerSavegame::SetInt("Rating", 1);
    Save();
    ServerSavegame::SetInt("Rating", 2);
    // Only the device knows the second version.
    Refuse("/clientSavegame", 500);
    ServerSavegame::Save();
    Preferences::Save();
    Settle();
    TakeOutcomes();
    Load();
    EXPECT_EQ(ServerSavegame::GetInt("Rating"), 2);

    Preferences::SetString(ServerSavegameInternal::LocalCacheOwnerName, "someone-else");
    Answer("/clientSavegame", Json::Object({{"version", 0}, {"data", Json::Object()}}));
    Load();
    EXPECT_EQ(ServerSavegame::GetInt("Rating", -1), -1);
}

TEST_F(ServerSavegameTest, NeitherAFailedLoadNorAFailedUploadLosesAFlag) {
    ServerSavegame::SetBool(Flag, true);
    Refuse("/clientSavegame", 500);
    Save();
    EXPECT_THAT(TakeOutcomes(), ElementsAre("not saved", "pop-up"));
    Save();
    EXPECT_THAT(TakeOutcomes(), ElementsAre("saved"));
    EXPECT_THAT(Uploads(), SizeIs(2));

    ServerSavegame::SetInt("Rating", 3);
    // The upload leaves at once, so its refusal is set up before it.
    Refuse("/clientSavegame", 500);
    ServerSavegame::Save();
    Settle();
    Refuse("/clientSavegame", 500);
    Load();
    TakeOutcomes();
    EXPECT_TRUE(ServerSavegame::GetBool(Flag));
    EXPECT_EQ(ServerSavegame::GetInt("Rating"), 3);
    // Until the server's copy has been seen, nothing may overwrite it.
    Uploads();
    ServerSavegame::SetInt("Rating", 4);
    Save();
    EXPECT_THAT(TakeOutcomes(), ElementsAre("not saved"));
    EXPECT_THAT(Uploads(), IsEmpty());

    Load();
    Save();
    EXPECT_THAT(TakeOutcomes(), ElementsAre("loaded", "loaded", "saved"));
    EXPECT_THAT(Uploads(), ElementsAre(HasSubstr(R"("Rating":"4")")));
}

TEST_F(ServerSavegameTest, TheAutomaticSyncUploadsEachIntervalOnlyWhatChanged) {
    GlobalFeatureToggleConfig::Instance()->UseAutomaticSavegameSync = true;
    const float interval = MetaGameGlobalConfig::Instance()->ServerSavegameIntervalInSeconds;
    ServerSavegame::SetBool(Flag, true);
    Save();
    EXPECT_THAT(TakeOutcomes(), IsEmpty());
    StepSeconds(interval + 1);
    EXPECT_THAT(Uploads(), SizeIs(1));
    StepSeconds(interval + 1);
    EXPECT_THAT(Uploads(), IsEmpty());
}

} // namespace
} // namespace Vantreel
