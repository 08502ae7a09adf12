#include "framework/util/KeyChainCrypto.h"

#include "engine/text/Utf.h"

namespace Vantreel::KeyChainCrypto {
namespace {

std::string ToUtf16LittleEndian(std::string_view text) {
    std::string bytes;
    for (const char16_t unit : Utf::ToUtf16(text)) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

std::string FromUtf16LittleEndian(std::string_view bytes) {
    std::u16string units;
    for (std::size_t index = 0; index + 1 < bytes.size(); index += 2) {
        const auto low = static_cast<std::uint8_t>(bytes[index]);
        const auto high = static_cast<std::uint8_t>(bytes[index + 1]);
        units += static_cast<char16_t>(high << 8 | low);
    }
    return Utf::ToUtf8(units);
}

} // namespace

Keys GetKeys(std::string_view secret) {
    const std::string digest = Md5::Digest(secret);
    Keys keys;
    std::copy_n(digest.begin(), keys.Key.size(), keys.Key.begin());
    std::copy_n(digest.rbegin(), keys.Iv.size(), keys.Iv.begin());
    return keys;
}

std::string Crypt(std::string_view text, std::string_view secret) {
    const Keys keys = GetKeys(secret);
    return Base64::Encode(DesCbc::Encrypt(ToUtf16LittleEndian(text), keys.Key, keys.Iv));
}

std::string Decrypt(std::string_view encoded, std::string_view secret) {
    const Keys keys = GetKeys(secret);
    return FromUtf16LittleEndian(DesCbc::Decrypt(Base64::Decode(encoded), keys.Key, keys.Iv));
}

} // namespace Vantreel::KeyChainCrypto
