#include "engine/http/Uri.h"

#include <cctype>
#include <charconv>
#include <curl/curl.h>

namespace Engine {
namespace {

constexpr int HttpPort = 80;
constexpr int HttpsPort = 443;
constexpr std::string_view ReservedInValues = R"(@&;:<>=?"'/\!#%+$,{}|^[]`)";
constexpr std::string_view IllegalInAddresses = R"( "<>\^`{|})";

bool NeedsEscape(char character, std::string_view punctuation) {
    const auto byte = static_cast<unsigned char>(character);
    return byte < ' ' || byte > '~' || punctuation.find(character) != std::string_view::npos;
}

void AppendEscaped(std::string& text, char character, std::string_view punctuation) {
    if (!NeedsEscape(character, punctuation)) {
        text += character;
        return;
    }
    constexpr std::string_view digits = "0123456789abcdef";
    const auto byte = static_cast<unsigned char>(character);
    text += {'%', digits[byte / 16], digits[byte % 16]};
}

std::string EscapeIllegal(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        AppendEscaped(escaped, character, IllegalInAddresses);
    }
    return escaped;
}

/// The byte that a "%" escape at the start of `text` stands for.
std::optional<char> ReadEscape(std::string_view text) {
    if (text.size() < 3 || text[0] != '%') {
        return std::nullopt;
    }
    unsigned char byte = 0;
    const char* end = text.data() + 3;
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) {
        return std::nullopt;
    }
    return static_cast<char>(byte);
}

std::string Unescape(std::string_view text, bool plusIsBlank) {
    std::string plain;
    while (!text.empty()) {
        if (const auto byte = ReadEscape(text)) {
            plain += *byte;
            text.remove_prefix(3);
        } else {
            plain += plusIsBlank && text.front() == '+' ? ' ' : text.front();
            text.remove_prefix(1);
        }
    }
    return plain;
}

std::string PartOf(CURLU* url, CURLUPart part, unsigned flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, flags) != CURLUE_OK) {
        return {};
    }
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, &curl_free);
    return text;
}

std::string Lowered(std::string text) {
    for (char& character : text) {
        character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    }
    return text;
}

std::string Prefixed(char mark, const std::string& text) {
    return text.empty() ? text : mark + text;
}

} // namespace

Uri::Uri(std::string_view text) {
    auto parsed = TryParse(text);
    if (!parsed) {
        throw FormatError("Invalid URI: the text is not an absolute address.");
    }
    *this = std::move(*parsed);
}

std::optional<Uri> Uri::TryParse(std::string_view text) {
    return Read(text, nullptr);
}

std::optional<Uri> Uri::Resolve(std::string_view reference) const {
    return Read(reference, this);
}

std::optional<Uri> Uri::Read(std::string_view text, const Uri* base) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
    const auto assign = [&](std::string_view address) {
        return curl_url_set(url.get(), CURLUPART_URL, EscapeIllegal(address).c_str(), 0) == CURLUE_OK;
    };
    if ((base && !assign(base->WithoutQueryAndFragment())) || !assign(text)) {
        return std::nullopt;
    }

    Uri uri;
    uri._Scheme = Lowered(PartOf(url.get(), CURLUPART_SCHEME));
    uri._Host = Lowered(PartOf(url.get(), CURLUPART_HOST));
    uri._Port = std::atoi(PartOf(url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT).c_str());
    uri._Path = PartOf(url.get(), CURLUPART_PATH);
    uri._Query = Prefixed('?', PartOf(url.get(), CURLUPART_QUERY));
    uri._Fragment = Prefixed('#', PartOf(url.get(), CURLUPART_FRAGMENT));
    return uri._Host.empty() ? std::nullopt : std::optional(std::move(uri));
}

std::string Uri::Origin() const {
    return _Scheme + "://" + _Host + ":" + std::to_string(_Port);
}

std::string Uri::LocalPath() const {
    return Unescape(_Path, false);
}

std::string Uri::LastSegment() const {
    return _Path.substr(_Path.rfind('/') + 1);
}

std::string Uri::WithoutQueryAndFragment() const {
    const bool hasUsualPort = _Port == (IsSecure() ? HttpsPort : HttpPort);
    return (hasUsualPort ? _Scheme + "://" + _Host : Origin()) + _Path;
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        if (character == ' ') {
            escaped += '+';
        } else {
            AppendEscaped(escaped, character, ReservedInValues);
        }
    }
    return escaped;
}

std::string UnescapeUrl(std::string_view text) {
    return Unescape(text, true);
}

} // namespace Engine
