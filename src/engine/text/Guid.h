#pragma once

#include <cstdint>
#include <string>

/// Random identifiers. Safe to use from any thread.
namespace Engine::Guid {

/// A version 4 GUID as 36 lower-case characters, such as "3f2504e0-4f89-41d3-9a0c-0305e82c3301".
std::string New();

/// The same as 32 hexadecimal digits, without the hyphens.
std::string NewCompact();

/// Makes the identifiers from now on a repeatable sequence, for tests and replays.
void Seed(std::uint64_t seed);

} // namespace Engine::Guid
