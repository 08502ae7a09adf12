/*
 * Wraps OpenSSL's digests, encodings, ciphers and random source in functions from byte strings to
 * byte strings. The helpers at the top adapt strings to the library's pointers and `int` lengths,
 * and `Require` turns a failed library call into an `InvalidOperationError`. Input that does not
 * decode or verify is reported apart from that, by a `FormatError`, an empty optional or false.
 * `Aes256Gcm::Seal` and `PasswordHash::Create` draw their nonce and salt from `SecureRandom` and
 * store them in the result, where `Open` and `Verify` find them again. The DES cipher is the one
 * thing kept between calls.
 */
#include "engine/archive/Crypto.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <utility>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/provider.h>
#include <openssl/rand.h>

#include "engine/core/Errors.h"

namespace Engine {
namespace {

constexpr std::string_view UpperDigits = "0123456789ABCDEF";
constexpr std::string_view LowerDigits = "0123456789abcdef";

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

// The library writes straight into the string, which must already have the size of the output.
unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Length(std::string_view bytes) {
    // Twice the size must fit, because the library also counts its output in `int` and that can be
    // longer than the input: Base64 grows by a third and DES adds padding.
    if (!std::in_range<int>(bytes.size() * 2)) {
        throw ArgumentError("Too many bytes to encode at once");
    }
    return static_cast<int>(bytes.size());
}

void Require(bool succeeded, std::string_view what) {
    if (!succeeded) {
        throw InvalidOperationError(std::string(what) + " is not available");
    }
}

std::string ToHex(std::string_view bytes, std::string_view digits) {
    std::string text;
    for (const char byte : bytes) {
        // The cast comes before the shift, as a negative `char` would otherwise give a negative
        // index. Byte 0xAB gives digits 10 and 11.
        text += digits[static_cast<unsigned char>(byte) >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

/// DES lives in the legacy provider, which gets a context of its own so that TLS never sees it.
const EVP_CIPHER* DesCipher() {
    // Built on the first call, once even if several threads arrive together. The members are
    // initialised in the order in which they are declared, which matters as the provider and the
    // cipher need the context. If the cipher cannot be fetched it stays null, and `RunDes` then
    // fails in `Require`.
    static const struct Legacy {
        OSSL_LIB_CTX* Context = OSSL_LIB_CTX_new();
        OSSL_PROVIDER* Provider = OSSL_PROVIDER_load(Context, "legacy");
        EVP_CIPHER* Cipher = EVP_CIPHER_fetch(Context, "DES-CBC", nullptr);

        // The context goes last, since the cipher and the provider belong to it.
        ~Legacy() {
            EVP_CIPHER_free(Cipher);
            if (Provider != nullptr) {
                OSSL_PROVIDER_unload(Provider);
            }
            OSSL_LIB_CTX_free(Context);
        }
    } legacy;
    return legacy.Cipher;
}

std::string RunDes(std::string_view input, const DesCbc::Block& key, const DesCbc::Block& iv, bool encrypt) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    Require(context && EVP_CipherInit_ex2(context.get(), DesCipher(), key.data(), iv.data(), encrypt, nullptr), "DES");

    // Padding adds 1 to 8 bytes, and a key is as long as a block, so this is room enough: 16 bytes
    // encipher to 24.
    std::string output(input.size() + key.size(), '\0');
    int body = 0;
    int tail = 0;
    // The first call handles whole blocks and the second the padded last one, written where the
    // first stopped. When deciphering, it is the second that checks the padding.
    if (!EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
        throw FormatError("The enciphered data has a bad length or padding");
    }
    // Cuts off the room that was not needed; only now is the real length known.
    output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return output;
}

constexpr std::size_t GcmNonceBytes = 12;
constexpr std::size_t GcmTagBytes = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

/// Ready to seal or open with that key and nonce.
CipherContext GcmContext(std::string_view key, std::string_view nonce, bool encrypt) {
    // The library reads 32 bytes through a bare pointer and cannot notice a shorter key.
    if (key.size() != Aes256Gcm::KeyBytes) {
        throw ArgumentError("An AES-256 key has 32 bytes");
    }
    CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // The nonce length is not passed on, as 12 bytes is the library's default for GCM.
    Require(context && EVP_CipherInit_ex2(context.get(), EVP_aes_256_gcm(), In(key), In(nonce), encrypt, nullptr),
            "AES-GCM");
    return context;
}

constexpr std::string_view PasswordScheme = "pbkdf2-sha256$";
constexpr std::size_t SaltBytes = 16;
constexpr std::size_t PasswordKeyBytes = 32;

/// "pbkdf2-sha256$<iterations>$<salt>$<key>".
std::string HashPassword(std::string_view password, std::string_view salt, int iterations) {
    std::string key(PasswordKeyBytes, '\0');
    // The salt goes in as the characters that stand in the text, not as the bytes that its digits
    // spell, so `Verify` can pass back what it cut out.
    Require(PKCS5_PBKDF2_HMAC(password.data(), Length(password), In(salt), Length(salt), iterations, EVP_sha256(),
                              Length(key), Out(key)),
            "PBKDF2");
    return std::string(PasswordScheme) + std::to_string(iterations) + '$' + std::string(salt) + '$' +
           ToHex(key, LowerDigits);
}

} // namespace

std::string Hex::Encode(std::string_view bytes) {
    return ToHex(bytes, UpperDigits);
}

// Each started group of three bytes becomes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
std::string Base64::Encode(std::string_view bytes) {
    // The string's own terminator takes the zero that the library writes last.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Out(text), In(bytes), Length(bytes));
    return text;
}

std::string Base64::Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits,
                  [](char character) { return std::string_view(" \t\r\n").find(character) != std::string::npos; });

