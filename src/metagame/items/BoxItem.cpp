#include "metagame/items/BoxItem.h"

#include "engine/json/JsonBinding.h"
#include "framework/core/Dbg.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/json/HttpDateTimeConvertor.h"
#include "network/session/Session.h"

namespace Vantreel {

JSON_MEMBERS(BoxItem, json) {
    json.MEMBER(Level, "level");
    json.MEMBER(BoostLevel, "boostLevel");
    json.MEMBER(ConfigId, "configId");
    json.MEMBER(_ItemId, "itemId");
    json.WriteOnly("amount", &BoxItem::Amount);
    json.MEMBER(BoxOpenedTime, "openingTime", HttpDateTimeConvertor());
}

void BoxItem::LinkToConfig(const PlayerProfile*) {
    if (!TryLinkConfig()) {
        Dbg::Error("Invalid Item ConfigId {0}", ConfigId);
    }
}

bool BoxItem::IsLocked() const {
    return BoxOpenedTime == DateTime::MinValue() && !PlayerProfile::Client().HasPremiumMode();
}

bool BoxItem::IsOpeningInProgress() const {
    return BoxOpenedTime > Session::ServerTime();
}

TimeSpan BoxItem::OpeningTimeLeft() const {
    if (PlayerProfile::Client().HasPremiumMode()) {
        return TimeSpan::Zero();
    }
    return IsLocked() ? TimeSpan::FromHours(_Config->HoursToOpen) : BoxOpenedTime - Session::ServerTime();
}

} // namespace Vantreel
