#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// An absolute address, split into its parts. Blanks, braces and bytes beyond ASCII are escaped on the way in.
class Uri {
public:
    /// Throws `FormatError`, which does not quote the text: addresses can carry passwords.
    explicit Uri(std::string_view text);
    static std::optional<Uri> TryParse(std::string_view text);

    /// The address that `reference`, absolute or relative, names when it is met at this one.
    std::optional<Uri> Resolve(std::string_view reference) const;

    /// In lower case, as is `Host`.
    const std::string& Scheme() const { return _Scheme; }
    const std::string& Host() const { return _Host; }
    /// The scheme's usual port when the address names none.
    int Port() const { return _Port; }
    bool IsSecure() const { return _Scheme == "https"; }

    /// "scheme://host:port", always with the port.
    std::string Origin() const;

    /// Escaped, and at least "/".
    const std::string& AbsolutePath() const { return _Path; }
    /// The path with its "%" escapes resolved.
    std::string LocalPath() const;
    /// What follows the path's last "/", escaped.
    std::string LastSegment() const;

    /// With the leading "?", or empty.
    const std::string& Query() const { return _Query; }
    /// With the leading "#", or empty.
    const std::string& Fragment() const { return _Fragment; }

    /// The whole address. A bare host ends in "/", and the scheme's usual port is not written.
    std::string ToString() const { return WithoutQueryAndFragment() + _Query + _Fragment; }
    /// The form for logs.
    std::string WithoutQueryAndFragment() const;

    bool operator==(const Uri&) const = default;

private:
    Uri() = default;
    static std::optional<Uri> Read(std::string_view text, const Uri* base);

    std::string _Scheme;
    std::string _Host;
    int _Port = 0;
    std::string _Path;
    std::string _Query;
    std::string _Fragment;
};

/// Makes a text safe as a path segment or query value: a blank becomes "+", and punctuation that means something in an
/// address, control bytes and bytes beyond ASCII become "%" and two lower-case digits.
std::string EscapeUrl(std::string_view text);
std::string UnescapeUrl(std::string_view text);

} // namespace Engine
