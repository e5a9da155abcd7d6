#include "sandbox/Sandbox.h"

#include "base/text/Encoding.h"
#include "base/text/Text.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <httplib.h>

namespace Zelvo::Servers {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* ContentFile = R"({
  "clientCode": "C1",
  "accounts": [{"id": 42, "email": "ana@example.com", "password": "pw", "firstName": "Ana", "group": "Group A/B",
                "platformVersion": "2.0"}],
  "codes": [{"id": "7", "code": "A"}, {"id": "8", "code": "B", "machine": "other"}],
  "catalogue": [
    {"name": "Fire drill",
     "builds": [{"platform": "pico", "version": "1.2", "bundleId": "com.fire", "package": {"path": "files/fire.apk"}}],
     "pictures": [{"key": "platform", "image": {"name": "p.png", "bytes": "picture"}}]},
    {"name": "Private", "groups": ["Group A/B"]}],
  "files": [{"name": "levels.json", "bytes": "{}"}]
})";

struct SandboxTest : testing::Test {
    /// Takes a path, or a whole address of the sandbox.
    httplib::Response Send(std::string method, const std::string& target, httplib::Headers headers = {},
                           std::string body = {}) {
        httplib::Request request;
        request.method = std::move(method);
        request.path = ReplaceAll(target, sandbox.Url(), "");
        request.headers = std::move(headers);
        request.body = std::move(body);
        const auto answer = httplib::Client(sandbox.Url()).send(request);
        if (!answer) throw std::runtime_error("No answer from " + target);
        return *answer;
    }

    httplib::Response Post(const std::string& path, std::string json) {
        return Send("POST", path, {client, {"Content-Type", "application/json"}}, std::move(json));
    }

    static Json DataOf(const httplib::Response& answer) { return Json::Parse(answer.body)["data"]; }
    Json LogIn() {
        return DataOf(Post(Paths::Login, R"({"email":"ana@example.com","password":"pw","id":0,"name":null})"));
    }
    httplib::Response UserData(const Json& token) {
        return Post(Paths::UserData, Json::Object({{"accessToken", token}}).Dump());
    }

    Testing::TemporaryFolder folder;
    Sandbox sandbox{folder / "server", LoadContent(folder.Write("content.json", ContentFile))};
    const std::pair<std::string, std::string> client{"Authorization", "Basic " + sandbox.ClientCredential()};
};

TEST_F(SandboxTest, OnlyTheClientReachesAuthenticationAndStatistics) {
    const std::pair<const char*, std::string> routes[] = {{"GET", Paths::Health},
                                                          {"POST", Paths::Login},
                                                          {"POST", Paths::UserData},
                                                          {"POST", Paths::Refresh},
                                                          {"GET", Paths::Credentials + "m"},
                                                          {"GET", Paths::EmailSuggestions + "m"},
                                                          {"POST", Paths::VerifyEmail},
                                                          {"POST", Paths::VerifyAccounts},
                                                          {"POST", Paths::VerifyCredentials}};
    for (const auto& [method, path] : routes) {
        EXPECT_EQ(Send(method, path, {{"Authorization", "Basic d3Jvbmc="}}).body, "Unknown client.") << path;
    }
    EXPECT_EQ(Send("GET", Paths::Health, {client}).status, 200);
    EXPECT_EQ(Send("GET", Paths::Status).status, 200);
    EXPECT_EQ(Send("GET", Paths::ConnectionTest).status, 204);
}

