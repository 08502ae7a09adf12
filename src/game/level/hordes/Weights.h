/*
 * Keeps values with their weights in a list and draws from it. Changes edit the stored weights
 * without clamping them or holding their sum, while draws and normalized reads take a negative
 * weight as 0 and divide by WeightSum. PickRandom draws first and then changes the drawn weight,
 * so one draw can influence the next.
 */
#pragma once

#include "framework/types/ZSystemRandomExtension.h"

namespace Vantreel {

/// Values that are drawn in proportion to their weights. A weight of 0 or less is not drawn while any other is
/// positive. An operation that takes a value acts on its first occurrence, and on nothing when it is absent.
template <class T>
class Weights {
public:
    Weights() = default;

    /// With equal weights that sum to 1.
    explicit Weights(std::span<const T> values) {
        for (const T& value : values) {
            Add(value, 1);
        }
        // The weights of 1 are placeholders, because an equal share needs the final count: 4
        // values get 0.25 each.
        ResetWeights(1);
    }

    int Count() const { return static_cast<int>(_Entries.size()); }
    void Add(T value, float weight) { _Entries.push_back({std::move(value), weight}); }
    const T& GetValueAt(int index) const { return _Entries.at(index).Value; }

    /// -1 when absent.
    int IndexOf(const T& value) const {
        const auto found = std::ranges::find(_Entries, value, &Entry::Value);
        return found == _Entries.end() ? -1 : static_cast<int>(found - _Entries.begin());
    }

    /// Of the positive weights; never 0.
    float WeightSum() const {
        float sum = 0;
        for (const Entry& entry : _Entries) {
            sum += std::max(0.0f, entry.Weight);
        }
        // The floor keeps the divisions by this sum defined when no weight is positive.
        return std::max(sum, MinWeightSum);
    }

    float GetWeightAt(int index, bool normalized) const {
        const float weight = _Entries.at(index).Weight;
        return normalized ? std::max(0.0f, weight) / WeightSum() : weight;
    }

    float GetWeight(const T& value, bool normalized) const {
        const int index = IndexOf(value);
        return index < 0 ? 0 : GetWeightAt(index, normalized);
    }

    void ResetWeights(float totalWeight) {
        for (Entry& entry : _Entries) {
            entry.Weight = totalWeight / static_cast<float>(Count());
        }
    }

    void Normalize() { SetTotalWeight(1); }

    void SetTotalWeight(float newTotalWeight) {
        const float sum = WeightSum();
        for (Entry& entry : _Entries) {
            // Weights of 1 and 3 with a new total of 2 become 0.5 and 1.5. If all are 0, they stay
            // 0.
            entry.Weight = entry.Weight / sum * newTotalWeight;
        }
    }

    void ChangeWeightAt(int index, float mul, float add, float addMul) {
        float& weight = _Entries.at(index).Weight;
        // With 1, 2 and 0.5, a weight of 4 becomes 4 + 2 + 2 = 8. A result below 0 is kept, and
        // later changes start from it.
        weight = weight * mul + weight * addMul + add;
    }

    void ChangeWeight(const T& value, float mul, float add, float addMul) {
        if (const int index = IndexOf(value); index >= 0) {
            ChangeWeightAt(index, mul, add, addMul);
        }
    }

    void ChangeWeightForAll(std::predicate<const T&> auto accepts, float mul, float add, float addMul) {
        for (int index = 0; index < Count(); ++index) {
            if (accepts(GetValueAt(index))) {
                ChangeWeightAt(index, mul, add, addMul);
            }
        }
    }

    void SetWeight(const T& value, float weight) { ChangeWeight(value, 0, weight, 0); }
    void AddWeight(const T& value, float weight) { ChangeWeight(value, 1, weight, 0); }

    /// Changes the drawn value's weight afterwards: 0, -1, 0 draws without repetition. Without values it gives the
    /// default and draws nothing.
    T PickRandom(Random& random, float mulWeight, float addWeight, float addMulWeight) {
        if (_Entries.empty()) {
            return T();
        }
        const int index = DrawIndex(random);
        ChangeWeightAt(index, mulWeight, addWeight, addMulWeight);
        return GetValueAt(index);
    }

    std::string ToString() const {
        std::string text;
        for (const Entry& entry : _Entries) {
            text += Format("{0}: {1}\n", entry.Value, entry.Weight);
        }
        return text;
    }

private:
    struct Entry {
        T Value;
        float Weight;
    };

    static constexpr float MinWeightSum = 0.0001f;

    // Walks the shares until their running sum reaches a number from 0 up to 1. For the weights 2,
    // -1 and 6 the sum is 8: 0.2 gives index 0, and 0.5 gives index 2, where the sum goes from
    // 0.25 to 1. The list must not be empty.
    int DrawIndex(Random& random) const {
        const float sum = WeightSum();
        const float drawn = std::fmod(ZSystemRandomExtension::NextFloat(random), 1.0f);
        float reached = 0;
        for (int index = 0; index < Count(); ++index) {
            if (const float weight = _Entries[index].Weight; weight > 0) {
                reached += weight / sum;
                if (reached >= drawn) {
                    return index;
                }
            }
        }
        // Taken when the running sum stays below the drawn number, as it can without a positive
        // weight. It uses a further random number and ignores the weights, so draws without
        // repetition start to repeat once all values are used up.
        return random.Next() % Count();
    }

    std::vector<Entry> _Entries;
};

} // namespace Vantreel
