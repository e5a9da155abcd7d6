#include "engine/scene/objects/ObjectMemory.h"
#include "support/Testing.h"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#if defined(__has_feature) && __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define ZELVO_LEAK_CHECK 1
#endif

namespace Zelvo::Testing {
namespace {

namespace Memory = Engine::ObjectMemory;

/// Runs `action` on a thread of its own, which starts with no blocks of its own, and waits for the thread to end.
template <class Action>
void OnNewThread(Action action) {
    std::thread(action).join();
}

std::size_t Rounded(std::size_t size) {
    return (std::max<std::size_t>(size, 1) + Memory::Step - 1) / Memory::Step * Memory::Step;
}

TEST(ObjectMemory, BlocksAreAlignedApartAndReusedForTheirOwnSize) {
    OnNewThread([] {
        struct Taken {
            char* at;
            std::size_t size;
        };
        std::vector<Taken> taken;
        const std::uint64_t before = Memory::TakenOnThisThread();
        for (const std::size_t size : {1, 16, 17, 144, 272, 1000, 1024, 1025, 4096}) {
            for (int copy = 0; copy < 2; ++copy) {
                auto* const block = static_cast<char*>(Memory::Take(size));
                EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % Memory::Step, 0u) << size;
                std::fill_n(block, size, static_cast<char>(size));
                taken.push_back({block, size});
            }
        }
        EXPECT_EQ(Memory::TakenOnThisThread() - before, 14u) << "the two larger sizes come from the ordinary heap";
        std::ranges::sort(taken, {}, &Taken::at);
        for (std::size_t i = 1; i < taken.size(); ++i) {
            EXPECT_GE(taken[i].at, taken[i - 1].at + Rounded(taken[i - 1].size)) << "overlap at " << taken[i].size;
        }
        for (const Taken& block : taken) {
            EXPECT_EQ(
                static_cast<std::size_t>(std::count(block.at, block.at + block.size, static_cast<char>(block.size))),
                block.size);
        }

        // The last freed of a size comes back first, and never for a size of another step; where freed blocks wait in
        // a quarantine first, once others have pushed it out.
        const Taken& freed = *std::ranges::find(taken, std::size_t{144}, &Taken::size);
        Memory::GiveBack(freed.at, freed.size);
        std::vector<void*> pushing(Memory::Quarantine / Memory::Largest + 1);
        for (void*& block : pushing) block = Memory::Take(Memory::Largest);
        for (void* block : pushing) Memory::GiveBack(block, Memory::Largest);
        void* const other = Memory::Take(160);
        EXPECT_NE(other, freed.at);
        EXPECT_EQ(Memory::Take(129), freed.at);
        Memory::GiveBack(other, 160);
        for (const Taken& block : taken) {
            if (block.at != freed.at) Memory::GiveBack(block.at, block.size);
        }
        Memory::GiveBack(freed.at, 129);
    });
}

TEST(ObjectMemory, UnderTheAddressSanitizerAUseOfASceneObjectAfterItsEndOrPastItsEndIsReported) {
    if (!Memory::IsChecked) GTEST_SKIP() << "only the address sanitizer reports it";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TestApp app;
    const std::uint64_t before = Memory::TakenOnThisThread();
    const Ref<SceneObject> object = SceneObject::Create("Doomed");
    EXPECT_GT(Memory::TakenOnThisThread(), before) << "it lies in object memory";
    const auto* const bytes = reinterpret_cast<const volatile char*>(object.Get());

    EXPECT_DEATH(static_cast<void>(bytes[sizeof(SceneObject)]), "use-after-poison");
    const SceneObject* const kept = object.Get();
    DestroyNow(*object);
    app.Step();
    // A call of a member finds the link of the free block where the object's type was, if that is checked first.
    EXPECT_DEATH(
        {
            const volatile bool active = kept->IsActiveSelf();
            static_cast<void>(active);
        },
        "use-after-poison|does not point to an object of type 'Zelvo::Engine::SceneObject'");
    EXPECT_DEATH(static_cast<void>(bytes[0]), "use-after-poison");
}

#ifdef ZELVO_LEAK_CHECK
/// Takes its memory as objects do, and owns a buffer on the ordinary heap.
struct Hoard {
    static void* operator new(std::size_t size) { return Memory::New(size); }
    static void operator delete(void* block, std::size_t size) noexcept { Memory::Delete(block, size); }

