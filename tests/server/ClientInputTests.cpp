/*
 * Sends the local server requests that a faulty or cheating client could make, and checks that
 * they are refused and leave the player's state as it was. Every test has a new account, takes its
 * prices, limits and ids from the design document, and compares the profile or the island before
 * and after. Ask serves for requests that must succeed, StatusOf and Send for those whose status
 * is the question. The derived fixtures change the tutorial toggle or leave out the development
 * routes.
 */
#include "engine/storage/DataFolders.h"
#include "engine/storage/File.h"
#include "engine/text/Utf.h"
#include "server/AccountTest.h"

#include <gmock/gmock.h>

namespace Server {
namespace {

// Gives the first entry whose key holds this text, or null if there is none. The pointer leads
// into the list itself, so the document must outlive it; callers keep the profile or island in a
// local variable before they search it.
const Json* FindWith(const Json& list, std::string_view key, const std::string& value) {
    const auto& items = list.Items();
    const auto found = std::ranges::find_if(items, [&](const Json& item) { return item.Get(key) == Json(value); });
    return found == items.end() ? nullptr : &*found;
}

/// A player of the sample design who has skipped the tutorial and has a camp on the first island, and whatever they
/// send, as a client that cheats or has gone wrong would.
class ClientInputTest : public AccountTest {
protected:
    // The order of the steps matters: the design is edited before StartAndLogIn starts the server,
    // and Island can only be asked once the login has brought a token.
    explicit ClientInputTest(bool servesDevelopmentRoutes = true) : AccountTest(servesDevelopmentRoutes) {
        // This is a separate copy, read from the file. Edits made through EditDesign reach the
        // server's design and do not show here.
        Design = Json::Parse(File::ReadAll(DataFolders::StreamingAssets() / "serverdesign.json"));
        GemsId = Design.At("metaGame").At("currencies").At("gems").AsString();
        Game.EditDesign([](Json& design) { design["toggles"].Set("featureToggleSkipTutorial", true); });
        StartAndLogIn();
        IslandPath = "/islands/" + Island().At("islandId").AsString() + "/";
    }

    Json Profile() const { return Ask(EHttpMethod::Get, "/playerProfiles/my"); }

    // An item that the player does not have counts as 0, so two readings can be subtracted even if
    // the item appeared or vanished in between.
    int AmountOf(const std::string& configId) const {
        const Json profile = Profile();
        const Json* const item = FindWith(profile.At("inventoryItems"), "configId", configId);
        return item ? item->At("amount").AsInt() : 0;
    }
    int Gems() const { return AmountOf(GemsId); }

    int StatusOf(EHttpMethod method, const std::string& path, const Json& body = Json::Object()) const {
        return Send(method, path, body)->Response()->StatusCode;
    }

    /// The price of the purchase at `place` in one of the fight price lists of the global balancing.
    int PriceAt(std::string_view list, int place) const {
        // Places count from 0, so the first purchase of a fight pays place 0.
        return Design.At("metaGame").At(list).At(place).At("amount").AsInt();
    }

    std::string FirstOfType(std::string_view type) const {
        const Json profile = Profile();
        for (const Json& item : profile.At("inventoryItems").Items()) {
            const std::string& configId = item.At("configId").AsString();
            // The inventory can list an item at level 0, which is passed over here. The type is
            // not part of the inventory entry and has to be looked up in the design.
            if (item.At("level").AsInt() > 0 && Design.At("items").At(configId).At("type") == Json(type)) {
                return configId;
            }
        }
        // Records the failure without ending the test, which goes on with an id that matches no
        // item.
        ADD_FAILURE() << "The newcomer has no " << type;
        return "";
    }

