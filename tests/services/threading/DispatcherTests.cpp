/*
 * Tests how work done on pool threads gets back to the main thread, through futures with callbacks
 * and through the blocking Dispatcher::Invoke. The fixture loads two dispatchers. One of them
 * survives, also across scene loads, and its frames carry the deliveries. Await keeps the
 * application running while a test waits, and without that nothing would be delivered.
 */
#include "services/RegisterTypes.h"
#include "services/threading/Future.h"
#include "support/Testing.h"

#include <future>

namespace Zelvo::Testing {
namespace {

using namespace Utils::Multithreading;

struct Receiver : Tracked {
    // A call on a wrong thread goes into the same list as the states, so one comparison covers
    // thread, order and number of calls.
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
    // The same callback is registered for success and for completion, yet this future calls it
    // once.
    good->OnSuccess(hear).OnComplete(hear);
    good->Process([] { return 7; });
    // The scene is replaced while the work may still be running. The delivery must not depend on
    // an object of the old scene.
    app.Load("[]");
    ASSERT_TRUE(app.Await([&] { return !receiver.heard.empty(); }));

    // The callbacks are attached after the work has started. The one for success stays silent
    // because the work throws.
    bad->Process([]() -> int { throw std::runtime_error("on purpose"); }).OnSuccess(hear).OnError(hear);
    ASSERT_TRUE(app.Await([&] { return receiver.heard.size() > 1; }));
    // This future is already settled, so the success callback runs during registration, with no
    // frame in between, and the error callback does not run.
    good->OnError(hear).OnSuccess(hear);

    EXPECT_THAT(receiver.heard, ElementsAre("Success", "Error", "Success"));
    EXPECT_EQ(good->value(), 7);
    // Asking a failed future for its value throws logic_error, not the runtime_error that the work
    // threw.
    EXPECT_THROW(bad->value(), std::logic_error);
    EXPECT_THROW(good->Assign(1), std::logic_error);
    EXPECT_EQ(FindComponents<Dispatcher>().size(), 1U);
}

/// Notes the thread that destroys it; what it was moved from notes nothing.
struct Witness {
    Witness() = default;
    explicit Witness(std::shared_ptr<std::atomic<std::thread::id>> note) : freedOn(std::move(note)) {}
    Witness(const Witness&) = default;
    // The destructor below would suppress the implicit moves. They are declared so that a move
    // empties freedOn; a copy in its place would note the thread of every intermediate object.
    Witness(Witness&&) noexcept = default;
    Witness& operator=(const Witness&) = default;
    Witness& operator=(Witness&&) noexcept = default;
    ~Witness() {
        if (freedOn) *freedOn = std::this_thread::get_id();
    }

    std::shared_ptr<std::atomic<std::thread::id>> freedOn;
};

struct Listener : Tracked {
    void Hear(IFuture<Witness>&) { heard = true; }
    bool heard = false;
};

TEST_F(Threads, AFuturesValueIsFreedOnTheMainThreadThoughThePoolLetsGoOfItsJobLast) {
    const auto freedOn = std::make_shared<std::atomic<std::thread::id>>();
    std::promise<void> opening;
    Listener listener;
    {
        // The job holds back the pool's thread while it is let go, until the future has delivered and been dropped.
        auto gate = std::shared_ptr<void>(
            nullptr, [opened = opening.get_future().share()](void*) { opened.wait_for(std::chrono::seconds(10)); });
        const auto future = std::make_shared<Future<Witness>>();
        future->OnSuccess(FutureCallback<Witness>(&listener, &Listener::Hear));
        future->Process([gate = std::move(gate), freedOn] { return Witness(freedOn); });
        ASSERT_TRUE(app.Await([&] { return listener.heard; }));
    }
    // The block above has dropped the test's own reference to the future. Only now can the pool
    // finish letting go of the job and of whatever the job still holds.
    opening.set_value();

    // The wait also runs frames, which the handover to the main thread needs. A default id means
    // that nothing has been freed yet.
    ASSERT_TRUE(app.Await([&] { return freedOn->load() != std::thread::id(); }));
    EXPECT_EQ(freedOn->load(), std::this_thread::get_id());
}

TEST_F(Threads, AWaitingThreadIsReleasedByAFailureAndByTheEnd) {
    // Invoke holds the worker until the main thread has run the action. The exception travels back
    // to the worker and from there through Await to the test.
    EXPECT_THROW(app.Await(OnWorker([] { Dispatcher::Invoke([] { throw std::exception(); }); })), std::exception);

    bool hasRun = false;
    OnWorker([&] { Dispatcher::Invoke([&] { hasRun = true; }); });
    // No frame runs between the call and the end, so the action is dropped. Close has to release
    // the blocked worker, which would otherwise wait for a frame that does not come.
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
