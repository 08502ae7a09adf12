/*
 * Keeps the player's key-value document in memory, in the device's preferences and on the server,
 * and compares version numbers to decide which copy wins. Load must run first: it reads the
 * device's copy, then requests the server's and hands the answer to OnServerCopyReceived. Setters
 * store values as text and mark the document dirty; Save writes it to the device, and either Save
 * or Sync uploads it, depending on the automatic sync toggle. Parsed numbers stay in two caches
 * that must be dropped whenever the text behind them changes.
 */
#include "metagame/api/ServerSavegameInternal.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/json/JsonBinding.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Culture.h"
#include "engine/text/Strings.h"
#include "framework/core/Dbg.h"
#include "framework/core/Globals.h"
#include "framework/core/Hooks.h"
#include "framework/core/SafeDelegate.h"
#include "metagame/api/RemoteSupport.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/client/HalClient.h"
#include "network/json/GameJson.h"
#include "network/session/Session.h"

#include <charconv>

namespace Vantreel {
namespace {

using namespace RemoteSupport;

const std::string SavegamePath = "/clientSavegame/{profileId}";
// The version is also kept as an entry among the data, so a game value stored under this name
// would be overwritten by the next SetVersion.
const std::string VersionKey = "version";

bool SyncsAutomatically() {
    return GlobalFeatureToggleConfig::Instance()->UseAutomaticSavegameSync;
}

// The invariant culture matches the one SetFloat writes with, so a number reads back the same on a
// device whose language uses a decimal comma.
template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    if constexpr (std::same_as<Number, int>) {
        return Strings::TryParseInt(text);
    } else {
        return Strings::TryParseFloat(text, Culture::Invariant());
    }
}

} // namespace

// IsDirty is not among the members, so the device's copy does not record that changes are still to
// be uploaded. After a restart only a version higher than the server's shows it, which
// OnServerCopyReceived checks.
JSON_MEMBERS(ServerSavegameInternal::Savegame, json) {
    json.MEMBER(_Version, "version");
    json.MEMBER(_Data, "data");
    json.AfterRead(&Savegame::RecoverVersion);
}

void ServerSavegameInternal::Savegame::SetVersion(std::uint64_t version) {
    _Version = version;
    _Data[VersionKey] = std::to_string(version);
}

// Falls back to the version entry in the data when the document's own version is not valid. The
// whole text must be digits: "12" gives 12, while "12x" stops before the end and gives 0.
void ServerSavegameInternal::Savegame::RecoverVersion() {
    const std::string* text = Find(VersionKey);
    if (IsVersionValid() || !text) {
        return;
    }
    const char* const end = text->data() + text->size();
    if (std::from_chars(text->data(), end, _Version).ptr != end) {
        _Version = 0;
    }
}

// The pointer leads into the document itself, so it must not be kept across a change to the entry
// or a replacement of the document.
const std::string* ServerSavegameInternal::Savegame::Find(std::string_view key) const {
    const auto entry = _Data.find(key);
    return entry == _Data.end() ? nullptr : &entry->second;
}

void ServerSavegameInternal::Savegame::SetValue(std::string_view key, std::string value) {
    _Data[std::string(key)] = std::move(value);
    // Only the first change since the document was last clean raises the version. From a clean
    // version 7, the first write makes it 8 and further writes stay at 8; once an upload has
    // cleared the flag, the next write makes it 9.
    if (!std::exchange(IsDirty, true)) {
        SetVersion(_Version + 1);
    }
}

void ServerSavegameInternal::Savegame::DeleteKey(std::string_view key) {
    if (_Data.erase(std::string(key)) > 0) {
        IsDirty = true;
    }
}

void ServerSavegameInternal::Savegame::DeleteAll() {
    _Data.clear();
    _Version = 0;
    IsDirty = true;
}

REFLECT(ServerSavegameInternal, type) {}

GLOBAL(ServerSavegameInternal);
// Before the restart takes the session and this component down.
HOOK(ApplicationRestart, ServerSavegameInternal::OnApplicationRestart, -10);

/// A restart loads the document again, from the device's copy and then from the server, and nothing may have saved the
/// latest changes yet. They leave as on a quit: in the device's copy, and in an upload that waits for no other request.
void ServerSavegameInternal::OnApplicationRestart() {
    if (!Globals<ServerSavegameInternal>::IsInstantiated()) {
        return;
    }
    ServerSavegameInternal& savegame = *Globals<ServerSavegameInternal>::Instance();
    // With automatic sync on, OnQuit would force an upload even of an unchanged document, so a
    // restart with nothing to save stops here.
    if (!savegame._IsValid || !savegame._SaveGame.IsDirty) {
        return;
    }
    savegame.OnQuit();
    // The restart drops whatever is still queued, and the upload may be queued behind another request.
    if (IsOnline() && HalClient::IsInstantiated()) {
        HalClient::Instance().ProcessAllQueuedEvents();
    }
}