TEST_F(SandboxTest, APasswordGivesTokensAndOnlyTheAccessTokenGivesTheUser) {
    EXPECT_EQ(Post(Paths::Login, R"({"email":"ana@example.com","password":"PW"})").status, 401);
    EXPECT_EQ(Post(Paths::Login, "{").status, 400);

    const Json tokens = LogIn();
    const std::string userToken = Json::Parse(UserData(tokens["accessToken"]).body)["Data"]["UserToken"].AsText();
    const Json user = Json::Parse(FromBase64(Split(userToken, ".").at(1)).value());
    EXPECT_EQ(user["Id"], Json(42));
    EXPECT_EQ(user["clientCode"], Json("C1"));
    EXPECT_EQ(user["DeploymentGroup"]["Name"], Json("Group A/B"));

    for (const Json& wrong :
         {tokens["refreshToken"], Json(userToken), Json("x" + tokens["accessToken"].AsText()), Json()}) {
        EXPECT_EQ(UserData(wrong).status, 401);
    }
}

TEST_F(SandboxTest, AnExpiredTokenIsRefusedUntilItIsRefreshed) {
    const auto list = [&](const Json& tokens) {
        return Send("GET", Paths::Catalogue + "/G/1", {{"Authorization", "Bearer " + tokens["accessToken"].AsText()}})
            .status;
    };
    const auto refresh = [&](const Json& token) {
        return Send("POST", Paths::Refresh, {client, {"x-refresh", token.AsText()}});
    };
    const Json tokens = LogIn();
    EXPECT_EQ(refresh(tokens["accessToken"]).status, 401);

    sandbox.ExpireAccessTokens();
    EXPECT_EQ(list(tokens), 401);
    EXPECT_EQ(list(DataOf(refresh(tokens["refreshToken"]))), 200);
}

TEST_F(SandboxTest, AMachineLearnsItsCodesEmailsAndHub) {
    const Json codes = DataOf(Send("GET", Paths::Credentials + "m1", {client}))["credentials"];
    ASSERT_EQ(codes.Items().size(), 1u);
    EXPECT_EQ(codes.Items()[0]["credential"], Json("A"));
    EXPECT_EQ(DataOf(Send("GET", Paths::EmailSuggestions + "m1", {client}))["emails"]["data"].Dump(),
              R"(["ana@example.com"])");

    EXPECT_EQ(Send("GET", "/ZelvoAPI/Subscriptions/m1/ClientCode").body, "C1");
    EXPECT_EQ(Send("GET", "/ZelvoAPI/HubApps/C1/Fire/AppPathWithProductName").body, "/hub");
    EXPECT_EQ(Send("GET", "/ZelvoAPI/HubApps/C2/Fire/AppPathWithProductName").status, 404);
}

TEST_F(SandboxTest, TheCatalogueOfAGroupLeadsToItsDownloads) {
    folder.Write("files/fire.apk", "package");
    EXPECT_EQ(Json::Parse(Send("GET", Paths::Catalogue + "/Other/2.0").body).Items().size(), 1u);
    const Json list = Json::Parse(Send("GET", Paths::Catalogue + "/Group%20A%2FB/2.0").body);
    ASSERT_EQ(list.Items().size(), 2u);

    const Json versions = Json::Parse(list.Items()[0]["Versions"].AsText());
    const std::string package =
        versions["downloadUrlBase"].AsText() + versions["variants"].Items().at(0)["filename"].AsText();
    EXPECT_EQ(Send("HEAD", package).get_header_value("Content-Length"), "7");
    EXPECT_EQ(Send("GET", package).body, "package");
    const Json images = Json::Parse(list.Items()[0]["Images"].AsText());
    EXPECT_EQ(Send("GET", images["DownloadUrlBase"].AsText() + images["Images"]["platform"].AsText()).body, "picture");
    EXPECT_EQ(Send("GET", Paths::Files + "levels.json").body, "{}");
    EXPECT_EQ(Send("GET", Paths::Files + "../content.json").status, 404);

    sandbox.SetContent({});
    EXPECT_EQ(Send("GET", package).status, 404);
}

