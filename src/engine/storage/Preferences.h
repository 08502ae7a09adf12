#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The device's key-value store, usable from any thread. It is read from the persistent data folder on first use and
/// follows that folder when it changes. A key holds one value; reading it as another kind gives the fallback.
namespace Engine::Preferences {

bool HasKey(std::string_view key);

std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, std::int32_t value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes any changes to disk; a failure is logged. The host also calls it on pause and on quit.
void Save();

/// Forgets unsaved changes and reads the file again, as a new run would.
void Reload();

} // namespace Engine::Preferences
