/*
 * Tests how records, enums, dates and assets are written as JSON and read back, with and without
 * the shared settings. Small types declared here stand for the kinds of data involved: Parcel
 * carries the value types, Notice and LootNotice a base and a derived record, TuningAsset a
 * reflected asset that refers to another. The tests differ mainly in the settings in force:
 * request bodies use none beyond the converters attached to a member or type, stored texts use the
 * shared ones, and two tests put together their own.
 */
#include "network/json/GameJson.h"

#include "framework/core/Dbg.h"
#include "framework/util/JsonConverters.h"
#include "network/json/EventConverters.h"
#include "network/json/HttpDateTimeConvertor.h"
#include "network/json/WeakAssetReferenceJsonConverter.h"
#include "support/EngineTest.h"

namespace Vantreel {
namespace {

// UNKNOWN gives unreadable input a value to land on: the number 3 reads as UNKNOWN. ESide has no
// such value, so there 9 reads as Left.
ENUM(EMood, Calm = 2, Angry = 5, UNKNOWN = -1);
ENUM(ESide, Left = 1, Right);

struct TicketId {
    JSON_RECORD(TicketId);

    std::string Text;
};

// The converter is bound to the whole type, so a ticket holding t1 is written as the bare string
// "t1" and not as an object with one member.
JSON_MEMBERS(TicketId, json) {
    json.ConvertWith(IdentifierJsonConverter<TicketId>(&TicketId::Text,
                                                       [](TicketId& id, const std::string& text) { id.Text = text; }));
}

struct Parcel {
    JSON_RECORD(Parcel);

    EMood Mood = EMood::Calm;
    TicketId Ticket;
    DateTime SentAt;
    std::optional<DateTime> OpenedAt;
    TimeSpan Wait;
    std::vector<int> Sizes;
    std::map<std::string, int> Counts;
};

JSON_MEMBERS(Parcel, json) {
    json.MEMBER(Mood, "mood");
    json.MEMBER(Ticket, "ticket");
    json.MEMBER(SentAt, "sentAt");
    // This date alone has a converter attached. In a request body it is written in the HTTP form,
    // while sentAt, holding the same moment, stays in the ISO form.
    json.MEMBER(OpenedAt, "openedAt", HttpDateTimeConvertor());
    json.MEMBER(Wait, "wait");
    json.MEMBER(Sizes, "sizes");
    json.MEMBER(Counts, "counts");
}

struct Notice {
    JSON_RECORD(Notice);

    // Makes the type polymorphic, so that a handle to a Notice can be cast to LootNotice at run
    // time.
    virtual ~Notice() = default;
    int Id = 0;
};

JSON_MEMBERS(Notice, json) {
    json.MEMBER(Id, "id");
}

struct LootNotice : Notice {
    JSON_RECORD(LootNotice);

