#pragma once

#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "framework/types/ValueArray.h"

/// General operations on containers, texts and vectors. The unordered removals take constant time, because the last
/// element fills the gap. A bad index or count throws `OutOfRangeError` before anything changes.
namespace Vantreel::ZzzVantreelExtensions {

/// Throws `InvalidOperationError` when a predicate has resized the container that is being searched.
void CheckUnchanged(std::size_t sizeBefore, std::size_t sizeNow);

/// For a container or text, or a pointer, `Shared` or optional of one.
template <class Sequence>
bool IsNullOrEmpty(const Sequence& sequence) {
    if constexpr (std::ranges::range<const Sequence>) {
        return std::ranges::begin(sequence) == std::ranges::end(sequence);
    } else {
        return !sequence || IsNullOrEmpty(*sequence);
    }
}

inline bool IsNullOrEmpty(const char* text) {
    return !text || *text == '\0';
}

template <class T>
bool IsEmpty(const std::vector<T>& list) {
    return list.empty();
}

template <class T>
T RemoveAtUnordered(std::vector<T>& list, std::ptrdiff_t index) {
    CheckIndex(index, std::ssize(list));
    std::iter_swap(list.begin() + index, list.end() - 1);
    T item = std::move(list.back());
    list.pop_back();
    return item;
}

/// The index at which the first match was, or -1.
template <class T, class Predicate>
int RemoveFirstUnordered(std::vector<T>& list, Predicate predicate) {
    for (int index = 0; index < std::ssize(list); ++index) {
        if (predicate(list[index])) {
            RemoveAtUnordered(list, index);
            return index;
        }
    }
    return -1;
}

template <class T>
bool RemoveUnordered(std::vector<T>& list, const std::type_identity_t<T>& element) {
    return RemoveFirstUnordered(list, [&](const T& candidate) { return candidate == element; }) >= 0;
}

/// Sorts by the three-way `comparer` and keeps the first of each group of equals. Gives the number removed.
template <class T, class Comparer>
int RemoveDuplicatesUnordered(std::vector<T>& list, Comparer comparer) {
    std::ranges::stable_sort(list, [&](const T& a, const T& b) { return comparer(a, b) < 0; });
    const auto surplus =
        std::unique(list.begin(), list.end(), [&](const T& a, const T& b) { return comparer(a, b) == 0; });
    const auto removed = static_cast<int>(list.end() - surplus);
    list.erase(surplus, list.end());
    return removed;
}

/// Gives the change of the count.
template <class T>
int Resize(std::vector<T>& list, int newCount) {
    if (newCount < 0) {
        throw OutOfRangeError("A list cannot have a negative count");
    }
    const auto oldCount = static_cast<int>(list.size());
    list.resize(newCount);
    return newCount - oldCount;
}

template <std::ranges::random_access_range List>
void Swap(List& list, std::ptrdiff_t index0, std::ptrdiff_t index1) {
    CheckIndex(index0, std::ranges::ssize(list));
    CheckIndex(index1, std::ranges::ssize(list));
    std::iter_swap(std::ranges::begin(list) + index0, std::ranges::begin(list) + index1);
}

/// The same seed and count give the same permutation on every device.
template <std::ranges::random_access_range List>
void Shuffle(List& list, std::int32_t seed) {
    Random random(seed);
    for (auto count = static_cast<int>(std::ranges::size(list)); count > 1; --count) {
        Swap(list, random.Next(count), count - 1);
    }
}

/// Appends to `foundElements`, and gives the number appended.
template <class T, class Predicate>
int FindAll(const std::vector<T>& list, std::vector<T>& foundElements, Predicate predicate) {
    const std::size_t size = list.size();
    const std::size_t foundBefore = foundElements.size();
    for (std::size_t index = 0; index < size; ++index) {
        const bool matches = predicate(list[index]);
        CheckUnchanged(size, list.size());
        if (matches) {
            foundElements.push_back(list[index]);
        }
    }
    return static_cast<int>(foundElements.size() - foundBefore);
}

template <class Container>
concept Dictionary = requires { typename Container::mapped_type; };

/// The position of the first match, or the end.
template <class Sequence, class Predicate>
auto FindPosition(const Sequence& sequence, Predicate predicate) {
    if constexpr (std::ranges::sized_range<const Sequence>) {
        return std::ranges::find_if(sequence, [&, size = std::ranges::size(sequence)](const auto& element) {
            const bool matches = predicate(element);
            CheckUnchanged(size, std::ranges::size(sequence));
            return matches;
        });
    } else {
        return std::ranges::find_if(sequence, predicate);
    }
}

/// The first match, or the default value. In a dictionary it is the values that are searched.
template <class Sequence, class Predicate>
auto Find(const Sequence& sequence, Predicate predicate) {
    if constexpr (Dictionary<Sequence>) {
        const auto found = FindPosition(sequence, [&](const auto& entry) { return predicate(entry.second); });
        return found != sequence.end() ? found->second : typename Sequence::mapped_type{};
    } else {
        const auto found = FindPosition(sequence, predicate);
        return found != std::ranges::end(sequence) ? *found : std::ranges::range_value_t<Sequence>{};
    }
}

/// `predicate` takes the key and the value.
template <Dictionary Map, class Predicate>
bool Exists(const Map& map, Predicate predicate) {
    return FindPosition(map, [&](const auto& entry) { return predicate(entry.first, entry.second); }) != map.end();
}

template <Dictionary Map>
typename Map::mapped_type GetValueOrDefault(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : typename Map::mapped_type{};
}

/// Despite its name, the same as `GetValueOrDefault`.
template <Dictionary Map>
typename Map::mapped_type TryGetValue(const Map& map, const typename Map::key_type& key) {
    return GetValueOrDefault(map, key);
}

template <class T>
Ref<T> GetComponentInChildren(const SceneObject& object, bool includeInactive) {
    return object.GetComponentInChildren<T>(includeInactive ? EInactive::Include : EInactive::Skip);
}

constexpr Vector3 FlattenY(Vector3 vector) {
    return vector.WithY(0.0f);
}

constexpr Vector3 FlattenZ(Vector3 vector) {
    return vector.WithZ(0.0f);
}

/// Two digits a byte.
std::string ToHexString(std::span<const std::uint8_t> bytes, bool upperCase);

/// 32-bit FNV-1a over the UTF-16 units, low byte first. Savegames store these values.
std::uint32_t GetFNV1a(std::string_view text);

} // namespace Vantreel::ZzzVantreelExtensions
