#pragma once

#include "device/desktop/DesktopContext.h"
#include "device/desktop/processes/ChildProcess.h"
#include "device/desktop/processes/Doorbell.h"

#include <future>
#include <list>
#include <map>

namespace Zelvo::Devices {

/// Decides whether this application is the one in front, and owns the programs that it has launched. Behind another
/// application it is paused and without focus, until that one ends or calls it back; behind a dialog it only lacks
/// focus.
class Foreground {
public:
    explicit Foreground(DesktopContext& context);

    /// Reports one change at most, so that a frame passes between losing the focus and getting it back.
    void Poll(DeviceListener& listener);

    bool IsRunning(const std::string& packageId);
    /// Calls a running application to the front. False when it is not running.
    bool SwitchTo(const std::string& packageId);
    void Launch(const std::string& packageId, const Command& command);
    void Return();

    // These reach only what Launch has started. A program is asked to end, and given its grace, on a thread of its own,
    // so that the frames go on meanwhile (see ChildProcess::End).
    void End(const std::string& packageId);
    void EndProcess(int processId);
    /// Hands over a running program that Launch started, for the caller to end: none when there is none.
    using Launched = std::map<std::string, ChildProcess>::node_type;
    Launched TakeOver(const std::string& packageId);

    void OpenDialog();
    void CloseDialog();

private:
    enum class State { Focused, BehindDialog, Paused };

    std::string DoorbellOf(const std::string& packageId) const;
    void GoBehind(const std::string& packageId);
    void QueueChange();

    DesktopContext& _context;
    Doorbell _doorbell;
    std::map<std::string, ChildProcess> _launched;
    std::list<std::future<void>> _ending; ///< Of programs that are given their grace; each waits, when it is dropped.
    std::optional<std::string> _inFront;
    int _openDialogs = 0;
    State _reported = State::Focused;
    std::deque<State> _changes;
};

} // namespace Zelvo::Devices