    // The library reads "=" as a zero anywhere, so the padding is checked here.
    const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    // The padding is counted from the first "=" to the end. "AB=C" fails because it does not end
    // in "=", and "A=B=" because its count is 3.
    const bool isPadded = digits.size() % 4 == 0 && padding <= 2 && (padding == 0 || digits.back() == '=');
    std::string bytes(digits.size() / 4 * 3, '\0');
    if (!isPadded || EVP_DecodeBlock(Out(bytes), In(digits), Length(digits)) != Length(bytes)) {
        throw FormatError("The text is not valid Base64");
    }
    // The library counts padding as zero bytes. "QQ==" decodes to 3 bytes, of which the last 2 are
    // dropped.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string Md5::Digest(std::string_view bytes) {
    std::string digest(static_cast<std::size_t>(EVP_MD_get_size(EVP_md5())), '\0');
    Require(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_md5(), nullptr), "MD5");
    return digest;
}

std::string Md5::HexDigest(std::string_view bytes) {
    return Hex::Encode(Digest(bytes));
}

std::string HmacSha256::Digest(std::string_view key, std::string_view message) {
    std::string mac(static_cast<std::size_t>(EVP_MD_get_size(EVP_sha256())), '\0');
    std::size_t length = 0;
    Require(EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA256", nullptr, key.data(), key.size(), In(message), message.size(),
                      Out(mac), mac.size(), &length) != nullptr,
            "HMAC");
    mac.resize(length);
    return mac;
}

std::string HmacSha256::HexDigest(std::string_view key, std::string_view message) {
    return ToHex(Digest(key, message), LowerDigits);
}

bool HmacSha256::Verify(std::string_view key, std::string_view message, std::string_view hexDigest) {
    // Without this, a key that was never set would accept any digest made with an empty key.
    if (key.empty()) {
        return false;
    }
    const std::string expected = HexDigest(key, message);
    // The sizes are compared first, as the comparison reads that many bytes of both. It compares
    // text, so upper-case digits do not match.
    return expected.size() == hexDigest.size() &&
           CRYPTO_memcmp(expected.data(), hexDigest.data(), hexDigest.size()) == 0;
}

std::string DesCbc::Encrypt(std::string_view plain, const Block& key, const Block& iv) {
    return RunDes(plain, key, iv, true);
}

