/*
 * Checks how records travel between JSON text and objects by way of the member tables that
 * JSON_MEMBERS defines. Most tests parse a text, bind it to a small record and compare the fields,
 * or the text written back from them. The records between them cover optional members, a base
 * class, shared pointers, accessors and members that go one way only, while Trace keeps the order
 * in which the hooks after reading ran.
 */
#include "engine/json/JsonBinding.h"

#include <gmock/gmock.h>

#include "engine/core/OrderedMap.h"

namespace Engine {
namespace {

using testing::ElementsAre;

// Wax takes the value after Oil, 4, which is the number the round trip reads and writes; the
// lenient test gives it by name.
ENUM(EFuel, Oil = 3, Wax);

struct Wick {
    JSON_RECORD(Wick);

    // Differs from the 1 that a new Lamp gives its MainWick, so a 7 after reading shows that the
    // wick was replaced and not merged.
    int Length = 7;
    std::optional<float> Width;
};

JSON_MEMBERS(Wick, json) {
    json.MEMBER(Length, "length");
    json.MEMBER(Width, "width");
}

class Tool {
    JSON_RECORD(Tool);

public:
    virtual ~Tool() = default;

    std::string Name;
    std::vector<std::string> Trace;
};

JSON_MEMBERS(Tool, json) {
    json.MEMBER(Name, "name");
    // Records the name as well, so the trace proves that the hook ran after the members were read.
    json.AfterRead([](Tool& tool) { tool.Trace.push_back("tool " + tool.Name); });
}

/// Comes first among the bases, so that a `Lamp` and its `Tool` have different addresses.
struct Shiny {
    virtual ~Shiny() = default;
    int Gloss = 0;
};

class Lamp final : public Shiny, public Tool {
    JSON_RECORD(Lamp);

public:
    EFuel Fuel = EFuel::Oil;
    Wick MainWick{.Length = 1, .Width = 2};
    // Starts with one wick, so that reading an empty array must clear the list: the round trip
    // expects a spareCount of 0.
    std::vector<Wick> Spares{{}};
    OrderedMap<int, bool> LitByHour;
    DateTime FilledAt;
    Shared<Tool> Partner;
    std::string Secret;

    int Percent() const { return _Tenths * 10; }
    // Division drops the last digit: 45 is kept as 4 and read back as 40, so only multiples of ten
    // survive a round trip.
    void SetPercent(int percent) { _Tenths = percent / 10; }

private:
    int _Tenths = 0;
};

JSON_MEMBERS(Lamp, json) {
    json.Extends<Tool>();
    json.MEMBER(Fuel, "fuel");
    json.MEMBER(MainWick, "wick");
    json.MEMBER(Spares, "spares");
    json.MEMBER(LitByHour, "lit");
    json.MEMBER(FilledAt, "filledAt");
    json.MEMBER(Partner, "partner");
    json.Property("percent", &Lamp::Percent, &Lamp::SetPercent);
    json.WriteOnly("spareCount", [](const Lamp& lamp) { return lamp.Spares.size(); });
    // Taken from JSON but not written, which is why the text of the round trip has no secret.
    json.ReadOnly<std::string>("secret", &Lamp::Secret);
    json.AfterRead([](Lamp& lamp) { lamp.Trace.push_back("lamp"); });
}

TEST(JsonBinding, WritesMembersInTableOrderAndReadsThemBack) {
    const std::string text =
        R"({"name":"a","fuel":4,"wick":{"length":2,"width":3.0},"spares":[],)"
        R"("lit":{"9":true,"8":false},"filledAt":"2024-03-09T23:05:00.25Z","partner":{"name":"b"},)"
        R"("percent":40,"spareCount":0})";

    const auto lamp = JsonBinding::Read<Shared<Lamp>>(Json::Parse(text));

    EXPECT_EQ(JsonBinding::Write(lamp).ToString(), text);
    // The pointer is declared as Tool, yet every Lamp member must be written.
    EXPECT_EQ(JsonBinding::Write(Shared<Tool>(lamp)).ToString(), text) << "by its actual class";
    EXPECT_THAT(lamp->Trace, ElementsAre("tool a", "lamp"));
    EXPECT_EQ(JsonBinding::Write(DateTime()), "0001-01-01T00:00:00");
}

TEST(JsonBinding, ReadsLenientlyAndReplacesWhatItReads) {
    Lamp lamp;
    lamp.Name = "kept";
    // Names match in any case, "5" becomes a number and 12 a string, a null spare becomes a
    // default wick, and the unknown member is skipped.
    JsonBinding::Populate(Json::Parse(R"({"FUEL": "wax", "wick": {"width": null}, "spares": [{"length": "5"}, null],
                                          "spareCount": "passed over", "secret": 12, "novel": []})"),
                          lamp);

