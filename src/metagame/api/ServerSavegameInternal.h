#pragma once

#include "engine/json/JsonRecord.h"
#include "engine/time/DateTime.h"
#include "framework/Vantreel.h"
#include "network/rest/RestCallbacks.h"

#include <map>

namespace Vantreel {

/// The component behind `ServerSavegame`: it owns the document, keeps the device's copy and uploads.
class ServerSavegameInternal final : public SceneBehaviour {
    REFLECTED(ServerSavegameInternal, SceneBehaviour);

public:
    template <class Value>
    using Table = std::map<std::string, Value, std::less<>>;

    /// The document. Its version alone decides which of two copies wins, and is also one of its entries.
    class Savegame {
        JSON_RECORD(Savegame);

    public:
        /// It holds changes that no upload has taken.
        bool IsDirty = false;

        std::uint64_t Version() const { return _Version; }
        void SetVersion(std::uint64_t version);
        bool IsVersionValid() const { return _Version != 0; }

        /// Null when there is no such entry.
        const std::string* Find(std::string_view key) const;

        /// Raises the version once for all writes between two uploads.
        void SetValue(std::string_view key, std::string value);

        /// Leaves the version as it is.
        void DeleteKey(std::string_view key);
        void DeleteAll();

    private:
        void RecoverVersion();

        std::uint64_t _Version = 0;
        Table<std::string> _Data;
    };

    // In the device's settings: the copy, and the id of the profile that it belongs to.
    static constexpr std::string_view LocalCacheName = "cached_serversavegame";
    static constexpr std::string_view LocalCacheOwnerName = "cached_serversavegame_owner";

    static bool IsOnline();

    Shared<RestResponse<>> Load(Callback<void()> onSuccess, ErrorResponseCallback onFail);
    bool IsValid() const { return _IsValid; }

    /// Gives no handle unless an upload starts now.
    Shared<RestResponse<>> Save(Callback<void()> onSuccess = {}, Callback<void()> onFail = {});

    /// With automatic sync on, uploads changes once per interval. Forced, it uploads now, changed or not.
    void Sync(bool shouldForce);
    void OnQuit();

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int defaultValue);
    float GetFloat(std::string_view key, float defaultValue);
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

private:
    static void OnApplicationRestart();

    void WhenStarted() override;
    void WhenUpdated() override { Sync(false); }

    /// Logs an error when it is not.
    bool EnsureValid() const;

    template <class Number>
    Number GetNumber(Table<Number>& cache, std::string_view key, Number defaultValue) const;
    void ForgetCached(std::string_view key);
    void ClearCaches();

    Savegame ReadLocalCopy() const;
    void WriteLocalCopy() const;
    void OnServerCopyReceived(Savegame serverCopy);
    Shared<RestResponse<>> Upload(Callback<void()> onSuccess, Callback<void()> onFail);

    bool _IsValid = false;
    /// Until then an upload could overwrite a newer document.
    bool _HasSeenServerCopy = false;
    bool _IsQuitting = false;
    std::string _ProfileId;
    Savegame _SaveGame;
    Table<int> _IntValues;
    Table<float> _FloatValues;
    TimeSpan _Interval;
    /// In server time.
    DateTime _NextSyncDate;
};

} // namespace Vantreel
