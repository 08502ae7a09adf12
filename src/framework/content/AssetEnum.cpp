/*
 * Keeps only the names, in order of registration, and works out each member's value and index from
 * its position there. Lookup is a linear search.
 */
#include "framework/content/AssetEnum.h"

namespace Vantreel {

std::optional<AssetEnumTable::Member> AssetEnumTable::Get(HashString name) const {
    const auto found = std::ranges::find(_ValueNameHashes, name);
    if (found == _ValueNameHashes.end()) {
        return std::nullopt;
    }
    return MemberAt(found - _ValueNameHashes.begin());
}

AssetEnumTable::Member AssetEnumTable::Add(HashString name) {
    _ValueNameHashes.push_back(name);
    const Member member = MemberAt(_ValueNameHashes.size() - 1);
    return {member.RawValue, _IsFlags ? member.Index : -1};
}

AssetEnumTable::Member AssetEnumTable::GetOrAdd(HashString name) {
    const auto known = Get(name);
    return known ? *known : Add(name);
}

AssetEnumTable::Member AssetEnumTable::MemberAt(std::size_t position) const {
    // The remainder keeps the shift below 64, beyond which it is undefined: position 66 gives 66 %
    // 64 = 2, so the value 4.
    const std::uint64_t bit = std::uint64_t{1} << (position % std::numeric_limits<std::uint64_t>::digits);
    const auto signExtendedHash = static_cast<std::uint64_t>(_ValueNameHashes[position].GetHashCode());
    return {_IsFlags ? bit : signExtendedHash, static_cast<int>(position)};
}

} // namespace Vantreel
