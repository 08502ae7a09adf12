/*
 * Declares the menu object for the island map, with its authored references, its runtime state and
 * the box slot helpers. The slots live outside the object: each is a device preference that holds
 * an item id, and UpdateGachaBoxUI matches those against the profile's boxes before it fills
 * BoxList. The slot lookups are static because they read only those preferences, the slot count
 * and the profile, so they work without a HUD instance. IslandInfo drives the HUD from outside,
 * calling SetShowOnlyCurrencyBar with true when it starts to show and with false when it hides.
 */
#pragma once

#include "framework/content/WeakAssetReference.h"
#include "framework/statemachines/ActivityState.h"
#include "framework/types/GarbageReducedString.h"
#include "ui/menus/PlayerProfileSensitiveMenu.h"

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

namespace Vantreel {

// Forward declarations are enough for these types, because the class uses them only behind Ref or
// as reference parameters. A source that touches their members must include the full header, as
// the box slot code does for BoxListElement.
class BoxListElement;
class GameItemConfigIdentifier;
class GameItemIdentifier;
class GameProgressUI;
class IslandProgressUI;
class LocalizeTextAsset;
class LocalizeTextAssigner;
class NotificationButton;
struct PublicPlayerProfile;
class ResourceBarSpawner;
class UIButton;
class UIButtonBase;
struct ClientIslandEventsAddedEvent;
struct IslandStatusChangedSignal;
struct UncollectedAchievementsEvent;
struct UpdateTutorialPermissionsSignal;

/// The head-up display over the island map: the currency bar, the progress bars, the buttons to the other screens
/// with their badges, the box slots, the boss-event and offer indicators. It chooses a layout state; which children
/// each state shows is authored.
class IslandHud final : public PlayerProfileSensitiveMenu<IslandHud> {
    REFLECTED(IslandHud, PlayerProfileSensitiveMenu<IslandHud>);

public:
    ENUM(IslandHUDState, IslandJoined, IslandLeft, OnTutorialIsland, OnlyCurrency, EmergencyCall,
         IslandJoinedArchipelago, IslandFinishedCelebration, Invalid);
    ENUM(GroupButtonState, Collapsed, Expanded);

    /// The device key of a box slot, with the slot index as {0}.
    static constexpr std::string_view GACHA_BOX_SLOT_KEY = "GachaBoxSlotID_{0}";

    ActivityStateProperty<IslandHUDState> State;
    ActivityStateProperty<GroupButtonState> RightGroupButtonState;
    Ref<UIList> BoxList;

    // Reads the runtime ActivityState member, not the State property above, so it reports the
    // layout last set there.
    IslandHUDState HUDState() const { return _HUDState.State(); }
    GroupButtonState GroupState() const { return _GroupButtonState.State(); }

    /// While the island progress bar animates, which blocks the map.
    bool ProgressBarUpdating() const;
    void UpdateProgressUI();
    /// Moves the game progress bar on before the server confirms the island's finish.
    void StartGameProgressBarAnimation();
    /// The island information panel shows only the currency bar above it.
    void SetShowOnlyCurrencyBar(bool showOnly);
    void UpdateNewEventsNotification(int newEvents);

    // The box slots.
    void UpdateGachaBoxUI();
    // The stored item id as text, or an empty string when the slot is free. No check is made that
    // the profile still owns the box, so run DoGachaBoxSlotCleanup first where that matters.
    static std::string GetGachaBoxSlotIdAtIndex(int slotIndex);
    static bool IsGachaBoxSlotEmpty(int slotIndex);
    /// -1 when no slot holds it.
    static int FindSlotIdOfGachaBox(std::string_view itemId);
    // Frees each slot whose stored id matches no box in the client profile. It deletes the keys
    // but does not call Preferences::Save; UpdateGachaBoxUI does that after it has also filled the
    // free slots.
    static void DoGachaBoxSlotCleanup();
    /// The slot filled last, where a newly won box went; none without the box or the list.
    Ref<BoxListElement> GetFlyTargetForBox(const GameItemIdentifier& identifier) const;
    // Searches the elements BoxList holds at the moment, not the saved slots, so a box that was
    // won after the last UpdateGachaBoxUI is not found. Gives null for an invalid id, without a
    // list, or when no slot shows that config.
    Ref<BoxListElement> FindFirstBoxListElement(const GameItemConfigIdentifier& boxConfigId) const;
    // Starts at -1 and is not saved with the slots. Callers that use it as an index must handle
    // -1, as GetFlyTargetForBox does by clamping.
    int LastFilledGachaBoxSlotId() const { return _LastFilledGachBoxSlotId; }

