/*
 * Runs a network checker, a component that reacts to its result and a status reporter against a
 * loopback HTTP server, so that requests, faults and timeouts take a real path. Load puts the
 * three on one scene object and joins them through shared assets. Check raises Request, waits
 * until Finished has been raised and condenses the outcome into one string. Check relies on the
 * assets and the route that Load sets up, so Load comes first. Two tests build a smaller scene
 * instead and drive the action queue or the level setter directly.
 */
#include "device/desktop/DesktopDevice.h"
#include "sandbox/server/LoopbackServer.h"
#include "services/RegisterTypes.h"
#include "services/network/ComponentWithNetworkFeatures.h"
#include "services/network/NetworkLevelsSetter.h"
#include "services/network/NetworkStatusCrier.h"
#include "support/HeapPeak.h"
#include "support/Testing.h"

namespace Zelvo::Testing {
namespace {

using namespace Utils::NetworkChecker;
using Servers::Fault;
using Utils::ScriptableEvents::ScriptableEvent;

// Queued actions in the tests append to the same string, so its text shows notifications and
// actions in their common order.
struct NetworkUser : Utils::ComponentWithNetworkFeatures {
    void OnNetworkBecameUnavailable() override { heard += "lost "; }
    void OnNetworkBecameAvailable() override { heard += "back "; }
    std::string heard;
};

class Network : public testing::Test {
protected:
    // The timeout is in milliseconds. Last, Good and Status go to both the checker and the crier,
    // so the crier can report what a check left in them.
    void Load(int timeout = 30000) {
        server.Route("GET /Status", Servers::Response{});
        App().Types().Add<NetworkUser>();
        app.AddAssets(R"(
            Request: ScriptableEvent
            Finished: ScriptableEvent
            Online: BoolVariable
            IsGood: BoolVariable
            Status: StringVariable
            Report: StringVariable
            Steps: StringList
            Last: NetworkLevel
            Good: { NetworkLevel: { levelName: Good, maxRequestTime: 30000, IsOnlineModeBoolVariable: asset:IsGood } }
        )");
        // This text passes through fmt::format, so literal braces are doubled, and the two bare
        // pairs take the URL and then the timeout. The asset text above is not formatted and keeps
        // single braces.
        app.Load(fmt::format(R"(
            - name: Network
              components:
                - NetworkChecker:
                    OnRequestCheckNetwork: asset:Request
                    OnNetworkCheckerFinishCheck: asset:Finished
                    lastNetworkValuesChecked: asset:Last
                    networkLevels: [asset:Good]
                    networkLogStrings: asset:Steps
                    isNetworkAvailableBoolVariable: asset:Online
                    networkStatusStringVariable: asset:Status
                    _requestUrl: {}
                    requestTimeOut: {}
                - NetworkUser: {{ OnNetworkCheckerFinishCheck: asset:Finished, IsOnlineSession: asset:Online }}
                - NetworkStatusCrier:
                    lastNetworkValuesChecked: asset:Last
                    networkLevels: [asset:Good]
                    textVariable: asset:Report
                    networkStatusStringVariable: asset:Status
        )",
                             server.Url("/Status"), timeout));
    }

    /// Runs one check: "<requests> <status> <whether the level is reached>".
    std::string Check() {
        server.ClearRequests();
        const auto finished = app.GetAsset<ScriptableEvent>("Finished");
        // The count is read before the request is raised, because a check that finishes inside
        // Raise would otherwise go unnoticed and the wait would run out.
        const int before = finished->TimesRaised();
        app.GetAsset<ScriptableEvent>("Request")->Raise(nullptr);
        EXPECT_TRUE(app.Await([&] { return finished->TimesRaised() > before; }));
        return fmt::format("{} {} {}", server.Requests().size(), app.GetAsset<StringVariable>("Status")->Text(),
                           app.GetAsset<BoolVariable>("IsGood")->Value());
    }