    EXPECT_EQ(lamp.Name, "kept");
    EXPECT_EQ(lamp.Fuel, EFuel::Wax);
    EXPECT_EQ(lamp.MainWick.Length, 7);
    EXPECT_FALSE(lamp.MainWick.Width);
    EXPECT_THAT(lamp.Spares, ElementsAre(testing::Field(&Wick::Length, 5), testing::Field(&Wick::Length, 7)));
    EXPECT_EQ(lamp.Secret, "12");
}

TEST(JsonBinding, AValueThatDoesNotFitFailsWithItsPlace) {
    // The place lists the members on the way down, without the index of an array element.
    // 4294967296 is 2^32, too large for an int.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"spares": [{"length": 4294967296}]})", "spares: length: "},
        {R"({"wick": {"length": null}})", "wick: length: "},
        {R"({"wick": {"length": "5 cm"}})", "wick: length: "},
        {R"({"wick": 3})", "wick: "},
        {R"({"name": {}})", "name: "},
        {R"({"fuel": "Gas"})", "fuel: "},
        {R"({"filledAt": "soon"})", "filledAt: "},
    };
    for (const auto& [text, place] : cases) {
        EXPECT_THAT([&] { JsonBinding::Read<Lamp>(Json::Parse(text)); },
                    testing::ThrowsMessage<JsonError>(testing::StartsWith(place)))
            << text;
    }
}

TEST(JsonBinding, ACycleFailsInsteadOfOverflowingTheStack) {
    const auto lamp = MakeShared<Lamp>();
    lamp->Partner = lamp;
    EXPECT_THROW(JsonBinding::Write(lamp), JsonError);
    // Undoes the cycle, so that the lamp does not go on holding itself after the test.
    lamp->Partner = nullptr;
}

TEST(JsonBinding, TypeNamesNeedABinder) {
    struct PlainBinder final : JsonTypeBinder {
        const JsonRecordType* BindToType(std::string_view name, const JsonRecordType& declared) const override {
            // Looks only among the types derived from the declared one, so "Lamp" is found for a
            // Tool but not for a Wick.
            return declared.FindDerived(name);
        }
        std::string NameOf(const JsonRecordType& record) const override { return record.Name(); }
    };
    const JsonSettings settings{.Converters = {}, .Binder = std::make_shared<PlainBinder>()};
    const Json json = Json::Parse(R"({"$type": "Lamp", "name": "a", "percent": 20})");

    const auto tool = JsonBinding::Read<Shared<Tool>>(json, settings);

    EXPECT_EQ(tool->Name, "a");
    EXPECT_EQ(tool.Cast<Lamp>()->Percent(), 20);
    // Without a binder the "$type" member has no effect and a plain Tool is made.
    EXPECT_FALSE(JsonBinding::Read<Shared<Tool>>(json).Is<Lamp>());
    EXPECT_THROW(JsonBinding::Read<Shared<Wick>>(json, settings), JsonError);
}

} // namespace
} // namespace Engine
