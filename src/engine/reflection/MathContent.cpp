/*
 * Turns JSON values into the maths types, one `ReadContent` overload per type. The overloads pick
 * a form by the kind of JSON value or its number of items, and hand single parts back to the
 * `ContentReader`. A result of false says that the JSON has no form the type accepts; curve keys
 * out of order throw instead. The target may already be partly changed when a read fails.
 */
#include "engine/reflection/MathContent.h"

#include "engine/content/ContentReader.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"

namespace Engine {
namespace {

/// Reads an array that has exactly one item for each part.
template <class... Parts>
bool ReadParts(const Json& json, ContentReader& reader, Parts&... parts) {
    // The length is checked before anything is read, so a mismatch leaves the parts untouched and
    // a caller can try another count on the same JSON.
    if (!json.IsArray() || json.Size() != sizeof...(Parts)) {
        return false;
    }
    // A fold over the comma runs from left to right, which is what pairs item 0 with the first
    // part, item 1 with the second and so on.
    std::size_t index = 0;
    (reader.Read(parts, json.At(index++)), ...);
    return true;
}

/// The same, or one number for all parts.
template <class... Parts>
bool ReadVector(const Json& json, ContentReader& reader, Parts&... parts) {
    // For three parts, 2 gives 2, 2, 2, just as [2, 2, 2] does.
    if (json.IsNumber()) {
        (reader.Read(parts, json), ...);
        return true;
    }
    return ReadParts(json, reader, parts...);
}

/// A key without tangents is joined to its neighbours by straight lines.
bool ReadKeys(std::vector<Keyframe>& keys, const Json& json, ContentReader& reader) {
    keys.assign(json.Items().size(), {});
    for (std::size_t index = 0; index < keys.size(); ++index) {
        Keyframe& key = keys[index];
        // A key is [time, value] or [time, value, in, out]; three items are refused.
        if (!ReadParts(json.At(index), reader, key.Time, key.Value) &&
            !ReadParts(json.At(index), reader, key.Time, key.Value, key.InTangent, key.OutTangent)) {
            return false;
        }
    }

    // Only sizes 2 and 4 get past the loop above, so a size of 2 means that no tangents were
    // given.
    const auto lacksTangents = [&](std::size_t index) { return json.At(index).Size() == 2; };
    for (std::size_t index = 1; index < keys.size(); ++index) {
        Keyframe& from = keys[index - 1];
        Keyframe& to = keys[index];
        // Equal times are refused too, as the slope below divides by the difference.
        if (to.Time <= from.Time) {
            throw FormatError("the keys of a curve must be in order of time");
        }
        // Keys [0, 1] and [2, 5] give (5 - 1) / (2 - 0) = 2, for the out tangent of the first and
        // the in tangent of the second. A key that brought its own tangents keeps them, even
        // beside one that did not.
        const float slope = (to.Value - from.Value) / (to.Time - from.Time);
        from.OutTangent = lacksTangents(index - 1) ? slope : from.OutTangent;
        to.InTangent = lacksTangents(index) ? slope : to.InTangent;
    }
    return true;
}

} // namespace

bool ReadContent(AnimationCurve& value, const Json& json, ContentReader& reader) {
    if (json.IsNumber()) {
        value = AnimationCurve::Constant(0.0f, 1.0f, json.AsFloat());
        return true;
    }
    if (!json.IsObject()) {
        return json.IsArray() && ReadKeys(value.Keys, json, reader);
    }
    // Members left out keep what the curve already had; an unknown name ends the loop and fails
    // the read.
    return std::ranges::all_of(json.Members(), [&](const Json::Member& member) {
        if (member.Name == "PreWrap" || member.Name == "PostWrap") {
            reader.Read(member.Name == "PreWrap" ? value.PreWrap : value.PostWrap, member.Value);
            return true;
        }
        return member.Name == "Keys" && ReadKeys(value.Keys, member.Value, reader);
    });
}

bool ReadContent(Bounds& value, const Json& json, ContentReader& reader) {
    Vector3 center;
    Vector3 size;
    const bool isBox = ReadParts(json, reader, center, size);
    value = Bounds(center, size);
    return isBox;
}

bool ReadContent(Color& value, const Json& json, ContentReader& reader) {
    if (json.IsString()) {
        const std::optional<Color> color = Color::ParseHex(json.AsString());
        value = color.value_or(value);
        return color.has_value();
    }
    // Set first because three parts leave alpha alone; a fourth part then overwrites it.
    value.a = 1.0f;
    return ReadParts(json, reader, value.r, value.g, value.b) ||
           ReadParts(json, reader, value.r, value.g, value.b, value.a);
}

bool ReadContent(Color32& value, const Json& json, ContentReader& reader) {
    value = Color32(reader.Read<Color>(json));
    return true;
}

bool ReadContent(LayerMask& value, const Json& json, ContentReader& reader) {
    // A number is the mask itself, whereas an array lists layers to be joined, and an empty one
    // gives `Nothing`.
    if (json.IsNumber()) {
        value = json.AsInt();
        return true;
    }
    value = LayerMask::Nothing;
    for (const int layer : reader.Read<std::vector<int>>(json)) {
        if (!LayerMask::Everything.Contains(layer)) {
            return false;
        }
        value |= LayerMask::Of(layer);
    }
    return true;
}

bool ReadContent(Quaternion& value, const Json& json, ContentReader& reader) {
    // Three items are Euler angles in degrees; four are the raw components, stored without
    // normalising.
    if (Vector3 degrees; ReadParts(json, reader, degrees.x, degrees.y, degrees.z)) {
        value = Quaternion::Euler(degrees);
        return true;
    }
    return ReadParts(json, reader, value.x, value.y, value.z, value.w);
}

bool ReadContent(Rect& value, const Json& json, ContentReader& reader) {
    // Position, then size, not two corners; a single number is not accepted here.
    return ReadParts(json, reader, value.x, value.y, value.width, value.height);
}

bool ReadContent(Vector2& value, const Json& json, ContentReader& reader) {
    return ReadVector(json, reader, value.x, value.y);
}

bool ReadContent(Vector3& value, const Json& json, ContentReader& reader) {
    return ReadVector(json, reader, value.x, value.y, value.z);
}

bool ReadContent(Vector4& value, const Json& json, ContentReader& reader) {
    return ReadVector(json, reader, value.x, value.y, value.z, value.w);
}

} // namespace Engine
