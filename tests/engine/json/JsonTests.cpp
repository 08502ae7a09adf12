/*
 * Exercises the Json value by itself: writing it as text and as binary, reading both back, typed
 * access and the refusal of bad input. Most tests start from Sample or from a short literal and
 * compare the text that comes out.
 */
#include "engine/json/Json.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

Json Sample() {
    return Json::Object({{"z", 1}, {"a", Json::Array({true, nullptr, 0.1f, 2.0, "é\"\n\x01"})}, {"o", Json::Object()}});
}

TEST(Json, WritesMembersInInsertionOrderAndFloatsInTheirShortestForm) {
    EXPECT_EQ(Sample().ToString(), R"({"z":1,"a":[true,null,0.1,2.0,"é\"\n\u0001"],"o":{}})");
    // Widened to double, 0.1f is no longer the double nearest to 0.1, so it needs more digits than
    // the float does.
    EXPECT_EQ(Json(static_cast<double>(0.1f)).ToString(), "0.10000000149011612");
    EXPECT_EQ(Json(100000.0f).ToString(), "100000.0");
    EXPECT_EQ(Json::Object({{"a", Json::Array({1})}}).ToIndentedString(), "{\n  \"a\": [\n    1\n  ]\n}");
}

TEST(Json, SurvivesTextAndBinaryRoundTrips) {
    EXPECT_EQ(Json::Parse(Sample().ToIndentedString()), Sample());
    EXPECT_EQ(Json::FromBinary(Sample().ToBinary()).ToString(), Sample().ToString());
}

TEST(Json, AccessorsRefuseTheWrongKind) {
    const Json value = Json::Parse(R"({"Big": 3000000000, "half": 0.5, "whole": 2.0} // a comment)");
    EXPECT_EQ(value.FindIgnoreCase("bIG")->AsInt64(), 3'000'000'000);
    EXPECT_EQ(value.At("whole").AsInt(), 2);
    // Indexing a missing member gives null and can be chained, whereas At throws.
    EXPECT_TRUE(value["none"]["deeper"].IsNull());
    EXPECT_THROW(value.At("Big").AsInt(), JsonError);
    EXPECT_THROW(value.At("half").AsInt64(), JsonError);
    EXPECT_THROW(value.At("half").AsString(), JsonError);
    EXPECT_THROW(value.At("big"), JsonError);
}

TEST(Json, ARepeatedMemberReplacesTheFirstUnlessParsedStrictly) {
    constexpr std::string_view Text = R"({"a": 1, "b": 2, "a": 3})";
    // The later value takes the place of the first, so "a" still comes before "b".
    EXPECT_EQ(Json::Parse(Text).ToString(), R"({"a":3,"b":2})");
    EXPECT_THROW(Json::ParseStrict(Text), JsonError);
}

TEST(Json, RefusesMalformedAndHostileInput) {
    // 1e999 is beyond the range of a double, and the million brackets must be refused without
    // exhausting the stack.
    for (const std::string& text : std::vector<std::string>{"", "{", "[1] 2", "1e999", std::string(1'000'000, '[')}) {
        EXPECT_FALSE(Json::TryParse(text));
    }
    const std::string bytes = Sample().ToBinary();
    // Tries each proper prefix, from no bytes at all to all but the last one.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_THROW(Json::FromBinary(bytes.substr(0, size)), JsonError);
    }
}

} // namespace
} // namespace Engine
