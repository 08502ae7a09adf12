#pragma once

#include "engine/json/JsonBinding.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// Enums as their member's name. A name that is not a member fails the read.
class Kq3vStringEnumConverter : public JsonConverter {
public:
    bool CanConvert(const JsonType& type) const final { return type.Enum != nullptr; }
    bool ReadJson(const Json& json, const JsonType& type, void* value, const JsonContext& context) const override;
    Json WriteJson(const JsonType& type, const void* value, const JsonContext& context) const final;
};

/// Enums as their member's name. What a newer server may send reads as "Unknown", else as the first member, and makes
/// an optional empty.
class TolerantEnumConverter final : public Kq3vStringEnumConverter {
public:
    bool ReadJson(const Json& json, const JsonType& type, void* value, const JsonContext& context) const override;
};

/// Durations as their standard text, with a second pair of quotes inside the string. Any other text reads as zero.
class TimeSpanConverter final : public JsonConverterOf<TimeSpan> {
    bool Read(const Json& json, TimeSpan& span) const override;
    Json Write(const TimeSpan& span) const override;
};

/// The text of an identifier or reference; none for null. Any other token fails verification.
std::optional<std::string> ReadIdentifierText(const Json& json);

/// An identifier as its bare text. The class attaches it in its member table:
///
///     json.ConvertWith(GameItemIdentifierJsonConverter(&GameItemIdentifier::Id, &GameItemIdentifier::SetId));
template <class Identifier>
class IdentifierJsonConverter : public JsonConverterOf<Identifier> {
public:
    using Getter = std::function<std::string(const Identifier&)>;
    using Setter = std::function<void(Identifier&, const std::string&)>;

    IdentifierJsonConverter(Getter get, Setter set) : _Get(std::move(get)), _Set(std::move(set)) {}

private:
    bool Read(const Json& json, Identifier& identifier) const final {
        const std::optional<std::string> text = ReadIdentifierText(json);
        _Set(identifier, text.value_or(""));
        return text.has_value();
    }

    Json Write(const Identifier& identifier) const final { return _Get(identifier); }

    Getter _Get;
    Setter _Set;
};

class GameItemConfigIdentifier;
class GameItemIdentifier;

using GameItemConfigIdentifierJsonConverter = IdentifierJsonConverter<GameItemConfigIdentifier>;
using GameItemIdentifierJsonConverter = IdentifierJsonConverter<GameItemIdentifier>;

} // namespace Vantreel
