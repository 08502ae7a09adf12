#include "engine/device/Browser.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/File.h"

namespace Engine {
namespace {

constexpr std::string_view FileScheme = "file://";
constexpr std::string_view HexDigits = "0123456789ABCDEF";
constexpr std::array<std::string_view, 3> OpenSchemes{"http", "https", "mailto"};

bool IsSchemeCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) || character == '+' || character == '-' ||
           character == '.';
}

/// A scheme is a letter and then letters, digits, "+", "-" and ".", up to the first colon.
bool HasScheme(std::string_view address) {
    const std::size_t colon = address.find(':');
    if (colon == 0 || colon == std::string_view::npos) {
        return false;
    }
    const std::string_view scheme = address.substr(0, colon);
    return std::isalpha(static_cast<unsigned char>(scheme.front())) && std::ranges::all_of(scheme, IsSchemeCharacter);
}

/// Web pages and mail only: links can come with the design data of a server, and the desktop would hand any other
/// scheme, a file of the disk among them, to whatever program claims it.
bool IsWebOrMail(std::string_view address) {
    const std::string_view scheme = address.substr(0, address.find(':'));
    return std::ranges::any_of(OpenSchemes, [scheme](std::string_view allowed) {
        return std::ranges::equal(scheme, allowed, [](char given, char wanted) {
            return std::tolower(static_cast<unsigned char>(given)) == wanted;
        });
    });
}

bool IsUnreserved(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) || character == '-' || character == '.' ||
           character == '_' || character == '~' || character == '/';
}

std::string FileUrl(const std::filesystem::path& file) {
    std::string url(FileScheme);
    for (const char character : file.generic_string()) {
        if (IsUnreserved(character)) {
            url += character;
        } else {
            const auto byte = static_cast<unsigned char>(character);
            url += '%';
            url += HexDigits[byte >> 4];
            url += HexDigits[byte & 0xF];
        }
    }
    return url;
}

/// The shipped pages lie in one folder of the content, beside the bundles and the design data of the server, which a
/// link must not reach. A path is taken as it is written, not as part of a URL: one with an escape such as "%2E" is
/// refused, as what it names would depend on who reads it.
std::optional<std::filesystem::path> ShippedPage(std::string_view path) {
    if (!path.starts_with(DataFolders::DocumentsFolder) || path.find('%') != std::string_view::npos) {
        return std::nullopt;
    }
    return Directory::PathInside(DataFolders::StreamingAssets() / DataFolders::DocumentsFolder,
                                 path.substr(DataFolders::DocumentsFolder.size()));
}

/// The query of a support page's address may carry the player's name.
std::string_view WithoutQuery(std::string_view address) {
    return address.substr(0, address.find_first_of("?#"));
}

} // namespace

Browser& Browser::Instance() {
    static Browser instance;
    return instance;
}

void Browser::OpenUrl(const std::string& address) {
    const std::optional<std::string> url = Resolve(address);
    if (!url) {
        Log::Warning("The address \"" + std::string(WithoutQuery(address)) + "\" " +
                     (HasScheme(address) ? "is no web or mail address" : "names no page of the content") +
                     ", so it is not opened.");
        return;
    }
    OpenedUrls.push_back(*url);
    if (!SystemOpener) {
        return;
    }
    try {
        SystemOpener(*url);
    } catch (const Error& error) {
        Log::Warning("The browser did not open " + std::string(WithoutQuery(*url)) + ": " + error.what());
    }
}

std::optional<std::string> Browser::Resolve(std::string_view address) {
    if (HasScheme(address)) {
        return IsWebOrMail(address) ? std::optional(std::string(address)) : std::nullopt;
    }
    const std::size_t end = address.find_first_of("?#");
    const std::optional<std::filesystem::path> file = ShippedPage(address.substr(0, end));
    if (!file) {
        return std::nullopt;
    }
    return FileUrl(std::filesystem::absolute(*file)) +
           std::string(end == std::string_view::npos ? std::string_view() : address.substr(end));
}

} // namespace Engine
