/*
 * Collects the rows of the current tab by asking the player's profile, then sorts and shows them
 * in one list. Showing the menu or tapping a tab goes through ChangeTab to RefreshUI, which raises
 * the "still to send" flags in _Data; the fetch methods send what is flagged, and WhenUpdated
 * calls them again while the profile is busy. Answers carry the _Refresh number they were sent
 * under, and IsCurrent drops rows from an earlier refresh or another tab. The Requests tab waits
 * for three answers before it shows anything, while the other tabs show their single answer at
 * once.
 */
#include "ui/system/social/FriendsListMenu.h"

#include "app/config/GlobalSoundConfig.h"
#include "app/config/GlobalTutorialConfig.h"
#include "engine/text/Culture.h"
#include "engine/text/Utf.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/Dbg.h"
#include "framework/util/Utils.h"
#include "metagame/api/Responses.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/IslandState.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/island/IslandInfo.h"
#include "ui/map/ArchipelagoView.h"
#include "ui/menus/LocalizeTextHelper.h"
#include "ui/menus/UIList.h"
#include "ui/menus/UIManager.h"

namespace Vantreel {

REFLECT(FriendsListMenu, type) {
    type.FIELD(FriendList)
        .FIELD(TabList)
        .FIELD(Scroll)
        .FIELD(FriendsTxt)
        .FIELD(RequestsTxt)
        .FIELD(InviteTxt)
        .FIELD(InviteTabOptions)
        .FIELD(StringTooSmallHint)
        .FIELD(SearchPlayerInputField)
        .FIELD(TabState)
        .FIELD(ContentState)
        .HANDLER(SelectTab)
        .HANDLER(SearchButtonClicked)
        .HANDLER(OnSearchForNameEndEdit)
        .HANDLER(OnSearchForNameValueChanged)
        .HANDLER(OnSearchForNameFocusLost);
}

namespace {

using EFriendState = FriendListElementModel::EFriendState;
using EActivity = FriendListElementModel::EActivity;

/// The Requests tab waits for these three answers.
constexpr int RequestsAnswers = 3;

bool Lists(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

bool IsOffline(EActivity activity) {
    return activity == EActivity::OfflineActive || activity == EActivity::OfflineInactive;
}

/// By state; within one, online players before offline ones; otherwise by name.
bool ComesBefore(const FriendListElementModel& left, const FriendListElementModel& right) {
    // The order of the enumerators decides the order of the groups, so reordering EFriendState
    // reorders the list.
    if (left.FriendState != right.FriendState) {
        return left.FriendState < right.FriendState;
    }
    const EActivity leftActivity = left.OnlineState();
    const EActivity rightActivity = right.OnlineState();
    // The two offline states are not told apart here: a pair of offline players falls through to
    // the name comparison.
    if (leftActivity == EActivity::Online && IsOffline(rightActivity)) {
        return true;
    }
    if (rightActivity == EActivity::Online && IsOffline(leftActivity)) {
        return false;
    }
    return Culture::Current().Compare(left.Name, right.Name) < 0;
}

} // namespace

// Static, so it reads the font that WhenCreated stored in the static _InputFont.
char16_t FriendsListMenu::ValidateInput(const std::string& text, int charIndex, char16_t addedChar) {
    return Utils::ValidateNameInput(text, charIndex, addedChar, _InputFont);
}

void FriendsListMenu::WhenCreated() {
    Super::WhenCreated();
    _TabState = ActivityState<ETab>(TabState);
    _ContentState = ActivityState<EContentState>(ContentState);
    // This one-tab list is built once because its tab has no count to refresh; UpdateTabList only
    // sets its IsActive. The three-tab list is rebuilt at each update instead.
    _TabElementsListIslandInvite.emplace_back(ToInt(ETab::Friends), FriendsTxt,
                                              Callback<void(int)>{this, [this](int index) { SelectTab(index); }}, 0);
    if (SearchPlayerInputField) {
        if (const Ref<TextLabel> label = SearchPlayerInputField->Label) {
            _InputFont = label->GetFont();
        }
        SearchPlayerInputField->Validator = [](const std::string& text, int charIndex, char16_t addedChar) {
            return ValidateInput(text, charIndex, addedChar);
        };
    }
}

void FriendsListMenu::OnShowing(const Model& model) {
    // Returning before the base call leaves _Data and the tab untouched and sends no request while
    // the player is on the tutorial island.
    if (GlobalTutorialConfig::Instance()->IsPlayerOnTutorialIsland()) {
        return;
    }
    Super::OnShowing(model);
    // Starts from fresh data, which also forgets the island invites of the last showing. _Refresh
    // is not reset, so answers still under way from that showing cannot match a new number.
    _Data = NewMenuData();
    // Must be set before ChangeTab, because UpdateTabList chooses between the one-tab and the
    // three-tab list by it.
    _Data.CalledFromIslandInfo = UIManager::IsActive<IslandInfo>(true);
    // The opening tab is selected without the tap sound.
    ChangeTab(ToInt(model.OpenWithTab), false);
}

void FriendsListMenu::ChangeTab(int index, bool playSound) {
    if (playSound) {
        SoundManager::Play(GlobalSoundConfig::Instance()->TabTapSound, Vector3());
    }
    // The state changes first: UpdateTabList marks the active tab by it, and RefreshUI picks the
    // requests to send by it.
    _TabState.SetState(static_cast<ETab>(index));
    UpdateTabList();
    // Emptied before RefreshUI, so that the Invite tab opens with an empty search and not with the
    // text typed earlier.
    if (SearchPlayerInputField) {
        SearchPlayerInputField->SetText("");
    }
    UIBase::SetActive(StringTooSmallHint, false);
    RefreshUI();
    if (InviteTabOptions) {
        InviteTabOptions->SetAsFirstSibling();
    }
    if (Scroll) {
        Scroll->SetNormalizedPosition({0, 0});
    }
}

// Called on a tab change and whenever an answer corrects one of the counts. The Requests tab shows
// the sum of both: 2 friend invites and 1 island invite give 3.
void FriendsListMenu::UpdateTabList() {
    if (!_Data.CalledFromIslandInfo) {
        const Callback<void(int)> select{this, [this](int index) { SelectTab(index); }};
        _TabElementsList = {
            {ToInt(ETab::Friends), FriendsTxt, select, 0},
            {ToInt(ETab::Requests), RequestsTxt, select, _Model.FriendInvites + _Model.IslandInvites},
            {ToInt(ETab::Invite), InviteTxt, select, 0},
        };
    }
    std::vector<TabElementModel>& tabs = _Data.CalledFromIslandInfo ? _TabElementsListIslandInvite : _TabElementsList;
    for (TabElementModel& tab : tabs) {
        tab.IsActive = tab.TabIdx == ToInt(CurrentTab());
    }
    if (TabList) {
        TabList->Show(tabs);
    }
}

void FriendsListMenu::RefreshUI() {
    // Answers to the requests of an earlier refresh are dropped from here on.
    ++_Refresh;
    _RequestsAnswered = 0;
    _Data.FriendsModel.clear();
    // Stays until the rows are complete. On the Invite tab a text that is too short replaces it at
    // once, within SearchByName.
    SetContentState(EContentState::Pending);
    // Only the flags of the current tab are raised. Flags left over from another tab do no harm,
    // since each fetch method checks the tab before its flag.
    switch (CurrentTab()) {
    case ETab::Friends:
        _Data.NeedRetrieveFriends = true;
        FetchFriends();
        break;
    case ETab::Requests:
        _Data.NeedRetrieveIslandInvites = true;
        _Data.NeedRetrieveFriendInvites = true;
        _Data.NeedRetrieveFriendRequests = true;
        FetchRequests();
        break;
    case ETab::Invite:
        _Data.NeedRequestByPlayerName = true;
        SearchByName();
        break;
    }
}

// Retries what the profile was too busy to take. Once a request has been accepted its flag is
// down, and these calls return early.
void FriendsListMenu::WhenUpdated() {
    if (!ShowingOrShown()) {
        return;
    }
    FetchFriends();
    FetchRequests();
    SearchByName();
}

void FriendsListMenu::FetchFriends() {
    if (CurrentTab() != ETab::Friends || !_Data.NeedRetrieveFriends) {
        return;
    }
    // Copied into the callback, so that the answer is compared with the number at sending and not
    // with the one at arrival.
    const int refresh = _Refresh;
    // Busy keeps the flag up and the next update tries again; otherwise the flag drops and the
    // request is not repeated in this refresh.
    _Data.NeedRetrieveFriends =
        PlayerProfile::Client()
            .RequestRetrieveFriends(
                {this, [this, refresh](const std::vector<Friend>& friends) { OnFriendsReceived(refresh, friends); }})
            .Busy;
}

// The three requests have separate flags, so one that finds the profile busy is retried without
// sending the accepted ones again.
void FriendsListMenu::FetchRequests() {
    if (CurrentTab() != ETab::Requests) {
        return;
    }
    PlayerProfile& profile = PlayerProfile::Client();
    const int refresh = _Refresh;
    if (_Data.NeedRetrieveIslandInvites) {
        _Data.NeedRetrieveIslandInvites =
            profile
                .RequestIslandInvitesFromFriends({this,
                                                  [this, refresh](const std::vector<Shared<IslandState>>& islands) {
                                                      OnIslandInvitesReceived(refresh, islands);
                                                  }})
                .Busy;
    }
    if (_Data.NeedRetrieveFriendInvites) {
        _Data.NeedRetrieveFriendInvites =
            profile
                .RequestRetrieveFriendInvites({this,
                                               [this, refresh](const std::vector<Friend>& invites) {
                                                   OnFriendInvitesReceived(refresh, invites);
                                               }})
                .Busy;
    }
    if (_Data.NeedRetrieveFriendRequests) {
        _Data.NeedRetrieveFriendRequests =
            profile
                .RequestRetrieveFriendRequests({this,
                                                [this, refresh](const std::vector<Friend>& requests) {
                                                    OnFriendRequestsReceived(refresh, requests);
                                                }})
                .Busy;
    }
}

void FriendsListMenu::SearchByName() {
    if (CurrentTab() != ETab::Invite || !_Data.NeedRequestByPlayerName) {
        return;
    }
    const std::string text = SearchPlayerInputField ? SearchPlayerInputField->Text() : std::string();
    // Counts through Utf::Length and not by bytes, so a name in a non-Latin script is not taken
    // for longer than it is.
    const int length = Utf::Length(text);
    // The hint appears for one or two characters. An empty field hides it, though it is not
    // searched either.
    UIBase::SetActive(StringTooSmallHint, length > 0 && length < MinSearchLength);
    if (length < MinSearchLength) {
        // Lowered by hand because no request is sent; left up, this branch would run again on each
        // update.
        _Data.NeedRequestByPlayerName = false;
        _Data.FriendsModel.clear();
        if (FriendList) {
            FriendList->Show(_Data.FriendsModel);
        }
        SetContentState(EContentState::InviteTabInvalidQueryString);
        return;
    }
    const int refresh = _Refresh;
    _Data.NeedRequestByPlayerName =
        PlayerProfile::Client()
            .RequestFindPlayerByName(
                Utils::RemoveIllegalJsonElements(text),
                {this, [this, refresh](const std::vector<Friend>& players) { OnPlayersFound(refresh, players); }})
            .Busy;
}

void FriendsListMenu::SearchButtonClicked() {
    if (SearchPlayerInputField) {
        SearchPlayerInputField->Focus();
    }
}

// Ignores its argument, since SearchByName reads the field itself. If the profile is busy, the
// retry therefore sends the text that the field holds by then.
void FriendsListMenu::OnSearchForNameEndEdit(const std::string&) {
    // A new search disowns the answer of the previous one.
    ++_Refresh;
    _Data.NeedRequestByPlayerName = true;
    SearchByName();
}

void FriendsListMenu::AddPlayers(EFriendState state, const std::vector<Friend>& players) {
    for (const Friend& player : players) {
        _Data.FriendsModel.emplace_back(state, player.PlayerProfileId, player.Name, player.LastActivityTimestamp,
                                        _Data.CalledFromIslandInfo);
    }
}

// Adds without clearing: RefreshUI has emptied the rows, and one friends request is accepted per
// refresh.
void FriendsListMenu::OnFriendsReceived(int refresh, const std::vector<Friend>& friends) {
    if (!IsCurrent(refresh, ETab::Friends)) {
        return;
    }
    AddPlayers(EFriendState::Friend, friends);
    SortAndShow();
}

void FriendsListMenu::OnIslandInvitesReceived(int refresh, const std::vector<Shared<IslandState>>& islands) {
    // Comes before the IsCurrent check on purpose of the count: even an answer too late for the
    // rows still corrects the number on the Requests tab.
    if (std::ssize(islands) != _Model.IslandInvites) {
        _Model.IslandInvites = static_cast<int>(islands.size());
        UpdateTabList();
    }
    if (!IsCurrent(refresh, ETab::Requests)) {
        return;
    }
    // Kept so that ForwardToIsland can find the whole island state from the id in a tapped row.
    _Data.LastRetrievedIslandInvites = islands;
    const std::string& playerId = PlayerProfile::Client().Id();
    for (const Shared<IslandState>& island : islands) {
        std::vector<std::string> hosts;
        for (const IslandFriendInvite& invite : island->FriendInvites) {
            if (invite.PlayerProfileId == playerId) {
                hosts.push_back(invite.InviteSenderName);
            }
        }
        // An island without an invite addressed to this player gets no row.
        if (hosts.empty()) {
            continue;
        }
        // Several friends may invite to the same island, which still gets one row: hosts Ann, Bo
        // and Cy become "Ann, Bo, Cy".
        std::string hostList = hosts.front();
        for (std::size_t index = 1; index < hosts.size(); ++index) {
            hostList += Format(", {0}", hosts[index]);
        }
        const std::string islandName = island->Config ? Localize(island->Config->IslandName) : std::string();
        _Data.FriendsModel.emplace_back(island->IslandId, islandName, hostList);
    }
    ++_RequestsAnswered;
    ShowRequestsIfComplete();
}

void FriendsListMenu::OnFriendInvitesReceived(int refresh, const std::vector<Friend>& invites) {
    if (std::ssize(invites) != _Model.FriendInvites) {
        _Model.FriendInvites = static_cast<int>(invites.size());
        UpdateTabList();
    }
    if (!IsCurrent(refresh, ETab::Requests)) {
        return;
    }
    AddPlayers(EFriendState::IncomingRequest, invites);
    // Counted only after the IsCurrent check, so late answers cannot complete a newer refresh. The
    // three answers may come in any order.
    ++_RequestsAnswered;
    ShowRequestsIfComplete();
}

void FriendsListMenu::OnFriendRequestsReceived(int refresh, const std::vector<Friend>& requests) {
    if (!IsCurrent(refresh, ETab::Requests)) {
        return;
    }
    AddPlayers(EFriendState::OutgoingRequest, requests);
    ++_RequestsAnswered;
    ShowRequestsIfComplete();
}

void FriendsListMenu::ShowRequestsIfComplete() {
    // Counted by answers, not by the endpoints' locks: two of them report busy whenever any request holds the
    // profile, and after the last answer no other would come to look again.
    if (_RequestsAnswered == RequestsAnswers) {
        SortAndShow();
    }
}

void FriendsListMenu::OnPlayersFound(int refresh, const std::vector<Friend>& players) {
    if (!IsCurrent(refresh, ETab::Invite)) {
        return;
    }
    // Needed here because a new search from the field does not pass through RefreshUI; without it
    // the results would pile up on those of the previous search.
    _Data.FriendsModel.clear();
    const PlayerProfile& profile = PlayerProfile::Client();
    for (const Friend& player : players) {
        const std::string& id = player.PlayerProfileId;
        // Leaves out the player and those whose ids the profile already holds as friends or friend
        // requests, since these rows offer players to add.
        if (id == profile.Id() || Lists(profile.Friends(), id) || Lists(profile.FriendRequests(), id)) {
            continue;
        }
        _Data.FriendsModel.emplace_back(EFriendState::AddFriendPageFoundPlayer, id, player.Name,
                                        player.LastActivityTimestamp, _Data.CalledFromIslandInfo);
    }
    SortAndShow();
}

void FriendsListMenu::SortAndShow() {
    // Stable, so rows that compare equal keep the order in which they were collected.
    std::ranges::stable_sort(_Data.FriendsModel, ComesBefore);
    // The list is shown first, so that its rows are awake before they take their models.
    SetContentState(_Data.FriendsModel.empty() ? EContentState::Empty : EContentState::ContentReady);
    if (FriendList) {
        FriendList->Show(_Data.FriendsModel);
    }
}

// Static, so a row can call it without holding the menu. It needs the island invites of the
// current showing; an id that is not among them leaves the menu open.
void FriendsListMenu::ForwardToIsland(const std::string& islandId) {
    const Ref<FriendsListMenu> menu = Instance();
    if (!menu) {
        return;
    }
    const std::vector<Shared<IslandState>>& islands = menu->_Data.LastRetrievedIslandInvites;
    if (islands.empty()) {
        Dbg::Error("_Data.LastRetrievedIslandInvites IsNullOrEmpty - should never happen!");
        return;
    }
    const auto island =
        std::ranges::find(islands, islandId, [](const Shared<IslandState>& state) { return state->IslandId; });
    if (island == islands.end()) {
        return;
    }
    CloseMenu();
    if (const Ref<ArchipelagoView> map = ArchipelagoView::Instance()) {
        map->ShowIsland(**island);
    }
}

} // namespace Vantreel
