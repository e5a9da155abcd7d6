/*
 * Launches programs through a DesktopDevice and checks what they are given, what they do not
 * inherit, how the focus moves and when they end. Small shell scripts, installed as packages, act
 * as the programs. They write what they see beneath the device's folder, which reaches them as
 * ZELVO_DEVICE, and the test reads it once the focus is back or the file has appeared. The
 * device's events arrive through polls, so a typical test launches, polls for the loss of focus
 * and then waits for its return.
 */
#include "DeviceFixture.h"
#include "base/text/Text.h"
#include "device/desktop/processes/ChildProcess.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <csignal>

namespace Zelvo::Devices {
namespace {

// Polls are compared with these as whole lists, so the order counts: the focus goes before the
// pause and comes back after the resume.
const Texts Away{"no focus", "pause"}, Back{"resume", "focus"};

void Launch(Device& from, const std::string& id) {
    from.GetActivities().StartActivity(from.GetPackageManager().LaunchIntentFor(id));
}

/// One that has ended and awaits its parent counts as gone.
bool IsAlive(int processId) try {
    // In stat the state letter follows the name in parentheses, as in "42 (tail) Z 1", so this
    // finds a zombie whatever its program is called.
    return !Contains(Files::ReadBytes("/proc/" + std::to_string(processId) + "/stat"), ") Z ");
} catch (const FileError&) {
    // A process that has been reaped has no stat file any more, and the read fails.
    return false;
}

class Launching : public DeviceFixture {
protected:
    // The script's exec turns the shell into tail under the same process id, so the number that $$
    // wrote names the process that lasts. It ends only when something ends it from outside.
    void InstallLastingSimulation() {
        Testing::InstallScriptPackage(device, "sim", "1",
                                      R"(echo $$ >> "$ZELVO_DEVICE/started"; exec tail -f /dev/null)");
    }