    // Members are destroyed in reverse order, so the application goes down while the server still
    // exists.
    Servers::LoopbackServer server;
    TestApp app{{Services::RegisterTypes}};
};

TEST_F(Network, QueuedWorkRunsAtTheFirstCheckAndLaterOnlyChangesAreTold) {
    Load();
    const auto user = app.Get<NetworkUser>("Network");
    user->RunAfterNetworkChecked([&] { user->heard += "A "; });
    user->RunAfterNetworkChecked([&] { user->heard += "B "; });
    EXPECT_EQ(Check(), "4 Online true");
    // The actions run in the order in which they were queued. The first successful check adds no
    // "back", since no loss came before it.
    EXPECT_EQ(user->heard, "A B ");
    app.Get<NetworkStatusCrier>("Network")->SetStatus();
    EXPECT_THAT(app.GetAsset<StringVariable>("Report")->Text(),
                HasSubstr("es Online:\n\n Conexión existente con valores últimos valores medidos:\nNetwork Status "
                          "Level: Good (Online)"));

    // The fault stays until ClearFaults, so it meets both requests of this check. A success takes
    // four requests, a refused one stops at two.
    server.Inject("/Status", Fault::Fail(503));
    EXPECT_EQ(Check(), "2 UnreachedApi false");
    // Without a link nothing is sent, hence 0 requests, and the status differs from that of a
    // server which fails to answer.
    app.Device().Script().missingLink = Devices::MissingLink::Network;
    EXPECT_EQ(Check(), "0 WithOutConnection false");

    app.Device().Script().missingLink = Devices::MissingLink::None;
    server.ClearFaults();
    EXPECT_EQ(Check(), "4 Online true");
    // Two failing checks in a row give one "lost", and the return gives one "back": changes are
    // told, not results. A and B do not run again.
    EXPECT_EQ(user->heard, "A B lost back ");
}

// No checker takes part here. Finished is raised by hand, so the test decides exactly how often
// the queue is worked off.
TEST_F(Network, EachQueuedActionRunsOnceThoughOneFails) {
    App().Types().Add<NetworkUser>();
    app.AddAssets("{ Finished: ScriptableEvent, Online: BoolVariable }");
    app.Load(R"(
        - { name: Waiting, components: [NetworkUser: { OnNetworkCheckerFinishCheck: asset:Finished, IsOnlineSession: asset:Online }] }
        - { name: Alone, components: [NetworkUser] }
    )");
    const auto user = app.Get<NetworkUser>("Waiting");
    user->RunAfterNetworkChecked([&] { user->heard += "A "; });
    user->RunAfterNetworkChecked([&] {
        user->heard += "B ";
        throw std::runtime_error("on purpose");
    });
    user->RunAfterNetworkChecked([&] { user->heard += "C "; });

    const auto finished = app.GetAsset<ScriptableEvent>("Finished");
    finished->Raise(nullptr);
    // The throw in B ends this round, which leaves C queued. The exception is logged rather than
    // passed on to whoever raised the event. The second raise runs C, and the third finds nothing
    // left to run.
    EXPECT_EQ(user->heard, "A B ");
    EXPECT_THAT(app.Messages(LogLevel::Error), ElementsAre(HasSubstr("on purpose")));
    finished->Raise(nullptr);
    finished->Raise(nullptr);
    EXPECT_EQ(user->heard, "A B C ");

    // This user has no finish event assigned, so there is nothing to wait for and the action runs
    // inside the call.
    const auto alone = app.Get<NetworkUser>("Alone");
    alone->RunAfterNetworkChecked([&] { alone->heard += "at once "; });
    EXPECT_EQ(alone->heard, "at once ");
}

TEST_F(Network, AStalledOrAbsentServerIsUnreached) {
    Load(400);
    server.Inject("/Status", Fault::Stall());
    // The number of requests is left open here, as the stalled server may or may not have noted
    // them all.
    EXPECT_THAT(Check(), HasSubstr("UnreachedApi"));
    EXPECT_EQ(app.Logged("Timeout: el servidor no respondió en 400 ms"), 1);

    server.Stop();
    // A stopped server notes no requests. The link itself is present, so the status is
    // UnreachedApi and not WithOutConnection.
    EXPECT_EQ(Check(), "0 UnreachedApi false");
    EXPECT_EQ(app.Logged("Error de red: "), 1);
}

TEST_F(Network, AStatusAnswerTooLargeToHoldIsCutOffAndTheNextCheckGoesOn) {
    Load();
    // Sparse: the server streams half a gibibyte of zeros that take no room on the disk.
    const std::string endless = app.Folder() / "endless";
    // Appending nothing creates the file, which resize_file needs to find in place.
    Files::Append(endless, "");
    std::filesystem::resize_file(endless, std::uint64_t{512} << 20);
    // With a stated length the excess can be known in advance; without one it shows only while the
    // body is read. Both ways have to end at the same limit.
    for (const bool statesLength : {true, false}) {
        server.Route("GET /Status", Servers::Response{.file = endless, .statesLength = statesLength});
        const HeapPeak peak;
        EXPECT_EQ(Check(), "2 UnreachedApi false") << statesLength;
        // The limit in the log is 4 MiB and the body 512 MiB. A peak below 64 MiB shows that the
        // body was not gathered first and measured afterwards.
        if (HeapPeak::IsMeasured()) EXPECT_LT(peak.Bytes(), std::int64_t{64} << 20) << statesLength;
    }
    EXPECT_EQ(app.Logged("The answer is larger than 4194304 bytes."), 2);

    server.Route("GET /Status", Servers::Response{});
    EXPECT_EQ(Check(), "4 Online true");
}

// Entries are matched to level assets by levelName. A is listed twice, with 2 and then 3, and the
// later entry wins; B is not listed and keeps its 1.
TEST_F(Network, AConfigurationSetsTheLevelsThatItNames) {
    app.AddAssets(R"(
        Named: { NetworkLevel: { levelName: A, maxRequestTime: 1 } }
        Other: { NetworkLevel: { levelName: B, maxRequestTime: 1 } }
        Number: IntVariable
        Config:
          NetworkConfigurationDTOVariable:
            _value: { networkLevels: [{ levelName: A, maxRequestTime: 2 }, { levelName: A, maxRequestTime: 3 }], pingsPacketCheckAwait: 9 }
    )");
    app.Load(R"(
        - name: Setter
          components:
            - NetworkLevelsSetter:
                networkConfigurationDtoFromServer: asset:Config
                networkLevels: [asset:Named, asset:Other]
                networkConfPingsVariable: asset:Number
                networkConfPingTimeOutVariable: asset:Number
                networkConfPingsPacketCheckAwaitVariable: asset:Number
    )");
    app.Get<NetworkLevelsSetter>("Setter")->LoadLevels();
    app.Get<NetworkLevelsSetter>("Setter")->SetDTOValuesIntoVariables();

    EXPECT_EQ(app.GetAsset<NetworkLevel>("Named")->maxRequestTime, 3);
    EXPECT_EQ(app.GetAsset<NetworkLevel>("Other")->maxRequestTime, 1);
    // All three outputs point at one variable, so it ends at 9 only if neither of the other two
    // writes a different value after the await value.
    EXPECT_EQ(app.GetAsset<IntVariable>("Number")->Value(), 9);
}

} // namespace
} // namespace Zelvo::Testing
