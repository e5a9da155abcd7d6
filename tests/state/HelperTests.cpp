/*
 * Exercises the state library's helpers: flag guards, bit flags, lists, dictionaries, text,
 * exceptions, scene searches and singletons. Cases on plain data use TEST and need no application.
 * Those that declare assets or load scenes run on the StateTest fixture, under the alias Helpers,
 * and drive its app by restarting, stepping or loading. Component types of this file are
 * registered before a scene names them.
 */
#include "StateTest.h"
#include "state/flags/FlagChecker.h"
#include "state/helpers/Collections.h"
#include "state/helpers/Extensions.h"
#include "state/helpers/Singleton.h"

#include <numeric>

namespace Zelvo::Testing {
namespace {

using namespace Utils::Extensions;
using Helpers = StateTest;

class Manager : public Utils::Singleton<Manager> {};
class Marker : public Component {};

// Clone makes a new object of the same age, so a copy can be told from its source by address.
struct Sheep {
    std::shared_ptr<Sheep> Clone() const { return std::make_shared<Sheep>(*this); }
    int age = 0;
};

TEST_F(Helpers, GuardsAdmitTheBuildsThatTheyName) {
    Declare(R"(
        android: { BuildFlags: { platform: ANDROID, environment: BUILD } }
        quest: { BuildFlags: { device: QUEST } }
        headset: { BuildFlags: { device: 3 } }
        editor: { BuildFlags: { platform: WINDOWS, environment: EDITOR } }
        edition: { BuildFlags: { specialDefineSymbols: ZELVO_ROROVAVUVA } }
        development: { EnvironmentFlags: { flags: DEVELOPMENT } }
        production: { EnvironmentFlags: { flags: PRODUCTION } }
        never: EnvironmentFlags
        inverted: { BoolVariableFlag: { _boolVariable: asset:Flag, _invert: true } }
    )");
    // Looks the guards up by name on every call instead of holding them, so the same lambda serves
    // after a Restart. erase_if keeps the order of the rest, so expected names stand in the order
    // listed here.
    const auto passing = [] {
        std::vector<std::string> names =
            Split("android quest headset editor edition development production never inverted", " ");
        std::erase_if(names, [](const std::string& name) { return !LoadAsset<FlagChecker>(name)->CheckFlag(); });
        return Join(names, " ");
    };
    // EnvironmentFlags without flags passes in none of the three builds, while inverted passes in
    // all of them because asset:Flag is not set to true here.
    EXPECT_EQ(passing(), "android headset production inverted");

    app.Restart([](Settings& build) {
        build.isDevelopment = true;
        build.headsetFamily = HeadsetFamily::Quest;
        build.edition = "ZELVO_ROROVAVUVA";
    });
    EXPECT_EQ(passing(), "android quest headset edition development inverted");

    // Settings carry over from one Restart to the next: isDevelopment has to be turned off again,
    // and edition still passes without being set a second time. Development passes all the same,
    // because an editor counts as one, and production does not.
    app.Restart([](Settings& build) {
        build.isDevelopment = false;
        build.isEditor = true;
        build.platform = Platform::Windows;
        build.headsetFamily = HeadsetFamily::None;
    });
    EXPECT_EQ(passing(), "editor edition development inverted");
}

enum class Bits { None = 0, A = 1, B = 2, C = 4 };

TEST(Flags, AnySharedBitCounts) {
    using namespace FlagExtensions;
    const Bits both = Add(Bits::A, Bits::B);
    // Has asks for any shared bit, so A (1) has both (3) although B is missing: 1 & 3 is 1. HasAll
    // with no bits to look for is true.
    EXPECT_TRUE(Has(Bits::A, both) && HasAll(both) && HasAny(both, Bits::C, Bits::B) && HasNone(both, Bits::C));
    // None shares no bit with anything, HasAny with nothing to look for is false, and HasAll fails
    // on C alone.
    EXPECT_FALSE(Has(both, Bits::None) || HasAny(both) || HasAll(both, Bits::A, Bits::C));
    EXPECT_EQ(Remove(both, Bits::A), Bits::B);

    // Names are matched without regard to case; an unknown one throws.
    EXPECT_EQ(EnumExtension::ParseEnum<Bits>("b"), Bits::B);
    EXPECT_THROW(EnumExtension::ParseEnum<Bits>("z"), std::invalid_argument);
}

TEST(Lists, AreKeptSortedJoinedAndCloned) {
    std::vector<int> list{1, 3, 7};
    // From 1, 3, 7 the 5 goes between 3 and 7, the first 3 is skipped as a duplicate, the second
    // is let in by false, and 9 goes to the end.
    for (const auto& [item, ignoreDuplicates] : {std::pair{5, true}, {3, true}, {3, false}, {9, true}}) {
        ListExtension::InsertSorted(list, item, ignoreDuplicates);
    }
    // SingleUnion skips the 7 already there and appends 0 at the back without sorting, so the list
    // ends in 9, 0.
    for (const int item : {7, 0}) ListExtension::SingleUnion(list, item);
    EXPECT_EQ(ListExtension::ToString(list, ", "), "1, 3, 3, 5, 7, 9, 0");
    EXPECT_EQ(ListExtension::ToString(std::vector<std::string>{"a", "b"}, "-"), "a-b");
    // An absent text adds nothing, but its separators stay, hence the two dashes.
    EXPECT_EQ(ListExtension::ToString(std::vector<OptionalText>{"a", {}, "b"}, "-"), "a--b");
    // A default SharedList is tolerated by ToString, which answers nullopt, but not by ForEach,
    // which throws.
    EXPECT_EQ(ListExtension::ToString(SharedList<int>(), "-"), std::nullopt);
    EXPECT_THROW(Utils::Collections::Iterations::ForEach(SharedList<int>(), [](int) {}), std::invalid_argument);

    const auto sheep = std::make_shared<Sheep>(Sheep{6});
    // Wants another address and an equal age, so handing back the same pointer would fail. Null
    // elements are to stay null.
    const auto isClone = testing::AllOf(testing::Ne(sheep), testing::Pointee(testing::Field(&Sheep::age, 6)));
    EXPECT_THAT(ListExtension::Clone(std::vector<std::shared_ptr<Sheep>>{sheep, nullptr}),
                ElementsAre(isClone, nullptr));
    OrderedMap<int, std::shared_ptr<Sheep>> pens;
    pens.Set(1, sheep);
    EXPECT_THAT(DictionaryExtension::Clone(pens)[1], isClone);
}

TEST(Lists, ShufflesReachAcrossALongList) {
    std::vector<int> sorted(300);
    std::iota(sorted.begin(), sorted.end(), 0);
    for (const auto shuffle : {&ListExtension::Shuffle<int>, &Utils::Collections::ListRandomizer::Shuffle<int>}) {
        // The shuffles work in place, so both start from a fresh sorted copy.
        std::vector<int> list = sorted;
        shuffle(list);
        EXPECT_TRUE(std::ranges::is_permutation(list, sorted));
        // Sorted, the first half ends at 149. One of the 44 values from 256 to 299 must have moved
        // there; a fair shuffle misses this with a chance below 1 in 2^44.
        EXPECT_GE(*std::max_element(list.begin(), list.begin() + 150), 256);
    }
}

TEST(Dictionaries, AreEqualByTheirEntriesInAnyOrder) {
    OrderedMap<int, std::string> x, y;
    x.Set(1, "a");
    x.Set(2, "b");
    y.Set(2, "B");
    const Utils::DictionaryComparer<int, std::string> exact, lenient(&EqualsIgnoreCase);
    // The smaller map comes first on purpose: its one entry has a match in x, so walking y alone
    // would not show the difference.
    EXPECT_FALSE(lenient.Equals(&y, &x));
    y.Set(1, "a");
    // y now holds its keys in the order 2, 1 and still equals x. Two nulls are equal, a null and a
    // map are not.
    EXPECT_TRUE(lenient.Equals(&x, &y) && exact.Equals(nullptr, nullptr));
    EXPECT_FALSE(exact.Equals(&x, &y) || exact.Equals(&x, nullptr));
    EXPECT_THROW(exact.GetHashCode(&x), std::logic_error);
}

TEST(Texts, ColoursAreRoundedAndClamped) {
    // 2 is clamped to 1 and gives FF, 0.25 * 255 = 63.75 rounds to 64, which is 40 in hex, and -1
    // is clamped to 00.
    EXPECT_EQ(StringExtensions::AddColor("x", {2, 0.25f, -1, 1}), "<color=#FF4000FF>x</color>");
}

TEST(Exceptions, AChainIsWalkedFromTheOutsideAndOnlyWhenRead) {
    std::exception_ptr inner, outer;
    try {
        try {
            throw std::runtime_error("inner");
        } catch (...) {
            inner = std::current_exception();
            // throw_with_nested picks up the exception being handled, so it has to be called
            // inside this catch block.
            std::throw_with_nested(std::logic_error("outer"));
        }
    } catch (...) {
        outer = std::current_exception();
    }
    std::vector<std::exception_ptr> chain;
    for (const auto& link : ExceptionExtensions::GetInnerExceptions(outer)) chain.push_back(link);
    EXPECT_TRUE(chain == std::vector({outer, inner}));

    // A null is accepted here and rejected only by begin(), so a caller that does not iterate sees
    // no error.
    const auto none = ExceptionExtensions::GetInnerExceptions(nullptr);
    EXPECT_THROW(none.begin(), std::invalid_argument);
}

TEST_F(Helpers, SearchesGoDepthFirstThroughInactiveObjects) {
    using namespace SceneObjectExtension;
    App().Types().Add<Marker>();
    Load(R"(
        - name: Root
          children:
            - name: Idle
              active: false
              children: [{ name: Deep, components: [Marker, Marker], children: [{ name: Leaf }] }]
            - { name: Near, components: [Marker] }
    )");
    const auto deep = app.Get<Marker>("Deep"), near = app.Get<Marker>("Near");
    // Deep is found before Near, although it lies one level lower and under an inactive parent,
    // because Idle's branch is searched to its end first.
    EXPECT_EQ(GetComponentInAllChildren<Marker>(*app.Find("Root")), deep);
    EXPECT_EQ(FindComponentInParents<Marker>(*app.Find("Leaf")), deep);
    std::vector<Ref<Marker>> list{near};
    // The list passed in is extended: near is not added twice, and Deep gives one of its two
    // markers.
    EXPECT_THAT(GetComponentsInAllChildren(*app.Find("Root"), list), ElementsAre(near, deep));

    // An inactive Deep does not count as a duplicate. Once Idle is active it does, and Near's
    // marker is gone after the next step.
    EXPECT_FALSE(DeleteIfDuplicated<Marker>(near->Owner()));
    app.Find("Idle")->SetActive(true);
    EXPECT_TRUE(DeleteIfDuplicated<Marker>(near->Owner()));
    app.Step();
    EXPECT_FALSE(near);
}

TEST_F(Helpers, ASingletonIsMadeOnceAndNeverAgain) {
    const Ref<Manager> made = Manager::Instance();
    EXPECT_THAT(made->Name(), testing::MatchesRegex(R"(\(singleton\) Zelvo\..*Manager)"));
    Load("[]");
    // The instance made on demand survives the loading of an empty scene.
    EXPECT_EQ(Manager::Instance().Get(), &*made);

    DestroyNow(made);
    // After its destruction Instance() answers null and logs, and does not make a second object.
    EXPECT_FALSE(Manager::Instance());
    EXPECT_EQ(app.Logged("[Singleton] Instance 'Manager' already destroyed on application quit."), 1);
}

TEST_F(Helpers, ASingletonInTheSceneOutlivesItsDuplicate) {
    App().Types().Add<Manager>();
    Load("[{ name: First, components: [Manager] }, { name: Second, components: [Manager] }]");
    EXPECT_EQ(Manager::Instance()->Name(), "First");
    // Destroying the surplus object must not mark the singleton as destroyed, or Instance() would
    // answer null from here on.
    DestroyNow(app.Find("Second"));
    EXPECT_TRUE(Manager::Instance());
    EXPECT_THAT(app.Messages(LogLevel::Error), ElementsAre(HasSubstr("there should never be more than 1 singleton!")));
}

} // namespace
} // namespace Zelvo::Testing
