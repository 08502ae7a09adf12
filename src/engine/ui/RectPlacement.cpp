/*
 * Turns a one-line description into a RectPlacement and works out from it where the rectangle lies
 * in a parent. Parse hands the line to a PlacementReader, which takes words off the front of
 * _Rest: first the anchors, then options until no word is left, and last the margins. A word that
 * cannot be read ends in Refuse, which throws. AnchorPointIn and RectIn then combine the stored
 * fractions and offsets with a parent rectangle.
 */
#include "engine/ui/RectPlacement.h"

#include <charconv>

#include "engine/json/Json.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Margins.h"

namespace Engine {
namespace {

/// In the order of `EAlignment`.
constexpr std::array<std::string_view, 9> PlaceNames = {"top-left", "top",         "top-right", "left",        "center",
                                                        "right",    "bottom-left", "bottom",    "bottom-right"};

// Cuts the head off `text` and drops the separator with it: "200x80" at 'x' gives "200" and leaves
// "80". Without a separator the whole text is the head and `text` ends up empty, because the
// removal is capped at its size.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

/// Reads a rectangle's line word by word.
class PlacementReader {
public:
    explicit PlacementReader(std::string_view line) : _Line(line), _Rest(line) {}

    RectPlacement Read() {
        ReadAnchors(NextWord());
        for (auto word = NextWord(); !word.empty(); word = NextWord()) {
            ReadOption(word);
        }
        // Margins wait until the last word is read, since they depend on the final pivot and
        // anchors, which a later "pivot" or "*" can still change.
        ApplyMargins();
        return _Placement;
    }

private:
    void ReadAnchors(std::string_view word) {
        if (word == "stretch") {
            ReadSize("*x*");
        } else if (word == "anchors") {
            const auto corners = NextNumbers(4);
            _Placement.AnchorMin = {corners[0], corners[1]};
            _Placement.AnchorMax = {corners[2], corners[3]};
            // Clears the default of 100 by 100, so that without a size word the rectangle spans
            // exactly its anchors.
            _Placement.SizeDelta = {};
        } else if (const auto* place = std::ranges::find(PlaceNames, word); place != PlaceNames.end()) {
            _Placement.Pivot = AlignmentPoint(static_cast<EAlignment>(place - PlaceNames.begin()));
            _Placement.AnchorMin = _Placement.AnchorMax = _Placement.Pivot;
        } else {
            Refuse(word);
        }
    }

    void ReadOption(std::string_view word) {
        if (word == "at" || word == "pivot") {
            const auto point = NextNumbers(2);
            (word == "at" ? _Placement.AnchoredPosition : _Placement.Pivot) = {point[0], point[1]};
        } else if (word == "margin") {
            _Margins = NextMargins();
        } else {
            ReadSize(word);
        }
    }

    void ReadSize(std::string_view word) {
        // The braces evaluate from left to right, so the second element is already what TakeUntil
        // left over. A word without an 'x' leaves an empty second length, which Number refuses;
        // unknown options are turned down this way too.
        const std::array lengths{TakeUntil(word, 'x'), word};
        for (const int axis : {0, 1}) {
            const bool stretches = lengths[axis] == "*";
            _Placement.SizeDelta[axis] = stretches ? 0 : Number(lengths[axis]);
            if (stretches) {
                _Placement.AnchorMin[axis] = 0;
                _Placement.AnchorMax[axis] = 1;
            }
        }
    }

    /// Along an axis that does not stretch, a margin keeps the rectangle off the edge it is anchored to.
    void ApplyMargins() {
        const Vector2 total = _Margins.Total();
        // Moves the pivot to where it lies in the reduced rectangle. For "stretch margin
        // 10,40,10,10" the total is (20, 50) and the pivot (0.5, 0.5), so the position changes by
        // (10, 10) - (10, 25) = (0, -15) and the size by (-20, -50).
        _Placement.AnchoredPosition +=
            Vector2(_Margins.Left, _Margins.Bottom) - Vector2::Scale(total, _Placement.Pivot);
        for (const int axis : {0, 1}) {
            if (_Placement.AnchorMin[axis] != _Placement.AnchorMax[axis]) {
                _Placement.SizeDelta[axis] -= total[axis];
            }
        }
    }

    std::vector<float> Numbers(std::string_view list) const {
        std::vector<float> numbers;
        while (!list.empty()) {
            numbers.push_back(Number(TakeUntil(list, ',')));
        }
        return numbers;
    }

    std::vector<float> NextNumbers(std::size_t count) {
        const std::string_view word = NextWord();
        auto numbers = Numbers(word);
        if (numbers.size() != count) {
            Refuse(word);
        }
        return numbers;
    }

    Margins NextMargins() {
        const std::string_view word = NextWord();
        const auto margins = Margins::FromList(Numbers(word));
        if (!margins) {
            Refuse(word);
        }
        return *margins;
    }

    float Number(std::string_view text) const {
        float number = 0;
        const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
        // The number must fill the whole text, so "12px" is refused. from_chars also accepts "inf"
        // and "nan", hence the check for a finite value.
        if (error != std::errc() || end != text.end() || !std::isfinite(number)) {
            Refuse(text);
        }
        return number;
    }

    // Skips leading spaces. At the end of the line it returns an empty word, which stops the loop
    // in Read and which the number readers refuse.
    std::string_view NextWord() {
        _Rest.remove_prefix(std::min(_Rest.find_first_not_of(' '), _Rest.size()));
        return TakeUntil(_Rest, ' ');
    }

    [[noreturn]] void Refuse(std::string_view word) const {
        throw FormatError("Cannot read \"" + std::string(word) + "\" in the rectangle \"" + std::string(_Line) + "\"");
    }

    std::string_view _Line;
    std::string_view _Rest;
    RectPlacement _Placement;
    Margins _Margins;
};

} // namespace

RectPlacement RectPlacement::Parse(std::string_view line) {
    return PlacementReader(line).Read();
}

// Assigns only once Parse has returned, so a refused line leaves the placement as it was.
bool RectPlacement::ReadContent(const Json& json, ContentReader&) {
    *this = Parse(json.AsString());
    return true;
}

// The pivot picks the point between the two anchors. With anchors (0, 0) and (0.5, 1), pivot (0,
// 1) and a parent of 400 by 200 at the origin, it is (0, 200).
Vector2 RectPlacement::AnchorPointIn(Rect parent) const {
    return parent.Min() + Vector2::Scale(parent.Size(), AnchorMin + Vector2::Scale(AnchorMax - AnchorMin, Pivot));
}

// The pivot becomes the origin: a width of 380 with pivot 0.5 starts at x = -190.
Rect RectPlacement::RectIn(Rect parent) const {
    const Vector2 size = Vector2::Scale(parent.Size(), AnchorMax - AnchorMin) + SizeDelta;
    return {-Vector2::Scale(size, Pivot), size};
}

} // namespace Engine
