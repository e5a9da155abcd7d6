/*
 * Runs the login screen as a whole, from the typed fields through the server or the stores on the
 * device to the errors shown and the catalogue loaded. Launch starts the hub with or without a
 * connection, and LogIn enters an e-mail with a password, or a code alone, and sums up the outcome
 * as text such as "success Ana". Files and preferences outlast a launch, so many tests log in
 * online first and launch again to see what was kept. The VR and the PC view show the same state,
 * and the fixture compares them whenever it reads the errors.
 */
#include "hub/catalogue/AppInfoDataGetter.h"
#include "hub/login/EmailSuggestionsController.h"
#include "hub/login/LoginTest.h"
#include "hub/login/methods/CodeLoginMethod.h"
#include "hub/login/stores/EmailPasswordCryptoDataLoader.h"
#include "support/HeapPeak.h"

#include <filesystem>

namespace Zelvo::Testing {
namespace {

struct LoginScreen : LoginTest {
    /// The errors that can be seen, on which both views must agree.
    std::string ShownErrors() const {
        // The names are joined without a separator and in the order of the list, so two errors at
        // once read as "BadFormatNoCodes". The folder is cut off, and an error counts only if its
        // parents are active too.
        const auto shownOn = [&](std::string_view view) {
            std::string shown;
            for (const char* error : {"Errors/WrongPassword", "Errors/NoInternet", "Errors/SavedLoginUnreadable",
                                      "BadFormat", "UnknownCode", "NoCodes"}) {
                if (app.Find(Path::Join(view, error))->IsActiveInScene()) shown += Path::FileName(error);
            }
            return shown;
        };
        EXPECT_EQ(shownOn("VR"), shownOn("PC"));
        return shownOn("VR");
    }

    /// Waits for the load that a login has begun, and gives the applications that it lists.
    std::vector<std::string> AwaitCatalogue() {
        // The spy counts from here on, so this has to be called right after the login, before the
        // load can finish.
        const Spy finished(app.Get<AppInfoDataGetter>("Login")->OnAppInfoDataLoadingFinished);
        EXPECT_TRUE(app.Await([&] { return finished.Count() > 0; }));
        std::vector<std::string> names;
        for (const AppInfo& entry : *app.GetAsset<AppInfoDataObject>("Catalogue")->AppInfoData()) {
            names.push_back(entry.AppName);
        }
        return names;
    }

    void AwaitCache() {
        // The number is the id of the sandbox's user. The cache has to be on disk before a test
        // stops the server, or the next launch would have nothing to fall back on.
        ASSERT_TRUE(app.Await([] { return Files::Exists(DataPath("RarODProducts_42.json")); }));
    }

