#include "network/auth/StoredLogin.h"

#include "engine/device/Device.h"
#include "engine/text/Strings.h"
#include "framework/util/KeyChainWrapper.h"
#include "network/json/GameJson.h"

namespace Vantreel {
namespace {

/// Still read, and removed at the next save.
std::string OlderKey(const Uri& server) {
    return server.ToString();
}

std::string Key(const Uri& server) {
    return server.ToString() + "<>" + Device::UniqueIdentifier();
}

/// The store's separators can occur only inside JSON strings, where they have an escaped form.
std::string WithoutSeparators(std::string json) {
    for (const char separator : {'=', '#', '|'}) {
        json = Strings::Replace(json, {&separator, 1}, Format("\\u{0:x4}", static_cast<int>(separator)));
    }
    return json;
}

} // namespace

JSON_MEMBERS(AuthInfo, json) {
    json.MEMBER(Username, "Username");
    json.MEMBER(Password, "Password");
    json.MEMBER(AccountId, "AccountId");
    json.MEMBER(AccessToken, "AccessToken");
    json.MEMBER(ExternalPlayerName, "ExternalPlayerName");
    json.MEMBER(ExternalServiceId, "ExternalServiceId");
}

AuthInfo StoredLogin::Load(const Uri& server) {
    std::string text = KeyChainWrapper::Get(Key(server));
    if (text.empty()) {
        text = KeyChainWrapper::Get(OlderKey(server));
    }
    try {
        return JsonBinding::Read<AuthInfo>(GameJson::Parse(text));
    } catch (const JsonError&) {
        return {};
    }
}

void StoredLogin::Save(const Uri& server, const AuthInfo& info) {
    KeyChainWrapper::Replace(Key(server), WithoutSeparators(GameJson::SerializeObject(info, false)));
    KeyChainWrapper::Delete(OlderKey(server));
}

void StoredLogin::Delete(const Uri& server) {
    KeyChainWrapper::Delete(OlderKey(server));
    KeyChainWrapper::Delete(Key(server));
}

} // namespace Vantreel
