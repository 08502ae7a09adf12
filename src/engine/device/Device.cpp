#include "engine/device/Device.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>

#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "engine/archive/Crypto.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/File.h"

namespace Engine::Device {
namespace {

constexpr std::size_t IdentifierBytes = 16;
constexpr long BytesPerMegabyte = 1 << 20;

bool ScreenStaysAwake = false;

std::string SystemLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
            return value;
        }
    }
    return "C";
}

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
    if (utsname system{}; uname(&system) == 0) {
        facts.Name = system.nodename;
        facts.Model = std::string("PC ") + system.machine;
        facts.OperatingSystem = std::string(system.sysname) + ' ' + system.release;
    }

    const std::string locale = SystemLocale();
    facts.Language = LanguageOfLocale(locale);
    if (const std::size_t separator = locale.find('_'); separator != std::string::npos) {
        facts.LocaleCountry = locale.substr(separator + 1, 2);
    }

    facts.ProcessorType = ProcessorField("model name").value_or(facts.ProcessorType);
    facts.ProcessorCount = static_cast<int>(std::thread::hardware_concurrency());
    if (const auto frequency = ProcessorField("cpu MHz")) {
        facts.ProcessorFrequency = std::atoi(frequency->c_str());
    }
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
    if (!Facts().UniqueIdentifier.empty()) {
        return Facts().UniqueIdentifier;
    }
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    const std::filesystem::path path = DataFolders::Root() / "device-id";
    if (!File::Exists(path)) {
        File::WriteAll(path, SecureRandom::Token(IdentifierBytes), EFileAccess::OwnerOnly);
    }
    return File::ReadAll(path);
}

std::optional<HeapFigures> NativeHeap() {
#ifdef __GLIBC__
    const struct mallinfo2 heap = mallinfo2();
    const auto allocated = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
    const auto free = static_cast<std::int64_t>(heap.fordblks);
    return HeapFigures{.Allocated = allocated, .Free = free, .Size = allocated + free};
#else
    return std::nullopt;
#endif
}

void TrimHeap() {
#ifdef __GLIBC__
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
