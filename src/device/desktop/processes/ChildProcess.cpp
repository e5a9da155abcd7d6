#include "device/desktop/processes/ChildProcess.h"

#include "device/DeviceError.h"
#include "device/desktop/processes/Descriptor.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <optional>
#include <thread>

namespace Zelvo::Devices {
namespace {

using namespace std::chrono_literals;

enum class Lifetime { Owned, Detached };

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::vector<std::string> EnvironmentWith(const Command& command) {
    std::vector<std::string> environment = command.environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view inherited = *entry;
        const std::string_view name = inherited.substr(0, inherited.find('=') + 1);
        const auto replacesIt = [&](const std::string& given) { return given.starts_with(name); };
        if (!command.inheritsEnvironment && !IsSessionVariable(name.substr(0, name.size() - 1))) continue;
        if (std::ranges::none_of(command.environment, replacesIt)) environment.emplace_back(inherited);
    }
    return environment;
}

int ExitCodeOf(const siginfo_t& info) { return info.si_code == CLD_EXITED ? info.si_status : 128 + info.si_status; }

void Reap(pid_t id) { TEMP_FAILURE_RETRY(waitpid(id, nullptr, 0)); }

/// In the forked child, where nothing may allocate or lock: closes every descriptor above the standard three but
/// `kept`, so that the program inherits nothing that its launcher or a library in it has open, whether it was opened
/// to be closed on exec or not.
void CloseInherited(int kept) {
    const auto closeAll = [](unsigned first, unsigned last) {
        if (first > last || close_range(first, last, 0) == 0) return;
        rlimit limit{}; // a system without close_range
        if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
        for (rlim_t number = first; number <= last && number < limit.rlim_cur; ++number)
            close(static_cast<int>(number));
    };
    constexpr unsigned FirstOwn = 3;
    const auto keptNumber = static_cast<unsigned>(kept);
    if (keptNumber > FirstOwn) closeAll(FirstOwn, keptNumber - 1);
    closeAll(std::max(FirstOwn, keptNumber + 1), ~0U);
}

/// In the forked child, where nothing may allocate or lock, with every signal blocked: gives each signal its default
/// disposition, and then lets them all through. A signal that comes before the exec then does what it would do to the
/// program, rather than run a handler of the launcher's in a copy of it, and none that the launcher ignores is ignored
/// by the program.
void ResetSignals() {
    struct sigaction byDefault{};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    for (int number = 1; number < NSIG; ++number) {
        if (number != SIGKILL && number != SIGSTOP) sigaction(number, &byDefault, nullptr);
    }
    sigset_t none;
    sigemptyset(&none);
    pthread_sigmask(SIG_SETMASK, &none, nullptr);
}

/// In the forked child, where nothing may allocate or lock.
bool SettleLifetime(Lifetime lifetime, pid_t parent) {
    if (lifetime == Lifetime::Owned) {
        return setpgid(0, 0) == 0 && prctl(PR_SET_PDEATHSIG, SIGKILL) == 0 && getppid() == parent;
    }
    const pid_t grandchild = fork();
    if (grandchild > 0) _exit(0);
    return grandchild == 0 && setsid() >= 0;
}

pid_t Spawn(const Command& command, Lifetime lifetime) {
    const auto failure = [&](int code) {
        return DeviceError(
            fmt::format("Could not start '{}': {}", command.program, std::generic_category().message(code)));
    };
    std::vector<std::string> words = command.arguments, environment = EnvironmentWith(command);
    words.insert(words.begin(), command.program);
    const std::vector<char*> argv = Pointers(words), envp = Pointers(environment);
    const bool isPath = command.program.find('/') != std::string::npos;

    // A successful exec closes this pipe; a failed one sends its errno through it.
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw failure(errno);
    Descriptor reader(ends[0]), writer(ends[1]);

    // Until the child has put the launcher's handlers aside, no signal may reach it.
    sigset_t all, before;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
    const pid_t parent = getpid(), child = fork();
    if (child == 0) {
        ResetSignals();
        CloseInherited(writer.Number());
        if (SettleLifetime(lifetime, parent) &&
            (command.workingFolder.empty() || chdir(command.workingFolder.c_str()) == 0)) {
            // The searching form would hand a file that is no program to the shell.
            (isPath ? execve : execvpe)(argv[0], argv.data(), envp.data());
        }
        const int code = errno;
        std::ignore = write(writer.Number(), &code, sizeof code);
        _exit(127);
    }

    const int forkError = errno;
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (child < 0) throw failure(forkError);
    writer.Close();
    int code = 0;
    if (TEMP_FAILURE_RETRY(read(reader.Number(), &code, sizeof code)) <= 0) return child;
    Reap(child);
    throw failure(code);
}

} // namespace

