#pragma once

#include <vector>

#include "engine/animation/AnimatorId.h"

namespace Engine {

/// The parameter values of one animator. Every kind is kept as a float; one that was never set is 0.
class AnimatorParameters {
public:
    float Get(AnimatorId name) const {
        const auto entry = std::ranges::find(_Entries, name.Hash, &Entry::Hash);
        return entry == _Entries.end() ? 0.0f : entry->Value;
    }

    void Set(AnimatorId name, float value) { Slot(name) = {name.Hash, value, false}; }
    void SetTrigger(AnimatorId name) { Slot(name) = {name.Hash, 1.0f, true}; }

    /// A transition that tested the parameter was taken.
    void Consume(AnimatorId name) {
        const auto entry = std::ranges::find(_Entries, name.Hash, &Entry::Hash);
        if (entry != _Entries.end() && entry->IsTrigger) {
            entry->Value = 0.0f;
        }
    }

private:
    struct Entry {
        std::int32_t Hash;
        float Value;
        bool IsTrigger;
    };

    Entry& Slot(AnimatorId name) {
        const auto entry = std::ranges::find(_Entries, name.Hash, &Entry::Hash);
        return entry == _Entries.end() ? _Entries.emplace_back() : *entry;
    }

    std::vector<Entry> _Entries;
};

} // namespace Engine