    Json Design;
    std::string GemsId;
    std::string IslandPath;
};

TEST_F(ClientInputTest, NegativeCountsAreRefusedWithoutChargingAnything) {
    const std::string consumable = FirstOfType("Consumable");
    const std::string companion =
        Ask(EHttpMethod::Get, "/playerProfiles/getMyCompanions").At("heroCompanions").At(0).At("id").AsString();
    // With gems at hand, a refusal cannot come from a lack of money, and a wrong charge would show
    // in the balance.
    Ask(EHttpMethod::Post, "/playerProfiles/" + MyId + "/cheats/giveCurrency/" + GemsId + "/100");
    const int gems = Gems();

    const std::string achievement = Design.At("achievements").Members().front().Name;
    const Json negativeAchievement =
        Json::Object({{"achievements",
                       Json::Array({Json::Object({{"achievementConfigId", achievement}, {"newTrackerCount", -1}})})}});
    // Each request carries a negative count, in its path or in its body. -2147483648 is the
    // smallest 32-bit integer, and its negation does not fit into 32 bits.
    const struct {
        std::string Path;
        Json Body;
    } refused[] = {
        {"/playerProfiles/rebuyConsumableDuringActionSession/" + consumable + "/-2147483648", Json::Object()},
        {"/playerProfiles/unlockMyCompanionDuringActionSession/" + companion + "/-1", Json::Object()},
        {"/playerProfiles/useMyCompanion/" + companion + "/-1", Json::Object()},
        {"/achievements/updateMyProgress", negativeAchievement},
    };
    for (const auto& [path, body] : refused) {
        EXPECT_EQ(StatusOf(EHttpMethod::Post, path, body), 400) << path;
    }
    EXPECT_EQ(Gems(), gems);
    const Json achievements = Ask(EHttpMethod::Get, "/achievements/my");
    // A refused update must not leave a partly changed counter, so the achievement still stands at
    // 0.
    EXPECT_EQ(FindWith(achievements, "achievementConfigId", achievement)->At("trackerCounter"), Json(0));
}

TEST_F(ClientInputTest, AFightsPurchasesClimbItsPriceListsWhateverCountTheClientSendsUntilTheNextFight) {
    const std::string consumable = FirstOfType("Consumable");
    const std::string companion =
        Ask(EHttpMethod::Get, "/playerProfiles/getMyCompanions").At("heroCompanions").At(0).At("id").AsString();
    Ask(EHttpMethod::Post, "/playerProfiles/" + MyId + "/cheats/giveCurrency/" + GemsId + "/1000");
    // The last part of the path is the client's own count of earlier purchases. It stays at 0 in
    // the repeated calls, so only the server's count can make the price climb.
    const std::string rebuy = "/playerProfiles/rebuyConsumableDuringActionSession/" + consumable + "/0";
    const std::string unlock = "/playerProfiles/unlockMyCompanionDuringActionSession/" + companion + "/0";

    // Gives what a purchase cost as the difference between two readings of the profile, not as
    // what the answer claims.
    const auto paidFor = [&](const std::string& path) {
        const int before = Gems();
        Ask(EHttpMethod::Post, path);
        return before - Gems();
    };
    const auto rebuyPrice = [&](int place) { return PriceAt("consumableActionSessionRebuyCosts", place); };
    const auto unlockPrice = [&](int place) { return PriceAt("companionActionSessionUnlockCosts", place); };
    EXPECT_EQ(paidFor(rebuy), rebuyPrice(0));
    EXPECT_EQ(paidFor(rebuy), rebuyPrice(1));
    // The unlocks begin at place 0 although two rebuys came before them, so the two kinds of
    // purchase are counted apart.
    EXPECT_EQ(paidFor(unlock), unlockPrice(0));
    EXPECT_EQ(paidFor(unlock), unlockPrice(1));
    EXPECT_EQ(paidFor(unlock), unlockPrice(2));
    EXPECT_EQ(paidFor(unlock), unlockPrice(2)) << "the last price repeats";

    const Json horde = Island().At("hordes").At(0);
    const std::string fight = IslandPath + "attackHorde/" + horde.At("objectId").AsString() + "/";
    // The request allows up to 1000 of premium currency for missing resources, so that the lure
    // does not fail for want of them.
    Ask(EHttpMethod::Post, fight + "lure/v2", Json::Object({{"maxPremiumCurrencyForMissingResources", 1000}}));
    Ask(EHttpMethod::Post, fight + "start");
    EXPECT_EQ(paidFor(rebuy), rebuyPrice(0)) << "a new fight";
    // One rebuy of this fight has been paid, so the server's count is 1. The client claims 2, and
    // the higher of the two decides the price.
    EXPECT_EQ(paidFor("/playerProfiles/rebuyConsumableDuringActionSession/" + consumable + "/2"), rebuyPrice(2))
        << "a client that counts more pays more";
}

TEST_F(ClientInputTest, AFailedRebuyThatTheFightListsPaysThePlaceThatNoRequestPaid) {
    const std::string consumable = FirstOfType("Consumable");
    Ask(EHttpMethod::Post, "/playerProfiles/" + MyId + "/cheats/giveCurrency/" + GemsId + "/1000");
    const Json horde = Island().At("hordes").At(0);
    const std::string fight = IslandPath + "attackHorde/" + horde.At("objectId").AsString() + "/";
    Ask(EHttpMethod::Post, fight + "lure/v2", Json::Object({{"maxPremiumCurrencyForMissingResources", 1000}}));
    Ask(EHttpMethod::Post, fight + "start");
    // Read only after the start, since the lure may cost gems as well and would spoil the
    // difference.
    const int before = Gems();

    // The first rebuy's request was lost; the second went through with the client's count of 1.
    Ask(EHttpMethod::Post, "/playerProfiles/rebuyConsumableDuringActionSession/" + consumable + "/1");
    // The report of the lost fight names one failed purchase. Place 1 is already paid, so the
    // failed one is charged at place 0, and together they cost what two orderly rebuys would have.
    Ask(EHttpMethod::Post, fight + "lose/v4",
        Json::Object({{"killedZombies", 0}, {"purchasedItemErrors", Json::Object({{consumable, 1}})}}));

    EXPECT_EQ(before - Gems(),
              PriceAt("consumableActionSessionRebuyCosts", 0) + PriceAt("consumableActionSessionRebuyCosts", 1));
}

TEST_F(ClientInputTest, AFightCountsNoMoreKillsThanItsHordeCanBring) {
    const Json horde = Island().At("hordes").At(0);
    // The bound comes from the horde's own mission. It is inclusive: this number is accepted at
    // the end, while one more is refused.
    const int most = Design.At("missions").At(horde.At("missionConfigId").AsString()).At("mostZombies").AsInt();
    Ask(EHttpMethod::Post, "/playerProfiles/" + MyId + "/cheats/giveCurrency/1000");
    const std::string fight = IslandPath + "attackHorde/" + horde.At("objectId").AsString() + "/";
    Ask(EHttpMethod::Post, fight + "lure/v2", Json::Object({{"maxPremiumCurrencyForMissingResources", 1000}}));
    Ask(EHttpMethod::Post, fight + "start");
    const int killed = Profile().At("killedZombies").AsInt();

    // One above the bound, the largest 32-bit integer and a negative number. Both ways to end a
    // fight must refuse them, as both take a kill count.
    for (const int kills : {most + 1, 2147483647, -1}) {
        EXPECT_EQ(StatusOf(EHttpMethod::Post, fight + "lose/v4", Json::Object({{"killedZombies", kills}})), 400);
        EXPECT_EQ(
            StatusOf(EHttpMethod::Post, fight + "win/v3", Json::Object({{"killedZombies", kills}, {"starRating", 3}})),
            400);
    }
    EXPECT_EQ(Profile().At("killedZombies").AsInt(), killed);
    // The refusals have not ended the fight, so it can still be won, and exactly the reported
    // kills are added.
    Ask(EHttpMethod::Post, fight + "win/v3", Json::Object({{"killedZombies", most}, {"starRating", 3}}));
    EXPECT_EQ(Profile().At("killedZombies").AsInt(), killed + most);
}

/// The most pings that an island keeps.
constexpr std::size_t MaxPings = 100;

TEST_F(ClientInputTest, PingsGoOnlyOnObjectsOfTheIslandWithMessagesOfTheDesignAndAnIslandKeepsABoundedNumber) {
    const Json island = Island();
    const std::string horde = island.At("hordes").At(0).At("objectId").AsString();
    const std::string camp = FindWith(island.At("playerCamps"), "playerProfileId", MyId)->At("objectId").AsString();
    const std::string hordeMessage = Design.At("messageOptions").At("Horde").At(0).AsString();
    const std::string campMessage = Design.At("messageOptions").At("PlayerCamp").At(0).AsString();
    const std::size_t pings = island.At("messagePings").Size();

    // The third path joins a real horde with a real message. Both are accepted below, but not
    // together: each kind of object has its own messages.
    for (const std::string& path : {"made-up-object/" + hordeMessage, horde + "/made-up-message",
                                    horde + "/" + campMessage, "island-1/" + hordeMessage}) {
        EXPECT_EQ(StatusOf(EHttpMethod::Post, "/islands/messagePing/" + path), 400) << path;
    }
    EXPECT_EQ(Island().At("messagePings").Size(), pings);

    Ask(EHttpMethod::Post, "/islands/messagePing/" + horde + "/" + hordeMessage);
    Ask(EHttpMethod::Post, "/islands/messagePing/" + camp + "/" + campMessage);
    EXPECT_EQ(Island().At("messagePings").Size(), pings + 2);

    // Pings on hordes that are gone stay until they expire, so an island could gather them without end.
    Game.EditState([&](Json& state) {
        for (auto& [id, stored] : state["world"]["islands"].Members()) {
            Json& list = stored["messagePings"];
            // This has to be a copy. Adding to the list can move its entries, and a reference to
            // the first one would then dangle.
            const Json old = list.At(0);
            // Fills the list to 200, twice the limit. The next ping must then cut it down to 100;
            // dropping a single old entry for each new one would not be enough.
            for (int index = 0; list.Size() < 2 * MaxPings; ++index) {
                // The fillers get ids of their own and another player's id, so the player's ping
                // can be told from them afterwards.
                list.Add(Json(old).Set("id", "ping-old-" + std::to_string(index)).Set("playerProfileId", "someone"));
            }
        }
    });
    Ask(EHttpMethod::Post, "/islands/messagePing/" + horde + "/" + hordeMessage);
    const Json kept = Island().At("messagePings");
    EXPECT_EQ(kept.Size(), MaxPings);
    EXPECT_TRUE(FindWith(kept, "playerProfileId", MyId)) << "the newest stays";
}

TEST_F(ClientInputTest, ASavegameAboveItsBoundIsRefusedAsTooLargeAndTheOneBeforeIsKept) {
    const std::string path = "/clientSavegame/" + MyId;
    const Json usual =
        Json::Object({{"version", 3}, {"data", Json::Object({{"tutorialDone", std::string(1500, 'x')}})}});
    Ask(EHttpMethod::Put, path, usual);

    // 65 << 10 is 66560 characters, against the 1500 of the usual savegame, so the bound must lie
    // between the two sizes.
    const Json huge =
        Json::Object({{"version", 4}, {"data", Json::Object({{"tutorialDone", std::string(65 << 10, 'x')}})}});
    EXPECT_EQ(StatusOf(EHttpMethod::Put, path, huge), 413);
    // The whole document is compared, so neither the version 4 nor a part of the large data may
    // have been stored.
    EXPECT_EQ(Ask(EHttpMethod::Get, path), usual);
}

TEST_F(ClientInputTest, ANameWithAControlOrFormattingCharacterOrOfSpacesAloneIsRefused) {
    const std::string name = Profile().At("name").AsString();
    // The length is given because the text contains a zero byte, where a plain C string would end.
    // The 8 bytes are three for "Ana", the zero, one for L, two for í and one for a.
    std::vector<std::string> refused{
        std::string("Ana\0Lía", 8), "Ana\x1b[31m",         "Ana\n", "Ana\u0085", "   ", "\u3000\u00A0 ",
        "\U0001F600\u200DAna",      "Ana \U0001F600\u200D"};
    // Both ends belong to the range. They cover zero-width characters and direction marks, line
    // and paragraph separators, embeddings and overrides, isolates, and the byte order mark: 5 + 2
    // + 5 + 4 + 1 = 17 names.
    for (const auto [first, last] :
         {std::pair{0x200B, 0x200F}, {0x2028, 0x2029}, {0x202A, 0x202E}, {0x2066, 0x2069}, {0xFEFF, 0xFEFF}}) {
        for (int codePoint = first; codePoint <= last; ++codePoint) {
            // emplace_back returns a reference to the new string, so Append writes into the list
            // itself and the next line completes the same entry.
            Utf::Append(refused.emplace_back("Ana"), static_cast<char32_t>(codePoint));
            refused.back() += "Lía";
        }
    }
    for (const std::string& text : refused) {
        const auto answer = Send(EHttpMethod::Put, "/playerProfiles/changeMyName", Json::Object({{"name", text}}));
        EXPECT_EQ(answer->Response()->StatusCode, 400) << text;
        // 505 is the error code in the answer's document, not an HTTP status. It shows that the
        // name was the reason, as a 400 alone could have others.
        EXPECT_EQ(Json::Parse(answer->Response()->Body).Get("errorCode").ToString(), "505") << text;
    }
    EXPECT_EQ(Profile().At("name").AsString(), name);

    // Other scripts, and emoji, those that a joiner makes of two among them.
    for (const std::string& accepted : {"Ana Lía 2", "Иван Петров", "李小龙", "محمد علي", "देवनागरी", "\U0001F600 Ana",
                                        "\U0001F469\u200D\U0001F4BB Ana", "\U0001F3F3\uFE0F\u200D\U0001F308 Ana",
                                        "\U0001F469\U0001F3FD\u200D\U0001F4BB", "\U0001F3C3\u200D\u2640\uFE0F"}) {
        Ask(EHttpMethod::Put, "/playerProfiles/changeMyName", Json::Object({{"name", accepted}}));
        // The name is read back from the profile, so a server that accepted it but stored a
        // changed text would fail here too.
        EXPECT_EQ(Profile().At("name").AsString(), accepted);
    }
}

TEST_F(ClientInputTest, ANameIsTakenWithTheJoinersItsScriptNeedsAndRefusedWhenItHidesOrTurnsTextOrShowsNothing) {
    const std::string name = Profile().At("name").AsString();
    // Escapes are used since most of these characters would be invisible in an editor. A tag
    // character is an ASCII character plus 0xE0000, so U+E0067 U+E0062 reads "gb", and U+E007F
    // ends the sequence.
    std::vector<std::string> refused{
        // Nothing that shows: fillers, a blank cell of braille, a soft hyphen, marks without a letter.
        "\u3164", "\u115F\u1160", "\uFFA0", "\u2800", "\u2800 \u2800", "\u00AD", "\u0301\u0302", "\u0903",
        // Joiners where no script or emoji needs them.
        "Ana\u200CLía", "\u0639\u0644\u06CC\u200C", "\u200C\u0632\u0627", "Ana\u200D", "\u0915\u200D\u0937",
        // A selector without a character to select the form of.
        "\uFE0FAna", "Ana \uFE0F", "Ana\u00AD\uFE0F",
        // Tags after another character than the black flag or after a whole flag, without the tag that ends them, or
        // that tag alone.
        "Ana\U000E0067\U000E0062\U000E007F", "\U0001F3F3\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F",
        "\U0001F3F4\U000E0067\U000E0062", "\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067 Ana",
        "\U0001F3F4\U000E007F Ana", "\U000E007F Ana", "\U0001F3F4\U000E0067\U000E007F\U000E007F",
        "\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F\U000E0078\U000E007F",
        // Tags that spell no subdivision's code: upper case, a space, punctuation, digits for the region, a region
        // alone, five characters after it, letters of no country (unknown, a grouping, an old code).
        "\U0001F3F4\U000E0047\U000E0042\U000E0045\U000E004E\U000E0047\U000E007F",
        "\U0001F3F4\U000E0067\U000E0062\U000E0020\U000E0073\U000E0063\U000E007F",
        "\U0001F3F4\U000E0067\U000E0062\U000E002D\U000E0073\U000E0063\U000E007F",
        "\U0001F3F4\U000E0031\U000E0032\U000E0061\U000E007F", "\U0001F3F4\U000E0067\U000E0062\U000E007F",
        "\U0001F3F4\U000E0073\U000E0065\U000E0063\U000E0072\U000E0065\U000E0074\U000E0073\U000E007F",
        "\U0001F3F4\U000E007A\U000E007A\U000E0061\U000E0062\U000E0063\U000E007F",
        "\U0001F3F4\U000E0065\U000E0075\U000E0061\U000E0062\U000E007F",
        "\U0001F3F4\U000E0075\U000E006B\U000E0065\U000E006E\U000E0067\U000E007F"};
    // These characters stand between visible letters, which gives 20 more names. U+00AD and U+3164
    // are also tested alone above: there nothing shows, while here a readable name hides them.
    for (const auto [first, last] : {std::pair{0x061C, 0x061C},
                                     {0x180E, 0x180E},
                                     {0x2060, 0x2064},
                                     {0x206A, 0x206F},
                                     {0xFFF9, 0xFFFB},
                                     {0x034F, 0x034F},
                                     {0x00AD, 0x00AD},
                                     {0x3164, 0x3164},
                                     {0xE0001, 0xE0001}}) {
        for (int codePoint = first; codePoint <= last; ++codePoint) {
            Utf::Append(refused.emplace_back("Ana"), static_cast<char32_t>(codePoint));
            refused.back() += "Lía";
        }
    }
    // The same two checks as in the test before. The text is added to the message, though many of
    // these names look alike when printed.
    for (const std::string& text : refused) {
        const auto answer = Send(EHttpMethod::Put, "/playerProfiles/changeMyName", Json::Object({{"name", text}}));
        EXPECT_EQ(answer->Response()->StatusCode, 400) << text;
        EXPECT_EQ(Json::Parse(answer->Response()->Body).Get("errorCode").ToString(), "505") << text;
    }
    EXPECT_EQ(Profile().At("name").AsString(), name);

    // Characters refused above are accepted here where they have a use. U+0915 U+200D U+0937 was
    // refused, and with the virama U+094D before the joiner it is taken. The blank U+2800 was
    // refused alone and is taken between letters. A change to the name rules has to keep both
    // lists satisfied.
    for (const std::string& taken : {
             "\u0639\u0644\u06CC\u200C\u0632\u0627\u062F\u0647", // Persian, a non-joiner between joining letters
             "\u0645\u0650\u200C\u06CC",                         // the same with a vowel mark between
             "\u0DC1\u0DCA\u200D\u0DBB\u0DD3",                   // Sinhala, a joiner after the virama
             "\u0915\u094D\u200D\u0937",                         // Devanagari
             "\u0915\u094D\u200C\u0937",                         // a non-joiner after the virama
             "\u0D28\u0D4D\u200D",                               // Malayalam's chillu at the end
             "Jose\u0301",
             "Ana\u2800Lía",
             // Flags of a region's subdivision: the three of England, Scotland and Wales, and others of the same form.
             "\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F Ana",
             "\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F Ana",
             "\U0001F3F4\U000E0067\U000E0062\U000E0077\U000E006C\U000E0073\U000E007F Ana",
             "\U0001F3F4\U000E0075\U000E0073\U000E0063\U000E0061\U000E007F Ana",
             "\U0001F3F4\U000E006A\U000E0070\U000E0031\U000E0033\U000E007F",
             "\U0001F3F4\U000E0066\U000E0072\U000E0061\U000E0062\U000E0063\U000E0031\U000E007F",
             "1\uFE0F\u20E3 Ana",
             "\u845B\U000E0100",
             "\u1820\u180B",
         }) {
        Ask(EHttpMethod::Put, "/playerProfiles/changeMyName", Json::Object({{"name", taken}}));
        EXPECT_EQ(Profile().At("name").AsString(), taken);
    }
}

TEST_F(ClientInputTest, AsManyFlagsAsABodyHoldsAreAnsweredAsTooLongAndAsManyTagsInOneAsNoFlag) {
    const std::string name = Profile().At("name").AsString();
    // Checks the status, which is 400 in both cases, and returns the error code, in which the
    // cases differ.
    const auto answerTo = [&](const std::string& text) {
        const auto answer = Send(EHttpMethod::Put, "/playerProfiles/changeMyName", Json::Object({{"name", text}}));
        EXPECT_EQ(answer->Response()->StatusCode, 400);
        return Json::Parse(answer->Response()->Body).Get("errorCode").ToString();
    };
    // As many as fit in the bound of the route's body, as a body beyond it is refused before the route runs.
    const auto fitting = [](const std::string& unit, const std::string& rest) {
        // The fixed part is the size of the document without any repeated unit. One unit more
        // shows what a unit adds once it is written as JSON, escapes included. The remaining bytes
        // divided by that, rounded down, give the largest number that stays within the bound.
        const std::size_t fixed = Json::Object({{"name", rest}}).ToString().size();
        return (DefaultBodyBytes - fixed) / (Json::Object({{"name", rest + unit}}).ToString().size() - fixed);
    };
    const std::string flag = "\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F";
    std::string flags;
    for (std::size_t count = fitting(flag, ""); count > 0; --count) {
        flags += flag;
    }
    // Every flag in the text is valid, so only the length can be the reason, and the code is 2600
    // instead of 505.
    EXPECT_EQ(answerTo(flags), "2600");

    const std::string tag = "\U000E0067";
    std::string tags = "\U0001F3F4";
    // The flag and the ending tag are passed as the fixed part, since both are in the final text
    // and take up room in the body.
    for (std::size_t count = fitting(tag, "\U0001F3F4\U000E007F"); count > 0; --count) {
        tags += tag;
    }
    Utf::Append(tags, U'\U000E007F');
    // This text is as long as a body allows too, but it is one broken sequence, and the answer
    // names that instead of the length.
    EXPECT_EQ(answerTo(tags), "505");
    EXPECT_EQ(Profile().At("name").AsString(), name);
}

TEST_F(ClientInputTest, ATrapIsPlacedOnlyOnTheGridOfACampOfThePlayersIsland) {
    const std::string trap = FirstOfType("Trap");
    Ask(EHttpMethod::Post, "/playerProfiles/" + MyId + "/cheats/giveCurrency/1000");
    const Json profile = Profile();
    const Json& pieces = profile.At("campItems");
    const std::string coinsId = Design.At("metaGame").At("currencies").At("coins").AsString();
    const int gems = Gems();
    const int coins = AmountOf(coinsId);
    const std::string layout = pieces.At(0).At("campLayoutId").AsString();
    // Looks for the first column without any piece, so that a refusal below cannot come from an
    // occupied cell. With pieces in columns 0, 1 and 4, for example, it stops at 2.
    int freeX = 0;
    while (std::ranges::any_of(
        pieces.Items(), [&](const Json& piece) { return piece.At("placement").At("positionX").AsInt() == freeX; })) {
        ++freeX;
    }
    // Everything but the layout and the cell stays the same between calls. The grid's z goes out
    // as positionY, which is why cellCountZ is its limit below.
    const auto place = [&](const std::string& layoutId, int x, int z) {
        return StatusOf(EHttpMethod::Post, "/playerProfiles/camp/" + layoutId + "/place/v3",
                        Json::Object({{"templateItemConfigId", trap},
                                      {"currentRequirementAmounts", Json::Object()},
                                      {"itemPlacements", Json::Array()},
                                      {"maxPremiumCurrencyForMissingResources", 1000},
                                      {"placement", Json::Object({{"positionX", x}, {"positionY", z}})}}));
    };
    // The largest 32-bit integer, so a check that first adds to the position would overflow.
    constexpr int NotPlaced = 2147483647;
    EXPECT_EQ(place("no-such-layout", freeX, 1), 400);
    // %2F is an encoded slash, so this reads "../../etc" once decoded. It must be treated as the
    // name of an unknown layout, just like the 3000 letters after it.
    EXPECT_EQ(place("..%2F..%2Fetc", freeX, 1), 400);
    EXPECT_EQ(place(std::string(3000, 'a'), freeX, 1), 400);
    EXPECT_EQ(place(layout, NotPlaced, 1), 400);
    EXPECT_EQ(place(layout, freeX, NotPlaced), 400);
    EXPECT_EQ(place(layout, -1, 1), 400);
    const Json& grid = Design.At("layouts").At(layout);
    // Cells count from 0, so the cell count itself is the first position outside the grid.
    EXPECT_EQ(place(layout, grid.At("cellCountX").AsInt(), 1), 400);
    EXPECT_EQ(place(layout, freeX, grid.At("cellCountZ").AsInt()), 400);
    // The old list refers into the profile read at the start and is compared with a newly fetched
    // one, which covers all refusals above at once.
    EXPECT_EQ(Profile().At("campItems"), pieces);
    EXPECT_EQ(Gems(), gems) << "nothing paid";
    EXPECT_EQ(AmountOf(coinsId), coins);

    // The same trap in the same column is accepted on the right layout, which shows that the
    // refusals came from the layout or the position and not from the price or the item.
    EXPECT_EQ(place(layout, freeX, 1), 200);
    EXPECT_EQ(Profile().At("campItems").Size(), pieces.Size() + 1);
}

TEST_F(ClientInputTest, TheLayoutOfACampThatThePlayerDoesNotHaveIsNotFound) {
    const std::string layout = Profile().At("campItems").At(0).At("campLayoutId").AsString();
    const std::string camps = "/playerProfiles/" + MyId + "/camp/";
    // The player's own camp answers with as many pieces as the profile lists, so the 404s below
    // are not due to a wrong path.
    EXPECT_EQ(Ask(EHttpMethod::Get, camps + layout + "/getLayout/v2").At("campItems").Size(),
              Profile().At("campItems").Size());
    EXPECT_EQ(StatusOf(EHttpMethod::Get, camps + "no-such-layout/getLayout/v2"), 404);
    const auto other = std::ranges::find_if(Design.At("layouts").Members(),
                                            [&](const Json::Member& member) { return member.Name != layout; });
    // Stops here if the design has only one layout, as the iterator could not be dereferenced
    // then.
    ASSERT_NE(other, Design.At("layouts").Members().end());
    EXPECT_EQ(StatusOf(EHttpMethod::Get, camps + other->Name + "/getLayout/v2"), 404)
        << "a layout of the design where the player has no camp";
}

TEST_F(ClientInputTest, APieceMovesOnlyToACellOfItsCampsGrid) {
    Ask(EHttpMethod::Post, "/playerProfiles/" + MyId + "/cheats/giveCurrency/1000");
    const Json pieces = Profile().At("campItems");
    const Json& piece = pieces.At(0);
    const std::string layout = piece.At("campLayoutId").AsString();
    const Json& grid = Design.At("layouts").At(layout);
    // Builds the list of moves with this one piece at the given cell, in the form that both routes
    // below take.
    const auto moved = [&](int x, int z) {
        return Json::Array({Json::Object(
            {{"itemId", piece.At("itemId")}, {"placement", Json::Object({{"positionX", x}, {"positionY", z}})}})});
    };
    const std::string camp = "/playerProfiles/camp/" + layout + "/";
    const int gems = Gems();
    constexpr int NotPlaced = 2147483647;
    // For each axis: the largest integer, a negative position and the first cell behind the edge.
    // The other coordinate stays at 1, so a refusal points to one axis.
    for (const auto& [x, z] : {std::pair{NotPlaced, 1},
                               {1, NotPlaced},
                               {-1, 1},
                               {1, -1},
                               {grid.At("cellCountX").AsInt(), 1},
                               {1, grid.At("cellCountZ").AsInt()}}) {
        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(z));
        EXPECT_EQ(StatusOf(EHttpMethod::Post, camp + "updateLayout", Json::Object({{"itemPlacements", moved(x, z)}})),
                  400);
        // Placing a trap can move other pieces in the same request. The trap's own cell 0, 0 is on
        // the grid, so the moved piece is what lies outside, and the whole request must fail
        // without the trap being bought.
        EXPECT_EQ(StatusOf(EHttpMethod::Post, camp + "place/v3",
                           Json::Object({{"templateItemConfigId", FirstOfType("Trap")},
                                         {"currentRequirementAmounts", Json::Object()},
                                         {"itemPlacements", moved(x, z)},
                                         {"maxPremiumCurrencyForMissingResources", 1000},
                                         {"placement", Json::Object({{"positionX", 0}, {"positionY", 0}})}})),
                  400);
    }
    EXPECT_EQ(Profile().At("campItems"), pieces);
    EXPECT_EQ(Gems(), gems) << "nothing paid";

