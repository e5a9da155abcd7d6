#pragma once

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
    /// Asks the program to end, and kills it after two seconds. What it has started in turn is killed too.
    ~ChildProcess();

    int Id() const { return _id; }
    bool HasExited() const;
    /// Blocks until it has ended. Gives its exit code, or 128 plus the signal that killed it.
    int Wait() const;

private:
    int _id;
};

/// Starts a program that goes its own way. Throws DeviceError when it cannot be started.
void StartDetached(const Command& command);

} // namespace Zelvo::Devices
