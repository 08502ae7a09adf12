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

/// Where unreadable copies are kept, numbered from 1 in the order in which they were put aside.
constexpr std::string_view AsideSuffix = ".unreadable-";

struct CopyAside {
    int Number = 0;
    std::filesystem::path Path;
};

/// The copies put aside beside `path`, the latest first.
std::vector<CopyAside> CopiesAside(const std::filesystem::path& path) {
    if (!Directory::Exists(path.parent_path())) {
        return {};
    }
    const std::string prefix = path.filename().string() + std::string(AsideSuffix);
    std::vector<CopyAside> copies;
    for (auto& aside : Directory::GetFiles(path.parent_path(), prefix + "*")) {
        copies.push_back({std::atoi(aside.filename().string().substr(prefix.size()).c_str()), std::move(aside)});
    }
    std::ranges::sort(copies, std::greater(), &CopyAside::Number);
    return copies;
}

void DeleteCopy(const std::filesystem::path& path) {
    if (path.empty()) {
        return;
    }
    File::Delete(path);
    for (const CopyAside& aside : CopiesAside(path)) {
        File::Delete(aside.Path);
    }
}

/// None, with the reason in `failure`, when the file cannot be read with this device's identifier.
std::optional<KeyChainData> Decipher(const std::filesystem::path& path, const std::string& identifier,
                                     std::string& failure) {
    try {
        const auto fields = Strings::Split(KeyChainCrypto::Decrypt(File::ReadAll(path), identifier), seperatorChar);
        if (fields.size() < 2) {
            throw FormatError("The application key is missing");
        }
        return KeyChainData{fields[0], fields[1]};
    } catch (const Error& error) {
        failure = error.what();
        return std::nullopt;
    }
}

/// The login in an unreadable copy may come back with the device's identifier, so the copy is kept, never replaced.
void PutAside(const std::filesystem::path& path) {
    const std::vector<CopyAside> earlier = CopiesAside(path);
    const int number = earlier.empty() ? 1 : earlier.front().Number + 1;
    const std::filesystem::path aside = path.string() + std::string(AsideSuffix) + std::to_string(number);
    try {
        File::Move(path, aside);
        Dbg::ReleaseWarning("Kept the unreadable credential file as {0}.", aside.string());
    } catch (const IoError& error) {
        Dbg::ReleaseError("The unreadable credential file could not be put aside: {0}", error.what());
    }
}

/// Takes back the latest copy put aside that can be read again.
KeyChainData Recover(const std::filesystem::path& path, const std::string& identifier) {
    for (const CopyAside& aside : CopiesAside(path)) {
        std::string failure;
        if (const auto data = Decipher(aside.Path, identifier, failure)) {
            try {
                File::Move(aside.Path, path);
                Dbg::ReleaseWarning("Took the credential file back from {0}.", aside.Path.string());
            } catch (const IoError& error) {
                Dbg::ReleaseWarning("The credential file could not be taken back: {0}", error.what());
            }
            return *data;
        }
    }
    return {};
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
    if (path.empty()) {
        return {};
    }
    // Without the identifier nothing can be told about the file, so it is left as it is.
    const std::string identifier = Device::UniqueIdentifier();
    if (File::Exists(path)) {
        std::string failure;
        if (const auto data = Decipher(path, identifier, failure)) {
            return *data;
        }
        Dbg::ReleaseError("KeyChain file is corruped! It will be regenerated! Exception: {0}", failure);
        PutAside(path);
    }
    return Recover(path, identifier);
}

bool SetKeyChainDataAndroid(std::string_view applicationKey, std::string_view data, const std::filesystem::path& path) {
    if (path.empty()) {
        return false;
    }
    const std::string identifier = Device::UniqueIdentifier();
    try {
        const std::string text = Format("{0}{1}{2}", applicationKey, seperatorChar, data);
        File::WriteAll(path, KeyChainCrypto::Crypt(text, identifier), EFileAccess::OwnerOnly);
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
