#include "framework/util/KeyChainBinding.h"

#include "engine/device/Device.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/File.h"
#include "engine/text/Strings.h"
#include "framework/core/Dbg.h"
#include "framework/util/KeyChainCrypto.h"

namespace Vantreel::KeyChainBinding {
namespace {

constexpr std::string_view FileName = "keyChainStore.dat";
constexpr char seperatorChar = '|';

void DeleteCopy(const std::filesystem::path& path) {
    if (!path.empty()) {
        File::Delete(path);
    }
}

} // namespace

std::filesystem::path GetAndroidContextInternalFilesDir() {
    try {
        return DataFolders::Persistent() / FileName;
    } catch (const IoError& error) {
        Dbg::ReleaseWarning("Error fetching native Android internal storage dir: {0}", error.what());
        return {};
    }
}

std::filesystem::path GetAndroidExternalStorageDirectory() {
    try {
        const auto folder = DataFolders::ExternalStorage();
        return folder ? *folder / FileName : std::filesystem::path();
    } catch (const IoError& error) {
        Dbg::ReleaseWarning("Error fetching native Android external storage dir: {0}", error.what());
        return {};
    }
}

KeyChainData GetKeyChainDataAndroid(const std::filesystem::path& path) {
    if (!File::Exists(path)) {
        return {};
    }
    try {
        const auto fields =
            Strings::Split(KeyChainCrypto::Decrypt(File::ReadAll(path), Device::UniqueIdentifier()), seperatorChar);
        if (fields.size() < 2) {
            throw FormatError("The application key is missing");
        }
        return {fields[0], fields[1]};
    } catch (const Error& error) {
        Dbg::ReleaseError("KeyChain file is corruped! It will be regenerated! Exception: {0}", error.what());
        return {};
    }
}

bool SetKeyChainDataAndroid(std::string_view applicationKey, std::string_view data, const std::filesystem::path& path) {
    if (path.empty()) {
        return false;
    }
    try {
        const std::string text = Format("{0}{1}{2}", applicationKey, seperatorChar, data);
        File::WriteAll(path, KeyChainCrypto::Crypt(text, Device::UniqueIdentifier()), EFileAccess::OwnerOnly);
        return true;
    } catch (const IoError& error) {
        Dbg::ReleaseError("KeyChain file could not be written: {0}", error.what());
        return false;
    }
}

void DeleteKeyChainDataAndroid() {
    DeleteCopy(GetAndroidExternalStorageDirectory());
    DeleteCopy(GetAndroidContextInternalFilesDir());
}

KeyChainData GetKeyChainData() {
    return GetKeyChainDataAndroid(GetAndroidContextInternalFilesDir());
}

bool SetKeyChainData(std::string_view applicationKey, std::string_view data) {
    return SetKeyChainDataAndroid(applicationKey, data, GetAndroidContextInternalFilesDir());
}

void DeleteKeyChainData() {
    DeleteCopy(GetAndroidContextInternalFilesDir());
}

} // namespace Vantreel::KeyChainBinding
