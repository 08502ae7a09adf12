// The credential file as it lies on the device, read into the stored login. The first byte says whether the rest is
// the file itself, or the text that this fuzzer enciphers with the device's key, which lets the fuzzer reach the
// records and the login past the cipher.

#include "engine/device/Device.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/File.h"
#include "framework/util/KeyChainCrypto.h"
#include "network/auth/StoredLogin.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Vantreel;
    if (size == 0) {
        return 0;
    }
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string file =
        data[0] % 2 == 0 ? KeyChainCrypto::Crypt(rest, Device::UniqueIdentifier()) : std::string(rest);
    File::WriteAll(DataFolders::Persistent() / "keyChainStore.dat", file);
    StoredLogin::Load(Uri("http://127.0.0.1:8080"));
    return 0;
}
