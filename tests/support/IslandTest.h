#pragma once

#include "metagame/island/Island.h"
#include "support/ProfileTest.h"

namespace Vantreel {

/// The fixture for the island model: a started session, the sample islands, and answers that the test dictates.
/// Entity versioning is on, and the player is on no island.
class IslandTest : public ProfileTest {
protected:
    IslandTest();

    static Island& Client() { return Island::Client(); }
    /// Of a sample asset, named by its path below "GameDesign" without the extension.
    static std::string GuidOf(std::string_view path);

    // The server's records.

    /// The island "isle", of version 1 and of that sample type with all its locations, unless `members` says otherwise.
    static Json IslandRecord(const Json& members = Json::Object(), std::string_view type = "Gullhaven");
    /// `mission` is what follows "Mission_" in a sample file's name.
    static Json Horde(std::string id, std::string location, std::string_view mission = "Camp_Stragglers",
                      const Json& members = Json::Object());
    static Json Camp(std::string location, std::string playerId);
    /// A battle on "isle", unless `members` says otherwise.
    static Json Event(std::string id, int minutesAgo, const Json& members = Json::Object());

    static void MergeIsland(const Json& record);
};

} // namespace Vantreel
