/*
 * Holds text, JSON and dates to exact forms, mostly by comparing a result with the literal
 * expected. Parsers are also given near misses, which must yield nothing or throw, never a partial
 * value.
 */
#include "base/Guid.h"
#include "base/json/Json.h"
#include "base/text/Encoding.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Regex.h"
#include "base/text/Utf16.h"
#include "base/time/DateTime.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Zelvo {
namespace {

using Table = std::vector<std::pair<std::string, std::string>>;

void ExpectEach(const Table& actualAndExpected) {
    for (const auto& [actual, expected] : actualAndExpected) EXPECT_EQ(actual, expected);
}

TEST(Text, ValuesHaveOneForm) {
    // Padding counts digits without the sign. In the last row 00 is a minimum, so 100 keeps three
    // digits, and doubled braces come out single.
    ExpectEach(
        {{ToText(2.0f), "2"},
         {ToText(0.1f), "0.1"},
         {ToText(-0.0f), "0"},
         {ToText(Vector3(1, 2.5f, -0.001f)), "(1.00, 2.50, 0.00)"},
         {ToPadded(-7, 3), "-007"},
         {FormatPositional("{0:00}:{1:00} {{{2:F1}}} {3} {2:0.0##}", {100, 5, 2.26f, "x"}), "100:05 {2.3} x 2.26"}});
    // In turn: an argument that was not given, a brace left open, a stray brace and an unknown
    // format.
    for (const char* format : {"{1}", "{0", "}", "{0:Q}"})
        EXPECT_THROW(FormatPositional(format, {1}), std::invalid_argument);
}

TEST(Text, ParsersTakeTheWholeTextOrNothing) {
    EXPECT_EQ(ParseInt(" +42 "), 42);
    EXPECT_EQ(ParseFloat("-1.5e2"), -150);
    EXPECT_EQ(ParseBool("tRUE"), true);
    // 2147483648 is one more than an int can hold.
    for (const char* text : {"", "4x", "1.0", "2147483648", "+-1"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"1,5", "inf", "1e99", "0x10"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Text, CountsUtf16UnitsAndKnowsUnicode) {
    // One unit each for a, ñ and the stray byte, and two for the emoji.
    EXPECT_EQ(Utf16Length("añ😀\xff"), 5);
    EXPECT_TRUE(EqualsIgnoreCase("AÑO", "año"));
    EXPECT_FALSE(EqualsIgnoreCase("años", "año"));
    EXPECT_LT(CompareForPeople("árbol", "Barco"), 0);
    EXPECT_THAT(Split("a,,b,", ","), testing::ElementsAre("a", "", "b", ""));
    // A prefix of 3 would split the emoji, which takes units 3 and 4, so it stops after ñ; a
    // prefix of 4 has room for it.
    ExpectEach({{Utf16Substring("añ😀b", 2, 2), "😀"},
                {Utf16Prefix("añ😀b", 3), "añ"},
                {Utf16Prefix("añ😀b", 4), "añ😀"},
                {FromCodePoints(ToCodePoints("a😀\xff")), "a😀\uFFFD"},
                {Trim("\u00a0 a b\u2003"), "a b"},
                {ToTitleCase("élan mcDONALD's NASA"), "Élan Mcdonald's NASA"},
                {Regex(R"((?<=ñ)(\d))").Replace("ñ1 n2", "<$1>"), "ñ<1> n2"}});
}

TEST(Text, ABadOrRunawayPatternThrows) {
    EXPECT_THROW(Regex("("), RegexError);
    // With no b to find, a backtracking matcher tries ever more ways to divide the 60 letters, so
    // the search has to be cut off.
    EXPECT_THROW(Regex("(a+)+b").IsMatch(std::string(60, 'a')), RegexError);
}

TEST(Text, EncodingsRoundTrip) {
    const Guid guid = Guid::New();
    EXPECT_EQ(Guid::Parse(ToUpper(guid.ToString())), guid);
    EXPECT_FALSE(FromBase64("Zm9v!") || FromHex("0g") || Guid::Parse("-" + guid.Digits()));
    ExpectEach({{ToBase64("fooba"), "Zm9vYmE="},
                {ToBase64Url("\xfb\xff"), "-_8"},
                {FromBase64("-_8").value(), "\xfb\xff"},
                {EscapeUriData("a b/ñ~"), "a%20b%2F%C3%B1~"},
                {EscapeUri("http://x/a b?c=d"), "http://x/a%20b?c=d"},
                {UnescapeUri("a%20b%2"), "a b%2"}});
}

TEST(Json, WritesWhatItReadInOrder) {
    // 1.50 keeps its last zero and b stays ahead of a, so numbers and order survive a round trip.
    EXPECT_EQ(Json::Parse("\xEF\xBB\xBF{\"b\":[1.50,{}],\"a\":\"\\u0001\\nñ\",\"c\":[]}").Dump(JsonStyle::Indented),
              "{\n  \"b\": [\n    1.50,\n    {}\n  ],\n  \"a\": \"\\u0001\\nñ\",\n  \"c\": []\n}");
    EXPECT_EQ(Json::Array({75.0f, 1e-7f, 1.0f / 3, NAN, "\xff"}).Dump(), "[75.0,1E-07,0.333333343,\"NaN\",\"\uFFFD\"]");
}

TEST(Json, RefusesDamageWithoutQuotingIt) {
    // The length 5 keeps the two zero bytes after the array, which count as trailing text.
    for (const std::string& text : {std::string(), std::string("[1] x"), std::string("[1]\0\0", 5),
                                    std::string(9999, '['), std::string("{\"password\": \"secret")}) {
        EXPECT_THAT([&] { Json::Parse(text); },
                    testing::ThrowsMessage<JsonError>(testing::Not(testing::HasSubstr("secret"))));
    }
    // The number parses; it is the conversion to int that throws.
    EXPECT_THROW(Json::Parse("2147483648").AsInt(), JsonError);
}

TEST(Dates, KeepTheirFormAndCompareByInstant) {
    for (const char* text : {"0001-01-01T00:00:00", "2024-05-06T10:11:12.25+02:00", "2024-05-06T10:11:10-03:30",
                             "9999-12-31T23:59:59.9999999Z", "2024-01-01T00:00:00+00:00"}) {
        EXPECT_EQ(DateTime::ParseIso(text).value().ToIso(), text);
    }
    for (const char* text : {"2024-02-30T00:00:00", "2024-05-06T10:11:12 ", "2024-05-06T10:11:12.", "24-5-6", ""}) {
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
    }
    // 02:00:01 at two hours ahead is one second past midnight UTC.
    EXPECT_EQ(DateTime::ParseIso("1970-01-01T02:00:01+02:00")->ToUnixMilliseconds(), 1000);
    // 31 January plus a month is cut to 29 February 2024, and a year later to the 28th.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1).AddYears(1).Format("dd/MM/yyyy H:m"), "28/02/2025 0:0");
    // 90061.5 seconds are 86400 + 3600 + 60 + 1.5: one of each unit, and the half.
    EXPECT_EQ(TimeSpan::FromSeconds(-90061.5).ToString(), "-1.01:01:01.5000000");
    EXPECT_THROW(DateTime().AddDays(-1), std::out_of_range);
}

} // namespace
} // namespace Zelvo