    std::vector<int> items = std::vector<int>(1000);
    int mark = 0;
};

/// Leaves nothing that points to it on the stack of the leak check.
[[gnu::noinline]] void Lose() { static_cast<void>(new Hoard); }

/// The leak check's own exit code, where it finds one.
int CheckLeaks() { return __lsan_do_recoverable_leak_check() ? 3 : 0; }
#endif

TEST(ObjectMemory, UnderTheLeakCheckABlockThatNothingHoldsIsReportedWithWhatItOwnsAndLiveOnesAreNot) {
#ifdef ZELVO_LEAK_CHECK
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Objects that live in a scene, what they own, and blocks that wait to be used again are no leak.
    EXPECT_EXIT(
        {
            TestApp app;
            [[maybe_unused]] const Ref<SceneObject> object = SceneObject::Create(std::string(3000, 'n'));
            std::vector<std::unique_ptr<Hoard>> held(100);
            for (auto& hoard : held) hoard = std::make_unique<Hoard>();
            for (std::size_t i = 0; i < held.size(); i += 2) held[i].reset();
            app.Step();
            std::_Exit(CheckLeaks());
        },
        testing::ExitedWithCode(0), "");
    // One that was never given back, and that nothing points to, is reported, and so is the buffer that it owns.
    EXPECT_EXIT(
        {
            TestApp app;
            Lose();
            std::_Exit(CheckLeaks());
        },
        testing::ExitedWithCode(3),
        fmt::format("Direct leak of {} byte.*Indirect leak of 4000 byte", Rounded(sizeof(Hoard)) + Memory::Step));
#else
    GTEST_SKIP() << "only the address sanitizer has a leak check";
#endif
}

TEST(ObjectMemory, WhatAThreadFreesEvenAsItEndsGoesToTheOthers) {
    constexpr std::size_t Size = 1008; // a step of its own in this test's process
    std::set<void*> left;

    struct FreedAtTheEnd {
        void* block = nullptr;
        // Made before the thread's first block, so ended after the thread has given its blocks away.
        ~FreedAtTheEnd() { Memory::GiveBack(block, Size); }
    };
    OnNewThread([&] {
        static thread_local FreedAtTheEnd late;
        std::vector<void*> blocks(20);
        for (void*& block : blocks) block = Memory::Take(Size);
        late.block = Memory::Take(Size);
        left = {blocks.begin(), blocks.end()};
        left.insert(late.block);
        for (void* block : blocks) Memory::GiveBack(block, Size);
    });
    ASSERT_EQ(left.size(), 21u);

    OnNewThread([&] {
        std::set<void*> again;
        for (std::size_t i = 0; i < left.size(); ++i) again.insert(Memory::Take(Size));
        EXPECT_EQ(again, left);
        for (void* block : again) Memory::GiveBack(block, Size);
    });
}

TEST(ObjectMemory, ThreadsTakeAndFreeEachOthersBlocksAtOnce) {
    struct Block {
        std::uint32_t* at;
        std::size_t words;
        std::uint32_t mark;
    };
    std::mutex mutex;
    std::vector<Block> handedOver;
    std::atomic<int> damaged = 0;

    const auto check = [&](const Block& block) {
        if (std::count(block.at, block.at + block.words, block.mark) != static_cast<std::ptrdiff_t>(block.words))
            ++damaged;
        Memory::GiveBack(block.at, block.words * sizeof(std::uint32_t));
    };
    std::vector<std::thread> threads;
    for (std::uint32_t thread = 0; thread < 4; ++thread) {
        threads.emplace_back([&, thread] {
            std::mt19937 random(thread);
            std::vector<Block> held;
            for (std::uint32_t round = 0; round < 20'000; ++round) {
                const std::size_t words = 1 + random() % 256;
                auto* const at = static_cast<std::uint32_t*>(Memory::Take(words * sizeof(std::uint32_t)));
                const std::uint32_t mark = thread << 24 | round;
                std::fill_n(at, words, mark);
                held.push_back({at, words, mark});
                if (held.size() < 64) continue;
                const Block oldest = held.front();
                held.erase(held.begin());
                if (round % 3 == 0) {
                    const std::scoped_lock lock(mutex);
                    handedOver.push_back(oldest);
                    continue;
                }
                check(oldest);
                const std::scoped_lock lock(mutex);
                if (!handedOver.empty()) {
                    check(handedOver.back());
                    handedOver.pop_back();
                }
            }
            for (const Block& block : held) check(block);
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (const Block& block : handedOver) check(block);
    EXPECT_EQ(damaged, 0);
}

} // namespace
} // namespace Zelvo::Testing
