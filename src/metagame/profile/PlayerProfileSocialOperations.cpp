/*
 * Carries the player's friend, island invite, kick vote and admin message requests to the remote
 * connection. The checks ask the connection whether a request may go out, and those that take a
 * name or id first refuse an empty one without asking it. Each request with a result runs its
 * check, sends only when allowed, and returns the check's result, so a refused request fires
 * neither callback from here. Marking a message as read stands apart, with no check and no result.
 */
#include "metagame/profile/PlayerProfile.h"

#include "metagame/island/IslandState.h"
#include "metagame/profile/IPlayerConnection.h"

namespace Vantreel {
namespace {

/// The answer about an empty name or id.
constexpr TryFriendResult NobodyNamed{.Result = FriendError::InvalidProfileId};

} // namespace

// An empty name is answered on the spot with InvalidProfileId, the same error that an empty id
// gets, so the caller cannot tell the two apart by the code.
TryFriendResult PlayerProfile::CheckIfCanRequestFindPlayerByName(const std::string& name) const {
    return name.empty() ? NobodyNamed : _RemotePlayerProfile->CheckIfCanFindPlayerByName(name);
}

TryFriendResult PlayerProfile::RequestFindPlayerByName(const std::string& name,
                                                       ResultCallback<std::vector<Friend>> onSuccess,
                                                       ErrorResponseCallback onError) {
    // The same name goes to the check and to the request, so what was allowed is what is sent.
    const TryFriendResult result = CheckIfCanRequestFindPlayerByName(name);
    if (result.IsAllowed()) {
        _RemotePlayerProfile->FindPlayerByName(name, onSuccess, onError);
    }
    // The result tells only whether the search was sent. The players found arrive later through
    // the success callback.
    return result;
}

// The check takes no id, since the request concerns the whole friend list.
TryFriendResult PlayerProfile::CheckIfCanRetrieveFriendsReq() const {
    return _RemotePlayerProfile->CheckIfCanRetrieveFriends();
}

TryFriendResult PlayerProfile::RequestRetrieveFriends(ResultCallback<std::vector<Friend>> onSuccess,
                                                      ErrorResponseCallback onError) {
    const TryFriendResult result = CheckIfCanRetrieveFriendsReq();
    if (result.IsAllowed()) {
        _RemotePlayerProfile->RetrieveFriends(onSuccess, onError);
    }
    return result;
}

TryFriendResult PlayerProfile::CheckIfCanRetrieveFriendInvitesReq() const {
    return _RemotePlayerProfile->CheckIfCanRetrieveFriendInvites();
}

// Friends, invites and requests all arrive as lists of Friend, so the type does not show which one
// a caller holds. Only the method called does.
TryFriendResult PlayerProfile::RequestRetrieveFriendInvites(ResultCallback<std::vector<Friend>> onSuccess,
                                                            ErrorResponseCallback onError) {
    const TryFriendResult result = CheckIfCanRetrieveFriendInvitesReq();
    if (result.IsAllowed()) {
        _RemotePlayerProfile->RetrieveFriendInvites(onSuccess, onError);
    }
    return result;
}

TryFriendResult PlayerProfile::CheckIfCanRetrieveFriendRequestsReq() const {
    return _RemotePlayerProfile->CheckIfCanRetrieveFriendRequests();
}

TryFriendResult PlayerProfile::RequestRetrieveFriendRequests(ResultCallback<std::vector<Friend>> onSuccess,
                                                             ErrorResponseCallback onError) {
    const TryFriendResult result = CheckIfCanRetrieveFriendRequestsReq();
    if (result.IsAllowed()) {
        _RemotePlayerProfile->RetrieveFriendRequests(onSuccess, onError);
    }
    return result;
}

// The checks from here to the revoking one follow the same pattern, but each asks the connection
// its own question. Permission for one action says nothing about another.
TryFriendResult PlayerProfile::CheckIfCanReqFriendship(const std::string& friendId) const {
    return friendId.empty() ? NobodyNamed : _RemotePlayerProfile->CheckIfCanSendFriendRequest(friendId);
}

TryFriendResult PlayerProfile::RequestFriendship(const std::string& friendId, ResultCallback<> onSuccess,
                                                 ErrorResponseCallback onError) {
    const TryFriendResult result = CheckIfCanReqFriendship(friendId);
    if (result.IsAllowed()) {
        _RemotePlayerProfile->SendFriendRequest(friendId, onSuccess, onError);
    }
    return result;
}

TryFriendResult PlayerProfile::CheckIfCanAcceptFriendReq(const std::string& friendId) const {
    return friendId.empty() ? NobodyNamed : _RemotePlayerProfile->CheckIfCanAcceptFriendRequest(friendId);
}

// Success brings no data back. A caller who wants the changed friend list has to request it again.
TryFriendResult PlayerProfile::RequestAcceptFriend(const std::string& friendId, ResultCallback<> onSuccess,
                                                   ErrorResponseCallback onError) {
    const TryFriendResult result = CheckIfCanAcceptFriendReq(friendId);
    if (result.IsAllowed()) {
        _RemotePlayerProfile->AcceptFriendRequest(friendId, onSuccess, onError);
    }
    return result;
}

// The id is the one RequestRejectFriend receives as friendId, despite the different parameter
// name.
TryFriendResult PlayerProfile::CheckIfCanRejectFriendReq(const std::string& inviteeId) const {
    return inviteeId.empty() ? NobodyNamed : _RemotePlayerProfile->CheckIfCanRejectFriendRequest(inviteeId);
}

TryFriendResult PlayerProfile::RequestRejectFriend(const std::string& friendId, ResultCallback<> onSuccess,
                                                   ErrorResponseCallback onError) {
    const TryFriendResult result = CheckIfCanRejectFriendReq(friendId);
    if (result.IsAllowed()) {
        _RemotePlayerProfile->RejectFriendRequest(friendId, onSuccess, onError);
    }
    return result;
}

TryFriendResult PlayerProfile::CheckIfCanRequestRemoveFriend(const std::string& friendId) const {
    return friendId.empty() ? NobodyNamed : _RemotePlayerProfile->CheckIfCanRemoveFriend(friendId);
}

// Nothing is removed from any list here. The method only passes the request on and leaves the
// follow-up to the success callback.
TryFriendResult PlayerProfile::RequestRemoveFriend(const std::string& friendId, ResultCallback<> onSuccess,
                                                   ErrorResponseCallback onError) {
    const TryFriendResult result = CheckIfCanRequestRemoveFriend(friendId);
    if (result.IsAllowed()) {
        _RemotePlayerProfile->RemoveFriend(friendId, onSuccess, onError);
    }
    return result;
}

TryFriendResult PlayerProfile::CheckIfCanRevokeFriendReq(const std::string& friendId) const {
    return friendId.empty() ? NobodyNamed : _RemotePlayerProfile->CheckIfCanRevokeFriendRequest(friendId);
}

// Revoking has its own check and its own call on the connection, separate from those for rejecting
// a request or removing a friend.
TryFriendResult PlayerProfile::RequestRevokeFriend(const std::string& friendId, ResultCallback<> onSuccess,
                                                   ErrorResponseCallback onError) {
    const TryFriendResult result = CheckIfCanRevokeFriendReq(friendId);
    if (result.IsAllowed()) {
        _RemotePlayerProfile->RevokeFriendRequest(friendId, onSuccess, onError);
    }
    return result;
}

TryFriendResult PlayerProfile::CheckIfCanReqFriendInvitesToIsland() const {
    return _RemotePlayerProfile->CheckIfCanRequestFriendInvitesToIsland();
}

TryFriendResult
PlayerProfile::RequestIslandInvitesFromFriends(ResultCallback<std::vector<Shared<IslandState>>> onSuccess,
                                               ErrorResponseCallback onError) {
    const TryFriendResult result = CheckIfCanReqFriendInvitesToIsland();
    if (result.IsAllowed()) {
        // The wrapper copies the success callback, because the answer may come after this method
        // has returned.
        const auto onAnswer = [onSuccess](const std::vector<Shared<IslandState>>& islands) {
            // Each island is tied to its config before the caller sees the list, so the callback
            // can rely on that step being done. The vector is const, but its pointers lead to
            // shared islands, so the change shows in the list passed on. An empty list goes
            // straight to the callback.
            for (const Shared<IslandState>& island : islands) {
                island->ConnectWithConfig();
            }
            onSuccess(islands);
        };
        _RemotePlayerProfile->RequestFriendInvitesToIsland(onAnswer, onError);
    }
    return result;
}

// The check takes no friend ids, so it answers for inviting in general and not for a particular
// friend.
TryFriendResult PlayerProfile::CheckIfCanRequestInviteFriendsToIsland() const {
    return _RemotePlayerProfile->CheckIfCanInviteFriendsToIsland();
}

// All ids go out in a single request, so one pair of callbacks answers for the whole group.
TryFriendResult PlayerProfile::RequestInviteFriendsToIsland(const std::vector<std::string>& friendIds,
                                                            ResultCallback<> onSuccess, ErrorResponseCallback onError) {
    const TryFriendResult result = CheckIfCanRequestInviteFriendsToIsland();
    if (result.IsAllowed()) {
        _RemotePlayerProfile->InviteFriendsToIsland(friendIds, onSuccess, onError);
    }
    return result;
}

// Wraps the one id in a list and uses the overload above, so both share the same check and the
// same call.
TryFriendResult PlayerProfile::RequestInviteFriendsToIsland(const std::string& friendId, ResultCallback<> onSuccess,
                                                            ErrorResponseCallback onError) {
    return RequestInviteFriendsToIsland(std::vector{friendId}, onSuccess, onError);
}

// An empty island id gets the same answer as an empty player id, InvalidProfileId.
TryFriendResult PlayerProfile::CheckIfCanAcceptIslandInvite(const std::string& islandId) const {
    return islandId.empty() ? NobodyNamed : _RemotePlayerProfile->CheckIfCanAcceptInviteToIsland(islandId);
}

// The shared answer for an empty id serves here too, so a kick vote without a player is refused
// with the error code used for friends.
TryKickResult PlayerProfile::CheckIfCanKickVoteReq(const std::string& playerIdToKick) const {
    return playerIdToKick.empty() ? NobodyNamed : _RemotePlayerProfile->CheckIfCanKickVoteRequest(playerIdToKick);
}

// The vote itself, doKick, plays no part in the check. A vote for or against is allowed under the
// same conditions and is passed on unchanged.
TryKickResult PlayerProfile::RequestVoteKickReq(const std::string& playerIdToKick, bool doKick,
                                                ResultCallback<> onSuccess, ErrorResponseCallback onError) {
    const TryKickResult result = CheckIfCanKickVoteReq(playerIdToKick);
    if (result.IsAllowed()) {
        _RemotePlayerProfile->RequestVoteKick(playerIdToKick, doKick, onSuccess, onError);
    }
    return result;
}

TryAdminMessagesResult PlayerProfile::CheckIfCanRequestAdminMessages() const {
    return _RemotePlayerProfile->CheckIfCanGetUnreadMessages();
}

// Fetching does not mark anything as read from here. That takes a separate call to
// RequestMarkMessageAsRead for each message.
TryAdminMessagesResult PlayerProfile::RequestAdminMessages(ResultCallback<std::vector<Message>> onSuccess,
                                                           ErrorResponseCallback onError) {
    const TryAdminMessagesResult result = CheckIfCanRequestAdminMessages();
    if (result.IsAllowed()) {
        _RemotePlayerProfile->GetUnreadMessages(onSuccess, onError);
    }
    return result;
}

// Both callbacks are null, so the caller is told neither of success nor of failure.
void PlayerProfile::RequestMarkMessageAsRead(const std::string& messageId) {
    _RemotePlayerProfile->MarkMessageAsRead(messageId, nullptr, nullptr);
}

} // namespace Vantreel
