#pragma once

#include "engine/archive/Crypto.h"
#include "framework/Vantreel.h"

/// The cipher of the credential file: Base64 of DES-CBC over UTF-16LE.
namespace Vantreel::KeyChainCrypto {

struct Keys {
    DesCbc::Block Key{};
    DesCbc::Block Iv{};
};

/// Stored logins depend on this derivation, so it must never change.
Keys GetKeys(std::string_view secret);

std::string Crypt(std::string_view text, std::string_view secret);

/// Throws `FormatError` for damaged input, and nearly always for another secret.
std::string Decrypt(std::string_view encoded, std::string_view secret);

} // namespace Vantreel::KeyChainCrypto
