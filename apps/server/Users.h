#pragma once

#include "engine/time/DateTime.h"
#include "server/Messages.h"

namespace Server {

/// The account service's users, as they lie under "users" in the server's state. A user has a name, passwords and
/// tokens (kept only as hashes), platform identities and at most one game account.
class Users {
public:
    explicit Users(Json& state) : _State(state) {}

    /// Gives the new user's name.
    std::string Create(DateTime now);
    void Remove(std::string_view name) { _State["users"].Remove(name); }
    /// Null for an unknown name.
    const Json& Get(std::string_view name) const { return _State.Get("users").Get(name); }

    /// Draws a further password. The first one stays valid for good, later ones until newer ones push them out.
    std::string IssuePassword(std::string_view name);
    bool HasPassword(std::string_view name, std::string_view password) const;

    std::string IssueToken(std::string_view name);
    /// The game account that a bearer token stands for.
    std::optional<std::string> AccountOfToken(std::string_view token) const;

    /// The user's game account, which is opened on first use.
    std::string OpenAccount(std::string_view name);

    /// `platform` is "googlePlay" or "gameCenter".
    std::optional<std::string> FindByIdentity(std::string_view platform, const std::string& id) const;
    void SetIdentity(std::string_view name, std::string_view platform, const std::string& id,
                     const std::string& playerName);

private:
    Json& Edit(std::string_view name) { return _State["users"][name]; }

    Json& _State;
};

} // namespace Server
