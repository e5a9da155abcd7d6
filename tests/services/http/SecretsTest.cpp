#include "services/http/Secrets.h"

#include "services/http/Limits.h"
#include "support/Testing.h"

namespace Zelvo::Testing {
namespace {

TEST(Secrets, MasksTheValuesOfSecretMembersInAnyStateOfRepair) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"data":{"accessToken":"a.b","RefreshToken" : "c"},"id":7})",
         R"({"data":{"accessToken":"***","RefreshToken" : "***"},"id":7})"},
        {R"({"password":"a\"b\\","name":"Ana"})", R"({"password":"***","name":"Ana"})"},
        {R"({"credential":1234,"clientCode":"C1"})", R"({"credential":***,"clientCode":"***"})"},
        {R"({"credentials":[{"id":"]"},"A1"],"error":false})", R"({"credentials":"***","error":false})"},
        {R"({"inner":"{\"token\":\"a\\\"b\",\"n\":1}"})", R"({"inner":"{\"token\":\"***\",\"n\":1}"})"},
        {R"({"UserToken":"cut of)", R"({"UserToken":"***)"},
        {R"({"credentials":[{"credential":"A1"},{"cre)", R"({"credentials":"***")"},
        {R"({'password': 'x', token: y z} trailing)", R"({'password': '***', token: ***} trailing)"},
        {"https://host/c?sv=1&sig=a%2B&sp=w", "https://host/c?sv=1&sig=***&sp=w"},
        {R"({"token":"\)", R"({"token":"***)"},
        {R"({"access\u0054oken":"a.b","n":1})", R"({"access\u0054oken":"***","n":1})"},
        {R"({"inner":"{\"\\u0074oken\":\"a\",\"n\":1}"})", R"({"inner":"{\"\\u0074oken\":\"***\",\"n\":1}"})"},
        {"{\"pa\u017F\u017Fword\": \"x\", \"to\\u212Aen\": \"y\"}",
         "{\"pa\u017F\u017Fword\": \"***\", \"to\\u212Aen\": \"***\"}"},
        {R"({"\uD83D\uDE00token":"x"})", R"({"\uD83D\uDE00token":"***"})"}};
    for (const auto& [text, masked] : cases) EXPECT_EQ(Utils::MaskSecrets(text), masked);

    for (const char* harmless : {"", "token", "token:", R"({"loginByCredentialEnabled": true, "refreshToken": null })",
                                 R"(["password", "design: ñ"])", R"({"path": "C:\users\tok", "\u00f1": "\u0074"})"}) {
        EXPECT_EQ(Utils::MaskSecrets(harmless), harmless);
    }
}

TEST(Limits, ASettingThatIsNotANumberAboveZeroIsItsDefaultWithAWarning) {
    const std::pair<Json, std::int64_t> cases[] = {
        {Json(), 4 << 20},   {Json(1000), 1000},   {Json("1000"), 4 << 20}, {Json(0), 4 << 20},
        {Json(-5), 4 << 20}, {Json(2.5), 4 << 20}, {Json::Array(), 4 << 20}};
    for (const auto& [value, expected] : cases) {
        TestApp app({}, [&](Settings& settings) {
            if (!value.IsNull()) settings.values.Set("limits", Json::Object({{"answerBytes", value}}));
        });
        EXPECT_EQ(Utils::Limits::AnswerBytes(), expected) << value.Dump();
        EXPECT_EQ(app.Logged("The setting limits.answerBytes is not a number"),
                  expected == 1000 || value.IsNull() ? 0 : 1)
            << value.Dump();
    }
}

// The hub's downloads and the device's unpacking read the same settings, and give each one meaning.
TEST(Limits, EachSettingOfThePackagesHasOneMeaningWhereverItIsUsed) {
    constexpr std::uint64_t MiB = 1 << 20;
    const struct {
        const char* key;
        Json value;
        std::uint64_t expected; ///< Of the device's limit, in the setting's own unit.
        bool isWarned = true;
    } cases[] = {
        {"spareMegabytes", Json(300), 300, false},
        {"spareMegabytes", Json(std::int64_t{1} << 31), 256},
        {"spareMegabytes", Json(0), 256},
        {"spareMegabytes", Json("300"), 256},
        {"largestExpansion", Json(1000), 1000, false},
        {"largestExpansion", Json(0), 100},
        {"largestEntries", Json(-1), 20'000},
        {"largestEntries", Json(std::int64_t{1} << 40), 20'000},
    };
    for (const auto& [key, value, expected, isWarned] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", key, value.Dump()));
        TestApp app({}, [&](Settings& settings) { settings.values.Set("packages", Json::Object({{key, value}})); });
        const Devices::PackageLimits limits = Utils::Limits::Packages();
        const std::string name = key;
        if (name == "spareMegabytes") {
            EXPECT_EQ(limits.spareBytes, expected * MiB);
            EXPECT_EQ(Utils::Limits::SpareDiskBytes(), static_cast<std::int64_t>(expected * MiB));
        }
        if (name == "largestExpansion") EXPECT_EQ(limits.largestExpansion, expected);
        if (name == "largestEntries") EXPECT_EQ(limits.largestEntryCount, expected);
        EXPECT_EQ(app.Logged(fmt::format("The setting packages.{} is not a number from 1 to", key)), isWarned ? 1 : 0);
        if (isWarned) EXPECT_EQ(app.Logged(fmt::format(", so it is {}.", expected)), 1);
    }
}

} // namespace
} // namespace Zelvo::Testing