    // The default tells a preference that was removed from one that is stored as an empty text.
    static std::string Stored(std::string_view key) { return App().GetPreferences().GetText(key, "absent"); }
};

TEST_F(LoginScreen, AnOnlineLoginLeadsToTheCatalogueAndLeaksNoSecret) {
    Launch(true);
    EXPECT_TRUE(Flag("EmailForm")->Value());
    EXPECT_EQ(LogIn(Email, Password), "success Ana");
    EXPECT_THAT(AwaitCatalogue(), ElementsAre("Fire", "Crane"));

    // The order is fixed: health, login, user, and then the catalogue, whose path is built from
    // the user's group and platform version. The space in "Group A" has to be escaped as %20.
    ASSERT_THAT(RequestLines(),
                ElementsAre("GET /auth/health", "POST /auth/login", "POST /auth/user", "GET /catalogue/Group%20A/2.0"));
    const auto requests = sandbox.Requests();
    EXPECT_EQ(Json::Parse(requests[1].body).Dump(),
              R"({"email":"ana@example.org","password":"s3cret-word","id":0,"name":null})");
    // The three calls to the login service carry the client's credential; the call for the
    // catalogue carries none.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(requests[i].Header("Authorization"), "Basic " + sandbox.ClientCredential());
    EXPECT_EQ(requests[3].Header("Authorization"), std::nullopt);

    EXPECT_EQ(Stored("lastUserId"), "42");
    EXPECT_EQ(Stored("clientCode"), "ORG-77");
    EXPECT_EQ(Files::ReadText(DataPath("profile.json")), R"("ana@example.org")");
    EXPECT_EQ(app.GetAsset<AppInfoObject>("HubInfo")->appInfo->AppName, "ZelvoPlatform");
    AwaitCache();
    // The cached file has three entries, although the catalogue above lists two.
    EXPECT_EQ(ParseAppInfoList(Files::ReadText(DataPath("RarODProducts_42.json")))->size(), 3u);

    const std::string userToken = Json::Parse(Files::ReadText(DataPath("token.txt")))["Data"]["UserToken"].AsText();
    // The tokens are read back from where the login has put them, so the search through the log is
    // made with the real values of this run.
    for (const std::string& secret :
         {userToken, TextVariable("AccessToken")->Text(), TextVariable("RefreshToken")->Text(),
          sandbox.ClientCredential(), std::string(Password), std::string("ORG-77")}) {
        EXPECT_EQ(app.Logged(secret), 0) << secret;
    }
    using std::filesystem::perms;
    // The files that hold personal data may be read and written by their owner and by nobody else.
    for (const char* file : {"token.txt", "codes.json", "profile.json"}) {
        EXPECT_EQ(std::filesystem::status(DataPath(file)).permissions(), perms::owner_read | perms::owner_write)
            << file;
    }
    EXPECT_EQ(LogIn(Email), "success ana@example.org") << "the e-mail now serves as a code";
}

TEST_F(LoginScreen, WithTheServerDownARememberedUserGetsInAndSeesTheCachedCatalogue) {
    Launch(true);
    // The flag has to be set before the login, as that is when the address and the password are
    // kept for the next launch.
    Flag("RememberEmail")->SetValue(true);
    LogIn(Email, Password);
    AwaitCache();
    sandbox.Stop();

    // The hub believes itself online while the server is stopped, so the login has to fall back to
    // the stored data after a failed connection and not because of the flag.
    Launch(true);
    EXPECT_EQ(app.Get<InputField>("VR/User")->GetText(), Email);
    EXPECT_EQ(app.Get<InputField>("PC/Password")->GetText(), Password);
    EXPECT_FALSE(app.Find("PC/Reveal")->IsActiveInScene());
    // Nothing is typed here: the attempt uses the fields that were filled in from the last login.
    // The offline login gives no name, hence the dash, and leaves clientCode present but empty.
    EXPECT_EQ(Attempt(&QvLoginController::TryLoginByEmail), "success -");
    EXPECT_EQ(Stored("clientCode"), "");
    EXPECT_THAT(AwaitCatalogue(), ElementsAre("Fire", "Crane"));

    // With neither server nor cache the load must still come to an end, or AwaitCatalogue would
    // wait in vain. It reports one error and no loaded products.
    Files::Delete(DataPath("RarODProducts_42.json"));
    const Spy loaded(AppInfoDataObject::OnProductsLoaded()), failed(AppInfoDataObject::OnErrorLoadingProducts());
    LogIn(Email, Password);
    AwaitCatalogue();
    EXPECT_EQ(failed.Count(), 1);
    EXPECT_EQ(loaded.Count(), 0);

    // The login by e-mail has left no code, so one is stored by hand for Logout to remove.
    App().GetPreferences().SetText("lastUserCode", "CODE-A");
    login->Logout();
    for (const char* key : {"lastUserEmail", "lastUserCode", "lastUserId", "lastUserName", "clientCode",
                            "deploymentGroup", "platformVersion"}) {
        EXPECT_EQ(Stored(key), "absent") << key;
    }
    // Logging out removes the user's data but keeps the choice to remember the login.
    EXPECT_EQ(Stored("rememberMeLoginByEmail"), "True");
    EXPECT_EQ(TextVariable("Password")->Value(), "");
    EXPECT_FALSE(Files::Exists(DataPath("token.txt")));
}

TEST_F(LoginScreen, EachFailureShowsItsOwnErrorOnBothViews) {
    Launch(true);
    // One good login comes first, so that Email is known offline in the cases below.
    LogIn(Email, Password);
    // Offline, a user who is not known gets NoInternet, as nobody can check the password, while a
    // known user with a wrong one gets WrongPassword from the store. In the last case the password
    // is right, but the user data that follows it is not JSON.
    const std::tuple<bool, const char*, const char*, const char*> cases[] = {
        {true, Email, "wrong", "WrongPassword"},
        {false, "bo@example.org", Password, "NoInternet"},
        {false, Email, "wrong", "WrongPassword"},
        {true, Email, Password, "NoInternet"},
    };
    sandbox.Route("POST " + Paths::UserData, Response{.body = "<html>"});
    for (const auto& [isOnline, email, password, error] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", isOnline, email, password));
        Flag("Online")->SetValue(isOnline);
        // The button is locked by hand before the attempt, so that finding it usable afterwards
        // proves that the failure unlocks it.
        app.Get<Toggle>("VR/Submit")->SetInteractable(false);
        EXPECT_EQ(LogIn(email, password), "failed");
        EXPECT_EQ(ShownErrors(), error);
        EXPECT_TRUE(app.Get<Toggle>("VR/Submit")->IsInteractable());
    }

    const Spy badFormat(login->onLoginEmailFormatWrong);
    Flag("EmailIsValid")->SetValue(false);
    // An address in the wrong form starts no login, so the outcome is empty: neither a success nor
    // a failure.
    EXPECT_EQ(LogIn("ana", Password), "");
    EXPECT_EQ(ShownErrors(), "BadFormat");
    EXPECT_EQ(badFormat.Count(), 1);

    login->RemoveCredential();
    EXPECT_EQ(LogIn("CODE-A"), "failed");
    // Both errors are visible: the one about the codes is new, and the one about the address is
    // still there, since a login by code does not clear it.
    EXPECT_EQ(ShownErrors(), "BadFormatNoCodes");
}

TEST_F(LoginScreen, OnlyARefusedLoginSaysThePasswordIsWrongAndAFaultOfTheServerSaysSo) {
    // Answers are limited to 10,000 bytes. One body below has 20,000 spaces before a valid "{}",
    // so it is its size that makes it fail and not its content.
    app.Restart([](Settings& settings) { settings.values.Set("limits", Json::Object({{"answerBytes", 10'000}})); });
    Launch(true);
    const std::pair<Response, const char*> answers[] = {
        {{.status = 401}, "WrongPassword"},
        {{.status = 400}, "WrongPassword"},
        {{.body = "<html>"}, "NoInternet"},
        {{.body = R"({"data": 7})"}, "NoInternet"},
        {{.body = std::string(20'000, ' ') + "{}"}, "NoInternet"},
        {{.status = 500}, "NoInternet"},
        {{.status = 503}, "NoInternet"},
        {{.status = 504}, "NoInternet"},
    };
    for (const auto& [answer, error] : answers) {
        // The body is cut to 20 characters, or the long answer would flood the trace.
        SCOPED_TRACE(fmt::format("{} {:.20}", answer.status, answer.body));
        sandbox.Route("POST " + Paths::Login, answer);
        EXPECT_EQ(LogIn(Email, Password), "failed");
        EXPECT_EQ(ShownErrors(), error);
    }
    // A server that accepts the request and then stays silent must not hold the login for ever: it
    // has to give up by itself and report the same error as a server that fails.
    sandbox.Inject("POST " + Paths::Login, Fault::Stall());
    EXPECT_EQ(LogIn(Email, Password), "failed");
    EXPECT_EQ(ShownErrors(), "NoInternet");
    sandbox.ClearFaults();
    // The list has six faults of the server, and the stalled request makes seven. The refusals
    // with 401 and 400 are the other two.
    EXPECT_EQ(app.Logged("LoginOnlineByEmail: Login failed. Server error"), 7);
    EXPECT_EQ(app.Logged("LoginOnlineByEmail: Login failed. Wrong password or unknown user"), 2);
}

TEST_F(LoginScreen, ADamagedStoreOfLoginsSaysThatItCannotBeReadAndAConnectionIsNeeded) {
    Launch(true);
    EXPECT_EQ(LogIn(Email, Password), "success Ana");
    // The loader is built just to learn the path, so the test need not know how the file is named.
    const std::string store = EmailPasswordCryptoDataLoader("EmailCredentials", "machine").GetFilePath();
    // tooLarge stays empty and serves as a mark: the loop turns the empty file into one of 2 GiB.
    const std::string whole = Files::ReadBytes(store), tooLarge;
    for (const std::string& damaged : {whole.substr(0, whole.size() / 2), std::string("damaged"), tooLarge}) {
        Files::Replace(store, damaged);
        // Sparse, so that it takes no room: only what reading it would take.
        if (damaged.empty()) std::filesystem::resize_file(store, std::uintmax_t{2} << 30);
        // Measured from before the launch, so the first read of the store is included. The bound
        // of 256 MiB is an eighth of the large file, so reading that file whole would exceed it.
        const HeapPeak heap;
        Launch(false);
        EXPECT_EQ(LogIn(Email, Password), "failed");
        EXPECT_EQ(ShownErrors(), "SavedLoginUnreadable");
        if (HeapPeak::IsMeasured()) EXPECT_LT(heap.Bytes(), 256 << 20);
        // An online login writes the store anew. The offline login after it proves this, and the
        // next round again starts from a store that works.
        Flag("Online")->SetValue(true);
        EXPECT_EQ(LogIn(Email, Password), "success Ana");
        Flag("Online")->SetValue(false);
        EXPECT_EQ(LogIn(Email, Password), "success -") << "the store is whole again";
    }
    // Three rounds give three messages; just the file of 2 GiB is also reported as too large.
    EXPECT_EQ(app.Logged("Login failed. The logins kept on this device cannot be read"), 3);
    EXPECT_EQ(app.Logged(fmt::format("{} is damaged (Could not read '{}': it is larger than", store, store)), 1);
    // Each is kept: the two that could not be read are set aside by the login that writes the store anew.
    std::vector<std::int64_t> kept;
    for (const std::string& aside : Files::List(Path::Parent(store), Path::FileName(store) + ".corrupt-*")) {
        kept.push_back(Files::Size(aside));
    }
    // The sizes tell the kept files apart: half of the store, the 7 bytes of "damaged" and 2 GiB.
    // Their order depends on their names, so it is not checked.
    EXPECT_THAT(kept, testing::UnorderedElementsAre(std::ssize(whole) / 2, 7, std::int64_t{2} << 30));
    EXPECT_EQ(app.Logged("It has been set aside as"), 3);

    // A store that is missing is not a damaged one, so the message asks for a connection instead.
    Files::Delete(store);
    Launch(false);
    EXPECT_EQ(LogIn(Email, Password), "failed");
    EXPECT_EQ(ShownErrors(), "NoInternet") << "a first login needs a connection";
}

TEST_F(LoginScreen, WhatIsTypedWhileTheServerAnswersIsNotRemembered) {
    Launch(true);
    TextVariable("Email")->SetValue(Email);
    TextVariable("Password")->SetValue(Password);
    // The stalled answer keeps the login open while the fields are changed. The callback has to
    // see the request at the server first: a change made earlier could still become part of it.
    // Clearing the fault then lets the answer through.
    sandbox.Inject(Paths::Login, Fault::Stall());
    Attempt(&QvLoginController::TryLoginByEmail, [&] {
        ASSERT_TRUE(app.Await([&] { return !sandbox.Requests(Paths::Login).empty(); }));
        TextVariable("Email")->SetValue("eve@example.org");
        TextVariable("Password")->SetValue("mine");
        sandbox.ClearFaults();
    });

    Launch(false);
    // Offline, the pair that was sent gets in and the one typed later does not. The last check
    // tries the later address as a code, because a login by e-mail also makes its address usable
    // as one.
    EXPECT_EQ(LogIn("eve@example.org", "mine"), "failed");
    EXPECT_EQ(LogIn(Email, Password), "success -");
    Flag("Online")->SetValue(true);
    EXPECT_EQ(LogIn("eve@example.org"), "failed");
}

TEST_F(LoginScreen, OfflineOnlyACodeThatWasUsedBeforeGetsIn) {
    Launch(true);
    login->ShowLoginByCode();
    Flag("RememberCode")->SetValue(true);
    EXPECT_EQ(LogIn("CODE-A"), "success CODE-A");
    // For a login by code, the code itself is stored as the client code.
    EXPECT_EQ(Stored("clientCode"), "CODE-A");

    Launch(false);
    EXPECT_TRUE(Flag("CodeForm")->Value());
    EXPECT_EQ(app.Get<InputField>("PC/Code")->GetText(), "CODE-A");
    // The code comes from the remembered field and is accepted because it was used online before.
    // CODE-B has not been used on this device, so it is unknown here.
    EXPECT_EQ(Attempt(&QvLoginController::TryLoginByCode), "success CODE-A");
    EXPECT_EQ(LogIn("CODE-B"), "failed");
    EXPECT_EQ(ShownErrors(), "UnknownCode");
    EXPECT_EQ(app.Logged("CODE-"), 0);
}

TEST_F(LoginScreen, ACodeOfTheFormerStoreStillGetsInOffline) {
    Launch(true);
    const Security::EncipheredFile former{"EncryptedCodeLoginListVariable", "machine"};
    // Written while the hub is already running, so that it is the next launch that finds the
    // former store.
    former.Write(Json(R"(["CODE-B"])").Dump());

    // The first run takes the code over and removes the former store. The second finds no such
    // store, so the code must now come from the new one.
    for (int run = 0; run < 2; ++run) {
        Launch(false);
        EXPECT_EQ(LogIn("CODE-B"), "success CODE-B");
        EXPECT_FALSE(former.Exists());
    }
}

TEST_F(LoginScreen, TheCodeFormComesBackOnlyIfItWasLastAndIsStillOffered) {
    // The flag is given as text: "false" and "False" both mean that the code form was last, and a
    // text that cannot be read counts as the e-mail form. The code form also needs the server to
    // offer codes, so "False" without them still leads to the e-mail form.
    const std::tuple<const char*, bool, bool> cases[] = {
        {"false", true, true}, {"False", false, false}, {"True", true, false}, {"damaged", true, false}};
    for (const auto& [flag, areCodesOffered, showsCodeForm] : cases) {
        SCOPED_TRACE(flag);
        sandbox.SetContent({.isLoginByCodeEnabled = areCodesOffered});
        // The three preferences get the same text, so a damaged value is tried on each of them in
        // a single launch.
        for (const char* key : {"lastLoginViewWasEmail", "rememberMeLoginByEmail", "rememberMeLoginByCode"}) {
            App().GetPreferences().SetText(key, flag);
        }
        Launch(true);
        EXPECT_EQ(Flag("CodeForm")->Value(), showsCodeForm);
        EXPECT_EQ(Flag("EmailForm")->Value(), !showsCodeForm);
    }
}

TEST_F(LoginScreen, SuggestionsOutlastABadAnswerAndServeOffline) {
    const auto suggested = [&] {
        // The outcome of the call is not looked at; what counts is the list that it leaves in the
        // asset, returned here as a copy.
        app.Await(app.Get<EmailSuggestionsController>("Login")->GetEmailSuggestionsApiCall());
        return *app.GetAsset<StringList>("Suggestions")->Value();
    };
    // Without a connection and before any answer has been saved, the list is empty.
    Launch(false);
    EXPECT_THAT(suggested(), IsEmpty());
    Launch(true);
    EXPECT_THAT(suggested(), ElementsAre(Email));

    for (const Response& bad : {Response{.status = 500}, {.body = "<html>"}, {.body = R"({"data": {"emails": {}}})"}}) {
        const auto controller = app.Get<EmailSuggestionsController>("Login");
        // Reset in each round, so that finding it true again shows that this very answer has led
        // to the saved suggestions. The last answer is valid JSON but has an object where the list
        // should be.
        controller->offlineEmailSuggestions = false;
        sandbox.Route("GET " + Paths::EmailSuggestions + "*", bad);
        EXPECT_THAT(suggested(), ElementsAre(Email)) << bad.body;
        EXPECT_TRUE(controller->offlineEmailSuggestions) << bad.body;
    }
    Launch(false);
    EXPECT_THAT(suggested(), ElementsAre(Email));
}

TEST_F(LoginScreen, ADamagedCopyOfTheCodesOrOfTheSuggestionsIsNamedAndKept) {
    Launch(false);
    const auto controller = app.Get<EmailSuggestionsController>("Login");
    const CodeLoginMethod byCode{sandbox.Url(Paths::Credentials), "machine", DataPath(""), "codes.json"};
    // Each file is paired with the call that reads it, so both go through the same checks. The hub
    // is offline, so the suggestions have to come from their file.
    const std::pair<std::string, std::function<void()>> copies[] = {
        {DataPath("codes.json"), [&] { EXPECT_FALSE(byCode.IsLoginByCredentialEnabled()); }},
        {DataPath(TextVariable("EmailsFile")->Text()), [&] { app.Await(controller->GetEmailSuggestionsApiCall()); }},
    };
    for (const auto& [file, read] : copies) {
        // The log is not cleared between the rounds, so the message is expected once after the
        // first and twice after the second. The empty text again marks the file of 2 GiB, which
        // must be turned down within 64 MiB of memory.
        for (int round = 1; const std::string damaged : {"[{\"code", ""}) {
            SCOPED_TRACE(file + " " + damaged);
            Files::Replace(file, damaged);
            if (damaged.empty()) std::filesystem::resize_file(file, std::uintmax_t{2} << 30);
            const HeapPeak heap;
            read();
            if (HeapPeak::IsMeasured()) EXPECT_LT(heap.Bytes(), 64 << 20);
            EXPECT_EQ(app.Logged(fmt::format("{} is damaged", file)), round++);
            // The damaged file is moved and not copied: its old place is free, and the one aside
            // has the full size.
            EXPECT_FALSE(Files::Exists(file));
            const auto aside = Files::List(Path::Parent(file), Path::FileName(file) + ".corrupt-*");
            ASSERT_THAT(aside, testing::SizeIs(1));
            EXPECT_EQ(Files::Size(aside[0]), damaged.empty() ? std::int64_t{2} << 30 : std::ssize(damaged));
            // Removed so that the next round again finds exactly one file set aside.
            Files::Delete(aside[0]);
        }
    }
}

} // namespace
} // namespace Zelvo::Testing
