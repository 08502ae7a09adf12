#pragma once

#include "engine/text/Format.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// What the platform's game service vouches for about the player, for the server's platform login.
struct UserDataHolder {
    /// On Android the player's identity token.
    std::string Id;
    std::string Name;
    std::string Signature;
    std::string BundleId;
    std::string PublicKeyUrl;
    std::string Salt;
    std::string Timestamp;
    int ErrorCode = 0;

    bool IsValid() const { return !Id.empty() && !Name.empty() && !Signature.empty() && ErrorCode == 0; }

    /// Says of `Id` and `Signature` only whether they are there: together they are a login.
    std::string ToString() const {
        const auto masked = [](const std::string& secret) { return secret.empty() ? "" : "***"; };
        return Format("{0}, {1}, {2}, {3}, {4}, {5}, {6}", masked(Id), Name, masked(Signature), BundleId, Salt,
                      Timestamp, ErrorCode);
    }
};

} // namespace Vantreel