    int Amount = 0;
};

JSON_MEMBERS(LootNotice, json) {
    // Brings in the base's members, so that id is read and written along with amount.
    json.Extends<Notice>();
    json.MEMBER(Amount, "amount");
}

class NoticeConverter final : public CustomJsonConverter {
public:
    NoticeConverter() : CustomJsonConverter("Notice") {}
};

class TuningAsset final : public DataAsset {
    REFLECTED(TuningAsset, DataAsset);

public:
    std::vector<float> Speeds;
    Ref<TuningAsset> Next;
};

REFLECT(TuningAsset, type) {
    type.FIELD(Speeds).FIELD(Next);
}

Parcel SampleParcel() {
    const DateTime moment(2024, 3, 9, 23, 5, 0, EDateTimeKind::Utc);
    return {EMood::Angry, {"t1"}, moment, moment, TimeSpan(1, 2, 3, 4), {7}, {{"gems", 3}}};
}

using GameJsonTest = EngineTest;
using GameJson::Deserialize;

TEST_F(GameJsonTest, RequestBodiesUseOnlyAttachedConverters) {
    EXPECT_EQ(GameJson::SerializeObject(SampleParcel(), false),
              R"({"mood":5,"ticket":"t1","sentAt":"2024-03-09T23:05:00Z","openedAt":"Sat, 09 Mar 2024 23:05:00 GMT",)"
              R"("wait":"1.02:03:04","sizes":[7],"counts":{"gems":3}})");
}

TEST_F(GameJsonTest, StoredTextsUseTheSharedSettingsAndReadBack) {
    const std::string text = GameJson::Serialize(SampleParcel());

    // Parsed again to look at single members. Under the shared settings the enum goes out by name,
    // the list sits under $values, and the time span's text contains a pair of quotes of its own.
    const Json json = Json::Parse(text);
    EXPECT_EQ(json.At("mood"), "Angry");
    EXPECT_EQ(json.At("sentAt"), "Sat, 09 Mar 2024 23:05:00 GMT");
    EXPECT_EQ(json.At("wait"), "\"1.02:03:04\"");
    EXPECT_EQ(json.At("sizes").At("$values"), Json::Array({7}));
    // Comparing the written forms covers each member that the record binds, without comparing them
    // one by one.
    EXPECT_EQ(JsonBinding::Write(Deserialize<Shared<Parcel>>(text)), JsonBinding::Write(SampleParcel()));
    EXPECT_FALSE(Deserialize<Shared<Parcel>>(" "));
}

TEST_F(GameJsonTest, OddValuesFallBackWithoutFailing) {
    // Names match in any letter case and numbers by value. An unknown name, an undefined number,
    // empty text, null and an object each become UNKNOWN and keep their place in the list.
    EXPECT_THAT(Deserialize<std::vector<EMood>>(R"(["aNGRY", 2, "Bored", 3, "", null, {}])"),
                testing::ElementsAre(EMood::Angry, EMood::Calm, EMood::UNKNOWN, EMood::UNKNOWN, EMood::UNKNOWN,
                                     EMood::UNKNOWN, EMood::UNKNOWN));
    EXPECT_EQ(Deserialize<ESide>("9"), ESide::Left);
    // An optional enum reports an unknown name as absent, even though EMood has an UNKNOWN value
    // to offer.
    EXPECT_EQ(Deserialize<std::optional<EMood>>(R"("Bored")"), std::nullopt);

    // Plain text is accepted too, although writing adds quotes; text that is no time span becomes
    // zero.
    EXPECT_EQ(Deserialize<TimeSpan>(R"("00:01:30")"), TimeSpan(0, 1, 30));
    EXPECT_EQ(Deserialize<TimeSpan>(R"("soon")"), TimeSpan::Zero());

    // These settings read dates in the HTTP form, so an ISO text ends up as the earliest date.
    // Empty text means no date at all.
    EXPECT_EQ(Deserialize<std::optional<DateTime>>(R"("2024-03-09T23:05:00Z")"), DateTime::MinValue());
    EXPECT_EQ(Deserialize<std::optional<DateTime>>(R"("")"), std::nullopt);
}

TEST_F(GameJsonTest, IdentifiersAndReferencesAreBareTexts) {
    EXPECT_EQ(Deserialize<WeakAssetReference>(R"("0abc")").AssetGUID, "0abc");
    EXPECT_EQ(GameJson::Serialize(WeakAssetReference::CreateFromGUID("0abc")), R"("0abc")");
    EXPECT_EQ(Deserialize<TicketId>("null").Text, "");
    // Null leaves the text empty, but a number trips a verification instead of being turned into
    // text.
    EXPECT_THROW(Deserialize<TicketId>("12"), DbgVerifyException);
}

TEST_F(GameJsonTest, TypeNamesResolveInAClosedTable) {
    GameJson::KnownTypesBinder binder;
    // Being a bound record is not enough: Notice is one, but it is not listed here and so resolves
    // to null. The listed name is accepted bare, with the Vantreel.MetaGame prefix, and with an
    // assembly name after a comma.
    binder.KnownTypes = {"LootNotice"};
    const JsonRecordType& notice = *JsonRecordType::Find(typeid(Notice));

    for (const char* name : {"LootNotice", "Vantreel.MetaGame.LootNotice", "Vantreel.MetaGame.LootNotice, Game"}) {
        EXPECT_EQ(binder.BindToType(name, notice), JsonRecordType::Find(typeid(LootNotice))) << name;
    }
    for (const char* name : {"Notice", "Other.LootNotice", "Vantreel.Parcel", ""}) {
        EXPECT_EQ(binder.BindToType(name, notice), nullptr) << name;
    }
    EXPECT_THROW(Deserialize<Shared<Notice>>(R"({"$type": "Vantreel.Parcel"})"), JsonError);
}

TEST_F(GameJsonTest, NoEventSpoilsItsList) {
    JsonSettings settings = GameJson::CreateSettings();
    // This converter is what lets the list survive. Without it, an unknown type name makes the
    // whole read throw, as the preceding test expects.
    settings.Converters.push_back(std::make_shared<NoticeConverter>());
    const Json list = Json::Parse(R"([{"$type": "Vantreel.MetaGame.LootNotice", "id": 1, "amount": 5},
                                      {"$type": "Vantreel.MetaGame.Parcel", "id": 2}, {"id": 3}, {"id": []}, 7])");

