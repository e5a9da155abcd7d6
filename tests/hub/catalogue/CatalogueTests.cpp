/*
 * Checks how the hub reads its catalogue and how it copes when the server gives none. Some tests
 * hand entries straight to the data object through Hold and ask it for builds, addresses and
 * pictures; others go through Load, which runs the getter against the sandbox server and returns
 * the events in order. A file named after the user's id is the cache, so those tests compare
 * events, file and requests. The last test drives the requester with tokens from a login at the
 * sandbox.
 */
#include "hub/HubTest.h"
#include "hub/catalogue/AppInfoDataGetter.h"
#include "hub/catalogue/AppInfoRequester.h"
#include "hub/catalogue/StandaloneEvangelist.h"
#include "hub/login/methods/EmailLoginMethod.h"

namespace Zelvo::Testing {
namespace {

struct Catalogue : HubTest {
    Catalogue() {
        // The headset is a bare BoolVariable because only the name of the asset, picobusiness,
        // matters for the choice of a build. The group holds a slash and a blank to show how the
        // request's path encodes them.
        app.AddAssets(R"(
            picobusiness: BoolVariable
            CurrentHeadset: { AssetObjectVariable: { _value: asset:picobusiness } }
            Catalogue: { AppInfoDataObject: { currentHeadset: asset:CurrentHeadset } }
            HubInfo: AppInfoObject
            Visible: AppInfoDataVisibleFilter
            Openable: StringBoolDictionary
            Model: { StringVariable: { _value: A94Y0 } }
            Url: { StringVariable: { _value: setting:servers.catalogue } }
            Endpoint: { StringVariable: { _value: setting:servers.cataloguePath } }
            Group: { StringVariable: { _value: A/B c } }
            Version: { StringVariable: { _value: "2.0" } }
            UserId: { StringVariable: { _value: "42" } }
        )");
        app.Load(R"(
            - name: Getter
              components:
                - AppInfoDataGetter:
                    currentUrl: asset:Url
                    currentEndpoint: asset:Endpoint
                    groupName: asset:Group
                    platformVersion: asset:Version
                    currentUserId: asset:UserId
                    activeFilters: [asset:Visible]
                    appInfoDataObject: asset:Catalogue
                    hubInfoObject: asset:HubInfo
                - StandaloneEvangelist:
                    appInfoDataObject: asset:Catalogue
                    currentHeadsetInfo: asset:Model
                    simulationsWithStandaloneVersionOpenables: asset:Openable
                    currentProductName: Fire
                    formerProductName: Blaze
        )");
        data = app.GetAsset<AppInfoDataObject>("Catalogue");
    }

    static AppInfo Entry(std::string name, const std::vector<OptionalText>& platforms) {
        Versions versions{"https://files/"};
        for (const OptionalText& platform : platforms) {
            // The version repeats the platform, so `for pico` tells which of the variants was
            // chosen.
            versions.variants.push_back({.platform = platform, .version = "for " + ToText(platform)});
        }
        return {.AppName = std::move(name), .Versions = ToJson(versions).Dump()};
    }

    void Hold(std::vector<AppInfo> entries) { data->SetAppInfoData(std::make_shared<std::vector<AppInfo>>(entries)); }

    /// Loads, and gives the events in their order.
    std::string Load() {
        const auto getter = app.Get<AppInfoDataGetter>("Getter");
        std::string events;
        // The spies listen before the request starts and go when this returns, so a second Load in
        // a test gives only its own events.
        const Spy loaded(AppInfoDataObject::OnProductsLoaded(), [&] { events += "loaded "; });
        const Spy failed(AppInfoDataObject::OnErrorLoadingProducts(), [&] { events += "failed "; });
        const Spy finished(getter->OnAppInfoDataLoadingFinished, [&] { events += "finished"; });
        app.Await(getter->GetProducts());
        return events;
    }

