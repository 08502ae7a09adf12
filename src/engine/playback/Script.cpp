/*
 * Turns the text of a script into a list of actions, each with the number of its line. Parse first
 * has AsLines bring a JSON array into plain lines, then hands them one by one to ParseLine. That
 * splits a line through Words, from which ParseAction takes the verb and then the arguments that
 * the verb calls for. Whatever does not fit throws a FormatError, to which Parse adds the line
 * number, so a faulty script yields no partial result.
 */
#include "engine/playback/Script.h"

#include <charconv>
#include <iomanip>
#include <sstream>

#include "engine/json/Json.h"

namespace Engine {
namespace {

std::optional<float> ParseNumber(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number, so "1.5s" is refused. "inf" and "nan" do parse, which is
    // why finiteness is checked as well.
    const bool isWhole = error == std::errc() && end == text.data() + text.size();
    return isWhole && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

/// The words of one line, up to its comment.
class Words {
public:
    explicit Words(const std::string& line) : _Stream(line) {}

    // Skips blanks first, so a "#" starts a comment only where a word could begin: "Door#2"
    // remains one word, and a quoted "#2" is a word too.
    bool AreUsedUp() {
        _Stream >> std::ws;
        return _Stream.eof() || _Stream.peek() == '#';
    }

    std::string TakeWord(std::string_view meaning) {
        std::string word;
        // A word in double quotes may hold spaces, as in "Main Menu/Play", with a backslash before
        // a quote or backslash inside it.
        if (AreUsedUp() || !(_Stream >> std::quoted(word))) {
            throw FormatError("expected " + std::string(meaning));
        }
        return word;
    }

    float TakeSeconds() {
        const std::string word = TakeWord("a time in seconds");
        const std::optional<float> seconds = ParseNumber(word);
        if (!seconds || *seconds < 0) {
            throw FormatError("'" + word + "' is not a time in seconds");
        }
        return *seconds;
    }

    // The fallback is for a line that ends here. A word that is not a time still throws.
    float TakeSecondsOr(float fallback) { return AreUsedUp() ? fallback : TakeSeconds(); }

    float TakeNotches() {
        const std::string word = TakeWord("a number of notches");
        const std::optional<float> notches = ParseNumber(word);
        // The sign gives the direction, so negative numbers pass and zero does not.
        if (!notches || *notches == 0) {
            throw FormatError("'" + word + "' is not a number of notches");
        }
        return *notches;
    }

    Script::Place TakePlace() {
        const std::string word = TakeWord("an object's name or a point");
        // "120,45.5" is a point. Where either half is not a number, as in "Door,Left" or "1,2,3",
        // the whole word is an object's name. Quotes are gone by now and make no difference.
        if (const std::size_t comma = word.find(','); comma != std::string::npos) {
            const std::optional<float> x = ParseNumber(word.substr(0, comma));
            const std::optional<float> y = ParseNumber(word.substr(comma + 1));
            if (x && y) {
                return Vector2(*x, *y);
            }
        }
        return word;
    }

    /// Whole pixels, "1024x768", at least one each way.
    Script::Resize TakeSize() {
        const std::string word = TakeWord("a size in pixels");
        const std::size_t times = word.find('x');
        int width = 0;
        int height = 0;
        const auto whole = [](std::string_view text, int& number) {
            // Fails on a number too large for an int and on anything left over, so "1024x768x2" is
            // refused for the "x2" after its height.
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            return error == std::errc() && end == text.data() + text.size() && number > 0;
        };
        if (times == std::string::npos || !whole(std::string_view(word).substr(0, times), width) ||
            !whole(std::string_view(word).substr(times + 1), height)) {
            throw FormatError("'" + word + "' is not a size in pixels, like 1024x768");
        }
        return {width, height};
    }

    EKey TakeKey() {
        const std::string word = TakeWord("a key");
        const std::optional<EKey> key = ParseEnum<EKey>(word, true);
        // The second check turns away a parsed value that the enum's table does not define.
        if (!key || !EnumTableOf<EKey>().IsDefined(ToInt(*key))) {
            throw FormatError("there is no key '" + word + "'");
        }
        return *key;
    }

private:
    std::istringstream _Stream;
};

Script::Action ParseAction(Words& words) {
    const std::string verb = words.TakeWord("an action");
    if (verb == "wait") {
        return Script::Wait{words.TakeSeconds()};
    }
    if (verb == "await" || verb == "await-gone") {
        std::string name = words.TakeWord("an object's name");
        // The flag tells waiting for the object to appear from waiting for it to go. The empty
        // last field means that no text is asked for.
        return Script::Await{std::move(name), verb == "await", words.TakeSecondsOr(Script::DefaultPatience), {}};
    }
    if (verb == "await-text") {
        std::string name = words.TakeWord("an object's name");
        // Taken into a variable because the line gives the text before the optional time, while
        // the action stores it after.
        std::string text = words.TakeWord("a text");
        return Script::Await{std::move(name), true, words.TakeSecondsOr(Script::DefaultPatience), std::move(text)};
    }
    if (verb == "await-seen" || verb == "await-unseen") {
        std::string name = words.TakeWord("an object's name");
        std::string camera = words.TakeWord("a camera's name");
        return Script::AwaitSight{std::move(name), std::move(camera), verb == "await-seen",
                                  words.TakeSecondsOr(Script::DefaultPatience)};
    }
    if (verb == "tap") {
        return Script::Tap{words.TakePlace()};
    }
    if (verb == "drag") {
        // Braces make these calls run from left to right, which the order of the words depends on:
        // start, end, then the optional time. Parentheses would not guarantee it.
        return Script::Drag{words.TakePlace(), words.TakePlace(), words.TakeSecondsOr(Script::DefaultDragSeconds)};
    }
    if (verb == "key") {
        return Script::Press{words.TakeKey()};
    }
    if (verb == "type") {
        return Script::Type{words.TakeWord("a text")};
    }
    if (verb == "scroll") {
        Script::Place at = words.TakePlace();
        return Script::Scroll{std::move(at), words.TakeNotches()};
    }
    if (verb == "screenshot") {
        return Script::Screenshot{words.TakeWord("a file name")};
    }
    if (verb == "measure") {
        std::string stretch = words.TakeWord("a stretch's name");
        return Script::Measure{std::move(stretch), words.TakeSeconds()};
    }
    if (verb == "hide" || verb == "show") {
        // Both verbs share one action, and the flag is false for "show".
        return Script::Hide{words.TakeWord("an object's name"), verb == "hide"};
    }
    if (verb == "resize") {
        return words.TakeSize();
    }
    throw FormatError("there is no action '" + verb + "'");
}

std::optional<Script::Action> ParseLine(const std::string& line) {
    Words words(line);
    if (words.AreUsedUp()) {
        return std::nullopt;
    }
    Script::Action action = ParseAction(words);
    // An action takes just the words it knows, so "tap Door 3" fails here over the "3" instead of
    // ignoring it.
    if (!words.AreUsedUp()) {
        throw FormatError("'" + words.TakeWord("a word") + "' is one word too many");
    }
    return action;
}

/// A script file can be a JSON array of its lines, which comments may precede.
std::string AsLines(std::string_view text) {
    const size_t start = text.find_first_not_of(" \t\r\n");
    // A slash counts because a comment may come before the array. No action begins with either
    // character, so a plain script whose first line is an action is not mistaken for JSON.
    if (start == std::string_view::npos || (text[start] != '[' && text[start] != '/')) {
        return std::string(text);
    }
    std::string lines;
    for (const Json json = Json::Parse(text); const Json& line : json.Items()) {
        lines += line.AsString() + "\n";
    }
    return lines;
}

} // namespace

Script Script::Parse(std::string_view text) {
    Script script;
    std::istringstream lines{AsLines(text)};
    std::string line;
    // Blank and comment lines are counted although they add no action, so the numbers match what
    // an editor shows for a plain script. A carriage return at the end of a line passes as a
    // blank.
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            if (std::optional<Action> action = ParseLine(line)) {
                script.Lines.push_back({number, std::move(*action)});
            }
        } catch (const FormatError& error) {
            throw FormatError("line " + std::to_string(number) + ": " + error.what());
        }
    }
    return script;
}

} // namespace Engine
