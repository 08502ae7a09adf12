#pragma once

#include "framework/content/WeakAssetReference.h"

namespace Vantreel {

class LocalizeTextAsset;
class PlayerCampRaidEvent;

/// Gives the camp's survivors names and looks, and remembers on the device which of them raids have killed.
///
/// Survivors are numbered as they are created: the dead are always the oldest, and those the player owns the newest.
/// The store belongs to one island and starts afresh on another.
class SurvivorConfig final : public DataAsset {
    REFLECTED(SurvivorConfig, DataAsset);

public:
    ENUM(EGender, Male, Female);

    struct SurvivorData {
        std::string Name;
        /// The look.
        int VariationIdx = 0;

        bool operator==(const SurvivorData&) const = default;
    };

    /// Empty when the asset is missing.
    static Ref<SurvivorConfig> Instance();
    /// Without it the operations below do nothing.
    static bool ConfigValid();

    /// Its models are the looks.
    WeakAssetReference SurvivorAgentConfig;
    WeakAssetReference SurvivorMenuWithVariations;
    std::vector<Ref<LocalizeTextAsset>> MaleNames;
    std::vector<Ref<LocalizeTextAsset>> FemaleNames;
    /// The looks below it are male.
    int FemalePrefabStartIndex = 3;

    /// One of the survivors that the player owns, counted from 0.
    static SurvivorData GetSurvivor(int survivorNr);
    static void CreateSurvivor();
    static void Clear();
    /// Indices into the gender's names that no survivor has; failing those, that no living survivor has.
    static std::vector<int> GetAvailableSurvivorNames(EGender gender, bool considerOnlyAliveSurvivors);

    /// Of the first survivor that the raid killed; none when it killed none of the player's, and empty without survivor
    /// data.
    static std::optional<std::string> GetKilledSurvivorName(const PlayerCampRaidEvent& raidEvent);
    /// A raid kills once, however often it is seen.
    static void KillSurvivorIfNeeded(const PlayerCampRaidEvent& raidEvent);
    static void KillSurvivors(const std::string& raidEventId, int killAmount);
    static int GetRelevantKilledSurvivorCount(const PlayerCampRaidEvent& raidEvent);
    /// -1 when the raid is not recorded.
    static int GetKilledSurvivorIdxForEvent(const PlayerCampRaidEvent& raidEvent);
    /// By survivor number.
    static std::vector<std::string> GetKilledSurvivorEventIds();

private:
    static void ClearIfIslandChanged();
    /// Gives how many it has created.
    static int CreateSurvivors(int wanted, int limit);

    const std::vector<Ref<LocalizeTextAsset>>& NamesOf(EGender gender) const;
    SurvivorData ReadSurvivor(int number) const;
};

} // namespace Vantreel
