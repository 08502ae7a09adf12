// The binary form: one byte for the kind, then the value. Numbers are little-endian; a text, an array and an object
// start with a 32-bit count.

#include "engine/json/Json.h"

#include <bit>
#include <cstring>

namespace Engine {
namespace {

// Numbers are copied to and from memory in native byte order, so a big-endian host would produce
// another format.
static_assert(std::endian::native == std::endian::little);

using Count = std::uint32_t;

template <class Number>
void WriteNumber(std::string& bytes, Number number) {
    const auto raw = std::bit_cast<std::array<char, sizeof(Number)>>(number);
    bytes.append(raw.data(), raw.size());
}

void WriteText(std::string& bytes, std::string_view text) {
    // The count is in bytes, not characters, and no terminator follows, so a text may contain zero
    // bytes.
    WriteNumber(bytes, static_cast<Count>(text.size()));
    bytes += text;
}

void WriteValue(std::string& bytes, const Json& value) {
    // The kind is stored as its number in `EKind`, so reordering that enum would change the
    // meaning of existing data. An array holding just true becomes 06, 01 00 00 00 for the count,
    // then 01 01.
    WriteNumber(bytes, value.Kind());
    switch (value.Kind()) {
    case Json::EKind::Null:
        return;
    case Json::EKind::Bool:
        return WriteNumber<std::uint8_t>(bytes, value.AsBool());
    case Json::EKind::Integer:
        return WriteNumber(bytes, value.AsInt64());
    case Json::EKind::Float:
        return WriteNumber(bytes, value.AsFloat());
    case Json::EKind::Double:
        return WriteNumber(bytes, value.AsDouble());
    case Json::EKind::String:
        return WriteText(bytes, value.AsString());
    case Json::EKind::Array:
        WriteNumber(bytes, static_cast<Count>(value.Size()));
        for (const Json& item : value.Items()) {
            WriteValue(bytes, item);
        }
        return;
    case Json::EKind::Object:
        WriteNumber(bytes, static_cast<Count>(value.Size()));
        for (const auto& [name, member] : value.Members()) {
            // A name has no kind byte, since it can be nothing but a text; `ReadObject` relies on
            // this.
            WriteText(bytes, name);
            WriteValue(bytes, member);
        }
        return;
    }
}

/// Reads the binary form, trusting none of its counts.
class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : _Remaining(bytes) {}

    bool IsAtEnd() const { return _Remaining.empty(); }

    Json ReadValue(int depth) {
        // The outermost value has depth 0 and a child one more than its parent, which bounds the
        // recursion.
        if (depth > Json::MaxDepth) {
            throw JsonError("the value is nested too deeply");
        }
        // The byte may match no enumerator; it then passes every case and reaches the throw below.
        switch (ReadNumber<Json::EKind>()) {
        case Json::EKind::Null:
            return nullptr;
        case Json::EKind::Bool:
            return ReadNumber<std::uint8_t>() != 0;
        case Json::EKind::Integer:
            return ReadNumber<std::int64_t>();
        case Json::EKind::Float:
            return ReadNumber<float>();
        case Json::EKind::Double:
            return ReadNumber<double>();
        case Json::EKind::String:
            return ReadText();
        case Json::EKind::Array:
            return ReadArray(depth);
        case Json::EKind::Object:
            return ReadObject(depth);
        }
        throw JsonError("the binary value is of no known kind");
    }

private:
    Json ReadArray(int depth) {
        Json array = Json::Array();
        // The count reserves no memory. An item takes at least its kind byte, so an inflated count
        // ends in the truncation error once the bytes run out.
        for (auto left = ReadNumber<Count>(); left > 0; --left) {
            array.Add(ReadValue(depth + 1));
        }
        return array;
    }

    Json ReadObject(int depth) {
        Json object = Json::Object();
        for (auto left = ReadNumber<Count>(); left > 0; --left) {
            // Read in its own statement because the order in which arguments are evaluated is
            // unspecified, and the name comes first in the bytes.
            std::string name(ReadText());
            object.Members().emplace_back(std::move(name), ReadValue(depth + 1));
        }
        return object;
    }

    std::string_view ReadText() { return Take(ReadNumber<Count>()); }

    template <class Number>
    Number ReadNumber() {
        Number number;
        // Copied bytewise because a number may start at any offset, aligned or not.
        std::memcpy(&number, Take(sizeof(Number)).data(), sizeof(Number));
        return number;
    }

    std::string_view Take(std::size_t size) {
        // Every read passes through this check, so a false length throws before memory past the
        // input is touched.
        if (size > _Remaining.size()) {
            throw JsonError("the binary value is truncated");
        }
        const std::string_view taken = _Remaining.substr(0, size);
        _Remaining.remove_prefix(size);
        return taken;
    }

    // The unread rest of the caller's bytes, which must outlive the reader. Texts are copied out
    // of it into the result.
    std::string_view _Remaining;
};

} // namespace

std::string Json::ToBinary() const {
    std::string bytes;
    WriteValue(bytes, *this);
    return bytes;
}

Json Json::FromBinary(std::string_view bytes) {
    BinaryReader reader(bytes);
    Json value = reader.ReadValue(0);
    // The input must be exactly one value. Empty input has already thrown as truncated while its
    // kind was read.
    if (!reader.IsAtEnd()) {
        throw JsonError("there are bytes after the binary value");
    }
    return value;
}

} // namespace Engine
