#include "services/RegisterTypes.h"
#include "services/threading/Future.h"
#include "support/Testing.h"

namespace Zelvo::Testing {
namespace {

using namespace Utils::Multithreading;

struct Receiver : Tracked {
    void Hear(IFuture<int>& future) { heard.push_back(App().IsMainThread() ? EnumName(future.state()) : "off thread"); }
    std::vector<std::string> heard;
};

class Threads : public testing::Test {
protected:
    Threads() { app.Load("[{ name: First, components: [Dispatcher] }, { name: Second, components: [Dispatcher] }]"); }

    TestApp app{{Services::RegisterTypes}};
};

TEST_F(Threads, AFutureDeliversOnceOnTheMainThreadAlsoInALaterScene) {
    Receiver receiver;
    const FutureCallback<int> hear(&receiver, &Receiver::Hear);
    const auto good = std::make_shared<Future<int>>(), bad = std::make_shared<Future<int>>();
    good->OnSuccess(hear).OnComplete(hear);
    good->Process([] { return 7; });
    app.Load("[]");
    ASSERT_TRUE(app.Await([&] { return !receiver.heard.empty(); }));

    bad->Process([]() -> int { throw std::runtime_error("on purpose"); }).OnSuccess(hear).OnError(hear);
    ASSERT_TRUE(app.Await([&] { return receiver.heard.size() > 1; }));
    good->OnError(hear).OnSuccess(hear);

    EXPECT_THAT(receiver.heard, ElementsAre("Success", "Error", "Success"));
    EXPECT_EQ(good->value(), 7);
    EXPECT_THROW(bad->value(), std::logic_error);
    EXPECT_THROW(good->Assign(1), std::logic_error);
    EXPECT_EQ(FindComponents<Dispatcher>().size(), 1U);
}

TEST_F(Threads, AWaitingThreadIsReleasedByAFailureAndByTheEnd) {
    EXPECT_THROW(app.Await(OnWorker([] { Dispatcher::Invoke([] { throw std::exception(); }); })), std::exception);

    bool hasRun = false;
    OnWorker([&] { Dispatcher::Invoke([&] { hasRun = true; }); });
    app.Close();
    EXPECT_FALSE(hasRun);
}

TEST_F(Threads, TheDemonstrationHidesItsCube) {
    app.Load("[{ name: Cube }, { name: Demo, components: [{ threadtest: { cube: /Cube } }] }]");
    ASSERT_TRUE(app.Await([&] { return !app.Find("Cube")->IsActiveSelf(); }));
    EXPECT_TRUE(app.Await([&] { return app.Messages().back() == "[threadtest] Terminado: True"; }));
}

} // namespace
} // namespace Zelvo::Testing
