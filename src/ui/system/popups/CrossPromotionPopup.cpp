/*
 * Shows the configured promotions on a row of picture buttons and decides when the pop-up is due.
 * A click stores its index in promoId and closes the pop-up; Close turns that index into a URL,
 * reports the outcome and opens the page. Pictures are loaded on showing and unloaded once hidden.
 * The static methods keep the pacing counters in the server savegame: SaveBattlePlayed counts,
 * OnShowing marks the count as used, and ShouldTrigger compares the two.
 */
#include "ui/system/popups/CrossPromotionPopup.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/device/Browser.h"
#include "engine/ui/Image.h"
#include "framework/content/ContentManager.h"
#include "metagame/api/ServerSavegame.h"
#include "metagame/profile/PlayerProfile.h"
#include "platform/telemetry/SplunkConnector.h"

namespace Vantreel {

REFLECT(CrossPromotionPopup, type) {
    type.FIELD(promoButtons).HANDLER(OnPromotionSelected).HANDLER(OnCloseClick);
}

// With five promotions and three buttons this is 3; without a config it is 0. Loops bounded by it
// can therefore index both lists and use the config without further checks.
int CrossPromotionPopup::ShownPromotionCount() const {
    const Ref<MetaGameGlobalConfig> config = MetaGameGlobalConfig::Instance();
    return config ? static_cast<int>(std::min(config->Promos.size(), promoButtons.size())) : 0;
}

void CrossPromotionPopup::OnShowing() {
    Super::OnShowing();
    // Clears the choice of an earlier showing, which Close would otherwise open again.
    promoId = -1;
    const int shown = ShownPromotionCount();
    // A button without a promotion would stand in the row as an empty picture that opens nothing.
    for (int index = 0; index < std::ssize(promoButtons); ++index) {
        if (promoButtons[index]) {
            promoButtons[index]->GetSceneObject().SetActive(index < shown);
        }
    }
    for (int index = 0; index < shown; ++index) {
        const WeakAssetReference& picture = MetaGameGlobalConfig::Instance()->Promos[index].Image();
        if (promoButtons[index] && !picture.IsNullOrEmpty()) {
            promoButtons[index]->SetSprite(ContentManager::Load<Sprite>(picture));
        }
    }
    // Marks the present battle count as served, so ShouldTrigger refuses thresholds up to that
    // number on this camp level.
    ServerSavegame::SetInt(CrossPromotionBattleShown, ServerSavegame::GetInt(NumberOfBattlesOnCampLevel, -1));
    ServerSavegame::Save();
}

void CrossPromotionPopup::OnPromotionSelected(int id) {
    promoId = id;
    Close();
}

// Serves both ways out. Closing without a choice, or with an index outside the promotions, leaves
// the URL empty, so "None" is reported and no page opens.
void CrossPromotionPopup::Close() {
    Super::Close();
    std::string url;
    if (const Ref<MetaGameGlobalConfig> config = MetaGameGlobalConfig::Instance();
        config && promoId >= 0 && promoId < std::ssize(config->Promos)) {
        url = config->Promos[promoId].URL();
    }
    SplunkConnector::SendData(
        Json::Object({{"eventName", "CrossPromotionPopupShown"}, {"userAction", url.empty() ? "None" : url}}));
    if (!url.empty()) {
        Browser::Instance().OpenUrl(url);
    }
}

void CrossPromotionPopup::OnHidden() {
    Super::OnHidden();
    for (int index = 0; index < ShownPromotionCount(); ++index) {
        if (promoButtons[index]) {
            // The image lets go of its sprite before the picture behind it is unloaded.
            promoButtons[index]->SetSprite(nullptr);
        }
        const WeakAssetReference& picture = MetaGameGlobalConfig::Instance()->Promos[index].Image();
        if (!picture.IsNullOrEmpty()) {
            ContentManager::Unload(picture);
        }
    }
}

// A third battle on level 4 raises the count from 2 to 3. The first on level 5 sets it to 1 and
// deletes the shown mark, so the pop-up can come up again on the new level.
void CrossPromotionPopup::SaveBattlePlayed() {
    const int campLevel = PlayerProfile::Client().CampLevel();
    if (ServerSavegame::GetInt(LastBattleCampLevel, -1) == campLevel) {
        ServerSavegame::SetInt(NumberOfBattlesOnCampLevel, ServerSavegame::GetInt(NumberOfBattlesOnCampLevel, 0) + 1);
    } else {
        ServerSavegame::SetInt(LastBattleCampLevel, campLevel);
        ServerSavegame::SetInt(NumberOfBattlesOnCampLevel, 1);
        ServerSavegame::DeleteKey(CrossPromotionBattleShown);
    }
    ServerSavegame::Save();
}

void CrossPromotionPopup::ResetBattles() {
    for (const std::string_view key : {LastBattleCampLevel, NumberOfBattlesOnCampLevel, CrossPromotionBattleShown}) {
        ServerSavegame::DeleteKey(key);
    }
    ServerSavegame::Save();
}

// For level 5 and battle 3, the third battle triggers, as 3 >= 3 and the missing mark reads as -1.
// Once shown, the mark is 3 and 3 < 3 fails, while a trigger for battle 6 can still fire later.
bool CrossPromotionPopup::ShouldTrigger(int triggerCampLevel, int triggerBattleNumber) {
    return GlobalFeatureToggleConfig::Instance()->UseCrossPromo &&
           triggerCampLevel == ServerSavegame::GetInt(LastBattleCampLevel, -1) &&
           ServerSavegame::GetInt(NumberOfBattlesOnCampLevel, -1) >= triggerBattleNumber &&
           ServerSavegame::GetInt(CrossPromotionBattleShown, -1) < triggerBattleNumber;
}

} // namespace Vantreel
