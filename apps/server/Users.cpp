/*
 * Keeps user records in the server's state draft and checks the secrets that belong to them. A
 * password or token leaves in clear text once, as the return value of the call that draws it,
 * while only its hash goes into the user's list. Later checks hash the offered secret against that
 * list. Platform identities lead back to a user's name, and the name leads to the record.
 */
#include "server/Users.h"

#include "engine/archive/Crypto.h"

namespace Server {
namespace {

constexpr std::size_t NameBytes = 8;
constexpr std::size_t AccountIdBytes = 12;
constexpr std::size_t MaxSecretsPerKind = 8;
/// Every secret is drawn at random, so a costly hash would add nothing.
constexpr int HashIterations = 16;
/// A token begins with its user's name, which says whose hashes to try.
constexpr char TokenSeparator = '.';

/// When the list is full, the hash at `expendable` makes room.
std::string IssueSecret(Json& hashes, std::ptrdiff_t expendable) {
    std::string secret = SecureRandom::Token();
    hashes.Add(PasswordHash::Create(secret, HashIterations));
    // Adding comes first, so a full list of 8 briefly holds 9 and then loses the one at
    // `expendable`.
    if (hashes.Size() > MaxSecretsPerKind) {
        hashes.Items().erase(hashes.Items().begin() + expendable);
    }
    return secret;
}

bool IsKnownSecret(const Json& hashes, std::string_view secret) {
    // Anything but an array matches nothing, so a user without such secrets is refused rather than
    // failing.
    return hashes.IsArray() && std::ranges::any_of(hashes.Items(), [&](const Json& hash) {
               return PasswordHash::Verify(secret, hash.AsString());
           });
}

} // namespace

std::string Users::Create(DateTime now) {
    std::string name = "user-" + SecureRandom::Token(NameBytes);
    Edit(name)["createdAt"] = now.ToString("o");
    return name;
}

std::string Users::IssuePassword(const std::string& name) {
    // Index 1 spares the first password: with p0 to p8 in the list, p1 goes.
    return IssueSecret(Edit(name)["passwords"], 1);
}

bool Users::HasPassword(const std::string& name, std::string_view password) {
    return IsKnownSecret(Get(name).Get("passwords"), password);
}

std::string Users::IssueToken(const std::string& name) {
    return std::string(name) + TokenSeparator + IssueSecret(Edit(name)["tokens"], 0);
}

std::optional<std::string> Users::AccountOfToken(std::string_view token) {
    // The first separator counts, so a name must not contain one: "a.b.c" splits into "a" and
    // "b.c".
    const auto separator = token.find(TokenSeparator);
    if (separator == std::string_view::npos) {
        return std::nullopt;
    }
    const Json& user = Get(std::string(token.substr(0, separator)));
    // Without a game account even a known token gives nothing.
    if (!user.Has("accountId") || !IsKnownSecret(user.Get("tokens"), token.substr(separator + 1))) {
        return std::nullopt;
    }
    return user.At("accountId").AsString();
}

std::string Users::OpenAccount(const std::string& name) {
    Json& accountId = Edit(name)["accountId"];
    if (accountId.IsNull()) {
        accountId = SecureRandom::Token(AccountIdBytes);
    }
    return accountId.AsString();
}

std::optional<std::string> Users::FindByIdentity(std::string_view platform, const std::string& id) {
    for (const auto& [name, user] : _Draft.Matching("users", Lookups::Identity(platform, id)).Members()) {
        if (user.Get(platform).Get("id") == Json(id)) {
            return name;
        }
    }
    return std::nullopt;
}

void Users::SetIdentity(const std::string& name, std::string_view platform, const std::string& id,
                        const std::string& playerName) {
    Edit(name)[platform] = Json::Object({{"id", id}, {"name", playerName}});
}

} // namespace Server
