/*
 * Holds the preferences of one data root in memory and guards them with one mutex. Each access
 * goes through Current(), which loads the file on first use and again when the root has changed.
 * Setters and deletions touch only the memory and mark it as changed; Save() writes it out as a
 * whole.
 */
#include "engine/storage/Preferences.h"

#include <mutex>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/File.h"

namespace Engine::Preferences {
namespace {

/// The values of one data root. The file is JSON's binary form, which keeps kinds and any bytes of a text exactly.
struct Store {
    // The root these values were loaded for, which Current() compares with the present one.
    std::filesystem::path Root;
    std::filesystem::path Path;
    Json Values = Json::Object();
    bool HasChanges = false;
};

// Recursive because Load and Save log while holding it, and a log listener on the same thread may
// come back for a value.
std::recursive_mutex Mutex;
std::optional<Store> Loaded;

void Load(const std::filesystem::path& root) {
    // The store is in place before anything is logged, because log listeners use it too.
    Loaded = Store{.Root = root, .Path = DataFolders::Persistent() / "preferences.dat"};
    if (!File::Exists(Loaded->Path)) {
        return;
    }
    try {
        // If reading or parsing throws, Values stays the empty object. HasChanges stays false too,
        // so Save leaves the unreadable file in place until something is set or deleted.
        Loaded->Values.Members() = Json::FromBinary(File::ReadAll(Loaded->Path)).Members();
    } catch (const Error& error) {
        Log::Warning("The stored preferences are unreadable and start afresh. " + Describe(error));
    }
}

/// The caller holds `Mutex`.
Store& Current() {
    // Changing the root replaces the store along with its unsaved changes, so Save() has to come
    // before DataFolders::SetRoot.
    if (const auto root = DataFolders::Root(); !Loaded || Loaded->Root != root) {
        Load(root);
    }
    return *Loaded;
}

// Returns a copy, which callers can examine after the lock is released.
Json Get(std::string_view key) {
    const std::scoped_lock lock(Mutex);
    return Current().Values.Get(key);
}

void Set(std::string_view key, Json value) {
    const std::scoped_lock lock(Mutex);
    Store& store = Current();
    store.Values.Set(key, std::move(value));
    store.HasChanges = true;
}

} // namespace

bool HasKey(std::string_view key) {
    return !Get(key).IsNull();
}

std::int32_t GetInt(std::string_view key, std::int32_t fallback) {
    const Json value = Get(key);
    return value.IsInteger() ? value.AsInt() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    // Kinds are not converted: a key set with SetInt gives the fallback here.
    const Json value = Get(key);
    return value.IsFloatingPoint() ? value.AsFloat() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json value = Get(key);
    return value.IsString() ? value.AsString() : std::string(fallback);
}

void SetInt(std::string_view key, std::int32_t value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void DeleteKey(std::string_view key) {
    const std::scoped_lock lock(Mutex);
    Store& store = Current();
    // Combined with "or", so that removing a missing key does not clear the mark of an earlier
    // change.
    store.HasChanges |= store.Values.Remove(key);
}

void DeleteAll() {
    const std::scoped_lock lock(Mutex);
    Store& store = Current();
    store.Values = Json::Object();
    store.HasChanges = true;
}

void Save() {
    const std::scoped_lock lock(Mutex);
    Store& store = Current();
    if (!store.HasChanges) {
        return;
    }
    try {
        File::WriteAll(store.Path, store.Values.ToBinary(), EFileAccess::OwnerOnly);
        // Reached only if the write succeeded; after a failure the mark stays and the next Save
        // tries again.
        store.HasChanges = false;
    } catch (const IoError& error) {
        // Not an error line: listeners answer those by storing them here and saving again.
        Log::Warning("The preferences could not be saved. " + Describe(error));
    }
}

void Reload() {
    const std::scoped_lock lock(Mutex);
    Loaded.reset();
}

} // namespace Engine::Preferences
