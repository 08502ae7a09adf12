/*
 * Answers questions about the machine and the process. `Probe` reads the system into a fresh
 * `DeviceFacts`, which reaches the shared `Facts()` only when a caller assigns it; the platform
 * tests and `UniqueIdentifier` go by that shared instance. The device id is kept in two checked
 * files, and each call that reads them mends one from the other.
 */
#include "engine/device/Device.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>

#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "engine/archive/Crypto.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/File.h"

namespace Engine::Device {
namespace {

constexpr std::size_t IdentifierBytes = 16;
constexpr long BytesPerMegabyte = 1 << 20;

bool ScreenStaysAwake = false;

constexpr std::string_view IdentifierFile = "device-id";
constexpr std::string_view IdentifierCopyFile = "device-id.copy";

/// The id, a line end and the id's MD5, so that a damaged file is told from another id.
std::string CheckedForm(std::string_view identifier) {
    return std::string(identifier) + '\n' + Md5::HexDigest(identifier);
}

/// The id in a file that is intact. `mayBeUnchecked` also accepts the bare id that earlier versions wrote.
std::optional<std::string> ReadIdentifier(const std::filesystem::path& path, bool mayBeUnchecked) {
    std::string text;
    try {
        text = File::ReadAll(path);
    } catch (const IoError& error) {
        Log::Warning("The device id cannot be read from " + path.string() + ": " + error.what());
        return std::nullopt;
    }
    // Without a line end, `substr` takes the whole text, which is the form of a bare id.
    const std::size_t lineEnd = text.find('\n');
    const std::string identifier = text.substr(0, lineEnd);
    // An empty id, or one with a space or a control character, is refused even when its checksum
    // fits.
    const bool isPlain = !identifier.empty() && std::ranges::all_of(identifier, [](char character) {
        return std::isgraph(static_cast<unsigned char>(character)) != 0;
    });
    // The whole text is compared, so extra bytes after the checksum also count as damage.
    const bool isIntact = lineEnd == std::string::npos ? mayBeUnchecked : text == CheckedForm(identifier);
    return isPlain && isIntact ? std::optional(identifier) : std::nullopt;
}

/// A new id that cannot be kept is an error; a copy that cannot be mended only a warning.
void WriteIdentifier(const std::filesystem::path& path, std::string_view identifier, bool isNew) {
    try {
        File::WriteAll(path, CheckedForm(identifier), EFileAccess::OwnerOnly);
    } catch (const IoError& error) {
        if (isNew) {
            throw IoError("The device id cannot be written to " + path.string() + ": " + error.what());
        }
        Log::Warning("The device id could not be mended in " + path.string() + ": " + error.what());
    }
}

// The first variable that is set and not empty wins, in the order in which POSIX ranks them.
std::string SystemLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
            return value;
        }
    }
    return "C";
}

// The value of the first matching line, so that of the first processor listed: "cpu MHz :
// 2400.000" gives "2400.000".
std::optional<std::string> ProcessorField(std::string_view name) {
    std::ifstream table("/proc/cpuinfo");
    for (std::string line; std::getline(table, line);) {
        if (const std::size_t colon = line.find(": "); line.starts_with(name) && colon != std::string::npos) {
            return line.substr(colon + 2);
        }
    }
    return std::nullopt;
}

} // namespace

DeviceFacts& Facts() {
    static DeviceFacts facts;
    return facts;
}