bool ServerSavegameInternal::IsOnline() {
    return Session::IsInstantiatedAndOnline();
}

void ServerSavegameInternal::WhenStarted() {
    Session::Instance().OnApplicationQuitCallback += {this, &ServerSavegameInternal::OnQuit};
    _Interval = TimeSpan::FromSeconds(MetaGameGlobalConfig::Instance()->ServerSavegameIntervalInSeconds);
    // The first automatic sync is thus due only after one full interval.
    _NextSyncDate = Session::ServerTime() + _Interval;
}

Shared<RestResponse<>> ServerSavegameInternal::Load(Callback<void()> onSuccess, ErrorResponseCallback onFail) {
    ClearCaches();
    // Has to be set before ReadLocalCopy, which compares it with the owner of the device's copy.
    _ProfileId = PlayerProfile::SignedInProfileId();
    _SaveGame = ReadLocalCopy();
    _HasSeenServerCopy = false;
    // Set before the callback, so that the callback can already read values from the device's
    // copy.
    _IsValid = true;
    SafeCall(onSuccess);

    const auto onAnswer = [this, onSuccess](Savegame& serverCopy) {
        OnServerCopyReceived(std::move(serverCopy));
        SafeCall(onSuccess);
    };
    return Fetch<Savegame>(Request::Get(SavegamePath).CheckBalancingData(false), {this, onAnswer}, std::move(onFail),
                           ShowErrors);
}

void ServerSavegameInternal::OnServerCopyReceived(Savegame serverCopy) {
    _HasSeenServerCopy = true;
    // With the device at version 5, a server copy at 7 replaces it. With the device at 8 and the
    // server at 7, the device's copy stays and is marked for upload. Equal versions change
    // nothing.
    if (!serverCopy.IsVersionValid() || serverCopy.Version() > _SaveGame.Version()) {
        _SaveGame = std::move(serverCopy);
        ClearCaches();
        WriteLocalCopy();
        return;
    }
    // Writes made while the server could not be reached are still to be uploaded.
    if (_SaveGame.Version() > serverCopy.Version()) {
        _SaveGame.IsDirty = true;
    }
}

ServerSavegameInternal::Savegame ServerSavegameInternal::ReadLocalCopy() const {
    const std::string owner = Preferences::GetString(LocalCacheOwnerName);
    // A copy that belongs to another profile is ignored, so one player's flags do not pass to the
    // next on the same device. If either id is empty, no comparison is possible and the copy is
    // used.
    if (!owner.empty() && !_ProfileId.empty() && owner != _ProfileId) {
        return {};
    }
    try {
        return GameJson::Deserialize<Savegame>(Preferences::GetString(LocalCacheName));
    } catch (const JsonError& error) {
        Dbg::Error(this, "The device's copy of the server savegame is damaged: {0}", error);
        return {};
    }
}

void ServerSavegameInternal::WriteLocalCopy() const {
    Preferences::SetString(LocalCacheName, GameJson::Serialize(_SaveGame));
    if (!_ProfileId.empty()) {
        Preferences::SetString(LocalCacheOwnerName, _ProfileId);
    }
}

Shared<RestResponse<>> ServerSavegameInternal::Save(Callback<void()> onSuccess, Callback<void()> onFail) {
    if (!EnsureValid()) {
        return nullptr;
    }
    // The device's copy is written before any of the exits below, so changes are kept even when no
    // upload follows.
    WriteLocalCopy();
    Preferences::Save();
    if (SyncsAutomatically()) {
        return nullptr;
    }
    // Offline the document stays dirty, so a later Save or Sync still uploads it.
    if (!_SaveGame.IsDirty || !IsOnline()) {
        SafeCall(onSuccess);
        return nullptr;
    }
    // An upload now could overwrite a newer document that the server has not yet delivered.
    if (!_HasSeenServerCopy) {
        SafeCall(onFail);
        return nullptr;
    }
    return Upload(std::move(onSuccess), std::move(onFail));
}

