/*
 * Brings SQL definitions into a form in which they can be compared as plain strings. Normalised
 * walks the text once, copying quoted text as a unit and settling case and white space around it.
 * Comparable works on that result: ClosingOf finds the end of a table's body, Parts cuts it at its
 * outer commas, and the constraints are sorted behind the columns. The helpers for lists and
 * constraints count on lower case and on the absence of spaces after commas, so they must run
 * after Normalised.
 */
#include "server/SqlText.h"

namespace Server::SqlText {
namespace {

bool IsSpace(char character) {
    return character == ' ' || character == '\t' || character == '\n' || character == '\r' || character == '\f' ||
           character == '\v';
}

/// Where white space means nothing.
bool IsPunctuation(char character) {
    return character == '(' || character == ')' || character == ',' || character == ';';
}

bool IsLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') || character == '_';
}

bool IsOfName(char character) {
    return IsLetter(character) || (character >= '0' && character <= '9');
}

bool IsPlainName(std::string_view name) {
    return !name.empty() && IsLetter(name.front()) && std::ranges::all_of(name, IsOfName);
}

// Folds ASCII letters alone, whatever the locale, so the bytes of other UTF-8 characters pass
// unchanged.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& character : lower) {
        if (character >= 'A' && character <= 'Z') {
            character = static_cast<char>(character - 'A' + 'a');
        }
    }
    return lower;
}

/// The length of the quoted text at the start of `sql`, whose quote is doubled inside it; all of it when it never ends.
std::size_t QuotedLength(std::string_view sql) {
    // The text must not be empty; callers come here when they stand on a quote.
    const char quote = sql.front();
    for (std::size_t at = 1; at < sql.size(); ++at) {
        if (sql[at] != quote) {
            continue;
        }
        // A doubled quote is content: in 'it''s' the pair at 3 and 4 is skipped, the quote at 6
        // ends the text, and the length is 7.
        if (at + 1 < sql.size() && sql[at + 1] == quote) {
            ++at;
            continue;
        }
        return at + 1;
    }
    return sql.size();
}

/// The parts of a normalised list that stand between its commas outside parentheses and quotes.
std::vector<std::string_view> Parts(std::string_view list) {
    std::vector<std::string_view> parts;
    int depth = 0;
    std::size_t begin = 0;
    for (std::size_t at = 0; at < list.size();) {
        const char character = list[at];
        if (character == '\'' || character == '"') {
            at += QuotedLength(list.substr(at));
            continue;
        }
        // A comma splits at depth 0 alone: "a integer,unique(a,b)" gives "a integer" and
        // "unique(a,b)", as the second comma stands at depth 1.
        depth += character == '(' ? 1 : character == ')' ? -1 : 0;
        if (character == ',' && depth == 0) {
            parts.push_back(list.substr(begin, at - begin));
            begin = at + 1;
        }
        ++at;
    }
    // The last part has no comma behind it, so even an empty list gives one part, which Comparable
    // relies on.
    parts.push_back(list.substr(begin));
    return parts;
}

/// Where the parenthesis that closes the one at `open` stands; none when it is not closed.
std::optional<std::size_t> ClosingOf(std::string_view sql, std::size_t open) {
    int depth = 0;
    for (std::size_t at = open; at < sql.size();) {
        const char character = sql[at];
        if (character == '\'' || character == '"') {
            at += QuotedLength(sql.substr(at));
            continue;
        }
        depth += character == '(' ? 1 : character == ')' ? -1 : 0;
        // The character at open has raised the depth to 1, so the first return to 0 is its
        // counterpart.
        if (depth == 0) {
            return at;
        }
        ++at;
    }
    return std::nullopt;
}

/// Whether a part of a table's definition is a constraint of the table rather than a column.
bool IsTableConstraint(std::string_view part) {
    return std::ranges::any_of(std::array<std::string_view, 5>{"constraint", "primary", "unique", "check", "foreign"},
                               [&](std::string_view word) {
                                   // The word must end there: "check(a>0)" is a constraint, while
                                   // "checked integer" is a column because the name goes on.
                                   return part.starts_with(word) &&
                                          (part.size() == word.size() || !IsOfName(part[word.size()]));
                               });
}

} // namespace

std::string Normalised(std::string_view sql) {
    std::string normal;
    bool isSpaced = false;
    // White space is owed rather than written at once, so it vanishes at the start, at the end and
    // beside punctuation: "A  ( b )" becomes "a(b)". The text given must not be empty, since its
    // first character is looked at.
    const auto put = [&](std::string_view text) {
        if (isSpaced && !normal.empty() && !IsPunctuation(normal.back()) && !IsPunctuation(text.front())) {
            normal += ' ';
        }
        isSpaced = false;
        normal += text;
    };
    for (std::size_t at = 0; at < sql.size();) {
        const char character = sql[at];
        if (IsSpace(character)) {
            isSpaced = true;
            ++at;
            continue;
        }
        if (character != '\'' && character != '"') {
            put(Lower(sql.substr(at, 1)));
            ++at;
            continue;
        }
        const std::string_view quoted = sql.substr(at, QuotedLength(sql.substr(at)));
        at += quoted.size();
        const std::string_view inside = quoted.size() >= 2 ? quoted.substr(1, quoted.size() - 2) : "";
        // Single-quoted text, a quote that never ends, and a name with other characters, such as
        // "my name", keep their quotes.
        if (character != '"' || quoted.size() < 2 || quoted.back() != '"' || !IsPlainName(inside)) {
            put(quoted);
            continue;
        }
        // Without its quotes, the name stays apart from a name beside it.
        isSpaced |= !normal.empty() && IsOfName(normal.back());
        put(Lower(inside));
        // The same on the other side: a letter or digit directly behind the closing quote gets a
        // space, so "a"b becomes a b and not ab. It is set after put, which clears the flag.
        isSpaced = at < sql.size() && IsOfName(sql[at]);
    }
    return normal;
}

std::string Comparable(std::string_view sql) {
    const std::string normal = Normalised(sql);
    const std::size_t open = normal.find('(');
    if (!normal.starts_with("create table ") || open == std::string::npos) {
        return normal;
    }
    const std::optional<std::size_t> close = ClosingOf(normal, open);
    if (!close) {
        return normal;
    }
    // These views point into normal, which must stay unchanged until the result is put together.
    std::vector<std::string_view> columns;
    std::vector<std::string_view> constraints;
    for (const std::string_view part : Parts(std::string_view(normal).substr(open + 1, *close - open - 1))) {
        (IsTableConstraint(part) ? constraints : columns).push_back(part);
    }
    // Only the constraints are sorted; columns keep their order, so tables with differently
    // ordered columns still differ.
    std::ranges::sort(constraints);
    std::string comparable = normal.substr(0, open + 1);
    for (const std::string_view part : columns) {
        comparable += std::string(part) + ",";
    }
    for (const std::string_view part : constraints) {
        comparable += std::string(part) + ",";
    }
    // Each part was followed by a comma, and the last one becomes the closing parenthesis: "create
    // table t(a,unique(a),b)" ends as "create table t(a,b,unique(a))". What followed the body,
    // such as "without rowid", is appended after it.
    comparable.back() = ')';
    return comparable + normal.substr(*close + 1);
}

} // namespace Server::SqlText
