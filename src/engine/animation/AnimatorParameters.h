#pragma once

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "engine/animation/AnimatorId.h"

namespace Engine {

/// The parameter values of one animator. Every kind is kept as a float; one that was never set is 0.
///
/// The first few lie in the object itself, read in every frame beside the rest of the playback rather than in a list
/// of their own elsewhere in memory; more go to a list.
class AnimatorParameters {
public:
    float Get(AnimatorId name) const {
        const Entry* entry = Find(name.Hash);
        return entry ? entry->Value : 0.0f;
    }

    void Set(AnimatorId name, float value) { Slot(name) = {name.Hash, value, false}; }
    void SetTrigger(AnimatorId name) { Slot(name) = {name.Hash, 1.0f, true}; }

    /// A transition that tested the parameter was taken.
    void Consume(AnimatorId name) {
        Entry* entry = Find(name.Hash);
        if (entry && entry->IsTrigger) {
            entry->Value = 0.0f;
        }
    }

private:
    struct Entry {
        std::int32_t Hash;
        float Value;
        bool IsTrigger;
    };

    static constexpr std::size_t InlineCount = 6;

    const Entry* Find(std::int32_t hash) const {
        const auto inlined = std::span(_Inline).first(_InlineUsed);
        if (const auto entry = std::ranges::find(inlined, hash, &Entry::Hash); entry != inlined.end()) {
            return &*entry;
        }
        const auto entry = std::ranges::find(_More, hash, &Entry::Hash);
        return entry == _More.end() ? nullptr : &*entry;
    }

    Entry* Find(std::int32_t hash) { return const_cast<Entry*>(std::as_const(*this).Find(hash)); }

    Entry& Slot(AnimatorId name) {
        if (Entry* entry = Find(name.Hash)) {
            return *entry;
        }
        return _InlineUsed < InlineCount ? _Inline[_InlineUsed++] : _More.emplace_back();
    }

    std::array<Entry, InlineCount> _Inline{};
    std::size_t _InlineUsed = 0;
    std::vector<Entry> _More;
};

} // namespace Engine
