#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Opens addresses in the system's browser, main thread only. A web or mail address goes out as it is; one without a
/// scheme names a page shipped with the content, by its path below the content's folder, which lies in "Documents/",
/// and goes out as a file address. Nothing opens until a host names where addresses go, so a test reads in `OpenedUrls`
/// what a player's browser would show.
class Browser {
public:
    /// Hands an address on, and throws an `Error` that says why when it cannot.
    using Opener = std::function<void(const std::string& url)>;

    static Browser& Instance();

    /// An address that is refused, or that the opener refuses, gets a warning.
    void OpenUrl(const std::string& address);

    /// The address as it goes out. None for an empty one, for a path that leads out of the content's "Documents/" or
    /// is written with a percent sign or a backslash, and for a scheme other than "http", "https" and "mailto",
    /// whatever the case of its letters.
    static std::optional<std::string> Resolve(std::string_view address);

    /// Where addresses go; none by default.
    Opener SystemOpener;
    /// Every address that went out, resolved, in order.
    std::vector<std::string> OpenedUrls;
};

/// Opens an address in the browser of the desktop that the program runs on, without waiting for it.
void OpenInDesktopBrowser(const std::string& url);

} // namespace Engine
