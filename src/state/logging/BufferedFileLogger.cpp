#include "state/logging/BufferedFileLogger.h"

#include "base/files/Files.h"
#include "base/files/Path.h"

#include <ranges>

namespace Zelvo::Utils {
namespace {

constexpr std::size_t InitialCapacity = 4096;

/// Whether the name is one that a logger gives its file: "log_yyyy-MM-dd_HH-mm-ss.txt".
bool IsLogName(std::string_view name) {
    constexpr std::string_view Shape = "log_0000-00-00_00-00-00.txt";
    if (name.size() != Shape.size()) return false;
    for (std::size_t at = 0; at < Shape.size(); ++at) {
        const bool fits = Shape[at] == '0' ? name[at] >= '0' && name[at] <= '9' : name[at] == Shape[at];
        if (!fits) return false;
    }
    return true;
}

/// Deletes the oldest logs of earlier runs, so that with this run's there are at most `kept`. Their names sort by time.
void DeleteOldLogs(const std::string& folder, const std::string& current, int kept) {
    std::vector<std::string> logs;
    try {
        logs = Files::List(folder, "log_*.txt");
    } catch (const FileError& error) {
        if (!error.IsNotFound()) Log::Warning("Could not list the old logs: " + std::string(error.what()));
        return;
    }
    std::erase_if(logs, [&](const std::string& log) { return !IsLogName(Path::FileName(log)) || log == current; });
    const auto surplus = std::ssize(logs) - std::max(kept - 1, 0);
    for (const std::string& log : logs | std::views::take(std::max<std::ptrdiff_t>(surplus, 0))) {
        try {
            Files::Delete(log);
        } catch (const FileError& error) {
            Log::Warning("Could not delete an old log: " + std::string(error.what()));
        }
    }
}

} // namespace

/// The file, and the one chunk that may be on its way there. Whichever comes first, the worker or a Flush, writes that
/// chunk: so a Flush keeps the order without waiting for a busy pool.
class BufferedFileLogger::LogFile {
public:
    explicit LogFile(std::string path) : filePath(std::move(path)) {}

    void HandOver(std::string chunk) {
        const std::scoped_lock lock(_mutex);
        _handedOver = std::move(chunk);
    }

    void AppendHandedOver() {
        const std::scoped_lock lock(_mutex);
        Append(std::exchange(_handedOver, {}), "Logger FlushAsync failed: ");
    }

    void Append(const std::string& chunk, const std::string& failurePrefix) const {
        try {
            if (!chunk.empty()) Files::Append(filePath, chunk);
        } catch (const std::exception& error) {
            Log::Error(failurePrefix + error.what());
        }
    }

    std::atomic<bool> isFlushing = false;

private:
    const std::string filePath;
    std::mutex _mutex;
    std::string _handedOver;
};

void BufferedFileLogger::Describe(Type<BufferedFileLogger>& type) {
    type.Field("flushInterval", &BufferedFileLogger::flushInterval)
        .Field("maxBufferedLogs", &BufferedFileLogger::maxBufferedLogs)
        .Field("includeStackTrace", &BufferedFileLogger::includeStackTrace)
        .Field("keptLogFiles", &BufferedFileLogger::keptLogFiles)
        .Operation("AppendLine", &BufferedFileLogger::AppendLine)
        .Operation("FlushAsync", &BufferedFileLogger::FlushAsync)
        .Operation("Flush", &BufferedFileLogger::Flush);
}

void BufferedFileLogger::AppendLine(std::string_view text) {
    const std::scoped_lock lock(lockObj);
    sb.append(text).push_back('\n');
    ++bufferedLineCount;
}

void BufferedFileLogger::HandleLog(const LogEntry& entry) {
    std::string line = fmt::format("[{}] [{}] {}", App().GetClock().Now().Format("HH:mm:ss.fff"), EnumName(entry.level),
                                   entry.message);
    const bool isFailure = entry.level == LogLevel::Error || entry.level == LogLevel::Exception;
    if (includeStackTrace && isFailure) line += '\n' + entry.stackTrace;
    AppendLine(line);
}

void BufferedFileLogger::FlushAsync() {
    if (!_file || _file->isFlushing) return;
    std::string chunk = TakeBuffer();
    if (chunk.empty()) return;

    _file->isFlushing = true;
    _file->HandOver(std::move(chunk));
    App().Workers().Post([file = _file] {
        file->AppendHandedOver();
        file->isFlushing = false;
    });
}

void BufferedFileLogger::Flush() {
    if (!_file) return;
    _file->AppendHandedOver();
    _file->Append(TakeBuffer(), "Logger Flush failed: ");
}

void BufferedFileLogger::OnCreate() {
    const std::string startTime = App().GetClock().Now().Format("yyyy-MM-dd_HH-mm-ss");
    const std::string path = Path::Join(App().PersistentDataPath(), "log_" + startTime + ".txt");
    _file = std::make_shared<LogFile>(path);
    sb.reserve(InitialCapacity);
    // Before subscribing, so that no other thread's line gets ahead of it.
    AppendLine("=== Log started at " + startTime + " ===");
    App().GetLog().Subscribe({this, &BufferedFileLogger::HandleLog});
    if (keptLogFiles > 0) DeleteOldLogs(App().PersistentDataPath(), path, keptLogFiles);
}

void BufferedFileLogger::OnFrame() {
    timer += App().GetClock().RealDeltaTime();
    if (timer < flushInterval && bufferedLineCount < maxBufferedLogs) return;
    FlushAsync();
    timer = 0;
}

void BufferedFileLogger::OnApplicationPause(bool isPaused) {
    if (isPaused) Flush();
}

void BufferedFileLogger::OnApplicationQuit() {
    Flush();
    App().GetLog().Unsubscribe({this, &BufferedFileLogger::HandleLog});
}

void BufferedFileLogger::OnDestroy() {
    App().GetLog().Unsubscribe({this, &BufferedFileLogger::HandleLog});
    Flush();
}

std::string BufferedFileLogger::TakeBuffer() {
    const std::scoped_lock lock(lockObj);
    std::string chunk = sb;
    sb.clear(); // which keeps its capacity
    bufferedLineCount = 0;
    return chunk;
}

} // namespace Zelvo::Utils
