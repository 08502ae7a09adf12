/*
 * Sends the player's social requests: searching for players, friendships, island invitations, kick
 * votes and admin messages. What a request locks depends on what it touches: the other player's id
 * for a friendship step or a vote, the profile for friend lists, the islands for joining one, and
 * otherwise the endpoint. Friend lists, search results and messages go straight to the caller,
 * whereas friendship steps and island requests go through helpers for state or island answers. A
 * kick vote can also end the client's stay on its island.
 */
#include "metagame/api/PlayerProfileRemote.h"

#include "engine/text/Strings.h"
#include "metagame/api/RemoteSupport.h"
#include "metagame/api/Requests.h"
#include "metagame/api/Responses.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandState.h"
#include "metagame/island/ShownMap.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/menus/UIManager.h"

namespace Vantreel {

using namespace RemoteSupport;

namespace {

// Used unfilled for the lock check, so a search for one name holds back a search for any other.
const std::string FindByNamePath = "/playerProfiles/findByName/{name}";
const std::string IslandInvitesPath = "/playerProfiles/friendInvitesToIsland/";
const std::string InviteToIslandPath = "/playerProfiles/inviteFriendsToIsland/";
const std::string UnreadMessagesPath = "/playerProfiles/messages/unread";
// A lock of its own, apart from the profile's: joining an island does not wait for friend lists or
// rewards, nor they for it.
const std::string IslandLock = "/islands";

/// The config id of the island that a player is answered with who has just been kicked.
constexpr std::string_view EmptyIslandId = "emptyIsland";

/// A step of one friendship, which holds the other player's lock.
Request FriendshipRequest(std::string path, const std::string& friendId) {
    return Request::Post(std::move(path)).AddSegment("friendId", friendId).LockIdentifier(friendId, Refused);
}

// The three friend lists share the profile's lock, and with Refused a second list asked for while
// the first is loading is turned down and not queued. A caller who needs several has to fetch them
// one after another.
void FetchFriendList(std::string path, ResultCallback<std::vector<Friend>> onSuccess, ErrorResponseCallback onError) {
    const Request request = Request::Get(std::move(path)).LockSubResource(PlayerProfileRemote::ProfileLock, Refused);
    Fetch<std::vector<Friend>>(request, onSuccess, onError, ShowErrors);
}

// Takes the place of merging the answer: the island that comes with a kick is only a marker, and
// the client's island is reset instead of being filled from it.
void LeaveIslandAfterKick() {
    UIManager::CloseAll(true, true, true);
    ShownMap::RedrawIslandGroups();
    Island::Client().Reset();
}

} // namespace

// The name plays no part, since the lock belongs to the endpoint.
TryFriendResult PlayerProfileRemote::CheckIfCanFindPlayerByName(const std::string&) const {
    return TryFriendResult::ByLock(Request::IsEndpointBusy(FindByNamePath));
}

void PlayerProfileRemote::FindPlayerByName(const std::string& name, ResultCallback<std::vector<Friend>> onSuccess,
                                           ErrorResponseCallback onError) {
    Fetch<std::vector<Friend>>(Request::Get(FindByNamePath).AddSegment("name", name).LockEndpoint(Refused), onSuccess,
                               onError, ShowErrors);
}

// Accepting, sending, rejecting, revoking and removing all lock the other player's id, so their
// checks agree: while one step for a friend is under way, the others for that friend are busy, and
// other friends are not affected.
TryFriendResult PlayerProfileRemote::CheckIfCanAcceptFriendRequest(const std::string& friendId) const {
    return TryFriendResult::ByLock(Request::IsIdentifierBusy(friendId));
}

void PlayerProfileRemote::AcceptFriendRequest(const std::string& friendId, ResultCallback<> onSuccess,
                                              ErrorResponseCallback onError) {
    const auto send = [this, friendId, onSuccess](ErrorResponseCallback onFailure) {
        // The server is told how many friends the client knows of, 12 for a list of 12. Counting
        // inside the lambda lets a resend use the refreshed list, where a number taken outside
        // would stay outdated.
        const FriendRequest body{static_cast<int>(ClientProfile.Friends().size())};
        SendForState(FriendshipRequest("/playerProfiles/acceptFriendRequest/v2/{friendId}", friendId).SetBody(body),
                     onSuccess, onFailure, ShowErrors);
    };
    ResendWhileOutdated(send, onError);
}

TryFriendResult PlayerProfileRemote::CheckIfCanSendFriendRequest(const std::string& friendId) const {
    return TryFriendResult::ByLock(Request::IsIdentifierBusy(friendId));
}

void PlayerProfileRemote::SendFriendRequest(const std::string& friendId, ResultCallback<> onSuccess,
                                            ErrorResponseCallback onError) {
    SendForState(FriendshipRequest("/playerProfiles/sendFriendRequest/{friendId}", friendId), onSuccess, onError,
                 ShowErrors);
}

TryFriendResult PlayerProfileRemote::CheckIfCanRejectFriendRequest(const std::string& inviteeId) const {
    return TryFriendResult::ByLock(Request::IsIdentifierBusy(inviteeId));
}

void PlayerProfileRemote::RejectFriendRequest(const std::string& inviteeId, ResultCallback<> onSuccess,
                                              ErrorResponseCallback onError) {
    // The path's friendId is filled with the invitee's id, which is also the id that gets locked.
    SendForState(FriendshipRequest("/playerProfiles/rejectFriendRequest/{friendId}", inviteeId), onSuccess, onError,
                 ShowErrors);
}

TryFriendResult PlayerProfileRemote::CheckIfCanRevokeFriendRequest(const std::string& friendId) const {
    return TryFriendResult::ByLock(Request::IsIdentifierBusy(friendId));
}

void PlayerProfileRemote::RevokeFriendRequest(const std::string& friendId, ResultCallback<> onSuccess,
                                              ErrorResponseCallback onError) {
    SendForState(FriendshipRequest("/playerProfiles/revokeFriendRequest/{friendId}", friendId), onSuccess, onError,
                 ShowErrors);
}

TryFriendResult PlayerProfileRemote::CheckIfCanRemoveFriend(const std::string& friendId) const {
    return TryFriendResult::ByLock(Request::IsIdentifierBusy(friendId));
}

void PlayerProfileRemote::RemoveFriend(const std::string& friendId, ResultCallback<> onSuccess,
                                       ErrorResponseCallback onError) {
    SendForState(FriendshipRequest("/playerProfiles/removeFriend/{friendId}", friendId), onSuccess, onError,
                 ShowErrors);
}

// This and the two checks for requests and invites give the same answer, because all three lists
// are fetched under the profile's lock.
TryFriendResult PlayerProfileRemote::CheckIfCanRetrieveFriends() const {
    return TryFriendResult::ByLock(ProfileBusy());
}

void PlayerProfileRemote::RetrieveFriends(ResultCallback<std::vector<Friend>> onSuccess,
                                          ErrorResponseCallback onError) {
    FetchFriendList("/playerProfiles/retrieveFriends", onSuccess, onError);
}

TryFriendResult PlayerProfileRemote::CheckIfCanRetrieveFriendRequests() const {
    return TryFriendResult::ByLock(ProfileBusy());
}

void PlayerProfileRemote::RetrieveFriendRequests(ResultCallback<std::vector<Friend>> onSuccess,
                                                 ErrorResponseCallback onError) {
    // Like the other two lists, the answer is only handed to the caller; nothing here stores it in
    // the profile.
    FetchFriendList("/playerProfiles/retrieveFriendRequests", onSuccess, onError);
}

TryFriendResult PlayerProfileRemote::CheckIfCanRetrieveFriendInvites() const {
    return TryFriendResult::ByLock(ProfileBusy());
}

void PlayerProfileRemote::RetrieveFriendInvites(ResultCallback<std::vector<Friend>> onSuccess,
                                                ErrorResponseCallback onError) {
    FetchFriendList("/playerProfiles/retrieveFriendInvites", onSuccess, onError);
}

// Asks for the endpoint's lock, not the profile's, so these invites can load while a friend list
// does.
TryFriendResult PlayerProfileRemote::CheckIfCanRequestFriendInvitesToIsland() const {
    return TryFriendResult::ByLock(Request::IsEndpointBusy(IslandInvitesPath));
}

void PlayerProfileRemote::RequestFriendInvitesToIsland(ResultCallback<std::vector<Shared<IslandState>>> onSuccess,
                                                       ErrorResponseCallback onError) {
    // The islands are handed on as candidates to join. The client's own island stays untouched
    // until one of them is accepted.
    Fetch<std::vector<Shared<IslandState>>>(Request::Get(IslandInvitesPath).LockEndpoint(Refused), onSuccess, onError,
                                            ShowErrors);
}

TryFriendResult PlayerProfileRemote::CheckIfCanInviteFriendsToIsland() const {
    return TryFriendResult::ByLock(Request::IsEndpointBusy(InviteToIslandPath));
}

void PlayerProfileRemote::InviteFriendsToIsland(const std::vector<std::string>& friendIds, ResultCallback<> onSuccess,
                                                ErrorResponseCallback onError) {
    // One request covers all the friends in the list. An empty list is not filtered out here and
    // is sent as it is.
    SendForIsland(Request::Post(InviteToIslandPath).SetBody(FriendsData{friendIds}).LockEndpoint(Refused), onSuccess,
                  onError);
}

// The island id is ignored, because the lock covers islands as a whole: while one invitation is
// being accepted, no second one can be, even for another island.
TryFriendResult PlayerProfileRemote::CheckIfCanAcceptInviteToIsland(const std::string&) const {
    return TryFriendResult::ByLock(Request::IsSubResourceBusy(IslandLock));
}

void PlayerProfileRemote::AcceptInviteToIsland(const std::string& islandId, ResultCallback<> onSuccess,
                                               ErrorResponseCallback onError) {
    // Uses the same IslandLock as the check above; if one of them changed alone, the check would
    // no longer see a running request.
    const Request request = Request::Post("/playerProfiles/acceptInviteToIsland/{islandId}")
                                .AddSegment("islandId", islandId)
                                .LockSubResource(IslandLock, Refused);
    SendForIsland(request, onSuccess, onError);
}

// The vote locks the id of the player concerned, which is the same kind of lock the friendship
// steps take. A friend request to that player therefore also makes this busy.
TryKickResult PlayerProfileRemote::CheckIfCanKickVoteRequest(const std::string& playerIdToKick) const {
    return TryKickResult::ByLock(Request::IsIdentifierBusy(playerIdToKick));
}

void PlayerProfileRemote::RequestVoteKick(const std::string& playerIdToKick, bool voteKick, ResultCallback<> onSuccess,
                                          ErrorResponseCallback onError) {
    const auto onAnswer = [onSuccess](IslandState& island) {
        // The answer's config id decides between the two outcomes, and upper or lower case makes
        // no difference, so "EMPTYISLAND" counts as well. Merging such an answer would fill the
        // client's island from a mere marker.
        if (Strings::EqualsIgnoreCase(island.ConfigId, EmptyIslandId)) {
            LeaveIslandAfterKick();
        } else {
            Island::Client().UpdateFrom(island);
        }
        // Reached in both cases: success means that the vote was answered, not that the player is
        // still on the island.
        onSuccess();
    };
    // The flag is sent as given, so false goes to the server too and is not dropped here.
    const Request request = Request::Post("/islands/votekick")
                                .SetBody(KickData{voteKick, playerIdToKick})
                                .LockIdentifier(playerIdToKick, Refused);
    Fetch<IslandState>(request, onAnswer, onError, ShowErrors);
}

TryAdminMessagesResult PlayerProfileRemote::CheckIfCanGetUnreadMessages() const {
    return TryAdminMessagesResult::ByLock(Request::IsEndpointBusy(UnreadMessagesPath));
}

void PlayerProfileRemote::GetUnreadMessages(ResultCallback<std::vector<Message>> onSuccess,
                                            ErrorResponseCallback onError) {
    // Sent as Silent, unlike the friend requests above, so the caller has to act on onError if a
    // failure is to matter.
    Fetch<std::vector<Message>>(Request::Get(UnreadMessagesPath).LockEndpoint(Refused), onSuccess, onError, Silent);
}

void PlayerProfileRemote::MarkMessageAsRead(const std::string& messageId, ResultCallback<> onSuccess,
                                            ErrorResponseCallback onError) {
    // Takes no lock and has no check of its own, so several messages can be marked in a row
    // without waiting. The answer's payload is dropped, and nothing is changed locally; the caller
    // has to update its own list of messages.
    Request::Post("/playerProfiles/messages/{messageId}/markAsRead")
        .AddSegment("messageId", messageId)
        .Send(WithoutPayload(onSuccess), onError, Silent);
}

} // namespace Vantreel
