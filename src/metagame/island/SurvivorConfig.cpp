/*
 * Makes up survivors at random from the configured looks and names and keeps them in Preferences
 * under numbered keys. Two counters divide the numbers: those below the killed count are dead,
 * those from there up to the registered count are alive. Reading a survivor or recording a raid's
 * losses first creates whatever survivors are lacking, so the store catches up with the player's
 * inventory on demand. Operations on the store run ClearIfIslandChanged before they rely on a
 * counter, because it can reset both to zero.
 */
#include "metagame/island/SurvivorConfig.h"

#include "app/config/MetaGameGlobalConfig.h"
#include "engine/math/Random.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Strings.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Globals.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "game/actors/AgentConfig.h"
#include "metagame/island/Island.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerCampRaidEvent.h"
#include "metagame/profile/PlayerProfile.h"

namespace Vantreel {
namespace {

// Counts every survivor created on this island, the dead included. With 10 registered and 3
// killed, numbers 0 to 2 are dead and 3 to 9 are alive.
constexpr std::string_view RegisteredCountKey = "SurvivorCountRegistered";
constexpr std::string_view KilledCountKey = "SurvivorCountKilled";
constexpr std::string_view IslandKey = "SurvivorData_Island";

/// What the name of a male look contains.
constexpr std::string_view MaleLookMark = "_A_";
/// The most survivors that one call creates or kills, and that it creates in place of dead ones.
constexpr int MaxAtOnce = 30;
constexpr int MaxReplacements = 100;

std::string LookKey(int number) {
    return Format("Survivor_{0}_Prefab", number);
}

std::string NameKey(int number) {
    return Format("Survivor_{0}_Name", number);
}

std::string GenderKey(int number) {
    return Format("Survivor_{0}_Gender", number);
}

std::string EventIdKey(int number) {
    return Format("Survivor_{0}_EventId", number);
}

int RegisteredCount() {
    return Preferences::GetInt(RegisteredCountKey);
}

int KilledCount() {
    return Preferences::GetInt(KilledCountKey);
}

SurvivorConfig::EGender GenderOf(int number) {
    return Preferences::GetInt(GenderKey(number)) == 0 ? SurvivorConfig::EGender::Male
                                                       : SurvivorConfig::EGender::Female;
}

const GameItemConfigIdentifier& SurvivorItemId() {
    return MetaGameGlobalConfig::Instance()->Currencies.Survivors->ConfigId;
}

const std::vector<PrefabItem>& LooksOf(const SurvivorConfig& config) {
    return config.SurvivorAgentConfig.Load<AgentConfig>()->PrefabContainer.Items;
}

int RandomIndex(const auto& list) {
    return GlobalRandom::Range(0, static_cast<int>(list.size()));
}

} // namespace

GLOBAL(SurvivorConfig, "Assets/GameDesign/SurvivorConfig.asset", GlobalAttribute::EFallback::ReturnNull);

REFLECT(SurvivorConfig, type) {
    type.FIELD(SurvivorAgentConfig).FIELD(SurvivorMenuWithVariations);
    type.FIELD(MaleNames).FIELD(FemaleNames).FIELD(FemalePrefabStartIndex);
}

Ref<SurvivorConfig> SurvivorConfig::Instance() {
    return Globals<SurvivorConfig>::Instance();
}

bool SurvivorConfig::ConfigValid() {
    const Ref<SurvivorConfig> config = Instance();
    return config && !config->MaleNames.empty() && !config->FemaleNames.empty();
}

// The owned survivors are the last ones registered, so with 10 registered and 4 owned, survivor 1
// has number 10 - 4 + 1 = 7.
SurvivorConfig::SurvivorData SurvivorConfig::GetSurvivor(int survivorNr) {
    if (!ConfigValid()) {
        return {};
    }
    ClearIfIslandChanged();

    const Shared<InventoryItem> owned = PlayerProfile::Client().FindInventoryItem(SurvivorItemId());
    const int registered = RegisteredCount();
    int number = registered - (owned ? owned->Amount() : 0) + survivorNr;
    // Creates survivors only when survivorNr reaches past the owned amount: with 10 registered,
    // number 10 needs one more.
    CreateSurvivors(number - registered + 1, MaxAtOnce);
    // The number may still be that of a dead survivor, or negative when fewer are registered than
    // owned. Each new survivor moves the owned range up by one, so the number moves by as many as
    // were created. With 10 registered, 8 killed and 4 owned, survivor 0 starts at 6; two are
    // created and it becomes 8, the first living one.
    number += CreateSurvivors(KilledCount() - number, MaxReplacements);
    return Instance()->ReadSurvivor(number);
}

void SurvivorConfig::CreateSurvivor() {
    if (!ConfigValid()) {
        return;
    }
    ClearIfIslandChanged();

    const std::vector<PrefabItem>& looks = LooksOf(*Instance());
    const int look = RandomIndex(looks);
    const std::string lookName = ContentManager::GetAssetNameWithoutExtension(looks.at(look).Prefab);
    // The gender follows from the look's asset name, while ReadSurvivor checks the look against
    // FemalePrefabStartIndex, so the order and the names of the looks have to agree.
    const EGender gender = Strings::Contains(lookName, MaleLookMark) ? EGender::Male : EGender::Female;
    const std::vector<int> unused = GetAvailableSurvivorNames(gender, false);
    // The list is empty only when living survivors hold every name of the gender; then a name is
    // used twice. ConfigValid has made sure that there is a name to pick.
    const int name = unused.empty() ? RandomIndex(Instance()->NamesOf(gender)) : unused[RandomIndex(unused)];

    const int number = RegisteredCount();
    Preferences::SetInt(LookKey(number), look);
    Preferences::SetInt(GenderKey(number), ToInt(gender));
    Preferences::SetInt(NameKey(number), name);
    // The counter goes up after the entries are written, since every number below it is taken to
    // have them.
    Preferences::SetInt(RegisteredCountKey, number + 1);
    Preferences::Save();
}

// The loops take their bounds from the counters, so these are reset only after the keys are
// deleted. Storing the current island's id keeps ClearIfIslandChanged from clearing again at its
// next call.
void SurvivorConfig::Clear() {
    for (int number = 0; number < RegisteredCount(); ++number) {
        Preferences::DeleteKey(LookKey(number));
        Preferences::DeleteKey(NameKey(number));
        Preferences::DeleteKey(GenderKey(number));
    }
    for (int number = 0; number < KilledCount(); ++number) {
        Preferences::DeleteKey(EventIdKey(number));
    }
    Preferences::SetInt(RegisteredCountKey, 0);
    Preferences::SetInt(KilledCountKey, 0);
    Preferences::SetString(IslandKey, Island::Client().IslandId());
    Preferences::Save();
}

std::vector<int> SurvivorConfig::GetAvailableSurvivorNames(EGender gender, bool considerOnlyAliveSurvivors) {
    if (!ConfigValid()) {
        return {};
    }
    ClearIfIslandChanged();

    std::vector<int> names(Instance()->NamesOf(gender).size());
    std::iota(names.begin(), names.end(), 0);
    // The dead have the lowest numbers, so starting at the killed count leaves their names
    // available.
    for (int number = considerOnlyAliveSurvivors ? KilledCount() : 0; number < RegisteredCount(); ++number) {
        if (GenderOf(number) == gender) {
            std::erase(names, Preferences::GetInt(NameKey(number)));
        }
    }
    // Falls back once at most, as the second call passes true. With three names all given out and
    // the holder of name 0 dead, the first pass finds nothing and the second gives name 0.
    return names.empty() && !considerOnlyAliveSurvivors ? GetAvailableSurvivorNames(gender, true) : names;
}

std::optional<std::string> SurvivorConfig::GetKilledSurvivorName(const PlayerCampRaidEvent& raidEvent) {
    // Records the raid first, so that a raid with losses has an index by the time its first victim
    // is read below.
    KillSurvivorIfNeeded(raidEvent);
    if (!ConfigValid()) {
        return std::string();
    }
    if (GetRelevantKilledSurvivorCount(raidEvent) <= 0) {
        return std::nullopt;
    }
    return Instance()->ReadSurvivor(GetKilledSurvivorIdxForEvent(raidEvent)).Name;
}

void SurvivorConfig::KillSurvivorIfNeeded(const PlayerCampRaidEvent& raidEvent) {
    if (!ConfigValid()) {
        return;
    }
    const int killed = GetRelevantKilledSurvivorCount(raidEvent);
    // The recorded event id is what marks a raid as handled; without this check, each look at the
    // same raid would kill more survivors.
    if (killed > 0 && GetKilledSurvivorIdxForEvent(raidEvent) < 0) {
        KillSurvivors(raidEvent.Id, killed);
    }
}

void SurvivorConfig::KillSurvivors(const std::string& raidEventId, int killAmount) {
    // Has to come before the killed count is read, which a change of island sets to zero.
    ClearIfIslandChanged();

    const int firstVictim = KilledCount();
    const int victims = std::clamp(killAmount, 0, MaxAtOnce);
    // Creates only as many as the living fall short of the losses. With 10 registered, 8 killed
    // and 5 to kill, two are alive and three are created; numbers 8 to 12 then get the raid's id
    // and the killed count becomes 13.
    CreateSurvivors(killAmount - std::max(0, RegisteredCount() - firstVictim), MaxAtOnce);
    for (int number = firstVictim; number < firstVictim + victims; ++number) {
        Preferences::SetString(EventIdKey(number), raidEventId);
    }
    Preferences::SetInt(KilledCountKey, firstVictim + victims);
}

int SurvivorConfig::GetRelevantKilledSurvivorCount(const PlayerCampRaidEvent& raidEvent) {
    // A raid on another player's camp costs this player no survivors.
    if (raidEvent.PlayerProfileId != PlayerProfile::Client().PlayerProfileId()) {
        return 0;
    }
    const auto& results = raidEvent.RaidResults;
    const auto loss = std::ranges::find(results, SurvivorItemId().Id(), &PlayerCampRaidEvent::Raidresult::ConfigId);
    return loss == results.end() ? 0 : loss->Amount;
}

int SurvivorConfig::GetKilledSurvivorIdxForEvent(const PlayerCampRaidEvent& raidEvent) {
    const std::vector<std::string> eventIds = GetKilledSurvivorEventIds();
    const auto found = std::ranges::find(eventIds, raidEvent.Id);
    // The list runs by survivor number from 0, so the position found is itself the number of the
    // raid's first victim.
    return found == eventIds.end() ? -1 : static_cast<int>(found - eventIds.begin());
}

std::vector<std::string> SurvivorConfig::GetKilledSurvivorEventIds() {
    ClearIfIslandChanged();

    std::vector<std::string> eventIds;
    for (int number = 0; number < KilledCount(); ++number) {
        eventIds.push_back(Preferences::GetString(EventIdKey(number)));
    }
    return eventIds;
}

void SurvivorConfig::ClearIfIslandChanged() {
    if (Preferences::GetString(IslandKey) != Island::Client().IslandId()) {
        Clear();
    }
}

int SurvivorConfig::CreateSurvivors(int wanted, int limit) {
    const int count = std::clamp(wanted, 0, limit);
    for (int created = 0; created < count; ++created) {
        CreateSurvivor();
    }
    return count;
}

const std::vector<Ref<LocalizeTextAsset>>& SurvivorConfig::NamesOf(EGender gender) const {
    return gender == EGender::Male ? MaleNames : FemaleNames;
}

// Stored indices may no longer fit the asset, so both are checked against it. With
// FemalePrefabStartIndex 3 and six looks, males have looks 0 to 2 and females 3 to 5; a male
// stored with look 4 is shown with look 0. A name index out of range gives the gender's first
// name.
SurvivorConfig::SurvivorData SurvivorConfig::ReadSurvivor(int number) const {
    const EGender gender = GenderOf(number);
    const auto& names = NamesOf(gender);
    const int name = Preferences::GetInt(NameKey(number));

    const bool isMale = gender == EGender::Male;
    const int firstLook = isMale ? 0 : FemalePrefabStartIndex;
    const int endOfLooks = isMale ? FemalePrefabStartIndex : static_cast<int>(LooksOf(*this).size());
    // The default of -1 lies outside both ranges, so a survivor without a stored look gets the
    // first one of its gender.
    const int look = Preferences::GetInt(LookKey(number), -1);

    return {.Name = Localize(names[name >= 0 && name < std::ssize(names) ? name : 0]),
            .VariationIdx = look >= firstLook && look < endOfLooks ? look : firstLook};
}

} // namespace Vantreel
