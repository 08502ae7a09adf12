/*
 * Keeps key-value pairs in one vector, so that a walk follows the order of insertion and not a
 * hash or an address. Look-ups scan from the front and compare keys with `==`. `Find` reports a
 * missing key as null, `at` throws and `[]` appends, both on top of `Find`.
 */
#pragma once

#include "engine/core/Errors.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Engine {

/// A small map that is walked in insertion order, on every machine. Look-up is linear and needs only `==`;
/// adding or removing invalidates pointers to its values.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    // The list is taken as it stands, without a check for repeated keys: of two entries with the
    // same key, look-ups see the first.
    OrderedMap(std::initializer_list<value_type> entries) : _Entries(entries) {}

    const Value* Find(const Key& key) const {
        const auto entry = std::ranges::find_if(_Entries, [&](const value_type& each) { return each.first == key; });
        return entry == _Entries.end() ? nullptr : &entry->second;
    }

    // Casting the const away is allowed, because this overload is only reached on a map that is
    // not const.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool contains(const Key& key) const { return Find(key) != nullptr; }

    const Value& at(const Key& key) const {
        const Value* value = Find(key);
        return value ? *value : throw OutOfRangeError("The key is not in the map");
    }

    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

    // A missing key is added at the end with a value-initialised `Value`, such as 0 for an `int`,
    // so even a mere read can grow the map.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : _Entries.emplace_back(key, Value()).second;
    }

    /// True when the key was there.
    bool erase(const Key& key) {
        const auto entry = std::ranges::find_if(_Entries, [&](const value_type& each) { return each.first == key; });
        if (entry == _Entries.end()) {
            return false;
        }
        // The later entries move up by one, which keeps their order.
        _Entries.erase(entry);
        return true;
    }

    // The predicate gets the whole pair, key and value; the entries that stay keep their order.
    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        std::erase_if(_Entries, predicate);
    }

    void clear() { _Entries.clear(); }
    bool empty() const { return _Entries.empty(); }
    std::size_t size() const { return _Entries.size(); }
    auto begin() { return _Entries.begin(); }
    auto end() { return _Entries.end(); }
    auto begin() const { return _Entries.begin(); }
    auto end() const { return _Entries.end(); }
    // Compares entry by entry, so two maps with the same pairs in a different order are unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> _Entries;
};

} // namespace Engine
