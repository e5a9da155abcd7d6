/*
 * Tests the two ways to log in, by e-mail and by code, beneath the screen: their results, the
 * files they keep and the tokens they exchange. Online calls go to a sandbox server whose answers
 * a test can replace, while offline calls depend on enciphered stores that earlier logins have
 * filled. The stores are bound to a machine name, so data written under one name cannot be read
 * under another. For the token formats a separate implementation run by Node.js acts as the other
 * side, so that an error made alike in writing and reading would not pass.
 */
#include "base/files/FileFaults.h"
#include "hub/HubTest.h"
#include "hub/login/api/JWTGenerator.h"
#include "hub/login/methods/CodeLoginMethod.h"
#include "hub/login/methods/EmailLoginMethod.h"

namespace Zelvo::Testing {
namespace {

using enum LoginResultType;
using Security::EncipheredFile;

struct LoginMethods : HubTest {
    /// Runs a script with an independent implementation of the token formats, as `jose`, and gives what it prints.
    std::string RunWithJose(std::string_view script) const {
        // The script is placed inside an async function, so it may use await. It goes in as an
        // argument of the format and not as part of it, so its own braces need no doubling.
        const std::string file = serverFolder.Write(
            "peer.cjs",
            fmt::format("const jose = require('{}/tests/peers/node_modules/jose'); (async () => {{ {} }})()",
                        ZELVO_SOURCE_DIR, script));
        // The output is redirected to a file beside the script, as std::system gives back just a
        // status. Trim removes the line end that console.log adds. Node.js must be on the path,
        // and the file's path may not contain a single quote.
        EXPECT_EQ(std::system(fmt::format("node '{0}' > '{0}.out'", file).c_str()), 0);
        return Trim(Files::ReadText(file + ".out"));
    }

