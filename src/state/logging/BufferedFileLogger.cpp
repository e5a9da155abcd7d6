#include "state/logging/BufferedFileLogger.h"

#include "base/files/Files.h"
#include "base/files/Path.h"
#include "base/text/Encoding.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <ranges>

namespace Zelvo::Utils {
namespace {

constexpr std::size_t InitialCapacity = 4096;

constexpr int MostRunsInASecond = 1000;

/// Whether the name is one that a logger gives its file: "log_yyyy-MM-dd_HH-mm-ss.txt", or with "-2", "-3"... before
/// the ".txt" for a run that began in the same second as another.
bool IsLogName(std::string_view name) {
    constexpr std::string_view Shape = "log_0000-00-00_00-00-00", Extension = ".txt";
    if (name.size() < Shape.size() + Extension.size() || !name.ends_with(Extension)) return false;
    for (std::size_t at = 0; at < Shape.size(); ++at) {
        const bool fits = Shape[at] == '0' ? name[at] >= '0' && name[at] <= '9' : name[at] == Shape[at];
        if (!fits) return false;
    }
    std::string_view number = name.substr(Shape.size(), name.size() - Shape.size() - Extension.size());
    if (number.empty()) return true;
    if (!number.starts_with('-')) return false;
    number.remove_prefix(1);
    return !number.empty() && number[0] != '0' &&
           std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
}

/// The log file of a run that began at that time, made empty and so taken from any other run, of this program or
/// another instance of it, that began in the same second. Where none can be made, the appends say why.
std::string ClaimLogFile(const std::string& folder, const std::string& startTime) {
    const std::string first = Path::Join(folder, "log_" + startTime + ".txt");
    for (int number = 1; number <= MostRunsInASecond; ++number) {
        const std::string path =
            number == 1 ? first : Path::Join(folder, fmt::format("log_{}-{}.txt", startTime, number));
        const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (descriptor >= 0) {
            close(descriptor);
            return path;
        }
        if (errno != EEXIST) break;
    }
    return first;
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
/// Its name is taken at the first append, so that the file is created by it, and a run that began in the same second
/// and wrote first keeps its own.
class BufferedFileLogger::LogFile {
public:
    LogFile(std::string folder, std::string startTime) : _folder(std::move(folder)), _startTime(std::move(startTime)) {}

    void HandOver(std::string chunk) {
        const std::scoped_lock lock(_mutex);
        _handedOver = std::move(chunk);
    }

    void AppendHandedOver() {
        const std::scoped_lock lock(_mutex);
        Append(std::exchange(_handedOver, {}), "Logger FlushAsync failed: ");
    }

    void Append(const std::string& chunk, const std::string& failurePrefix) {
        try {
            if (chunk.empty()) return;
            std::call_once(_isClaimed, [this] { _path = ClaimLogFile(_folder, _startTime); });
            Files::Append(_path, chunk);
        } catch (const std::exception& error) {
            Log::Error(failurePrefix + error.what());
        }
    }

    std::atomic<bool> isFlushing = false;

private:
    const std::string _folder, _startTime;
    std::once_flag _isClaimed;
    std::string _path;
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

void BufferedFileLogger::AppendLine(std::string_view text) { AppendEntry(EscapeControls(text)); }

void BufferedFileLogger::AppendEntry(std::string_view entry) {
    const std::scoped_lock lock(lockObj);
    sb.append(entry).push_back('\n');
    ++bufferedLineCount;
}

void BufferedFileLogger::HandleLog(const LogEntry& entry) {
    std::string line = fmt::format("[{}] [{}] {}", App().GetClock().Now().Format("HH:mm:ss.fff"), EnumName(entry.level),
                                   EscapeControls(entry.message));
    const bool isFailure = entry.level == LogLevel::Error || entry.level == LogLevel::Exception;
    if (includeStackTrace && isFailure) line += '\n' + EscapeControls(entry.stackTrace);
    AppendEntry(line);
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
    _file = std::make_shared<LogFile>(App().PersistentDataPath(), startTime);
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
