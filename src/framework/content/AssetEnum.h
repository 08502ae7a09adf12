#pragma once

#include "engine/text/Format.h"
#include "framework/types/HashString.h"

namespace Vantreel {

/// A data-asset class derives from this marker to give each of its assets a bit of its own in `AssetEnum`.
struct AssetEnumFlags {};

/// The members that one asset enumeration has met so far. They last for the whole run, restarts included.
class AssetEnumTable {
public:
    struct Member {
        std::uint64_t RawValue = 0;
        /// The position in order of registration.
        int Index = 0;
    };

    explicit AssetEnumTable(bool isFlags) : _IsFlags(isFlags) {}

    std::optional<Member> Get(HashString name) const;
    /// Does not test whether the name is known.
    Member Add(HashString name);
    Member GetOrAdd(HashString name);

private:
    Member MemberAt(std::size_t position) const;

    std::vector<HashString> _ValueNameHashes;
    bool _IsFlags;
};

/// An enumeration whose members are the data assets of class `T`, named by their asset names. A member's value is the
/// hash of its name or, for flags, the next free bit; the 65th flag shares the bit of the first.
template <class T>
class AssetEnum {
public:
    /// One member. Making it from a name needs the complete `T`, and registers a name that is new.
    class Value {
    public:
        constexpr Value() = default;
        constexpr explicit Value(std::uint64_t rawValue) : _Member{rawValue} {}
        constexpr explicit Value(AssetEnumTable::Member member) : _Member(member) {}
        Value(HashString name) : _Member(Table().GetOrAdd(name)) {}
        Value(const char* name) : Value(HashString(name)) {}
        Value(std::string_view name) : Value(HashString(name)) {}
        Value(const std::string& name) : Value(HashString(name)) {}

        constexpr std::uint64_t RawValue() const { return _Member.RawValue; }
        constexpr int Index() const { return _Member.Index; }
        constexpr explicit operator std::uint64_t() const { return RawValue(); }
        std::string ToString() const { return ToText(RawValue(), "X"); }

        friend constexpr bool operator==(Value a, Value b) { return a.RawValue() == b.RawValue(); }
        friend constexpr auto operator<=>(Value a, Value b) { return a.RawValue() <=> b.RawValue(); }

    private:
        AssetEnumTable::Member _Member;
    };

    static constexpr Value None{};

    AssetEnum() = delete;

    static constexpr bool Flags() { return std::is_base_of_v<AssetEnumFlags, T>; }
    static bool Verified() { return _Verified; }
    static bool Contains(HashString name) { return Table().Get(name).has_value(); }
    static Value Add(HashString name) { return Value(Table().Add(name)); }

    /// Registers nothing.
    static std::optional<Value> Get(HashString name) {
        const auto member = Table().Get(name);
        return member ? std::optional(Value(*member)) : std::nullopt;
    }

    /// Registers the names that are new, in order.
    static void VerifyValues(std::span<const HashString> allValueNames) {
        for (const HashString name : allValueNames) {
            Table().GetOrAdd(name);
        }
        _Verified = true;
    }

private:
    static AssetEnumTable& Table() {
        static AssetEnumTable table(Flags());
        return table;
    }

    static inline bool _Verified = false;
};

} // namespace Vantreel
