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

} // namespace
} // namespace Zelvo::Testing