    const auto notices = JsonBinding::Read<std::vector<Shared<Notice>>>(list, settings);

    ASSERT_EQ(notices.size(), 5u);
    // A known type name gives the derived record. An unknown or absent one falls back to the base
    // with its id kept, and an entry that cannot be read at all leaves an empty handle, so the
    // count stays five.
    EXPECT_EQ(notices[0].Cast<LootNotice>()->Amount, 5);
    EXPECT_EQ(notices[1]->Id, 2);
    EXPECT_EQ(notices[2]->Id, 3);
    EXPECT_FALSE(notices[3] || notices[4]);
    ExpectError("Unknown Notice while converting Json to Notice: ");
    // Writing puts the full type name back, so the first entry comes out exactly as it was read.
    EXPECT_EQ(JsonBinding::Write(notices[0], settings), list.At(0));
}

TEST_F(GameJsonTest, OnlyRegisteredDataAssetsCanBeCreated) {
    // Member names match in any letter case: "speeds" fills Speeds. The nested object becomes an
    // asset of its own, held by Next.
    const auto asset = Deserialize<Ref<DataAsset>>(R"({"$type": "Vantreel.Game.TuningAsset, Game", "speeds": [1.5],
                                                       "Next": {"$type": "TuningAsset", "Next": null}})")
                           .Cast<TuningAsset>();
    EXPECT_THAT(asset->Speeds, testing::ElementsAre(1.5f));
    EXPECT_TRUE(asset->Next && !asset->Next->Next);
    EXPECT_EQ(&Deserialize<Ref<DataAsset>>("{}")->GetType(), &DataAsset::StaticType());

    for (const char* text :
         {R"({"$type": "Transform"})", R"({"$type": ""})", R"({"$type": "TuningAsset", "Speeds": 1})"}) {
        EXPECT_THROW(Deserialize<Ref<DataAsset>>(text), JsonError) << text;
    }
    // The two are the outer asset and its Next. The last bad text names TuningAsset as well, so an
    // asset left over from it would make three.
    EXPECT_EQ(DataAsset::AllLoaded<TuningAsset>().size(), 2u) << "a failed read leaves no asset behind";
}

TEST_F(GameJsonTest, TheNullableDateConverterWritesAnAbsentDateAsYearOne) {
    // With this converter alone, an absent date does not survive a round trip: it is written as a
    // date and comes back as the earliest one. A JSON null still reads as absent.
    const JsonSettings settings{.Converters = {std::make_shared<NullableDateTimeConverter>()}, .Binder = nullptr};
    const Json written = JsonBinding::Write(std::optional<DateTime>(), settings);

    EXPECT_EQ(JsonBinding::Read<std::optional<DateTime>>(written, settings), DateTime::MinValue());
    EXPECT_EQ(JsonBinding::Read<std::optional<DateTime>>(Json(), settings), std::nullopt);
}

} // namespace
} // namespace Vantreel
