#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Digests, encodings and ciphers over bytes held in strings. All are usable from any thread.

namespace Engine {

namespace Hex {

/// Two upper-case digits a byte.
std::string Encode(std::string_view bytes);

} // namespace Hex

namespace Base64 {

std::string Encode(std::string_view bytes);

/// Skips white space; any other text that is not padded Base64 is a `FormatError`.
std::string Decode(std::string_view text);

} // namespace Base64

/// For versions and fingerprints that peers expect; it protects nothing.
namespace Md5 {

/// 16 bytes.
std::string Digest(std::string_view bytes);

/// 32 upper-case hexadecimal digits.
std::string HexDigest(std::string_view bytes);

} // namespace Md5

/// Signatures with a shared key: HMAC over SHA-256.
namespace HmacSha256 {

/// 32 bytes.
std::string Digest(std::string_view key, std::string_view message);

/// 64 lower-case hexadecimal digits.
std::string HexDigest(std::string_view key, std::string_view message);

/// Compares in constant time; false for an empty key.
bool Verify(std::string_view key, std::string_view message, std::string_view hexDigest);

} // namespace HmacSha256

/// Authenticated encryption, for what is kept at rest: AES-256 in GCM mode, with a new random nonce for each text.
namespace Aes256Gcm {

inline constexpr std::size_t KeyBytes = 32;

/// The nonce, the enciphered text and its tag. A key of another length is an `ArgumentError`.
std::string Seal(std::string_view plain, std::string_view key);

/// None when the text was sealed with another key, or has been changed since.
std::optional<std::string> Open(std::string_view sealed, std::string_view key);

} // namespace Aes256Gcm

/// DES in CBC mode with PKCS#7 padding, for the file formats that use it.
namespace DesCbc {

using Block = std::array<std::uint8_t, 8>;

std::string Encrypt(std::string_view plain, const Block& key, const Block& iv);

/// A bad length or padding, which is also how a wrong key usually shows, is a `FormatError`.
std::string Decrypt(std::string_view cipher, const Block& key, const Block& iv);

} // namespace DesCbc

/// Unpredictable values from the operating system. Never for anything that affects play.
namespace SecureRandom {

std::string Bytes(std::size_t count);

/// `byteCount` random bytes as lower-case hexadecimal digits.
std::string Token(std::size_t byteCount = 24);

} // namespace SecureRandom

/// Salted PBKDF2 hashes, in a text that records its own salt and cost.
namespace PasswordHash {

inline constexpr int DefaultIterations = 600'000;

/// A password that was drawn at random cannot be guessed, and needs few iterations.
std::string Create(std::string_view password, int iterations = DefaultIterations);

/// Compares in constant time; false for a malformed hash.
bool Verify(std::string_view password, std::string_view hash);

} // namespace PasswordHash

} // namespace Engine
