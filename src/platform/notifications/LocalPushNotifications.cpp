/*
 * Turns upgrades, opening boxes and other reminders into notifications on the device, and
 * withdraws those that no longer apply. Initialize prepares the platform's list and, once the
 * session is initialised, CleanUp checks the listed entries against the player's profile. The
 * scheduling operations end in one overload that fills in missing custom data and passes on to the
 * platform, which is held in a static field. The item id stored with an entry is what a later
 * cancel finds it by.
 */
#include "platform/notifications/LocalPushNotifications.h"

#include "app/EnumUtils.h"
#include "app/config/GlobalLocalizationConfigs.h"
#include "engine/time/Clock.h"
#include "framework/core/Globals.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/signals/Signal.h"
#include "metagame/items/BoxItem.h"
#include "metagame/items/CampItem.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/session/Session.h"

namespace Vantreel {
namespace {

using EType = LocalPushNotifications::EType;
using Platform = AbstractLocalNotificationWrapper;

NotificationCustomData CustomDataOf(EType type, const GameItemIdentifier& itemId) {
    return {{Platform::TypeKey, std::to_string(ToInt(type))}, {Platform::GenericIdKey, itemId.Id}};
}

// The time is checked as well as the flag, so an upgrade whose time has run out counts as
// finished.
bool IsStillUpgrading(const BaseGameItem* item) {
    return item && item->IsUpgrading() && item->UpgradeTimeLeft() > TimeSpan::Zero();
}

bool IsStillTrue(const std::string& typeText, const GameItemIdentifier& itemId) {
    const EType type = EnumUtils::ToEnum(typeText, EType::Generic);
    if (type != EType::UpgradeFinishedCampItem && type != EType::UpgradeFinishedInventoryItem) {
        // Reminders, boxes and generic notifications are dropped at a clean-up whatever their
        // state.
        return false;
    }
    const PlayerProfile& profile = PlayerProfile::Client();
    const Shared<BaseGameItem> inventoryItem = profile.FindInventoryItem(itemId);
    // An item found in neither place gives null, which counts as no longer upgrading.
    return IsStillUpgrading(inventoryItem ? inventoryItem.Get() : profile.FindCampItem(itemId).Get());
}

Ref<LocalizeTextAsset> OpenedText(ERarityType rarity) {
    const GlobalLocalizationConfigs& texts = *GlobalLocalizationConfigs::Instance();
    switch (rarity) {
    case ERarityType::Legendary:
        return texts.GachaBoxOpeningFinished_Legendary;
    case ERarityType::Epic:
        return texts.GachaBoxOpeningFinished_Epic;
    case ERarityType::Rare:
        return texts.GachaBoxOpeningFinished_Rare;
    default:
        return texts.GachaBoxOpeningFinished_Common;
    }
}

} // namespace

REFLECT(LocalPushNotifications, type) {}
GLOBAL(LocalPushNotifications);

Ref<LocalPushNotifications> LocalPushNotifications::Instance() {
    return Globals<LocalPushNotifications>::Instance();
}

bool LocalPushNotifications::IsInstantiated() {
    return Globals<LocalPushNotifications>::IsInstantiated();
}

void LocalPushNotifications::WhenCreated() {
    SetName("zzz_LocalNotifications");
    if (!_NotificationPlatform) {
        _NotificationPlatform = GetSceneObject().AddComponent<LocalNotificationAndroidWrapper>();
    }
}

void LocalPushNotifications::Initialize() {
    if (!_NotificationPlatform) {
        return;
    }
    _NotificationPlatform->Initialize();
    // Cleaning up reads the player's profile, so before the session is ready it waits for the
    // signal.
    if (Session::Instance().IsInitialized()) {
        CleanUp();
    } else {
        Signal<SessionIsInitializedSignal>::Event += DontUnregisterOnLoad(this, &Self::OnSessionIsInitialized);
    }
}

void LocalPushNotifications::OnSessionIsInitialized(const SessionIsInitializedSignal&) {
    // After this, a later start-up cleans up only if Initialize is called again.
    Signal<SessionIsInitializedSignal>::Event -= {this, &Self::OnSessionIsInitialized};
    CleanUp();
}

void LocalPushNotifications::CleanUp() {
    if (!_NotificationPlatform) {
        return;
    }
    Platform& platform = *_NotificationPlatform;
    platform.ClearReceivedNotifications();
    const int count = platform.GetScheduledNotificationCount();
    std::vector<int> outdated;
    // Positions are gathered first and cancelled in one call, because a cancel renumbers the list:
    // with 1 and 2 outdated, cancelling 1 alone would move the other to 1.
    for (int position = 0; position < count; ++position) {
        const GameItemIdentifier itemId(platform.GetItemIdOfNotificationAtIndex(position));
        if (!IsStillTrue(platform.GetTypeOfNotificationAtIndex(position), itemId)) {
            outdated.push_back(position);
        }
    }
    if (count > 0) {
        platform.CancelNotificationsById(outdated);
    }
}

void LocalPushNotifications::ScheduleNotification(std::string title, std::string body, TimeSpan timeSpanToFire,
                                                  NotificationCustomData customData) {
    ScheduleNotification(std::move(title), std::move(body), Clock::Now() + timeSpanToFire, std::move(customData));
}

void LocalPushNotifications::ScheduleNotification(std::string title, std::string body, DateTime timeToFire,
                                                  NotificationCustomData customData) {
    if (_NotificationPlatform) {
        // `merge` adds only keys that are absent, so the caller's values win. The platform needs
        // both keys; empty custom data becomes kind 0 with item "0".
        customData.merge(CustomDataOf(EType::Generic, GameItemIdentifier(Platform::NoItemId)));
        _NotificationPlatform->ScheduleNotification(std::move(title), std::move(body), timeToFire, customData);
    }
}

void LocalPushNotifications::ScheduleItemUpgradeFinish(const Shared<BaseGameItem>& item) {
    if (!item || !item->IsUpgrading()) {
        return;
    }
    const GlobalLocalizationConfigs& texts = *GlobalLocalizationConfigs::Instance();
    const bool isTrap = item.Is<CampItem>();
    // The text names the level being reached: an item at level 4 is announced with 5.
    const std::string body = Localize(isTrap ? texts.TrapUpgradeFinished : texts.ShipResearchFinished,
                                      Localize(item->GetItemData()->Name), item->Level + 1);
    const EType type = isTrap ? EType::UpgradeFinishedCampItem : EType::UpgradeFinishedInventoryItem;
    // The whole duration counts from now, so this belongs at the start of an upgrade: called half
    // an hour into it, the notification would come half an hour late.
    ScheduleNotification(Localize(texts.JobFinishedTitle), body, item->UpgradeDuration(),
                         CustomDataOf(type, item->ItemId()));
}

void LocalPushNotifications::CancelItemUpgradeFinish(const Shared<BaseGameItem>& item) {
    if (item && !IsStillUpgrading(item.Get())) {
        CancelFirstOf(item->ItemId().Id);
    }
}

void LocalPushNotifications::ScheduleGachaBoxOpeningFinished(const Shared<BoxItem>& item) {
    if (item && item->BoxOpenedTime != DateTime::MinValue()) {
        // Only the time left is passed on, so a difference between the two clocks does no harm: a
        // box due at 10:00 when the server says 09:40 gives 20 minutes from the device's present
        // time.
        ScheduleNotification(Localize(GlobalLocalizationConfigs::Instance()->JobFinishedTitle),
                             Localize(OpenedText(item->RarityType())), item->BoxOpenedTime - Session::ServerTime(),
                             CustomDataOf(EType::OpeningFinishedForGachaBox, item->ItemId()));
    }
}

void LocalPushNotifications::CancelGachaBoxOpeningFinished(const Shared<BoxItem>& item) {
    // A box whose time is still ahead keeps its notification.
    if (item && item->BoxOpenedTime <= Session::ServerTime()) {
        CancelFirstOf(item->ItemId().Id);
    }
}

void LocalPushNotifications::CancelFirstOf(const std::string& itemId) {
    for (int position = 0; _NotificationPlatform && position < _NotificationPlatform->GetScheduledNotificationCount();
         ++position) {
        if (_NotificationPlatform->GetItemIdOfNotificationAtIndex(position) == itemId) {
            // The cancel renumbers the list, so the search ends here; further entries of the same
            // item stay.
            _NotificationPlatform->CancelNotificationsById(std::array{position});
            return;
        }
    }
}

} // namespace Vantreel
