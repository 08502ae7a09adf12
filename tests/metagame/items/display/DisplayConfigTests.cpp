/*
 * Checks what the player gets to read about camp events and trap statistics. The event tests
 * decide which events belong in the feed and format their texts from the shared GameEventsConfig.
 * The statistics test finds the config for a value type and lets it print a number.
 */
#include "metagame/items/display/GameEventsConfig.h"
#include "metagame/items/display/TrapStatsConfig.h"
#include "network/session/Session.h"
#include "support/FrameworkTest.h"

namespace Vantreel {
namespace {

using DisplayConfigTest = FrameworkTest;
using EventType = GameEvent::EventType;

TEST_F(DisplayConfigTest, OnlyPastEventsOfShownTypesAreRelevant) {
    const auto isRelevant = [](std::string id, DateTime time, EventType type) {
        GameEvent event;
        event.Id = std::move(id);
        event.TimeStamp = time;
        event.Type = type;
        return event.IsValidAndRelevant();
    };
    const DateTime now = Session::ServerTime();
    EXPECT_TRUE(isRelevant("1", now, EventType::Raid));
    // From here on one property at a time differs from the accepted event: an empty id, a time one
    // second ahead, an unset time and a type that is not shown.
    EXPECT_FALSE(isRelevant("", now, EventType::Raid));
    EXPECT_FALSE(isRelevant("1", now.AddSeconds(1), EventType::Raid));
    EXPECT_FALSE(isRelevant("1", DateTime::MinValue(), EventType::Raid));
    EXPECT_FALSE(isRelevant("1", now, EventType::NewDay));
}

TEST_F(DisplayConfigTest, EveryShownEventHasATextAndABadOneDoesNotStopTheFeed) {
    for (const EventType type : EnumValues<EventType>()) {
        const Shared<GameEventConfig> config = GameEventsConfig::Instance()->GetConfig(type);
        // The comparison works both ways: a shown type without texts fails, and so does an
        // obsolete type that still has some.
        EXPECT_EQ(config && !config->TextAssets.empty(), !GameEvent::IsObsolete(type)) << EnumName(type);
    }

    const Shared<GameEventConfig> battle = GameEventsConfig::Instance()->GetConfig(EventType::Battle);
    EXPECT_EQ(battle->GetEventTextFormated(2, "Ida"), "Ida defended your camp.");
    // A bad text index and a missing name both fall back to the bare placeholder, and the two
    // calls leave two errors instead of throwing.
    EXPECT_EQ(battle->GetEventTextFormated(3, "Ida"), "{0}");
    EXPECT_EQ(battle->GetEventTextFormated(0), "{0}");
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_TRUE(battle->GetSecondarySprite(-1).IsNullOrEmpty());
}

TEST_F(DisplayConfigTest, StatisticsArePrintedByTheirOwnFormat) {
    const std::vector<Ref<TrapStatsConfig>> configs = TrapStatsConfig::CollectAllConfigs();
    const auto print = [&](EValueType type, float value) {
        const auto config = std::ranges::find(configs, type, &TrapStatsConfig::ValueType);
        // The fallback text makes a missing config show up as a readable mismatch instead of
        // dereferencing the end iterator.
        return config != configs.end() ? (*config)->GetFormatedVal(value) : "no such statistic";
    };
    EXPECT_EQ(print(EValueType::Heal, 1234.5f), "+1,234.5");
    EXPECT_EQ(print(EValueType::Health, 0), "0");
    EXPECT_EQ(print(EValueType::Knockback, 1.5f), "1.5 m");
    // A special ability shows its name and description instead of a value.
    EXPECT_EQ(print(EValueType::TarvoDash, 3), "");
}

} // namespace
} // namespace Vantreel
