/*
 * Binds an achievement's design data to reflection and JSON, gives its title in English and looks
 * up its tiers by index.
 */
#include "metagame/achievements/AchievementConfig.h"

#include "engine/json/JsonBinding.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "metagame/achievements/AchievementTrackerConfig.h"

namespace Vantreel {

REFLECT(AchievementConfig::Tier, type) {
    type.FIELD(FulfilledAmount).FIELD(Value).FIELD(GPGId).FIELD(Rewards);
}

JSON_MEMBERS(AchievementConfig::Tier, json) {
    json.MEMBER(FulfilledAmount, "fulfilledAmount");
    json.MEMBER(Value, "value");
    json.MEMBER(GPGId, "GPGId");
    json.MEMBER(Rewards, "rewards");
}

REFLECT(AchievementConfig, type) {
    type.FIELD(SortKey).FIELD(IsHidden).FIELD(IsSecret).FIELD(Title).FIELD(Description);
    type.FIELD(Tiers).FIELD(TrackerConfig).FIELD(_Id);
}

// The id and the English title are written out but not read back. The sort key, the flags and the
// description are not part of the JSON.
JSON_MEMBERS(AchievementConfig, json) {
    json.MEMBER(Tiers, "tiers");
    json.MEMBER(TrackerConfig, "trackerConfig");
    json.WriteOnly("id", &AchievementConfig::Id);
    json.WriteOnly("DebugTitle", &AchievementConfig::DebugTitle);
}

std::string AchievementConfig::DebugTitle() const {
    // The current language is shared by other texts, so it is remembered here and put back once
    // the title is fetched.
    const LanguageCode language = LocalizeTextAsset::CurrentLanguage();
    LocalizeTextAsset::SetCurrentLanguage(LanguageCode::EN);
    std::string title = Localize(Title);
    LocalizeTextAsset::SetCurrentLanguage(language);
    return title;
}

const AchievementConfig::Tier* AchievementConfig::GetTier(int index) const {
    // The result points into Tiers, so it holds only until that list changes.
    return index >= 0 && index < std::ssize(Tiers) ? &Tiers[index] : nullptr;
}

} // namespace Vantreel
