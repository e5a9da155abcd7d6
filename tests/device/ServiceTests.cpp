/*
 * Checks the services of a desktop device: identity, storage, permissions, connectivity,
 * processes, registry and windows. The tests use the fixture's `device` and set the world around
 * it through `device.Script()` and `device.Windows()`, before or between the calls they check.
 * Permission answers, and the report of an id that was set aside, arrive during `Poll()`, so
 * nothing of them can be seen before it is called. Process exits are reported on a thread of their
 * own, and the test waits for them through a future.
 */
#include "DeviceFixture.h"

#include <filesystem>
#include <future>

namespace Zelvo::Devices {
namespace {

using Services = DeviceFixture;

TEST_F(Services, ApplicationsOfOneDeviceShareItsIdentityAndDownloadsButNotTheirData) {
    // `neighbour` stands on the same root as the fixture's device, and `stranger` on another
    // folder, which is what makes the identities equal or different.
    DesktopDevice neighbour(root, "sim"), stranger(folder / "other", "hub");
    EXPECT_EQ(device.GetIdentity().UniqueId(), neighbour.GetIdentity().UniqueId());
    EXPECT_NE(device.GetIdentity().UniqueId(), stranger.GetIdentity().UniqueId());
    EXPECT_NE(device.DataFolder(), neighbour.DataFolder());

    Storage& storage = device.GetStorage();
    Files::Replace(storage.Resolve("/storage/emulated/0/Download/a.apk"), "shared");
    EXPECT_EQ(Files::ReadBytes(neighbour.GetStorage().DownloadsFolder() + "/a.apk"), "shared");
    // Only the whole segment `0` is mapped. `01` begins with the same character, so a plain prefix
    // comparison would wrongly send this path into the device's folder.
    EXPECT_EQ(storage.Resolve("/storage/emulated/01/a"), "/storage/emulated/01/a");
    EXPECT_THROW(DesktopDevice(root, "../escaped"), DeviceError);
}

// What holds no id in its place, or is not to be read, is kept aside, the device gets a new id, and the next poll tells
// of it.
TEST_F(Services, AnIdThatIsNoFileOrNotOfItsFormIsSetAsideAndMadeAnew) {
    // The id is read before its file is deleted, because two of the damages below are made from
    // it. The deletion frees the path for the first of them.
    const std::string path = Path::Join(root, "DeviceId");
    const std::string whole = device.GetIdentity().UniqueId();
    Files::Delete(path);
    using IsKept = std::function<bool(const std::string&)>;
    // The bytes are captured by value, since the returned function runs in the loop below, long
    // after the argument is gone.
    const auto holds = [](std::string bytes) -> IsKept {
        return [bytes](const std::string& aside) { return Files::ReadBytes(aside) == bytes; };
    };
    // `read_symlink` looks at the link and does not follow it, so it works for a target that does
    // not exist and never reads from `/dev/zero`.
    const auto leadsTo = [](std::string target) -> IsKept {
        return [target](const std::string& aside) { return std::filesystem::read_symlink(aside) == target; };
    };
    // In order: a folder, a dangling link, an empty file, an endless one, an id cut to 20
    // characters, one with a character too many, and one of the right length made of wrong
    // characters. The last can be refused only by looking at the characters themselves.
    const std::pair<std::function<void()>, IsKept> damages[] = {
        {[&] { Files::CreateFolder(Path::Join(path, "inside")); },
         [](const std::string& aside) { return Files::FolderExists(aside + "/inside"); }},
        {[&] { std::filesystem::create_symlink(Path::Join(root, "gone"), path); }, leadsTo(Path::Join(root, "gone"))},
        {[&] { Files::Replace(path, ""); }, holds("")},
        {[&] { std::filesystem::create_symlink("/dev/zero", path); }, leadsTo("/dev/zero")},
        {[&] { Files::Replace(path, whole.substr(0, 20)); }, holds(whole.substr(0, 20))},
        {[&] { Files::Replace(path, whole + "\n"); }, holds(whole + "\n")},
        {[&] { Files::Replace(path, std::string(32, 'Z')); }, holds(std::string(32, 'Z'))},
    };
    for (std::size_t damage = 0; const auto& [make, isKept] : damages) {
        // The trace shows the index from 0, and the increment makes `damage` the number of
        // problems expected so far: the first pass is traced as 0 and expects one problem.
        SCOPED_TRACE(damage++);
        make();
        const std::string id = device.GetIdentity().UniqueId();
        EXPECT_EQ(id.size(), 32U);
        // The second call must give the id that the first one made, or the device would change its
        // identity with every question.
        EXPECT_EQ(device.GetIdentity().UniqueId(), id);
        Poll();
        ASSERT_THAT(problems, testing::SizeIs(damage));
        const std::string told = problems.back(), prefix = path + " held no id, and has been moved to ";
        ASSERT_THAT(told, testing::StartsWith(prefix + path + ".corrupt-"));
        // The message reads "<path> held no id, and has been moved to <aside>. The device...", so
        // the name of the kept file is what lies between the prefix and that sentence.
        const std::string aside = told.substr(prefix.size(), told.find(". The device") - prefix.size());
        EXPECT_TRUE(isKept(aside)) << aside;
        // This removes the new id, because the next damage needs a free path: `create_symlink`
        // fails where something exists.
        Files::Delete(path);
    }
}

TEST_F(Services, ThePermissionThatIsAskedForAgainIsAnsweredInTheNextPoll) {
    Permissions& permissions = device.GetPermissions();
    device.Script().missingPermissions = {"write"};
    device.Script().permissionAnswer = PermissionAnswer::Denied;
    Texts heard;
    // The handler captures itself by reference and asks again from within an answer. If that
    // request were answered in the same poll, a scripted denial would keep the poll going without
    // end.
    Permissions::AnswerHandler insist = [&](const std::string& name, PermissionAnswer answer) {
        heard.push_back(name + (answer == PermissionAnswer::Granted ? " granted" : " denied"));
        if (answer == PermissionAnswer::Denied) permissions.Request({name}, insist);
    };

    permissions.Request({"write", "read"}, insist);
    EXPECT_EQ(heard, Texts{});
    Poll();
    EXPECT_EQ(heard, (Texts{"write denied", "read granted"}));
    EXPECT_FALSE(permissions.IsGranted("write"));

    // The request repeated during the first poll is still waiting, so the answer scripted now is
    // the one it gets.
    device.Script().permissionAnswer = PermissionAnswer::Granted;
    Poll();
    EXPECT_EQ(heard.back(), "write granted");
    EXPECT_TRUE(permissions.IsGranted("write"));
}

TEST_F(Services, AnAnswerThatThrowsIsNotRepeatedAndLosesNoOther) {
    Texts heard;
    device.GetPermissions().Request({"first", "second"}, [&](const std::string& name, PermissionAnswer) {
        heard.push_back(name);
        if (name == "first") throw std::runtime_error("handler");
    });
    // The exception leaves `Poll()`, yet the first answer must count as given by then and the
    // second must still be delivered, by this poll or the next.
    EXPECT_THROW(Poll(), std::runtime_error);
    Poll();
    EXPECT_EQ(heard, (Texts{"first", "second"}));
}

TEST_F(Services, LoopbackIsANetworkAndTheChainBreaksWhereItIsTold) {
    Connectivity& network = device.GetConnectivity();
    EXPECT_THAT(network.Interfaces(), testing::Contains(testing::Field(&NetworkInterface::isLoopback, true)));
    device.Script().interfaces = {{{.name = "lo", .isUp = true, .isLoopback = true}}};
    EXPECT_TRUE(network.ActiveCapabilities().value().HasCapability(12));

    // The columns are activity, manager, network and capabilities. A missing link turns its own
    // column and those after it false: without the manager, only the activity is left.
    const std::pair<MissingLink, std::vector<bool>> cases[] = {
        {MissingLink::Activity, {false, false, false, false}}, {MissingLink::Manager, {true, false, false, false}},
        {MissingLink::Network, {true, true, false, false}},    {MissingLink::Capabilities, {true, true, true, false}},
        {MissingLink::None, {true, true, true, true}},
    };
    for (const auto& [link, expected] : cases) {
        device.Script().missingLink = link;
        EXPECT_EQ((std::vector{network.HasActivity(), network.HasManager(), network.HasActiveNetwork(),
                               network.ActiveCapabilities().has_value()}),
                  expected);
    }
    // The last case left `missingLink` at `None`, so the interface being down is the sole reason
    // for having no capabilities.
    device.Script().interfaces = {{{.name = "lo", .isUp = false}}};
    EXPECT_FALSE(network.ActiveCapabilities());
}

TEST_F(Services, AWindowsProgramIsListedUntilItExitsAndReportsThatOnAnotherThread) {
    Processes& processes = device.GetProcesses();
    EXPECT_THROW(processes.Start({}, nullptr), DeviceError);

    // The shared pointer lets the callback be copied and keeps the promise alive for the thread
    // that fulfils it.
    const auto exit = std::make_shared<std::promise<std::pair<int, std::thread::id>>>();
    auto report = exit->get_future();
    const auto setup = processes.Start({.program = R"(C:\Data\Setup.exe)"},
                                       [exit](int code) { exit->set_value({code, std::this_thread::get_id()}); });
    // The program ignores the request to close, so it must stay listed. It is found as "setup",
    // without folder, ending or regard to case.
    device.Windows().processes.at(0)->closesWhenAsked = false;
    setup->CloseMainWindow();
    EXPECT_THAT(processes.FindByName("setup"), testing::ElementsAre(setup));

    device.Windows().processes.at(0)->Exit(3);
    // Killing a program that has already exited must not replace its exit code, so the report
    // still says 3.
    setup->Kill();
    EXPECT_THAT(report.get(), testing::Pair(3, testing::Ne(std::this_thread::get_id())));
    EXPECT_THAT(processes.FindByName("setup"), testing::IsEmpty());
}

TEST_F(Services, TheRegistryKeepsItsOrderAndIgnoresCase) {
    // `Alpha` exists only as the parent of `Deep`, its second spelling adds no subkey, and
    // `Soft\Under` merely begins like `Soft\Un`. That leaves Zeta and Alpha, in the order of
    // creation.
    for (const char* key : {R"(Soft\Un\Zeta)", R"(Soft\Un\Alpha\Deep)", R"(SOFT\UN\alpha)", R"(Soft\Under\Other)"}) {
        device.Windows().SetValue(key, "Location", key);
    }
    Registry& registry = device.GetRegistry();
    EXPECT_EQ(registry.SubkeyNames(R"(soft\un)"), (Texts{"Zeta", "Alpha"}));
    EXPECT_EQ(registry.Value(R"(soft\un\ZETA)", "location"), R"(Soft\Un\Zeta)");
    EXPECT_EQ(registry.Value(R"(Soft\Un\Zeta)", "Missing"), std::nullopt);
}

TEST_F(Services, WindowsAreFoundByTitleAndAMissingOneIsIgnored) {
    WindowManager& windows = device.GetWindowManager();
    device.Windows().windows.push_back({.title = "Companion"});
    windows.MoveWindow(windows.GetActiveWindow(), 10, 20, 800, 600, true);
    // The handle of a window that was not found is passed straight on. The checks below show that
    // the active window kept its place.
    windows.MoveWindow(windows.FindWindow("Missing"), 0, 0, 1, 1, true);
    windows.SetForegroundWindow(windows.FindWindow("Companion"));
    windows.SetForegroundWindow(WindowHandle::None);

    // The move takes a width and a height, while the rectangle holds edges: 10 + 800 = 810 and 20
    // + 600 = 620.
    EXPECT_EQ(windows.GetWindowRect(windows.GetActiveWindow()), (WindowRect{10, 20, 810, 620}));
    EXPECT_EQ(device.Windows().foregroundTitle, "Companion");
}

} // namespace
} // namespace Zelvo::Devices