    // The last cell is one less than the count: a grid of 10 cells ends at 9. Together with the
    // refusals above, this fixes the edge from both sides.
    const int lastX = grid.At("cellCountX").AsInt() - 1;
    const int lastZ = grid.At("cellCountZ").AsInt() - 1;
    Ask(EHttpMethod::Post, camp + "updateLayout", Json::Object({{"itemPlacements", moved(lastX, lastZ)}}));
    const Json profile = Profile();
    const Json* const stored = FindWith(profile.At("campItems"), "itemId", piece.At("itemId").AsString());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->At("placement").At("positionX").AsInt(), lastX);
    EXPECT_EQ(stored->At("placement").At("positionY").AsInt(), lastZ);
}

TEST_F(ClientInputTest, LeavingAgainWaitsForTheCooldownThatTheLeaveDialogShowsByTheServersClock) {
    const std::string islandId = Island().At("configId").AsString();
    Ask(EHttpMethod::Post, "/islands/leave");
    // The first departure is allowed at once. Only after this return does the next attempt run
    // into the cooldown, and the refused request must leave the player on the island.
    Ask(EHttpMethod::Post, "/islands/createJoin/v2/" + islandId);
    EXPECT_EQ(StatusOf(EHttpMethod::Post, "/islands/leave"), 400);
    EXPECT_EQ(Island().At("configId").AsString(), islandId);

    const double hours = Design.At("metaGame").At("islandLeaveCooldownHours").AsDouble();
    Game.SetClockOffset(TimeSpan::FromHours(hours));
    EXPECT_EQ(StatusOf(EHttpMethod::Post, "/islands/leave"), 400) << "the end of the cooldown itself";
    // The end of the cooldown still belongs to it: at exactly that many hours leaving is refused,
    // and one second later it is allowed.
    Game.SetClockOffset(TimeSpan::FromHours(hours) + TimeSpan::FromSeconds(1));
    Ask(EHttpMethod::Post, "/islands/leave");
    EXPECT_EQ(Island().Get("islandId"), Json());
}