std::string DesCbc::Decrypt(std::string_view cipher, const Block& key, const Block& iv) {
    return RunDes(cipher, key, iv, false);
}

std::string Aes256Gcm::Seal(std::string_view plain, std::string_view key) {
    // A nonce must not serve twice under one key: in GCM that would expose how the texts relate
    // and let tags be forged.
    const std::string nonce = SecureRandom::Bytes(GcmNonceBytes);
    const CipherContext context = GcmContext(key, nonce, true);
    // The result is 12 bytes of nonce, the cipher text at the length of the plain text, and 16
    // bytes of tag, so 5 bytes seal to 33.
    std::string sealed = nonce + std::string(plain.size() + GcmTagBytes, '\0');
    unsigned char* const cipher = Out(sealed) + nonce.size();
    int body = 0;
    int tail = 0;
    // The order matters: the tag exists only after the final call, and is written right behind the
    // cipher text.
    Require(EVP_EncryptUpdate(context.get(), cipher, &body, In(plain), Length(plain)) &&
                EVP_EncryptFinal_ex(context.get(), cipher + body, &tail) &&
                EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(GcmTagBytes),
                                    cipher + body + tail),
            "AES-GCM");
    return sealed;
}

std::optional<std::string> Aes256Gcm::Open(std::string_view sealed, std::string_view key) {
    // Anything shorter than 28 bytes cannot hold a nonce and a tag, and the subtraction below
    // would wrap around.
    if (sealed.size() < GcmNonceBytes + GcmTagBytes) {
        return std::nullopt;
    }
    const CipherContext context = GcmContext(key, sealed.substr(0, GcmNonceBytes), false);
    const std::string_view cipher = sealed.substr(GcmNonceBytes, sealed.size() - GcmNonceBytes - GcmTagBytes);
    // A copy, because the library takes the tag through a pointer that is not const.
    std::string tag(sealed.substr(sealed.size() - GcmTagBytes));
    std::string plain(cipher.size(), '\0');
    int body = 0;
    int tail = 0;
    // The tag must be set before the final call, which compares it.
    Require(EVP_DecryptUpdate(context.get(), Out(plain), &body, In(cipher), Length(cipher)) &&
                EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(GcmTagBytes), tag.data()),
            "AES-GCM");
    // Until this succeeds the deciphered bytes are unverified, so on a mismatch they are dropped
    // and not returned.
    if (EVP_DecryptFinal_ex(context.get(), Out(plain) + body, &tail) != 1) {
        return std::nullopt;
    }
    plain.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return plain;
}

std::string SecureRandom::Bytes(std::size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Out(bytes), Length(bytes)) == 1, "Randomness");
    return bytes;
}

std::string SecureRandom::Token(std::size_t byteCount) {
    return ToHex(Bytes(byteCount), LowerDigits);
}

std::string PasswordHash::Create(std::string_view password, int iterations) {
    // 16 random bytes, which make a salt of 32 characters.
    return HashPassword(password, SecureRandom::Token(SaltBytes), iterations);
}

bool PasswordHash::Verify(std::string_view password, std::string_view hash) {
    if (!hash.starts_with(PasswordScheme)) {
        return false;
    }
    const std::string_view fields = hash.substr(PasswordScheme.size());
    int iterations = 0;
    // Stops at the "$" after the number. Where there is no number, or one too large for an `int`,
    // `iterations` keeps its 0 and the hash is refused.
    std::from_chars(fields.data(), fields.data() + fields.size(), iterations);
    if (iterations < 1) {
        return false;
    }
    // Without a "$", `find` gives `npos`, and adding 1 wraps to 0. The cut is then still in range,
    // and the comparison fails.
    const std::string expected = HashPassword(password, fields.substr(fields.find('$') + 1, 2 * SaltBytes), iterations);
    // The whole text is rebuilt and compared, so the count must also be written as `Create` writes
    // it: one with a leading zero does not match.
    return expected.size() == hash.size() && CRYPTO_memcmp(expected.data(), hash.data(), hash.size()) == 0;
}

} // namespace Engine
