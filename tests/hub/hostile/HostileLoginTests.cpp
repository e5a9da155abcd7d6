/*
 * Drives EmailLoginMethod against a sandbox server whose answers each test makes up, and judges it
 * by its result, the requests the servers recorded and the lines the app logged. A login posts the
 * password to Login, reads a token from the answer and posts that token to UserData, so a request
 * to UserData shows that the token was read.
 */
#include "hub/HubTest.h"
#include "hub/login/methods/EmailLoginMethod.h"

namespace Zelvo::Testing {
namespace {

/// A login server that answers with what each test makes up.
struct HostileLogin : HubTest {
    EmailLoginMethod byEmail{sandbox.Url(Paths::Login), sandbox.Url(Paths::UserData), DataPath(""), "machine"};
};

TEST_F(HostileLogin, ATokenUnderAnEscapedOrFoldedNameIsReadButNeverLogged) {
    // Each name reads as accessToken to the JSON reader, which decodes escapes and ignores case by folding it.
    for (const char* name : {R"(access\u0054oken)", R"(\u0061ccess\u0074oken)", R"(access\u0054\u006Fken)",
                             "ACCE\u017FSTOKEN", R"(accessTo\u212Aen)"}) {
        SCOPED_TRACE(name);
        // A new token for each name, so that a match in a body or in the log cannot stem from an
        // earlier round.
        const std::string token = fmt::format("eyJhbGciOi.{}.sig", Guid::New().Digits());
        sandbox.Route("POST " + Paths::Login,
                      Response{.body = fmt::format(R"({{"status": 200, "data": {{"{}": "{}", "refreshToken": "r"}}}})",
                                                   name, token),
                               .contentType = "application/json"});
        // Exactly one UserData request is expected below, so those of earlier rounds have to go
        // first.
        sandbox.ClearRequests();
        app.Await(byEmail.LoginOnline(Email, Password));

        const auto asked = sandbox.Requests("POST " + Paths::UserData);
        ASSERT_THAT(asked, testing::SizeIs(1)) << "the token was not read";
        EXPECT_THAT(asked[0].body, HasSubstr(token));
        EXPECT_EQ(app.Logged(token), 0);
        EXPECT_EQ(app.Logged(Password), 0);
    }
}

TEST_F(HostileLogin, ARedirectToAnotherServerGetsNeitherThePasswordNorTheToken) {
    Servers::LoopbackServer other;
    other.Route("/**", Response{.body = R"({"status": 200, "data": {"accessToken": "a", "refreshToken": "r"}})"});
    for (const int status : {301, 302, 307, 308}) {
        SCOPED_TRACE(status);
        sandbox.Route("POST " + Paths::Login,
                      Response{.status = status, .headers = {{"Location", other.Url("/login")}}});
        EXPECT_EQ(app.Await(byEmail.LoginOnline(Email, Password)).loginResultType, LoginResultType::UnknownUser);
    }
    // Now the login itself hands out a token and the request that carries it is redirected. A 307
    // asks for the same method and body to be sent again, so following it would deliver the token.
    sandbox.Route("POST " + Paths::UserData, Response{.status = 307, .headers = {{"Location", other.Url("/user")}}});
    sandbox.Route("POST " + Paths::Login,
                  Response{.body = R"({"status": 200, "data": {"accessToken": "a-token", "refreshToken": "r"}})"});
    EXPECT_NE(app.Await(byEmail.LoginOnline(Email, Password)).loginResultType, LoginResultType::Success);
    EXPECT_THAT(other.Requests(), IsEmpty());
}

} // namespace
} // namespace Zelvo::Testing
