#pragma once

#include "engine/scene/events/Event.h"
#include "engine/scene/objects/Object.h"

#include <exception>
#include <mutex>
#include <source_location>

namespace Zelvo::Engine {

enum class LogLevel { Error, Assert, Warning, Log, Exception };

struct LogEntry {
    LogLevel level;
    std::string message;
    std::string stackTrace; ///< Where it came from: "at Timer.cpp:41", or for an exception the object it left.
    Ref<const Object> context;
};

/// The application's one stream of log entries. Any thread may write to it; subscribers run on the writing thread, one
/// entry at a time, and may log again.
class LogStream {
public:
    explicit LogStream(bool echo) : _echo(echo) {}

    void Write(const LogEntry& entry);
    void Subscribe(const Callback<LogEntry>& subscriber);
    /// When this returns, the subscriber is not running on any other thread.
    void Unsubscribe(const Callback<LogEntry>& subscriber);

private:
    std::recursive_mutex _mutex;
    Event<LogEntry> _subscribers;
    bool _echo;
};

/// Writes to the log stream, from any thread.
struct Log {
    using Context = Ref<const Object>;
    using Where = std::source_location;

    static void Write(LogLevel level, std::string message, Context context = {}, Where where = Where::current());
    static void Info(std::string message, Context context = {}, Where where = Where::current());
    static void Warning(std::string message, Context context = {}, Where where = Where::current());
    static void Error(std::string message, Context context = {}, Where where = Where::current());
    /// Writes "Class: message". Cancelled is left out.
    static void Exception(const std::exception_ptr& exception, Context context = {});
};

/// Runs `action`. An exception that leaves it is logged against `context`, and goes no further.
template <class Context, class Action>
void Contained(const Context& context, Action&& action) {
    try {
        action();
    } catch (...) {
        Log::Exception(std::current_exception(), context);
    }
}

} // namespace Zelvo::Engine