void ServerSavegameInternal::Sync(bool shouldForce) {
    if (!_HasSeenServerCopy || !IsOnline() || !SyncsAutomatically()) {
        return;
    }
    const DateTime now = Session::ServerTime();
    // The date itself is not yet due: with an interval of 30 seconds, a sync at second 100 sets
    // 130, a call at 130 returns and one at 131 goes on. The date moves on even if nothing is
    // dirty.
    if (now <= _NextSyncDate && !shouldForce) {
        return;
    }
    _NextSyncDate = now + _Interval;
    if (_SaveGame.IsDirty || shouldForce) {
        Upload({}, {});
    }
}

// At most one of the two calls uploads. With automatic sync on, Save returns before its upload and
// Sync sends the document; with it off, Save uploads any changes and Sync returns at once. The
// quitting flag must be set first, because Upload reads it.
void ServerSavegameInternal::OnQuit() {
    if (_IsValid) {
        _IsQuitting = true;
        Save();
        Sync(true);
    }
}

Shared<RestResponse<>> ServerSavegameInternal::Upload(Callback<void()> onSuccess, Callback<void()> onFail) {
    // Cleared before sending, so that a change made while the request is under way marks the
    // document dirty again and gets a new version. A failure sets the flag back.
    _SaveGame.IsDirty = false;
    Request request = Request::Put(SavegamePath).SetBody(_SaveGame).CheckBalancingData(false);
    // The last upload cannot wait for its turn: no answer will be read any more.
    if (!_IsQuitting) {
        request.LockEndpoint(Queued);
    }
    const auto onError = [this, onFail](const Shared<ErrorResponse>&) {
        _SaveGame.IsDirty = true;
        SafeCall(onFail);
    };
    return request.Send(WithoutPayload(std::move(onSuccess)), {this, onError}, ShowErrors);
}

bool ServerSavegameInternal::EnsureValid() const {
    if (!_IsValid) {
        Dbg::Error(this, "ServerSavegame invalid. Load it first before using it.");
    }
    return _IsValid;
}

bool ServerSavegameInternal::HasKey(std::string_view key) const {
    return EnsureValid() && _SaveGame.Find(key) != nullptr;
}

// The cache is a parameter so that one body serves both int and float. Only parsed values are
// cached; a default is not, because another caller may pass a different one for the same key.
template <class Number>
Number ServerSavegameInternal::GetNumber(Table<Number>& cache, std::string_view key, Number defaultValue) const {
    if (!EnsureValid()) {
        return defaultValue;
    }
    if (const auto cached = cache.find(key); cached != cache.end()) {
        return cached->second;
    }
    const std::string* text = _SaveGame.Find(key);
    if (!text) {
        return defaultValue;
    }
    const std::optional<Number> value = TryParse<Number>(*text);
    if (!value) {
        Dbg::Error(this, "ServerSavegame entry {0} is not a number of the expected kind: {1}", key, *text);
        return defaultValue;
    }
    cache.emplace(key, *value);
    return *value;
}

int ServerSavegameInternal::GetInt(std::string_view key, int defaultValue) {
    return GetNumber(_IntValues, key, defaultValue);
}

float ServerSavegameInternal::GetFloat(std::string_view key, float defaultValue) {
    return GetNumber(_FloatValues, key, defaultValue);
}

std::string ServerSavegameInternal::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* text = EnsureValid() ? _SaveGame.Find(key) : nullptr;
    return text ? *text : std::string(defaultValue);
}

void ServerSavegameInternal::SetInt(std::string_view key, int value) {
    // Goes through SetString, so that dropping the cached number and raising the version happen in
    // one place for every kind of value.
    SetString(key, std::to_string(value));
}

void ServerSavegameInternal::SetFloat(std::string_view key, float value) {
    SetString(key, ToText(value, "R", Culture::Invariant()));
}

void ServerSavegameInternal::SetString(std::string_view key, std::string value) {
    if (EnsureValid()) {
        ForgetCached(key);
        _SaveGame.SetValue(key, std::move(value));
    }
}

void ServerSavegameInternal::DeleteKey(std::string_view key) {
    if (EnsureValid()) {
        ForgetCached(key);
        _SaveGame.DeleteKey(key);
    }
}

void ServerSavegameInternal::DeleteAll() {
    if (EnsureValid()) {
        ClearCaches();
        _SaveGame.DeleteAll();
    }
}

// Clears the key from both caches, because a text such as "5" may have been read as an int and as
// a float.
void ServerSavegameInternal::ForgetCached(std::string_view key) {
    const std::string name(key);
    _IntValues.erase(name);
    _FloatValues.erase(name);
}

void ServerSavegameInternal::ClearCaches() {
    _IntValues.clear();
    _FloatValues.clear();
}

} // namespace Vantreel