DeviceFacts Probe() {
    DeviceFacts facts;
    // When the call fails, these fields keep their defaults.
    if (utsname system{}; uname(&system) == 0) {
        facts.Name = system.nodename;
        facts.Model = std::string("PC ") + system.machine;
        facts.OperatingSystem = std::string(system.sysname) + ' ' + system.release;
    }

    const std::string locale = SystemLocale();
    facts.Language = LanguageOfLocale(locale);
    // "de_AT.UTF-8" gives "AT"; a locale without an underscore, such as "C", leaves the default
    // country.
    if (const std::size_t separator = locale.find('_'); separator != std::string::npos) {
        facts.LocaleCountry = locale.substr(separator + 1, 2);
    }

    facts.ProcessorType = ProcessorField("model name").value_or(facts.ProcessorType);
    facts.ProcessorCount = static_cast<int>(std::thread::hardware_concurrency());
    if (const auto frequency = ProcessorField("cpu MHz")) {
        // `atoi` stops at the decimal point, so "2400.123" becomes 2400.
        facts.ProcessorFrequency = std::atoi(frequency->c_str());
    }
    // Pages times bytes per page, in megabytes: 4194304 pages of 4096 bytes give 16384.
    facts.SystemMemorySize = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / BytesPerMegabyte);
    return facts;
}

bool IsAndroid() {
    return Facts().Platform == ERuntimePlatform::Android;
}

bool IsMobile() {
    return IsAndroid() || Facts().Platform == ERuntimePlatform::IPhonePlayer;
}

std::string UniqueIdentifier() {
    // An id set in the facts takes precedence, and the files are not touched.
    if (!Facts().UniqueIdentifier.empty()) {
        return Facts().UniqueIdentifier;
    }
    // Keeps two threads from each making an id on the first run.
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    const std::filesystem::path path = DataFolders::Root() / IdentifierFile;
    const std::filesystem::path copyPath = DataFolders::Root() / IdentifierCopyFile;
    // The status is that of the entry itself, so a link whose target is gone still counts as
    // present and no new id is made over it.
    const bool hasCopy = std::filesystem::symlink_status(copyPath).type() != std::filesystem::file_type::not_found;
    if (!hasCopy && std::filesystem::symlink_status(path).type() == std::filesystem::file_type::not_found) {
        const std::string made = SecureRandom::Token(IdentifierBytes);
        // The copy goes first. Once it exists, the main file must carry its checksum, so one cut
        // short before its line end cannot pass for a bare id.
        WriteIdentifier(copyPath, made, true);
        WriteIdentifier(path, made, true);
        return made;
    }

    // Only an id from before the copies may lack its check; once there is a copy, the check is required.
    const auto kept = ReadIdentifier(path, !hasCopy);
    const auto copy = hasCopy ? ReadIdentifier(copyPath, false) : std::nullopt;
    // When both files are intact but differ, the main file wins and the copy is overwritten below.
    const auto identifier = kept ? kept : copy;
    if (!identifier) {
        throw IoError("The device id in " + path.string() + " is damaged or cannot be read, and " +
                      (hasCopy ? "so is its copy in " + copyPath.string() : "it has no copy") +
                      ". The stored login needs it.");
    }
    // The second test catches a bare id, which is rewritten with its checksum. The file is read
    // again only if it could be read just now.
    if (!kept || File::ReadAll(path) != CheckedForm(*identifier)) {
        WriteIdentifier(path, *identifier, false);
    }
    // An absent or damaged copy is an empty optional and so differs too. A failed write only
    // warns, and the id is still returned.
    if (copy != identifier) {
        WriteIdentifier(copyPath, *identifier, false);
    }
    return *identifier;
}

std::optional<HeapFigures> NativeHeap() {
#ifdef __GLIBC__
    const struct mallinfo2 heap = mallinfo2();
    // `uordblks` counts the blocks in use in the arenas and `hblkhd` those mapped on their own, so
    // 30 and 10 in use with 5 free give a size of 45.
    const auto allocated = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
    const auto free = static_cast<std::int64_t>(heap.fordblks);
    return HeapFigures{.Allocated = allocated, .Free = free, .Size = allocated + free};
#else
    return std::nullopt;
#endif
}

void TrimHeap() {
#ifdef __GLIBC__
    // Hands free memory back to the system; the 0 asks for no spare room at the top of the heap.
    // Without glibc the function does nothing.
    malloc_trim(0);
#endif
}

bool KeepsScreenAwake() {
    return ScreenStaysAwake;
}

void SetKeepsScreenAwake(bool keepAwake) {
    ScreenStaysAwake = keepAwake;
}

} // namespace Engine::Device
