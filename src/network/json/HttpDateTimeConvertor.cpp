/*
 * Converts dates to and from text with one shared format, so that Read accepts the form that Write
 * produces.
 */
#include "network/json/HttpDateTimeConvertor.h"

namespace Vantreel {
namespace {

constexpr std::string_view Rfc1123 = "R";

} // namespace

bool HttpDateTimeConvertor::Read(const Json& json, DateTime& date) const {
    const std::string text = JsonScalar::ReadText(json);
    const std::optional<DateTime> parsed = DateTime::TryParseExact(text, Rfc1123);
    date = parsed ? parsed->WithKind(EDateTimeKind::Utc) : DateTime::MinValue();
    // Depends on the text and not on the parsing: "abc" returns true although the date is the
    // minimum.
    return !text.empty();
}

Json HttpDateTimeConvertor::Write(const DateTime& date) const {
    return date.ToString(Rfc1123);
}

} // namespace Vantreel