    int TakeProcessId() {
        const std::string path = root + "/started";
        // The shell creates the file before echo writes to it, so a file that exists may still be
        // empty.
        EXPECT_TRUE(Eventually([&] { return Files::Exists(path) && Files::Size(path) > 0; }));
        const int id = std::stoi(Files::ReadBytes(path));
        // Deleted so that the next call waits for the next program and does not read this id
        // again.
        Files::Delete(path);
        return id;
    }
};

TEST_F(Launching, AProgramGetsItsArgumentsAndTheDeviceAndTheFocusReturnsWhenItEnds) {
    // Each argument is printed with a bar after it, so "a b" shows as one. The data file is named
    // without a folder, so cat finds it only when the program starts in its package's folder.
    const std::string script = "#!/bin/sh\nprintf '%s|' \"$ZELVO_PACKAGE\" \"$@\" $(cat data) > \"$ZELVO_DEVICE/seen\"";
    WritePackage(folder / "p", {"sim", "1", "bin/run", {"a b", "$(id); *"}}, {{"bin/run", script}, {"data", "own"}});
    device.Packages().Install(folder / "p", "sim", "1");

    Launch(device, "sim");
    EXPECT_EQ(Poll(), Away);
    EXPECT_EQ(NextChange(), Back);
    // A shell between the launcher and the program would have split "a b" and run $(id); the exact
    // text shows that neither happened.
    EXPECT_EQ(Files::ReadBytes(root + "/seen"), "sim|a b|$(id); *|own|");
}

TEST_F(Launching, AProgramGetsTheSharedSettingsAndTheSessionButNoneOfTheLaunchersSecrets) {
    // The hub's settings file holds the storage signatures, the client credential and the token key.
    setenv("ZELVO_SETTINGS", "/home/trainer/servers.json", 1);
    setenv("SERVICE_TOKEN", "a secret", 1);
    setenv("LC_TIME", "es_ES.UTF-8", 1);
    // The session's way out, which the simulation needs as much as its launcher.
    const std::pair<const char*, const char*> proxies[] = {{"https_proxy", "http://proxy.example:3128"},
                                                           {"HTTP_PROXY", "http://user:pw@proxy.example:8080"},
                                                           {"no_proxy", "localhost,127.0.0.1"},
                                                           {"NO_PROXY", ".internal"}};
    for (const auto& [name, value] : proxies) setenv(name, value, 1);
    device.ShareSettings(R"({"servers":{"api":"http://127.0.0.1:1"}})");
    Testing::InstallScriptPackage(device, "sim", "1", R"(env > "$ZELVO_DEVICE/environment")");
    Launch(device, "sim");
    EXPECT_EQ(Poll(), Away);
    EXPECT_EQ(NextChange(), Back);
    // The variables go before anything is read or checked, so that a read that throws cannot leave
    // them to the tests that follow.
    unsetenv("ZELVO_SETTINGS");
    unsetenv("SERVICE_TOKEN");
    unsetenv("LC_TIME");
    for (const auto& [name, value] : proxies) unsetenv(name);

    const std::string environment = Files::ReadBytes(root + "/environment");
    EXPECT_THAT(environment, testing::Not(testing::HasSubstr("ZELVO_SETTINGS")));
    // Looks for the value and not the name, so a secret handed on under another name is found too.
    EXPECT_THAT(environment, testing::Not(testing::HasSubstr("a secret")));
    // The line break after sim makes sure that the value ends there.
    for (const std::string& given : {"ZELVO_DEVICE=" + root, std::string("ZELVO_PACKAGE=sim\n"),
                                     std::string(R"(ZELVO_SHARED_SETTINGS={"servers":{"api":"http://127.0.0.1:1"}})"),
                                     std::string("LC_TIME=es_ES.UTF-8"), "PATH=" + std::string(std::getenv("PATH"))}) {
        EXPECT_THAT(environment, testing::HasSubstr(given));
    }
    for (const auto& [name, value] : proxies) {
        EXPECT_THAT(environment, testing::HasSubstr(fmt::format("{}={}\n", name, value)));
    }
}

TEST_F(Launching, AProgramInheritsNoDescriptorOfItsLauncher) {
    // What a library of the launcher may hold open without closing it on exec: a connection, and a private file.
    const int listener = socket(AF_INET, SOCK_STREAM, 0), connection = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    // Binding to port 0 lets the kernel choose a free port, and this reads back which one it was,
    // for connect to use.
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), 0);
    // The kernel completes the connection from the listen queue, so nobody has to accept it.
    ASSERT_EQ(connect(connection, reinterpret_cast<sockaddr*>(&address), size), 0);
    // Like the two sockets, this is opened without close-on-exec, so exec by itself would pass it
    // on to the program.
    const int file = open(folder.Write("token.txt", "secret").c_str(), O_RDONLY);
    ASSERT_GE(file, 0);

    // With exec, ls takes the shell's place, so /proc/self lists the descriptors that the program
    // itself was given.
    Testing::InstallScriptPackage(device, "sim", "1", R"(exec ls -l /proc/self/fd/ > "$ZELVO_DEVICE/descriptors")");
    Launch(device, "sim");
    EXPECT_EQ(Poll(), Away);
    EXPECT_EQ(NextChange(), Back);
    for (const int descriptor : {listener, connection, file}) close(descriptor);

    Texts inherited;
    for (const std::string& line : Split(Files::ReadText(root + "/descriptors"), "\n")) {
        const auto arrow = line.find(" -> ");
        if (arrow == std::string::npos) continue;
        // In "... 10:00 5 -> /tmp/token.txt" the arrow begins at the space after the 5. The search
        // backwards from the character before it finds the space in front of the 5, which leaves
        // "5".
        const std::string number = line.substr(line.rfind(' ', arrow - 1) + 1, arrow - line.rfind(' ', arrow - 1) - 1);
        // The standard three, and the folder that ls itself reads.
        if (std::stoi(number) > 2 && !line.substr(arrow + 4).starts_with("/proc/")) inherited.push_back(line);
    }
    EXPECT_THAT(inherited, testing::IsEmpty());
}

TEST_F(Launching, AProgramStartsWithEverySignalAtItsDefault) {
    // As the hub has them: its quit signals caught, a broken pipe ignored, and some blocked on a thread.
    struct sigaction caught{}, ignored{}, kept[4]{};
    caught.sa_handler = [](int) {};
    // Exec resets a caught signal to its default by itself, but an ignored one and the mask of
    // blocked ones pass through it, so the launch has to clear those two.
    ignored.sa_handler = SIG_IGN;
    const int signals[] = {SIGTERM, SIGINT, SIGHUP, SIGPIPE};
    for (int index = 0; index < 4; ++index) {
        sigaction(signals[index], signals[index] == SIGPIPE ? &ignored : &caught, &kept[index]);
    }
    sigset_t blocked, before;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGTERM);
    sigaddset(&blocked, SIGUSR1);
    pthread_sigmask(SIG_BLOCK, &blocked, &before);

