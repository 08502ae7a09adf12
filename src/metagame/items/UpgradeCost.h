#pragma once

#include "engine/json/JsonRecord.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// The price of one level gained with cards.
struct UpgradeCost {
    REFLECTED_VALUE(UpgradeCost);
    JSON_RECORD(UpgradeCost);

    /// Both amounts of a step that does not exist.
    static constexpr int Unaffordable = std::numeric_limits<int>::max();

    int CardsAmount = 0;
    /// In coins.
    int ResourcesAmount = 0;

    static UpgradeCost Impossible() { return {Unaffordable, Unaffordable}; }
    /// The step from `level`. Impossible beyond the table and, after an error line, for a negative level.
    static UpgradeCost StepOf(std::span<const UpgradeCost> costsPerLevel, int level);
    /// Logs an error when it is not.
    static bool VerifyLevel(int level);

    bool operator==(const UpgradeCost&) const = default;
};

} // namespace Vantreel
