/*
 * Builds and queries an enum's name table from the source text of its declaration. The table's
 * constructor splits that text at commas, and a small recursive-descent evaluator works out each
 * explicit value from the members already stored. Lookups then scan the members in declaration
 * order, so the first of several with an equal value or matching name wins. The names are views
 * into the given text, which must outlive the table.
 */
#include "engine/core/Enum.h"

#include "engine/core/Errors.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Engine {
namespace {

using Members = std::span<const EnumTable::Member>;

// Strips spaces alone. For blank text the first search is clamped to the size and the second wraps
// from npos to 0, so the result is empty.
std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// Without separators the whole text is one piece. A trailing separator adds no empty piece, but
// two in a row do.
std::vector<std::string_view> Pieces(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        pieces.push_back(Trimmed(text.substr(start, end - start)));
        start = end + 1;
    }
    return pieces;
}

std::optional<std::int64_t> FindValue(Members members, std::string_view name, bool ignoreCase) {
    const auto sameLetter = [ignoreCase](unsigned char a, unsigned char b) {
        return ignoreCase ? std::tolower(a) == std::tolower(b) : a == b;
    };
    for (const auto& member : members) {
        if (std::ranges::equal(member.Name, name, sameLetter)) {
            return member.Value;
        }
    }
    return std::nullopt;
}

/// Evaluates the initialiser of one enum member.
class Initialiser {
public:
    Initialiser(std::string_view text, Members earlier) : _Rest(text), _Earlier(earlier) {}

    std::int64_t Evaluate() {
        const std::int64_t value = Union();
        if (!Trimmed(_Rest).empty()) {
            Fail();
        }
        return value;
    }

private:
    // Binds loosest, as in C++: "1 | 2 << 3" is 1 | 16, which gives 17.
    std::int64_t Union() {
        std::int64_t value = Shift();
        while (Accept("|")) {
            value |= Shift();
        }
        return value;
    }

    std::int64_t Shift() {
        const std::int64_t value = Operand();
        return Accept("<<") ? value << Operand() : value;
    }

    std::int64_t Operand() {
        if (Accept("-")) {
            return -Operand();
        }
        if (Accept("~")) {
            return ~Operand();
        }
        if (Accept("(")) {
            const std::int64_t value = Union();
            Accept(")");
            return value;
        }
        // The `Accept` calls above trim `_Rest` even when they fail, so the word begins at its
        // first character.
        const std::string_view word = _Rest.substr(0, _Rest.find_first_of(" |<)"));
        if (const auto value = FindValue(_Earlier, word, false)) {
            _Rest.remove_prefix(word.size());
            return *value;
        }
        if (word.empty() || !std::isdigit(static_cast<unsigned char>(word.front()))) {
            Fail();
        }
        _Rest.remove_prefix(word.size());
        // Base 0 follows the prefix: "0x10" is 16 and "010" is 8. Reading unsigned lets a full
        // 64-bit mask through, which the cast turns negative.
        return static_cast<std::int64_t>(std::stoull(std::string(word), nullptr, 0));
    }

    bool Accept(std::string_view token) {
        _Rest = Trimmed(_Rest);
        if (!_Rest.starts_with(token)) {
            return false;
        }
        _Rest.remove_prefix(token.size());
        return true;
    }

    [[noreturn]] void Fail() const { throw FormatError("Cannot evaluate the enum value '" + std::string(_Rest) + "'"); }

    std::string_view _Rest;
    Members _Earlier;
};

} // namespace

EnumTable::EnumTable(std::string_view name, std::string_view members, bool isFlags) : _Name(name), _IsFlags(isFlags) {
    std::int64_t next = 0;
    for (const std::string_view member : Pieces(members, ",")) {
        const size_t equals = member.find('=');
        if (equals != std::string_view::npos) {
            // Later members without a value count on from here: "Clear, Rain = 4, Storm" gives 0,
            // 4 and 5.
            next = Initialiser(member.substr(equals + 1), _Members).Evaluate();
        }
        _Members.push_back({Trimmed(member.substr(0, equals)), next++});
    }
}

bool EnumTable::IsDefined(std::int64_t value) const {
    return std::ranges::find(_Members, value, &Member::Value) != _Members.end();
}

std::string EnumTable::ToString(std::int64_t value) const {
    if (const auto exact = std::ranges::find(_Members, value, &Member::Value); exact != _Members.end()) {
        return std::string(exact->Name);
    }
    std::string names;
    std::int64_t unnamed = value;
    for (const Member& member : _Members) {
        // A zero member would match any value, so it is left out. Matched bits are cleared, so
        // with A = 1, B = 2, AB = 3 and C = 4, the value 7 reads "A, B, C".
        if (_IsFlags && member.Value != 0 && (unnamed & member.Value) == member.Value) {
            names += names.empty() ? "" : ", ";
            names += member.Name;
            unnamed &= ~member.Value;
        }
    }
    // One bit without a name turns the whole result into the number, rather than a partial list.
    return unnamed == 0 && !names.empty() ? names : std::to_string(value);
}

std::optional<std::int64_t> EnumTable::Parse(std::string_view text, bool ignoreCase) const {
    text = Trimmed(text);
    if (text.empty()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text, and it need not belong to a member.
    if (error == std::errc() && end == text.data() + text.size()) {
        return value;
    }
    // A partial read such as "4x" has already stored 4, which must not leak into the flags.
    value = 0;
    for (const std::string_view name : Pieces(text, _IsFlags ? ",|" : "")) {
        const auto bits = FindValue(_Members, name, ignoreCase);
        if (!bits) {
            return std::nullopt;
        }
        value |= *bits;
    }
    return value;
}

} // namespace Engine