    Testing::InstallScriptPackage(device, "sim", "1",
                                  R"(exec grep -E '^Sig(Blk|Ign|Pnd)' /proc/self/status > "$ZELVO_DEVICE/signals")");
    Launch(device, "sim");
    EXPECT_EQ(Poll(), Away);
    EXPECT_EQ(NextChange(), Back);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    for (int index = 0; index < 4; ++index) sigaction(signals[index], &kept[index], nullptr);

    // In these masks signal n is bit n - 1: an inherited ignored SIGPIPE, which is 13, would show
    // as 0000000000001000 in SigIgn.
    EXPECT_EQ(Files::ReadText(root + "/signals"),
              "SigPnd:\t0000000000000000\nSigBlk:\t0000000000000000\nSigIgn:\t0000000000000000\n");
}

TEST_F(Launching, ARunningSimulationCallsTheHubBackAndIsNotStartedTwice) {
    InstallLastingSimulation();
    Launch(device, "sim");
    const int process = TakeProcessId();
    EXPECT_EQ(Poll(), Away);
    // The program still runs, so no return of the focus follows by itself.
    EXPECT_EQ(Poll(), Texts{});

    // A second device on the same root plays the simulation's side, so that both ends of the
    // exchange can be polled from one process.
    DesktopDevice simulation(root, "sim");
    Launch(simulation, "hub");
    EXPECT_EQ(Poll(), Back);
    Heard heard;
    simulation.Poll(heard);
    EXPECT_EQ(heard.events, Away);

    Launch(device, "sim");
    EXPECT_EQ(Poll(), Away);
    simulation.Poll(heard);
    // The listener still holds the events of its first poll, so only the last one is compared.
    EXPECT_EQ(heard.events.back(), "focus");
    EXPECT_TRUE(IsAlive(process));
}

TEST_F(Launching, WhatCannotBeStartedThrowsAndTheFocusStays) {
    {
        // An id that once had a device, and has none now, cannot be launched.
        const DesktopDevice ended(root, "ended");
    }
    EXPECT_THROW(Launch(device, "ended"), DeviceError);
    EXPECT_THROW(device.GetActivities().StartActivity(Intent{.packageId = "../Running/hub"}), DeviceError);

    // Without a #! line the kernel refuses to run the file. A function such as execvp would then
    // hand it to a shell, but the launch has to throw.
    WritePackage(folder / "p", {"sim", "1", "run"}, {{"run", "echo no shell may run this"}});
    device.Packages().Install(folder / "p", "sim", "1");
    EXPECT_THROW(Launch(device, "sim"), DeviceError);
    // None of the three failed launches may have taken the focus, not even for a moment.
    EXPECT_EQ(Poll(), Texts{});
}

TEST_F(Launching, AProgramEndsWhenItIsKilledUpdatedOrItsLauncherGoes) {
    // Held in an optional so that the last ending can destroy it. That one has to stay last,
    // because the others and every launch need the launcher.
    std::optional<DesktopDevice> launcher(std::in_place, root, "launcher");
    Heard heard;
    const std::function<void()> endings[] = {
        [&] { launcher->GetEnterpriseService().KillAppsByPidOrPackageName({}, {"sim"}); },
        [&] { launcher->GetInstallerPlugin().InstallApp(folder / "update", "sim", "2"); },
        [&] { launcher.reset(); },
    };
    Testing::WriteScriptPackage(folder / "update", "sim", "2");
    for (const auto& end : endings) {
        // The update puts another package in its place, so the lasting script is installed anew
        // for each ending.
        InstallLastingSimulation();
        Launch(*launcher, "sim");
        const int process = TakeProcessId();
        EXPECT_TRUE(IsAlive(process));
        end();
        EXPECT_TRUE(Eventually([&] {
            if (launcher) launcher->Poll(heard);
            return !IsAlive(process);
        }));
    }
}

// A busy headset may take longer to write what waits than a program is given when it says nothing.
TEST_F(Launching, AProgramThatIsEndedHasTheTimeItSaysItNeedsAndNoMore) {
    // On TERM the script touches its sign once a beat, a quarter of a second apart, and then
    // either saves and exits or hangs. It sleeps in short steps because a shell runs a trap only
    // after the command in hand has ended.
    const auto ending = [](int beats, bool exits) {
        return fmt::format(R"(trap 'i=0; while [ $i -lt {} ]; do touch "$ZELVO_DEVICE/Running/$ZELVO_PACKAGE.ending"; )"
                           R"(sleep 0.25; i=$((i+1)); done; {}' TERM
echo $$ >> "$ZELVO_DEVICE/started"
while :; do sleep 0.05; done)",
                           beats,
                           exits ? R"(echo saved > "$ZELVO_DEVICE/saved"; exit 0)" : "while :; do sleep 0.05; done");
    };
    // Four beats make a second, so 4 * Grace + 4 beats last one second longer than Grace: a Grace
    // of 5 would give 24 beats, or six seconds.
    const struct {
        std::string script;
        bool isSaved;
    } cases[] = {
        {ending(4 * ChildProcess::Grace.count() + 4, true), true}, // a second longer than a silent one gets
        {ending(4, false), false},                                 // signs for a second, and then it hangs
    };
    for (const auto& [script, isSaved] : cases) {
        // What the first case saved would otherwise be taken for the work of the second.
        Files::Delete(root + "/saved");
        Testing::InstallScriptPackage(device, "sim", "1", script);
        Launch(device, "sim");
        const int process = TakeProcessId();
        // The caller does not wait out the grace: its frames go on while the program ends.
        device.GetEnterpriseService().KillAppsByPidOrPackageName({}, {"sim"});
        EXPECT_TRUE(IsAlive(process));
        EXPECT_TRUE(Eventually([&] { return Poll(), !IsAlive(process); }));
        EXPECT_EQ(Files::Exists(root + "/saved"), isSaved) << script;
        // The script never deletes its sign, so it is the device that has to clear it away, also
        // after a program that hung.
        EXPECT_TRUE(Eventually([&] { return !Files::Exists(root + "/Running/sim.ending"); }));
        Poll();
    }
}

