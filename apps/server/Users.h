#pragma once

#include "engine/time/DateTime.h"
#include "server/StateDraft.h"

namespace Server {

/// The account service's users, as they lie under "users" in the server's state. A user has a name, passwords and
/// tokens (kept only as hashes), platform identities and at most one game account.
class Users {
public:
    explicit Users(StateDraft& draft) : _Draft(draft) {}

    /// Gives the new user's name.
    std::string Create(DateTime now);
    void Remove(const std::string& name) { Edit(name) = Json(); }
    /// Null for an unknown name.
    const Json& Get(const std::string& name) { return Edit(name); }

    /// Draws a further password. The first one stays valid for good, later ones until newer ones push them out.
    std::string IssuePassword(const std::string& name);
    bool HasPassword(const std::string& name, std::string_view password);

    std::string IssueToken(const std::string& name);
    /// The game account that a bearer token stands for.
    std::optional<std::string> AccountOfToken(std::string_view token);

    /// The user's game account, which is opened on first use.
    std::string OpenAccount(const std::string& name);

    /// `platform` is "googlePlay" or "gameCenter".
    std::optional<std::string> FindByIdentity(std::string_view platform, const std::string& id);
    void SetIdentity(const std::string& name, std::string_view platform, const std::string& id,
                     const std::string& playerName);

private:
    Json& Edit(const std::string& name) { return _Draft.Document("users", name); }

    StateDraft& _Draft;
};

} // namespace Server