bool IsSessionVariable(std::string_view name) {
    // The proxies are the session's way out to the network, which a simulation needs as much as the hub. A name and
    // password in one are the user's, not the hub's.
    static constexpr std::string_view Names[] = {
        // clang-format off
        "PATH", "HOME", "USER", "LOGNAME", "SHELL", "TERM", "LANG", "LANGUAGE", "TZ", "TMPDIR",
        "DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS", "PULSE_SERVER",
        "SSL_CERT_FILE", "SSL_CERT_DIR", "ZELVO_LOG", "ZELVO_TOUR", "ZELVO_TOUR_HANDS",
        "http_proxy", "https_proxy", "all_proxy", "no_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "NO_PROXY",
        // clang-format on
    };
    // The locale, the session's folders, the sound and window library, the sanitizers and the coverage tools.
    static constexpr std::string_view Families[] = {"LC_",    "XDG_",  "SDL_",  "ASAN_",
                                                    "UBSAN_", "LSAN_", "TSAN_", "LLVM_PROFILE_"};
    return std::ranges::find(Names, name) != std::end(Names) ||
           std::ranges::any_of(Families, [&](std::string_view family) { return name.starts_with(family); });
}

ChildProcess::ChildProcess(const Command& command)
    : _id(Spawn(command, Lifetime::Owned)), _endingSign(command.endingSign) {}

ChildProcess::~ChildProcess() {
    if (!_isReaped) End();
}

int ChildProcess::End() {
    kill(-_id, SIGTERM);
    // The sign is told by a change of the file's time, whatever that time says, so that a clock set otherwise in
    // either program changes nothing.
    const auto timeOfSign = [&]() -> std::optional<timespec> {
        struct stat status{};
        if (_endingSign.empty() || lstat(_endingSign.c_str(), &status) != 0) return std::nullopt;
        return status.st_mtim;
    };
    const auto asked = std::chrono::steady_clock::now();
    auto lastSign = asked;
    std::optional<timespec> seen = timeOfSign();
    while (!HasExited()) {
        const auto now = std::chrono::steady_clock::now();
        if (now - lastSign >= Grace || now - asked >= LongestGrace) break;
        std::this_thread::sleep_for(5ms);
        const std::optional<timespec> sign = timeOfSign();
        if (sign && (!seen || sign->tv_sec != seen->tv_sec || sign->tv_nsec != seen->tv_nsec)) {
            seen = sign;
            lastSign = std::chrono::steady_clock::now();
        }
    }
    kill(-_id, SIGKILL);
    kill(_id, SIGKILL); // in case it has left its group
    siginfo_t info{};
    const bool isKnown = TEMP_FAILURE_RETRY(waitid(P_PID, _id, &info, WEXITED)) == 0;
    _isReaped = true;
    if (!_endingSign.empty()) unlink(_endingSign.c_str());
    return isKnown ? ExitCodeOf(info) : 128 + SIGKILL;
}

bool ChildProcess::HasExited() const {
    // It is reaped only by End, so that its id cannot pass to another process before then.
    siginfo_t info{};
    return waitid(P_PID, _id, &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
}

int ChildProcess::Wait() const {
    siginfo_t info{};
    if (TEMP_FAILURE_RETRY(waitid(P_PID, _id, &info, WEXITED | WNOWAIT)) != 0) {
        throw DeviceError("Could not wait for a program: " + std::generic_category().message(errno));
    }
    return ExitCodeOf(info);
}

void StartDetached(const Command& command) { Reap(Spawn(command, Lifetime::Detached)); }

} // namespace Zelvo::Devices