    void ShowEvents();
    void OpenShop();
    void OpenFriendList();
    void ShowAchievements();
    void ShowCrossPromo();
    void ShowIslandInfo();
    void EnterCampClicked();
    void ShowGachaCardOverview();
    void ShowOptionsMenu();
    void ShowProgressTooltip();
    void EXTERN_OnTriggerPremiumBadgeTooltip();
    void ShowEmergencyCalls();
    void GroupButtonExpandClicked();
    void GroupButtonCollapseClicked();
    void LimitedOfferClicked();

protected:
    void OnShowing() override;
    void OnShown() override;
    void OnBackBtnClicked(const ApplicationUtils::BackKeyPressedEvent& event) override;
    void OnPlayerStateChangedEvent(const PlayerStateChangedEvent& eventData) override;
    // Gives the base menu the box list as its item list. The reference can be null, and the box
    // slot code tests it before each use.
    Ref<UIList> GetItemList() override { return BoxList; }

    void WhenCreated() override;
    void WhenStarted() override;
    void WhenUpdated() override;
    void WhenDestroyed() override;

private:
    void InitLayout();
    IslandHUDState ChooseLayout() const;
    void UpdateUI();
    void TutorialDestroyButtons();
    void CollectButtons();
    void SetAchievementBadge(int amount);
    void UpdateEmergencyCallBadge();
    void UpdateFriendBadge();
    void UpdateGroupBadge();
    void UpdateBossIndicator();
    void RequestFriendRequestNotificationAmount();
    void UpdateOfferShortestAlive();
    void UpdateOfferTime();
    bool IsUnloaded() const;
    Routine RefreshProgressTooltip();
    Routine ShowKickedPopupLater();
    void OnGetPublicProfileForProgressTooltip(const PublicPlayerProfile& profile);

    void OnUncollectedAchievements(const UncollectedAchievementsEvent& event);
    void OnIslandStatusChanged(const IslandStatusChangedSignal& signal);
    void OnIslandEventsAdded(const ClientIslandEventsAddedEvent& event);
    void OnProfileChanged(const PlayerStateChangedEvent& event);
    void OnTutorialPermissionsChanged(const UpdateTutorialPermissionsSignal& signal);

    Ref<ResourceBarSpawner> _ResourceSpawner;
    Ref<RectTransform> _ProgressBarTooltipButton;
    Ref<IslandProgressUI> _ProgressUI;
    Ref<NotificationButton> _AchievementButton;
    Ref<NotificationButton> _FriendRequestButton;
    Ref<NotificationButton> _EmergencyCallButton;
    Ref<NotificationButton> _GachaCollectionButton;
    Ref<NotificationButton> _RightGroupButton;
    Ref<NotificationButton> _EventsButton;
    Ref<UIButton> _GotToCampButton;
    Ref<NotificationButton> _ShopButton;
    Ref<GameProgressUI> _GameProgressUI;
    Ref<SceneObject> _BonusBoxUi;
    Ref<SceneObject> _BossUi;
    Ref<Image> _BossEventBg;
    Ref<SceneObject> _TimelimitedOfferIndicator;
    Ref<LocalizeTextAssigner> _TimelimitedOfferTimeText;
    Ref<SceneObject> _PremiumModeUi;
    WeakAssetReference _TooltipTitleAsset;
    WeakAssetReference _TooltipDescriptionAsset;
    WeakAssetReference _SurvivorsCollectedByPlayerAsset;
    WeakAssetReference _SurvivorsCollectedByOtherPlayerAsset;

    std::optional<DateTime> _ShortestLivedOfferValidUntil;
    std::int64_t _OfferLastTotalSeconds = -1;
    Shared<GarbageReducedString> _OfferTimeTextString = MakeShared<GarbageReducedString>(15);
    ActivityState<IslandHUDState> _HUDState;
    ActivityState<GroupButtonState> _GroupButtonState;
    Ref<LocalizeTextAsset> _TooltipTitle;
    Ref<LocalizeTextAsset> _TooltipDescription;
    Ref<LocalizeTextAsset> _SurvivorsCollectedByPlayer;
    Ref<LocalizeTextAsset> _SurvivorsCollectedByOtherPlayer;
    bool _OnlyCurrency = false;
    // UpdateGachaBoxUI combines this with the tutorial's permission, so the slots are shown as not
    // interactable while either one is false. After a change the slots keep their old look until
    // that method runs again.
    bool _ButtonsInteractable = false;
    std::vector<Ref<UIButtonBase>> _Buttons;
    bool _NeedRetrieveIslandInvites = true;
    bool _NeedRetrieveFriendInvites = true;
    int _IslandInvites = 0;
    int _FriendInvites = 0;
    bool _IsFirstJoiningOfIsland = true;
    // A slot index, written when UpdateGachaBoxUI moves a box into an empty slot. If one pass
    // fills slots 1 and 2, the value is 2 afterwards.
    int _LastFilledGachBoxSlotId = -1;
};

} // namespace Vantreel
