/*
 * Forwards each static call to the one ServerSavegameInternal that Globals holds, so callers need
 * neither the instance nor its type. The rules about loading, versions and uploads are kept there;
 * the only decision made here is in IsValid.
 */
#include "metagame/api/ServerSavegame.h"

#include "framework/core/Globals.h"
#include "metagame/api/ServerSavegameInternal.h"

namespace Vantreel {
namespace {

ServerSavegameInternal& Store() {
    return *Globals<ServerSavegameInternal>::Instance();
}

} // namespace

Shared<RestResponse<>> ServerSavegame::Load(Callback<void()> onSuccess, ErrorResponseCallback onFail) {
    return Store().Load(std::move(onSuccess), std::move(onFail));
}

bool ServerSavegame::IsValid() {
    // The test for an instance comes first, so asking before there is one gives false and does not
    // reach Instance().
    return Globals<ServerSavegameInternal>::IsInstantiated() && Store().IsValid();
}

void ServerSavegame::Save(Callback<void()> onSuccess, Callback<void()> onFail) {
    // The request handle that the inner Save returns is dropped, so a caller learns the outcome
    // only from the callbacks.
    Store().Save(std::move(onSuccess), std::move(onFail));
}

bool ServerSavegame::HasKey(std::string_view key) {
    return Store().HasKey(key);
}

int ServerSavegame::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}

float ServerSavegame::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}

std::string ServerSavegame::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}

void ServerSavegame::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}

void ServerSavegame::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}

void ServerSavegame::SetString(std::string_view key, std::string value) {
    Store().SetString(key, std::move(value));
}

void ServerSavegame::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}

void ServerSavegame::DeleteAll() {
    Store().DeleteAll();
}

} // namespace Vantreel