TEST_F(ClientInputTest, ThePlayerLeftBehindOnAnIslandThatHasReachedItsGoalMayLeaveAtOnce) {
    const std::string islandId = Island().At("configId").AsString();
    Ask(EHttpMethod::Post, "/islands/leave");
    Ask(EHttpMethod::Post, "/islands/createJoin/v2/" + islandId);
    const std::string survivors = Design.At("metaGame").At("currencies").At("survivors").AsString();
    const int goal = Design.At("islands").At(islandId).At("rescueSurvivorsGoal").AsInt();
    // The survivors are given instead of being rescued in fights. The clock is not moved, so only
    // the reached goal can explain why the second departure succeeds without the wait.
    Ask(EHttpMethod::Post,
        "/playerProfiles/" + MyId + "/cheats/giveCurrency/" + survivors + "/" + std::to_string(goal));
    Ask(EHttpMethod::Post, "/islands/leave");
    EXPECT_EQ(Island().Get("islandId"), Json());
}

/// A new player who plays the tutorial.
class TutorialInputTest : public ClientInputTest {
protected:
    // The base constructor has already started the server and made the account with the tutorial
    // skipped. This is why the test resets the profile with skipTutorial set to false before it
    // joins the tutorial's island.
    TutorialInputTest() {
        Game.EditDesign([](Json& design) { design["toggles"].Set("featureToggleSkipTutorial", false); });
        TutorialId = Design.At("tutorial").At("tutorialIslandConfigId").AsString();
    }

