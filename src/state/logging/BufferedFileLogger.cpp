#include "state/logging/BufferedFileLogger.h"

#include "base/files/Files.h"
#include "base/files/Path.h"

namespace Zelvo::Utils {
namespace {

constexpr std::size_t InitialCapacity = 4096;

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
    _file = std::make_shared<LogFile>(Path::Join(App().PersistentDataPath(), "log_" + startTime + ".txt"));
    sb.reserve(InitialCapacity);
    // Before subscribing, so that no other thread's line gets ahead of it.
    AppendLine("=== Log started at " + startTime + " ===");
    App().GetLog().Subscribe({this, &BufferedFileLogger::HandleLog});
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