    Ref<AppInfoDataObject> data;
    const std::string cache = DataPath("RarODProducts_42.json");
};

TEST_F(Catalogue, TheBuildIsTheFirstWhosePlatformIsPartOfTheHeadsetsName) {
    // Against picobusiness, the build without a platform is skipped, Pico differs in case and
    // picobusiness4 is longer than the name, so pico wins as the first that the name contains,
    // though an exact match follows. The second Fire does not change the answer.
    Hold({Entry("Fire", {std::nullopt, "Pico", "picobusiness4", "pico", "picobusiness"}),
          Entry("Fire", {"picobusiness"}),
          Entry("Crane", {"windows"}),
          {.AppName = "Bare"},
          {.AppName = "Broken", .Versions = "{"}});

    EXPECT_EQ(data->GetVersion("Fire"), "for pico");
    for (const char* name : {"fire", "Crane", "Bare"}) EXPECT_EQ(data->GetVersion(name), "") << name;
    EXPECT_EQ(data->GetBaseDownloadUrl("Crane"), "https://files/");
    EXPECT_EQ(data->GetBaseDownloadUrl("Bare"), std::nullopt);
    EXPECT_THROW(data->GetVariant("Broken"), JsonError);
}

TEST_F(Catalogue, AvailabilityGoesByTheFamilyOfTheDevice) {
    Hold({Entry("Quest", {"quest"}), Entry("Pico", {"PICO"}), Entry("Desktop", {"windows"})});
    // The case of the entry's platform does not count here, as PICO suits Pico 4, but that of
    // A94Y0 in the headset's name does: X-A94Y0 suits and a94y0 does not. A build for windows is
    // not available even to a headset called Windows.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"Quest", "OCULUS 3", true}, {"Quest", "Meta", true},       {"Quest", "Pico 4", false},
        {"Pico", "X-A94Y0", true},   {"Pico", "a94y0", false},      {"Pico", "Pico 4", true},
        {"Unknown", "Meta", false},  {"Desktop", "Windows", false},
    };
    for (const auto& [name, headset, isAvailable] : cases) {
        EXPECT_EQ(data->IsAvailableToHeadset(name, headset), isAvailable) << name << " on " << headset;
    }
}

TEST_F(Catalogue, PicturesKeepTheOrderOfTheirKeys) {
    const char* images =
        R"({"downloadUrlBase": "p/", "images": {"simulation2": "b", "library": "l", "simulation1": "a"}})";
    Hold({{.AppName = "Fire", .Images = images}, {.AppName = "Bare"}});

    // simulation2 comes first in the text and so in the list: p/ with b, then p/ with a. A missing
    // thumbnail key leaves the bare base p/, while an entry without Images gives an empty address
    // and a line in the log.
    EXPECT_THAT(*data->GetSimulationImageUrls("Fire"), ElementsAre("p/b", "p/a"));
    EXPECT_EQ(data->GetLibraryImageUrl("Fire"), "p/l");
    EXPECT_EQ(data->GetThumbnailUrl("Fire"), "p/");
    EXPECT_EQ(data->GetSimulationImageUrls("Bare"), std::nullopt);
    EXPECT_EQ(data->GetThumbnailUrl("Bare"), "");
    EXPECT_EQ(app.Logged("[AppInfoDataObject][GetThumbnailUrl] Get images to app Bare return null"), 1);
}

TEST_F(Catalogue, AProductsFormerNameIsOpenableWhenItsCurrentOneIs) {
    // Blaze has no variants of its own and becomes openable through Fire, whose pico build suits
    // the model A94Y0. The broken entry stands first to show that those after it are still
    // handled.
    Hold({{.AppName = "Broken", .Versions = "{"},
          Entry("Blaze", {}),
          Entry("Fire", {"pico"}),
          Entry("Crane", {"windows"})});
    app.Get<StandaloneEvangelist>("Getter")->SetUp();

    const auto openable = app.GetAsset<StringBoolDictionary>("Openable");
    // The defaults for Blaze and Crane are the opposite of what is expected, so they cannot pass
    // for stored values. Unknown has none stored and gives its default back.
    EXPECT_TRUE(openable->GetValue("Blaze", false));
    EXPECT_FALSE(openable->GetValue("Crane", true));
    EXPECT_TRUE(openable->GetValue("Unknown", true));
    EXPECT_EQ(app.Logged("No entry found for"), 1);
    EXPECT_EQ(app.Logged("The catalogue's entry \"Broken\" is passed over"), 1);
}

TEST_F(Catalogue, AnEmptyListReplacesTheCache) {
    Files::Replace(cache, R"([{"AppName": "Old", "Visible": true}])");
    sandbox.Route("GET /catalogue/**", Response{.body = "[]"});

    EXPECT_EQ(Load(), "loaded finished");
    EXPECT_THAT(*data->AppInfoData(), IsEmpty());
    EXPECT_TRUE(app.Await([&] { return Files::ReadText(cache) == "[]"; }));
    EXPECT_THAT(RequestLines(), ElementsAre("GET /catalogue/A%2FB%20c/2.0"));
}

TEST_F(Catalogue, WithoutAUsableAnswerTheCacheDecidesAndTheLoadAlwaysFinishes) {
    const char* good = R"([{"appname": "Old", "visible": true}])";
    // The answer, the cached text and the events expected. `null` is valid JSON but no list, so it
    // is no use as an answer and counts as damage in the cache. The good cases stand first because
    // the failing ones still expect Old, which is then left from an earlier load.
    const std::tuple<Response, const char*, const char*> cases[] = {
        {{.status = 500}, good, "loaded finished"},   {{.body = "<html>"}, good, "loaded finished"},
        {{.body = "null"}, good, "loaded finished"},  {{.status = 500}, "", "failed finished"},
        {{.status = 500}, "null", "failed finished"}, {{.status = 500}, "[{", "failed finished"},
    };
    int damaged = 0;
    for (const auto& [answer, cached, events] : cases) {
        SCOPED_TRACE(answer.body + " / " + cached);
        sandbox.Route("GET /catalogue/**", answer);
        Files::Replace(cache, cached);
        EXPECT_EQ(Load(), events);
        EXPECT_TRUE(data->GetAppInfo("Old"));
        if (cached == good) {
            EXPECT_EQ(Files::ReadText(cache), cached);
            continue;
        }
        // One that cannot be a catalogue is kept where nothing writes over it, and named.
        const auto aside = Files::List(Path::Parent(cache), Path::FileName(cache) + ".corrupt-*");
        ASSERT_THAT(aside, testing::SizeIs(1));
        EXPECT_FALSE(Files::Exists(cache));
        EXPECT_EQ(Files::ReadText(aside[0]), cached);
        // The count runs on through the cases, so it rises by one with each damaged cache: 1, 2,
        // 3.
        EXPECT_EQ(app.Logged(fmt::format("{} is damaged", cache)), ++damaged);
        Files::Delete(aside[0]);
    }
}

TEST_F(Catalogue, AUserIdThatIsNotSafeInAPathHasNoCacheNotEvenThePreviousUsers) {
    EXPECT_EQ(Load(), "loaded finished");
    ASSERT_TRUE(app.Await([&] { return Files::Exists(cache); }));
    // With this folder in place, an id pasted into the name as it is would give
    // RarODProducts_/../x.json, which leads to x.json in the data folder; the last check looks for
    // that file.
    Files::CreateFolder(DataPath("RarODProducts_"));

    TextVariable("UserId")->SetValue("/../x");
    EXPECT_EQ(Load(), "loaded finished");
    sandbox.Stop();
    // The first load left a file for user 42, but it must not stand in for another id.
    EXPECT_EQ(Load(), "failed finished");
    EXPECT_FALSE(Files::Exists(DataPath("x.json")));
}

TEST_F(Catalogue, TheBearerClientRefreshesItsTokenOnceAndNoMore) {
    EmailLoginMethod login(sandbox.Url(Paths::Login), sandbox.Url(Paths::UserData), DataPath(""), "machine");
    const LoginResultAdapted user = app.Await(login.LoginOnline(Email, Password)).loginResultAdapted.value();
    AppInfoRequester requester(sandbox.Url(), "/catalogue/G/1", sandbox.Url(Paths::Refresh), *user.accessToken,
                               *user.refreshToken);
    const auto fetch = [&] {
        sandbox.ClearRequests();
        const AppInfoList list = app.Await(requester.GetAppInfoWithRefreshAsync());
        return fmt::format("{} after {} requests", list ? "a list" : "none", sandbox.Requests().size());
    };

    // One request is the list alone. Three are the refused list, the refresh and the list once
    // more, whether that succeeds or is refused again. Two are the refused list and a refresh
    // whose empty token is not tried.
    EXPECT_EQ(fetch(), "a list after 1 requests");
    sandbox.ExpireAccessTokens();
    EXPECT_EQ(fetch(), "a list after 3 requests");
    sandbox.Inject("/catalogue/**", Fault::Fail(401));
    EXPECT_EQ(fetch(), "none after 3 requests");
    sandbox.Route("POST " + Paths::Refresh, Response{.body = R"({"data": {"accessToken": ""}})"});
    EXPECT_EQ(fetch(), "none after 2 requests");
    EXPECT_EQ(app.Logged(requester.CurrentAccessToken()), 0);
}

} // namespace
} // namespace Zelvo::Testing