TEST_F(SandboxTest, RegisteringAnAccountMakesItAndItsDomainKnown) {
    const auto check = [&](const char* email) {
        const Json answer = DataOf(Post(Paths::VerifyEmail, Json::Object({{"email", email}}).Dump()));
        return std::vector{answer["registeredEmail"].AsBool(), answer["registeredDomain"].AsBool(),
                           answer["validEmail"].AsBool()};
    };
    EXPECT_THAT(check("bo@example.com"), ElementsAre(false, true, true));
    EXPECT_THAT(check("example.com"), ElementsAre(false, false, false));
    EXPECT_THAT(check("bo@new.org"), ElementsAre(false, false, true));

    const auto answer = Post(Paths::VerifyAccounts, R"({"accounts":[{"email":"bo@new.org","companyName":"New"},
        {"email":"anonymous@New Co","companyName":"New Co"},{"email":"bad","companyName":"New"}]})");
    EXPECT_EQ(DataOf(answer).Dump(),
              R"({"accountValidationSuccess":["bo@new.org","anonymous@New Co"],"accountValidationFailure":["bad"]})");
    EXPECT_THAT(check("bo@new.org"), ElementsAre(true, true, true));

    const auto exercise = Post(Paths::VerifyCredentials, R"({"credentials":[{"credential":"A","type":"trainee"}]})");
    EXPECT_EQ(DataOf(exercise)["credentials"].Items().at(0)["id"], Json("7"));
}

TEST_F(SandboxTest, TelemetryTakesOnlyWholeReports) {
    const char* report = R"({"name":"n","sender":"s","blobName":"b","isFailed":false})";
    EXPECT_EQ(Post(Paths::Telemetry + "/uploaded_blob", report).status, 200);
    EXPECT_EQ(Post(Paths::Telemetry + "/extract_sender", report).status, 400);
    EXPECT_EQ(Send("POST", Paths::Telemetry + "/uploaded_blob", {}, report).status, 400);
}

TEST_F(SandboxTest, AContainerKeepsOnlyWhatIsSignedForIt) {
    const std::string url = sandbox.ContainerUrl(Environment::Production);
    const std::string kept = sandbox.ContainerFolder(Environment::Production);
    const std::string own = sandbox.ContainerSignature(Environment::Production);
    const std::string other = sandbox.ContainerSignature(Environment::Development);
    const std::string ownBlob = url + "/a.json?" + own;
    const httplib::Headers block{{"x-ms-blob-type", "BlockBlob"}};

    EXPECT_EQ(Send("GET", url + "?restype=container&comp=list&" + other).status, 403);
    EXPECT_EQ(Send("PUT", url + "/a.json?" + other, block, "1").status, 403);
    EXPECT_EQ(Send("PUT", ownBlob, {}, "1").status, 400);
    EXPECT_EQ(Send("PUT", url + "/..%2Fa.json?" + own, block, "1").status, 400);
    EXPECT_THAT(Files::ListRecursive(folder / "server/blobs"), IsEmpty());

    for (const char* body : {"1", "2"}) EXPECT_EQ(Send("PUT", ownBlob, block, body).status, 201);
    EXPECT_THAT(Files::ListRecursive(folder / "server/blobs"), ElementsAre(kept + "/a.json"));
    EXPECT_EQ(Files::ReadBytes(kept + "/a.json"), "2");
    EXPECT_THAT(Send("GET", url + "?restype=container&comp=list&" + own).body, HasSubstr("<Name>a.json</Name>"));
}

TEST_F(SandboxTest, SecretsBelongToTheFolder) {
    const Json secrets = sandbox.ClientSettings()["secrets"];
    EXPECT_EQ(Sandbox(folder / "server", {}).ClientSettings()["secrets"], secrets);
    EXPECT_NE(Sandbox(folder / "elsewhere", {}).ClientCredential(), sandbox.ClientCredential());
}

TEST_F(SandboxTest, ASlipInAContentFileIsNamed) {
    EXPECT_THAT([&] { LoadContent(folder.Write("slip.json", R"({"accounts":[{"pasword":"x"}]})")); },
                testing::ThrowsMessage<JsonError>("accounts: pasword: unknown key"));
}

} // namespace
} // namespace Zelvo::Servers
