#include "engine/device/Device.h"
#include "engine/storage/File.h"
#include "framework/util/KeyChainBinding.h"
#include "framework/util/KeyChainCrypto.h"
#include "framework/util/KeyChainWrapper.h"
#include "support/EngineTest.h"

namespace Vantreel {
namespace {

namespace fs = std::filesystem;

class KeyChainTest : public EngineTest {
protected:
    static std::string PlainText(const fs::path& copy) {
        return KeyChainCrypto::Decrypt(File::ReadAll(copy), Device::UniqueIdentifier());
    }

    const fs::path Internal = KeyChainBinding::GetAndroidContextInternalFilesDir();
    const fs::path External = KeyChainBinding::GetAndroidExternalStorageDirectory();
};

TEST_F(KeyChainTest, TheCipherTextNeverChanges) {
    EXPECT_EQ(KeyChainCrypto::Crypt("KQ3V|a=ü", "device"), "4K1/Unaqo2y5UHkdzKsF+URHpVhgO3BR");
}

TEST_F(KeyChainTest, RecordsLieInTwoOwnerOnlyCopies) {
    EXPECT_FALSE(KeyChainWrapper::Delete("a"));
    EXPECT_FALSE(File::Exists(Internal));

    KeyChainWrapper::Put("a", "1");
    KeyChainWrapper::Put("b", "Zoë");
    KeyChainWrapper::Put("a", "2");
    KeyChainWrapper::Put("c", "x=y");
    for (const fs::path& copy : {Internal, External}) {
        EXPECT_EQ(PlainText(copy), "KQ3V|a=1#b=Zoë#a=2#c=x=y");
        EXPECT_EQ(fs::status(copy).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
    EXPECT_EQ(KeyChainWrapper::Get("a"), "1");
    EXPECT_FALSE(KeyChainWrapper::Contains("c"));

    EXPECT_TRUE(KeyChainWrapper::Delete("a"));
    EXPECT_EQ(PlainText(Internal), "KQ3V|b=Zoë");

    KeyChainWrapper::DeleteAll();
    EXPECT_FALSE(File::Exists(Internal) || File::Exists(External));
}

TEST_F(KeyChainTest, TheExternalCopyWinsAndEitherRestoresTheOther) {
    KeyChainBinding::SetKeyChainDataAndroid("KQ3V", "a=inside", Internal);
    KeyChainBinding::SetKeyChainDataAndroid("KQ3V", "a=outside", External);
    EXPECT_EQ(KeyChainWrapper::Get("a"), "outside");
    EXPECT_EQ(PlainText(Internal), "KQ3V|a=outside");

    File::WriteAll(External, KeyChainCrypto::Crypt("KQ3V|a=foreign", "another device").substr(4));
    EXPECT_EQ(KeyChainWrapper::Get("a"), "outside");
    EXPECT_EQ(PlainText(External), "KQ3V|a=outside");
    ExpectError("KeyChain file is corruped! It will be regenerated! Exception: ");
}

TEST_F(KeyChainTest, OneLocationIsEnough) {
    Device::Facts().IsExternalStorageMounted = false;
    KeyChainWrapper::Put("a", "1");
    EXPECT_FALSE(File::Exists(External));

    Device::Facts().IsExternalStorageMounted = true;
    Directory::Create(External);
    EXPECT_EQ(KeyChainWrapper::Get("a"), "1");
    ExpectError("KeyChain file could not be written");
}

} // namespace
} // namespace Vantreel
