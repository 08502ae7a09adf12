/*
 * Reads a curve from JSON, either a bare array of keys or an object that may also set the wrap
 * modes. `ReadKeys` checks the order and gives keys without tangents the slopes to their
 * neighbours. Malformed keys and unknown fields throw, while JSON that is neither array nor object
 * returns false.
 */
#include "engine/content/ContentReader.h"
#include "engine/math/AnimationCurve.h"

namespace Engine {
namespace {

constexpr std::size_t PlainKeySize = 2;
constexpr std::size_t FullKeySize = 4;

float Slope(const Keyframe& from, const Keyframe& to) {
    return (to.Value - from.Value) / (to.Time - from.Time);
}

Keyframe ReadKey(const Json& json) {
    if (!json.IsArray() || (json.Size() != PlainKeySize && json.Size() != FullKeySize)) {
        throw FormatError("A key is [time, value] or [time, value, inTangent, outTangent]");
    }
    // Tangents that are left out start at 0, which stays on the outer side of the first and last
    // key.
    const auto number = [&](std::size_t index) { return index < json.Size() ? json.Items()[index].AsFloat() : 0.0f; };
    return {number(0), number(1), number(2), number(3)};
}

std::vector<Keyframe> ReadKeys(const Json& json) {
    std::vector<Keyframe> keys;
    bool isPreviousPlain = false;
    for (const Json& item : json.Items()) {
        Keyframe key = ReadKey(item);
        const bool isPlain = item.Size() == PlainKeySize;
        if (!keys.empty()) {
            Keyframe& previous = keys.back();
            // Equal times are refused too, since `Slope` would divide by zero.
            if (key.Time <= previous.Time) {
                throw FormatError("The keys of a curve must be in order of time");
            }
            // The outgoing slope of a plain key has to wait for the key after it. From [0, 0], [2,
            // 4], [3, 4] the middle key gets 2 coming in and 0 going out.
            previous.OutTangent = isPreviousPlain ? Slope(previous, key) : previous.OutTangent;
            key.InTangent = isPlain ? Slope(previous, key) : key.InTangent;
        }
        keys.push_back(key);
        isPreviousPlain = isPlain;
    }
    return keys;
}

} // namespace

bool ReadContent(AnimationCurve& curve, const Json& json, ContentReader& reader) {
    // Fields that the JSON leaves out thus get their defaults, whatever the curve held before.
    curve = {};
    if (json.IsArray()) {
        curve.Keys = ReadKeys(json);
        return true;
    }
    if (!json.IsObject()) {
        return false;
    }
    for (const auto& [name, value] : json.Members()) {
        if (name == "Keys") {
            curve.Keys = ReadKeys(value);
        } else if (name == "PreWrap") {
            reader.Read(curve.PreWrap, value);
        } else if (name == "PostWrap") {
            reader.Read(curve.PostWrap, value);
        } else {
            throw FormatError("A curve has no field " + name);
        }
    }
    return true;
}

} // namespace Engine
