/*
 * Checks the support link built from the device's facts and the player's name, which is left out
 * while there is none.
 */
#include "app/config/InitialClientConfig.h"
#include "engine/device/Device.h"
#include "metagame/profile/PlayerProfile.h"
#include "support/FrameworkTest.h"

namespace Vantreel {
namespace {

using InitialClientConfigTest = FrameworkTest;

TEST_F(InitialClientConfigTest, ANameCannotAddParametersToTheSupportLink) {
    Device::Facts().Platform = ERuntimePlatform::Android;
    const Ref<InitialClientConfig> config = InitialClientConfig::Instance();
    EXPECT_EQ(config->PublishedInShop, EShops::GooglePlay);

    const std::string device = "p[device]=PC&p[firmware]=Linux&p[os]=Android&p[game_version]=1000&";
    EXPECT_THAT(config->SupportLink(), testing::EndsWith("Documents/support.html?" + device));

    // Unescaped, the & would begin another parameter and the # would cut off the rest of the link.
    // As %26 and %23 they stay part of the name.
    PlayerProfile::Client().ClientState.Name = "A&b=c #+";
    EXPECT_THAT(config->SupportLink(), testing::EndsWith("?p[name]=A%26b%3dc%20%23%2b&" + device));
}

} // namespace
} // namespace Vantreel
