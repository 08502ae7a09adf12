/*
 * Turns JSON text into a `Json` value without building the library's own document first. The
 * parser reports events to `ValueBuilder`, which keeps a stack of the containers still open and
 * puts each finished value into the one on top, or into the result when none is open. Errors leave
 * as `JsonError` from inside the events, so the parser's return value is not needed.
 */
#include "engine/json/Json.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

enum class ERepeatedMembers { LastHolds, Refused };

/// Builds a value from the parser's events.
class ValueBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit ValueBuilder(ERepeatedMembers repeatedMembers) : _RepeatedMembers(repeatedMembers) {}

    Json TakeResult() { return std::move(_Result); }

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_array() override { return Close(); }

    // The parser reports integers without a minus sign here. One above the `std::int64_t` range
    // becomes a double, so 18446744073709551615 is kept as about 1.8446744073709552e19.
    bool number_unsigned(number_unsigned_t value) override {
        return std::in_range<std::int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
    }

    // Makes the member with a null value at once and notes its index for the `Put` that follows.
    // When repeats are allowed, a repeated name keeps its first place but takes the last value:
    // {"a":1,"b":2,"a":3} gives a = 3, then b = 2.
    bool key(string_t& name) override {
        Container& object = _Open.back();
        const auto [entry, isNew] = object.MemberIndices.try_emplace(name, object.Value.Size());
        if (isNew) {
            object.Value.Members().emplace_back(std::move(name), Json());
        } else if (_RepeatedMembers == ERepeatedMembers::Refused) {
            throw JsonError("the member \"" + name + "\" is given twice");
        }
        object.CurrentMember = entry->second;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        // The library's message starts with an error number in brackets.
        const std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find(' ') + 1)));
    }

private:
    struct Container {
        Json Value;
        /// Keeps the time to read an object with very many members from growing with their square.
        std::map<std::string, std::size_t> MemberIndices;
        std::size_t CurrentMember = 0;
    };

    bool Put(Json value) {
        if (_Open.empty()) {
            _Result = std::move(value);
        } else if (Container& parent = _Open.back(); parent.Value.IsArray()) {
            parent.Value.Add(std::move(value));
        } else {
            parent.Value.Members()[parent.CurrentMember].Value = std::move(value);
        }
        return true;
    }

    // The limit counts containers open at the same time, so siblings do not add to it. It also
    // bounds the recursion of code that later walks the value, such as the text writer.
    bool Open(Json container) {
        if (_Open.size() >= Json::MaxDepth) {
            throw JsonError("the value is nested too deeply");
        }
        _Open.push_back({.Value = std::move(container)});
        return true;
    }

    // The value is moved out before its entry is popped, and popped before `Put`, so that `Put`
    // finds the parent on top, with its current member still set.
    bool Close() {
        Json finished = std::move(_Open.back().Value);
        _Open.pop_back();
        return Put(std::move(finished));
    }

    ERepeatedMembers _RepeatedMembers;
    std::vector<Container> _Open;
    Json _Result;
};

// Anything but white space or comments after the value is an error. Comments are skipped in strict
// parsing too, which differs only in refusing repeated members.
Json ParseText(std::string_view text, ERepeatedMembers repeatedMembers) {
    constexpr bool WholeInput = true;
    constexpr bool SkipComments = true;
    ValueBuilder builder(repeatedMembers);
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, WholeInput, SkipComments);
    return builder.TakeResult();
}

} // namespace

Json Json::Parse(std::string_view text) {
    return ParseText(text, ERepeatedMembers::LastHolds);
}

Json Json::ParseStrict(std::string_view text) {
    return ParseText(text, ERepeatedMembers::Refused);
}

// Follows the rules of `Parse`, so repeated members are accepted. Only a `JsonError` becomes an
// empty result; other exceptions pass through.
std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace Engine
