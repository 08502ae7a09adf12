#include "framework/util/TextUtils.h"

#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/time/Clock.h"
#include "framework/util/CultureInfoManager.h"
#include "framework/util/DateTimeExtensions.h"

namespace Vantreel {
namespace {

TEST(TextUtils, DurationsChooseTheirFormBySize) {
    const struct {
        TimeSpan Span;
        const char* WithDays;
        const char* WithHours;
        const char* WithColons;
    } cases[] = {
        {{}, "00s", "00s", "00"},
        {{0, 0, 59}, "59s", "59s", "59"},
        {{0, 1, 0}, "01m 00s", "01m 00s", "01:00"},
        {{1, 0, 0}, "01h 00m", "1h 00m", "01:00:00"},
        {{49, 5, 3}, "2d 01h", "49h 05m", "01:05:03"},
        {{0, -1, -5}, "-05s", "-05s", "-05"},
    };
    for (const auto& [span, withDays, withHours, withColons] : cases) {
        EXPECT_EQ(Utils::ToStringDynamicDHHMMSS(span), withDays);
        EXPECT_EQ(Utils::ToStringDynamicHHMMSS(span), withHours);
        EXPECT_EQ(Utils::ToStringHHMMSSNoNulls(span), withColons);
    }
}

TEST(TextUtils, NumbersFollowTheDeviceLanguage) {
    EXPECT_EQ(Utils::ToSeparatedString(1234567), "1,234,567");
    EXPECT_EQ(Utils::ToSeparatedString(-1234566.5), "-1,234,566.5");
    EXPECT_EQ(Utils::ToSeparatedString(0.5f), ".5");
    EXPECT_EQ(Utils::ToSeparatedString(-0.001f), "0");

    Device::Facts().Language = ESystemLanguage::German;
    EXPECT_EQ(Utils::ToSeparatedString(1234.5f), "1.234,5");

    Device::Facts().Language = ESystemLanguage::Hungarian;
    EXPECT_EQ(CultureInfoManager::GetCurrent().Name, "en-US");

    for (const ESystemLanguage language : EnumValues<ESystemLanguage>()) {
        Device::Facts().Language = language;
        EXPECT_NE(CultureInfoManager::GetCurrent().Name.find('-'), std::string::npos) << EnumName(language);
    }
}

TEST(TextUtils, DatesFollowThePlatformsCultureAndZone) {
    Culture::SetCurrent(Culture::Get("de"));
    Clock::SetZoneOffset(TimeSpan::FromHours(2));
    const DateTime moment(2024, 11, 19, 23, 5, 0, EDateTimeKind::Utc);

    EXPECT_EQ(zzzDateTimeExtensions::FormatToTime(moment), "23:05");
    EXPECT_EQ(zzzDateTimeExtensions::FormatToLocalDate(moment), "20.11.2024 01:05");
}

TEST(TextUtils, CleanersDropOnlyTheirOwnCharacters) {
    const std::string text = "Zoë \"7\"\\\n";
    EXPECT_EQ(Utils::RemoveNonAlphaNumeric(text), "Zoë7");
    EXPECT_EQ(Utils::RemoveIllegalJsonElements(text), "Zoë 7\n");
    EXPECT_EQ(Utils::RemoveBlanks(text), "Zoë \"7\"\\");
}

} // namespace
} // namespace Vantreel
