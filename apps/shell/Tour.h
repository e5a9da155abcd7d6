#pragma once

#include "shell/Hands.h"

#include <deque>

namespace Zelvo::Shell {

/// Works a program's screens by a script, as a person would, and quits at its end. One step a line; "#" begins a
/// comment. A TARGET is the end of an object's path (Login/Submit), or a text that is on the screen, in double quotes.
///
///     say TEXT           prints it
///     see TARGET         waits until a pointer could reach it
///     gone TARGET        waits until none could
///     once "TEXT"        as see, and fails if it is shown twice
///     click TARGET       waits until it is reachable and enabled, and clicks
///     fill TARGET TEXT   types over what the field holds
///     enter              presses that key
///     hold KEY           presses a letter's key, and keeps it down
///     release KEY
///     visit              waits until the application has lost the focus, and has it again
///     logged TEXT        waits for a line of the log that holds it, later than the last one waited for
///     rest SECONDS       does nothing for so long
///     shot NAME          saves NAME.png beside the script
///
/// A step that waits too long fails, and so does the tour when an exception is logged. A failure leaves a screenshot.
/// With the variable ZELVO_TOUR_HANDS set to "real", the input goes through the X server.
class Tour : public Tracked {
public:
    /// Follows `<folder>/<program>.tour`, from the first frame on. Throws when there is no such file.
    Tour(std::string folder, std::string program);
    ~Tour() override;

    /// Throws, saying why, unless every step was done. A last step that ends the application counts. Otherwise it
    /// leaves the file `<program>.passed` beside the script, as nobody sees the exit code of a program that the hub
    /// launched.
    void RequireFinished() const;

private:
    OwnedAsync<> Walk();
    OwnedAsync<> Take(std::string verb, std::string rest);
    OwnedAsync<> Await(std::function<bool()> condition);
    OwnedAsync<Ref<SceneObject>> AwaitUsable(std::string target);
    OwnedAsync<> AwaitLogged(std::string text);
    void Record(const LogEntry& entry);
    void SaveScreenshot(const std::string& name) const;

    const std::string _folder, _program;
    std::vector<std::string> _steps;
    std::size_t _stepsBegun = 0;
    bool _isWaiting = false;
    std::unique_ptr<Hands> _hands;

    mutable std::mutex _mutex; ///< The log is written from any thread.
    std::deque<std::string> _unreadLog;
    OptionalText _failure;
};

} // namespace Zelvo::Shell
