#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace Zelvo::Devices {

/// A program and what it is given. No shell reads any of it.
struct Command {
    std::string program; ///< A name without a slash is looked for on the PATH.
    std::vector<std::string> arguments = {};
    std::string workingFolder = {};            ///< Empty for the caller's.
    std::vector<std::string> environment = {}; ///< "NAME=value", over the caller's own.
    /// When false, the program gets of the caller's own variables only those of the desktop session, its proxies, the
    /// locale and the tools that run programs (see IsSessionVariable): none that may name or hold the caller's secrets.
    bool inheritsEnvironment = true;
    /// A file whose time the program keeps changing while it ends, to say that it is still at work (see
    /// ChildProcess::End). Empty for a program that gives no such sign.
    std::string endingSign = {};
};

/// Whether a variable of that name describes the desktop session, its proxies, the locale or the tools that run
/// programs.
bool IsSessionVariable(std::string_view name);

/// A program that does not outlive this object, nor the thread that started it. It inherits the standard input, output
/// and error, and no other descriptor.
class ChildProcess {
public:
    /// Throws DeviceError when the program cannot be started.
    explicit ChildProcess(const Command& command);
    ChildProcess(const ChildProcess&) = delete;
    /// Ends it as End does, unless that is done.
    ~ChildProcess();

    /// A program that has been asked to end keeps its grace for this long after the last sign that it gave, or after
    /// it was asked when it gives none.
    static constexpr std::chrono::seconds Grace{2};
    /// However many signs it gives, a program is killed this long after it was asked to end.
    static constexpr std::chrono::seconds LongestGrace{30};

    int Id() const { return _id; }
    bool HasExited() const;
    /// Blocks until it has ended. Gives its exit code, or 128 plus the signal that killed it.
    int Wait() const;
    /// Asks the program to end (SIGTERM to its group), waits for it while it keeps its grace, and then kills it and
    /// whatever it has started in turn. Gives its exit code as Wait does. Once it has ended, only Id and HasExited
    /// may be called.
    int End();

private:
    int _id;
    std::string _endingSign;
    bool _isReaped = false;
};

/// Starts a program that goes its own way. Throws DeviceError when it cannot be started.
void StartDetached(const Command& command);

} // namespace Zelvo::Devices
