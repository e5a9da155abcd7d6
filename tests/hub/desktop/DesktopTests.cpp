#include "device/desktop/DesktopDevice.h"
#include "engine/graphics/Screen.h"
#include "hub/RegisterTypes.h"
#include "hub/desktop/CompanionExecutor.h"
#include "hub/desktop/FileExistsChecker.h"
#include "support/Testing.h"

namespace Zelvo::Testing {
namespace {

using Database::CompanionExecutor;
using Devices::WindowRect;

struct Desktop : testing::Test {
    TestApp app{{Hub::RegisterTypes}};
    Devices::WindowsStandIn& windows = app.Device().Windows();
};

TEST_F(Desktop, AResizedWindowIsRedrawnAndASecondLaterGivenItsMinimum) {
    app.Load("[{ name: Window, components: [WindowSizeController] }]");
    app.Step(2);
    auto& window = windows.windows[0];
    EXPECT_THAT(window.moves, IsEmpty());

    // The rectangle and the screen have to agree: 1034 - 10 = 1024 wide and 520 - 20 = 500 high.
    window.rect = {10, 20, 1034, 520};
    Screen::SetSize(1024, 500);
    app.RunFor(0.9f);
    // One pixel to the left and back makes the redraw. The minimum height, 620 - 20 = 600, follows
    // only between 0.9 and 1.1 seconds.
    EXPECT_THAT(window.moves, ElementsAre(WindowRect{9, 20, 1033, 520}, WindowRect{10, 20, 1034, 520}));
    app.RunFor(0.2f);
    EXPECT_EQ(window.rect, (WindowRect{10, 20, 1034, 620}));
}

TEST_F(Desktop, ThereIsOnlyEverOneCompanionAndOnlyOursIsClosed) {
    CompanionExecutor::LaunchZelvoCompanion("data");
    const auto ours = windows.processes.at(0);
    EXPECT_EQ(ours->start, (Devices::ProcessStart{"data/Companion/ZelvoCompanion.exe", "en"}));
    // The next launch finds this window by its title and brings it forward instead of starting
    // another process.
    windows.windows.push_back({.title = "ZelvoCompanion"});
    CompanionExecutor::LaunchZelvoCompanion("data");
    EXPECT_EQ(windows.foregroundTitle, "ZelvoCompanion");

    ours->Exit(0);
    // A process of the same program from another folder keeps a new one from starting, yet
    // QuitCompanion leaves it alone, since LaunchZelvoCompanion did not start it.
    windows.Start({.program = "elsewhere/ZelvoCompanion.exe"}, {});
    CompanionExecutor::LaunchZelvoCompanion("data");
    CompanionExecutor::QuitCompanion();
    ASSERT_EQ(windows.processes.size(), 2u);
    EXPECT_FALSE(ours->wasAskedToClose || windows.processes[1]->wasAskedToClose);
}

TEST_F(Desktop, TheCompanionIsKilledOnlyWhenItWillNotClose) {
    for (const bool closes : {true, false}) {
        CompanionExecutor::LaunchZelvoCompanion("data");
        windows.processes.back()->closesWhenAsked = closes;
        CompanionExecutor::QuitCompanion();
        EXPECT_EQ(windows.processes.back()->wasKilled, !closes);
    }
}

TEST_F(Desktop, AFileIsLookedForByItsThreePartName) {
    app.AddAssets(fmt::format("Folder: {{ StringVariable: {{ _value: {} }} }}", app.Folder().Path()));
    app.Load("[{ name: Checker, components: [FileExistsChecker: { pathVariable: asset:Folder }] }]");
    app.Folder().Write("prefix_es.json", "");
    const auto checker = app.Get<Utils::FileExistsChecker>("Checker");
    std::string answers;
    const Spy found(checker->OnFileExists, [&] { answers += "found "; });
    const Spy missing(checker->OnFileNotExists, [&] { answers += "missing "; });
    // The three parts are prefix, the argument and .json, so `_es` gives prefix_es.json and the
    // empty text gives prefix.json, which does not exist.
    checker->CheckFileExists("_es");
    checker->CheckFileExists("");
    EXPECT_EQ(answers, "found missing ");
}

} // namespace
} // namespace Zelvo::Testing
