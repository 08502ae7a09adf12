/*
 * Draws from, clamps to and parses a pair of bounds, which the two-argument constructor sorts. A
 * single value keeps both bounds equal, so clamping to it yields that value, and drawing from it
 * returns it without touching the shared generator.
 */
#include "framework/types/Range.h"

#include "engine/json/Json.h"
#include "engine/text/Format.h"
#include "framework/core/SeededRandom.h"
#include "framework/types/ZSystemRandomExtension.h"

namespace Vantreel {
namespace {

SeededRandom _Random{4};

} // namespace

REFLECT(Range, type) {
    type.FIELD(_Min).Formerly("From").FIELD(_Max).Formerly("To").FIELD(IsRange).Formerly("IsSplit");
}

int Range::SingleInt() const {
    return Math::RoundToInt(_Min);
}

float Range::Random() const {
    return IsRange ? ZSystemRandomExtension::Range(_Random, _Min, _Max) : _Min;
}

int Range::RandomInt() const {
    // The generator leaves out its upper bound, so 1 is added: `[2, 5]` asks for 2 up to 6 and
    // gives 2, 3, 4 or 5.
    return IsRange ? _Random.Next(SingleInt(), Math::TruncateToInt(Math::Round(_Max) + 1.0)) : SingleInt();
}

float Range::Clamp(float value) const {
    return Math::Clamp(value, _Min, _Max);
}

int Range::Clamp(int value) const {
    return Math::Clamp(value, Math::RoundToInt(_Min), Math::RoundToInt(_Max));
}

void Range::RoundToInt() {
    _Min = Math::Round(_Min);
    _Max = Math::Round(_Max);
}

std::string Range::ToString() const {
    return Format("[Range: Min={0}, Max={1}, IsRange={2}]", _Min, _Max, IsRange);
}

bool Range::ReadContent(const Json& json, ContentReader&) {
    if (json.IsNumber()) {
        Set(json.AsFloat());
        return true;
    }
    // An array of another length is refused, and the range keeps its old bounds.
    if (json.IsArray() && json.Size() == 2) {
        Set(json.Items()[0].AsFloat(), json.Items()[1].AsFloat());
        return true;
    }
    return false;
}

} // namespace Vantreel
