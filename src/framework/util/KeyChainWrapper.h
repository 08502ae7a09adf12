#pragma once

#include "framework/Vantreel.h"

/// Texts by key in the credential file. Keys and values must hold none of "#", "=" and "|".
///
/// Nothing is cached: every call reads both copies of the file, prefers the external one, and restores the other.
namespace Vantreel::KeyChainWrapper {

/// The first value of that key, or the empty text.
std::string Get(std::string_view key);
bool Contains(std::string_view key);

/// Adds a record without replacing an earlier one; to change a value, delete it first.
void Put(std::string_view key, std::string_view value);

/// Changes a value in one write, so that no crash can come between losing the old and storing the new.
void Replace(std::string_view key, std::string_view value);

/// Removes every record of that key; false if there was none.
bool Delete(std::string_view key);
void DeleteAll();

} // namespace Vantreel::KeyChainWrapper
