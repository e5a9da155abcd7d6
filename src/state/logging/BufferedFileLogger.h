#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils {

/// Copies the whole log stream, from its creation to its end, into "log_<start time>.txt" in the persistent data
/// folder. Lines gather in memory and are appended by a worker; only a pause, quitting and destruction make the main
/// thread write. A chunk that cannot be written is lost, and reported in the log. When it is created it deletes the
/// oldest files of earlier runs, beyond the newest few.
class BufferedFileLogger : public Component {
public:
    static void Describe(Type<BufferedFileLogger>& type);

    // From any thread. Control characters of the text are written escaped (see EscapeControls), so that each entry
    // begins a line of the file, and nothing else does.
    void AppendLine(std::string_view text);
    void HandleLog(const LogEntry& entry);

    // From the main thread.
    /// While an earlier one is under way, the lines stay in the buffer.
    void FlushAsync();
    /// On return every line so far has been written, in order.
    void Flush();

    float flushInterval = 5;        ///< Real seconds.
    int maxBufferedLogs = 50;       ///< So many entries are flushed without waiting for the interval.
    bool includeStackTrace = false; ///< After errors and exceptions.
    int keptLogFiles = 10;          ///< With this run's; 0 keeps them all.

private:
    class LogFile;

    void OnCreate() override;
    void OnFrame() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    /// One entry, which may hold a line break of its own: before a stack trace.
    void AppendEntry(std::string_view entry);
    std::string TakeBuffer();

    std::mutex lockObj; ///< Guards the buffer and changes of its count. Never held while writing or logging.
    std::string sb;
    std::atomic<int> bufferedLineCount = 0;
    float timer = 0;
    std::shared_ptr<LogFile> _file; ///< All that the worker touches. None before creation.
};

} // namespace Zelvo::Utils