    EmailLoginMethod byEmail{sandbox.Url(Paths::Login), sandbox.Url(Paths::UserData), DataPath(""), "machine"};
    CodeLoginMethod byCode{sandbox.Url(Paths::Credentials), "machine", DataPath(""), "codes.json"};
};

TEST_F(LoginMethods, AnOnlineLoginThatGoesWrongHasAResultAndWritesNoToken) {
    // A refusal with 401 or 403 means an unknown user. The other cases are faults of the server,
    // among them answers with status 200 whose body lacks the token, holds one that cannot be used
    // or has null for its data.
    const std::tuple<std::string, Response, LoginResultType> cases[] = {
        {Paths::UserData, {.status = 500}, ServerError},
        {Paths::UserData, {.body = "{}"}, ServerError},
        {Paths::UserData, {.body = R"({"Data": {"UserToken": "a.!.c"}})"}, ServerError},
        {Paths::UserData, {.body = R"({"Data": {"UserToken": "a.e30.c"}})"}, ServerError},
        {Paths::Login, {.body = R"({"status": 200, "data": null})"}, ServerError},
        {Paths::Login, {.status = 401}, UnknownUser},
        {Paths::Login, {.status = 403}, UnknownUser},
        {Paths::Login, {.status = 520}, ServerError},
    };
    for (const auto& [path, answer, result] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", path, answer.status, answer.body));
        sandbox.Route("POST " + path, answer);
        EXPECT_EQ(app.Await(byEmail.LoginOnline(Email, Password)).loginResultType, result);
        // The check stands inside the loop, so that a token written by any one case is reported
        // under that case's trace.
        EXPECT_FALSE(Files::Exists(DataPath("token.txt")));
    }
}

TEST_F(LoginMethods, ACodeMustMatchExactlyAndOfflineHaveBeenUsedAndStillBeListed) {
    // Before the first update there is no list to compare with, which is an error of the server's
    // side and not an unknown code.
    EXPECT_EQ(byCode.CheckCredentials("CODE-A").loginResultType, ServerError);
    ASSERT_EQ(app.Await(byCode.UpdateCredentialsFromApi()).loginResultType, Success);
    // A no-break space is put on the list, yet it has to be refused below: a code that is blank
    // never counts, even if it is listed.
    byCode.AddCredential({.credential = "\u00a0"});
    // Two codes are marked as used, one of which the server does not list. Offline a code needs
    // both: CODE-B is listed but unused, WITHDRAWN is used but not listed, and CODE-A alone meets
    // both conditions.
    byCode.AddUserCodeToEncryptedList("CODE-A");
    byCode.AddUserCodeToEncryptedList("WITHDRAWN");

    const std::tuple<const char*, LoginResultType, LoginResultType> cases[] = {
        {"CODE-A", Success, Success},         {"CODE-B", Success, UnknownUser},
        {"code-a", UnknownUser, UnknownUser}, {"WITHDRAWN", UnknownUser, UnknownUser},
        {"\u00a0", UnknownUser, UnknownUser},
    };
    for (const auto& [code, online, offline] : cases) {
        EXPECT_EQ(byCode.CheckCredentials(code).loginResultType, online) << code;
        EXPECT_EQ(byCode.CheckOfflineCredentials(code).loginResultType, offline) << code;
    }
}

TEST_F(LoginMethods, ABadAnswerNeverReplacesTheCredentialsAndSuchAFileCountsAsAbsent) {
    app.Await(byCode.UpdateCredentialsFromApi());
    const std::string good = Files::ReadText(DataPath("codes.json"));

    // The bad answers are an object without the list, a null, and the good text cut one character
    // after CODE-B. The last one looks right up to the break, so a reader that keeps what it has
    // parsed so far would accept it.
    for (const std::string& bad : {std::string("{}"), std::string("null"), good.substr(0, good.find("CODE-B") + 7)}) {
        SCOPED_TRACE(bad);
        // The round before has ended with the bad text in the file, so the good one is put back
        // first. Then the same text is tried twice: as an answer, which must leave the file
        // usable, and as the file itself, which then counts as no list.
        Files::Replace(DataPath("codes.json"), good);
        sandbox.Route("GET " + Paths::Credentials + "*", Response{.body = bad});
        EXPECT_EQ(app.Await(byCode.UpdateCredentialsFromApi()).loginResultType, ServerError);
        EXPECT_TRUE(byCode.IsLoginByCredentialEnabled());

        Files::Replace(DataPath("codes.json"), bad);
        EXPECT_FALSE(byCode.IsLoginByCredentialEnabled());
        EXPECT_EQ(byCode.CheckCredentials("CODE-A").loginResultType, ServerError);
    }
    EXPECT_EQ(app.Logged("CODE-"), 0);
}

TEST_F(LoginMethods, ANewPasswordReplacesTheRememberedOne) {
    // The address a@x is added twice. The later entry replaces the earlier one and moves behind
    // b@x, and the ids, given as text, are stored as numbers.
    byEmail.AddUserDataToEncryptedList("a@x", "old", "1", "A");
    byEmail.AddUserDataToEncryptedList("b@x", "b", "2", "B");
    byEmail.AddUserDataToEncryptedList("a@x", "new", "1", "A");

    EXPECT_EQ(EncipheredFile("EmailCredentials", "machine").Read(),
              R"({"list":[{"email":"b@x","password":"b","id":2,"name":"B"},)"
              R"({"email":"a@x","password":"new","id":1,"name":"A"}]})");
    EXPECT_EQ(byEmail.LoginOffline("a@x", "old").loginResultType, WrongPassword);
    // The address is compared with its case, so A@x is another user.
    EXPECT_EQ(byEmail.LoginOffline("A@x", "new").loginResultType, UnknownUser);
    EXPECT_FALSE(EmailPasswordCryptoDataLoader("EmailCredentials", "another machine").GetLoginDataByEmail("a@x"));
}

TEST_F(LoginMethods, AFormerStoreGoesOnlyOnceItsEntriesAreSafe) {
    // These are the stores under their former names. Code A is in the former list and is also
    // added to the new one, so that the move must join the lists without doubling it: B, A and A
    // become A, B.
    const EncipheredFile codes{"EncryptedCodeLoginListVariable", "machine"}, logins{"EncryptedPassword", "machine"};
    codes.Write(Json(R"(["B", "A"])").Dump());
    logins.Write(Json(R"({"list": [{"email": "a@x", "password": "p", "id": 1}]})").Dump());
    byCode.AddUserCodeToEncryptedList("A");
    // Constructing the loaders is enough to start the move from the former stores; the objects
    // themselves are dropped at once.
    const auto openStores = [](const char* machine) {
        const CodeCryptoDataLoader codeStore("CodeCredentials", machine);
        const EmailPasswordCryptoDataLoader emailStore("EmailCredentials", machine);
    };

    // First reading fails, then renaming, each with an input/output error; 0 lets the other
    // operations through. The faults end with the loop's body. Neither these runs nor one under a
    // foreign machine name may delete a former store, since its entries have not arrived in the
    // new one.
    for (const FileOperation failing : {FileOperation::Read, FileOperation::Rename}) {
        const FileFaults faults([&](FileOperation operation, auto&) { return operation == failing ? EIO : 0; });
        openStores("machine");
    }
    openStores("another machine");
    ASSERT_TRUE(codes.Exists() && logins.Exists());

    openStores("machine");
    EXPECT_FALSE(codes.Exists() || logins.Exists());
    EXPECT_THAT(*CodeCryptoDataLoader("CodeCredentials", "machine").Data(), ElementsAre("A", "B"));
    EXPECT_TRUE(EmailPasswordCryptoDataLoader("EmailCredentials", "machine").GetLoginDataByEmail("a@x"));
}

TEST_F(LoginMethods, AnIndependentPeerDecryptsOurToken) {
    const std::string claims = RunWithJose(fmt::format(
        "const opened = await jose.compactDecrypt('{}', jose.base64url.decode('{}'));"
        "console.log(opened.protectedHeader.alg, opened.protectedHeader.enc, Buffer.from(opened.plaintext).toString())",
        JWTGenerator::EncryptToken("t0ken"), sandbox.ClientSettings()["secrets"]["tokenEncryptionKey"].Scalar()));

    // The times show the units: random is in milliseconds, 1714982400 * 1000, while iat and exp
    // are in seconds and 7200 apart, a life of two hours. The exact match relies on the clock of
    // the test standing at that moment.
    EXPECT_EQ(claims, R"(dir A128CBC-HS256 {"random":1714982400000,"iat":1714982400,"iss":"zelvostudio:portal",)"
                      R"("aud":"zelvostudio:hub","exp":1714989600,"accessToken":"t0ken"})");

    // Without settings there is no key, and this has to end in an exception rather than in a
    // token.
    app.Restart([](Settings& settings) { settings.values = Json::Object(); });
    EXPECT_THROW(JWTGenerator::EncryptToken("t0ken"), std::invalid_argument);
}

TEST_F(LoginMethods, AUserTokenSignedByAnIndependentPeerIsRead) {
    // The odd name is there for base64url, whose - and _ differ from plain base64. The UTF-8 bytes
    // C3 BF C3 of "ÿÿ" become "w7_D" and "~~~" becomes "fn5-"; wherever the name falls in the
    // token, both signs occur, so a plain base64 decoder would fail.
    const std::string token = RunWithJose(R"(
        const user = { id: 9, email: 'n@x', firstName: 'Núria ÿÿÿ~~~', clientCode: 77, role: { services: { HUB: true } },
                       deploymentGroup: { name: 'G', platformVersion: '3' } };
        const signing = new jose.SignJWT(user).setProtectedHeader({ alg: 'HS256' }).setExpirationTime('1h');
        console.log(await signing.sign(new Uint8Array(32))))");
    sandbox.Route("POST " + Paths::UserData,
                  Response{.body = R"({"Timestamp": 1714982400, "Data": {"UserToken": ")" + token + R"("}})"});

    // If the login gives no user, value() throws and the test ends here. The numbers 9 and 77 of
    // the token must arrive as text.
    const LoginResultAdapted user = app.Await(byEmail.LoginOnline(Email, Password)).loginResultAdapted.value();
    EXPECT_THAT((std::vector{user.SsoUserId, user.LastUser, user.LastUserName, user.SsoUserClientCode,
                             user.UserGroupName, user.UserPlatformVersion}),
                ElementsAre("9", "n@x", "Núria ÿÿÿ~~~", "77", "G", "3"));
}

} // namespace
} // namespace Zelvo::Testing