TEST_F(Launching, AProgramEndsWhenItsLauncherIsKilled) {
    InstallLastingSimulation();
    const pid_t launcher = fork();
    // The child is a copy of this test with its device. It launches and then waits for signals, so
    // that the program has a living launcher until the kill.
    if (launcher == 0) {
        Launch(device, "sim");
        while (true) pause();
    }
    const int process = TakeProcessId();
    // SIGKILL lets no destructor or handler of the launcher run, so the program must end without
    // its help.
    kill(launcher, SIGKILL);
    waitpid(launcher, nullptr, 0);
    EXPECT_TRUE(Eventually([&] { return !IsAlive(process); }));
}

TEST_F(Launching, AScriptedLaunchRunsNothingAndLastsUntilTheUserReturns) {
    device.Script().runsPrograms = false;
    InstallLastingSimulation();
    // One failure is set up: the first launch throws and the second goes through.
    device.Script().Fail(DeviceCall::LaunchIntentFor, "busy", 1);
    EXPECT_THROW(Launch(device, "sim"), DeviceError);

    Launch(device, "sim");
    EXPECT_EQ(Poll(), Away);
    EXPECT_EQ(Poll(), Texts{});
    // No program is there to end, so the focus comes back only through this call.
    device.ReturnToFront();
    EXPECT_EQ(Poll(), Back);
    EXPECT_THAT(device.Record().intents, testing::ElementsAre(testing::Field(&Intent::packageId, "sim")));
    EXPECT_FALSE(Files::Exists(root + "/started"));
}

TEST_F(Launching, TheBrowserGetsTheAddressAsOneArgument) {
    // The text is written under another name and then moved, so that the awaited file is complete
    // as soon as it exists.
    const std::string browser = folder.Write("browser", "#!/bin/sh\nprintf '%s|' \"$@\" > $0.new; mv $0.new $0.seen");
    std::filesystem::permissions(browser, std::filesystem::perms::owner_all);
    device.Script().browser = browser;

    // A browser would read an address that begins with a dash as an option.
    EXPECT_THROW(device.GetBrowser().Open("--profile=x"), DeviceError);
    device.GetBrowser().Open("https://example.org/?a=1&b=$(id) `id`");
    ASSERT_TRUE(Eventually([&] { return Files::Exists(browser + ".seen"); }));
    // A single bar at the end means a single argument, with its spaces, $(id) and backquotes as
    // they were.
    EXPECT_EQ(Files::ReadBytes(browser + ".seen"), "https://example.org/?a=1&b=$(id) `id`|");

    device.Script().browser = folder / "missing";
    EXPECT_THROW(device.GetBrowser().Open("https://example.org"), DeviceError);
}

} // namespace
} // namespace Zelvo::Devices