    std::string TutorialId;
};

TEST_F(TutorialInputTest, AFinishedTutorialCannotBeJoinedAgainSoItsRewardsArePaidOnce) {
    Ask(EHttpMethod::Put, "/playerProfiles/" + MyId + "/cheats/resetProfile", Json::Object({{"skipTutorial", false}}));
    Ask(EHttpMethod::Post, "/islands/createJoin/v2/" + TutorialId);
    Ask(EHttpMethod::Post, "/islands/" + Island().At("islandId").AsString() + "/instantFinishIsland/v2");
    // Read after the island is finished, so its rewards are already included and a second payment
    // would show as a difference.
    const int gems = Gems();

    EXPECT_EQ(StatusOf(EHttpMethod::Post, "/islands/createJoin/v2/" + TutorialId), 400);
    EXPECT_EQ(Island().Get("islandId"), Json());
    EXPECT_EQ(Gems(), gems);
}

/// A shared server, started without its development routes.
class SharedServerTest : public ClientInputTest {
protected:
    // The set-up of the base class uses no development route, so it works on this server
    // unchanged. Tests here cannot give themselves currency.
    SharedServerTest() : ClientInputTest(false) {}
};

TEST_F(SharedServerTest, GivesNoCurrencyAndMarksNoNeighbourInactive) {
    const int gems = Gems();
    const std::string cheats = "/playerProfiles/" + MyId + "/cheats/";
    // The routes answer as not found, even for the player's own account, and not as forbidden.
    EXPECT_EQ(StatusOf(EHttpMethod::Post, cheats + "giveCurrency/1000"), 404);
    EXPECT_EQ(StatusOf(EHttpMethod::Post, cheats + "giveCurrency/" + GemsId + "/1000"), 404);
    EXPECT_EQ(StatusOf(EHttpMethod::Post, IslandPath + "instantFinishIsland/v2"), 404);
    const Json island = Island();
    // The list also holds the player's own camp, so the route is tried with the player's id as
    // well as with those of any others.
    for (const Json& camp : island.At("playerCamps").Items()) {
        const std::string& neighbour = camp.At("playerProfileId").AsString();
        EXPECT_EQ(StatusOf(EHttpMethod::Put, "/playerProfiles/" + neighbour + "/cheats/cheatInactive/3"), 404);
    }
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(StatusOf(EHttpMethod::Get, "/playerProfiles/my"), 200) << "the game's own routes are served";
}

// The counterpart of the shared server: with the fixture's default, the route that answers 404
// there pays out in full here. Without this test, a misspelt path could make the 404s above pass
// for the wrong reason.
TEST_F(ClientInputTest, TheServerOfThePlayersOwnWorldServesTheDevelopmentRoutes) {
    const int gems = Gems();
    Ask(EHttpMethod::Post, "/playerProfiles/" + MyId + "/cheats/giveCurrency/" + GemsId + "/1000");
    EXPECT_EQ(Gems(), gems + 1000);
}

} // namespace
} // namespace Server
