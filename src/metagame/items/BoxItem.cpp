#include "metagame/items/BoxItem.h"

#include "app/config/MetaGameGlobalConfig.h"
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
    if (IsLocked()) {
        return TimeSpan::FromHours(_Config->HoursToOpen);
    }
    // Never more than the whole opening at the server's speed, also while the server's clock stands before its start,
    // as when it has been set back: the server prices opening it at once by the same time.
    const TimeSpan left = BoxOpenedTime - Session::ServerTime();
    const float speed = MetaGameGlobalConfig::ServerGameSpeed;
    return _Config && speed > 0 ? std::min(left, TimeSpan::FromHours(_Config->HoursToOpen / speed)) : left;
}

} // namespace Vantreel
