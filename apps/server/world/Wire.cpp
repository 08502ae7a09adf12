/*
 * Gives both directions of the JSON conversion one shared set of settings, and rounds moments to
 * what its date format can hold.
 */
#include "server/world/Wire.h"

#include "engine/time/DateTime.h"

namespace Server {
namespace {

class Rfc1123Converter final : public JsonConverterOf<DateTime> {
    bool Read(const Json& json, DateTime& date) const override {
        date = json.IsNull() ? DateTime::MinValue() : DateTime::Parse(json.AsString());
        return !json.IsNull();
    }

    Json Write(const DateTime& date) const override { return date.ToString("R"); }
};

} // namespace

DateTime WholeSecondFrom(DateTime moment) {
    const std::int64_t part = moment.Ticks() % TimeSpan::TicksPerSecond;
    // Rounds up only: 10.3 s gains 0.7 s and becomes 11 s, while a whole second stays as it is.
    return part == 0 ? moment : moment.AddTicks(TimeSpan::TicksPerSecond - part);
}

const JsonSettings& WireSettings() {
    static const JsonSettings settings{.Converters = {std::make_shared<Rfc1123Converter>()}};
    return settings;
}

} // namespace Server
