/*
 * Turns messages and exceptions into entries and hands them to the application's stream, or
 * straight to stderr when there is no application. The stream echoes an entry if asked to and then
 * calls its subscribers, all under one recursive mutex.
 */
#include "engine/scene/application/Log.h"

#include "base/files/Path.h"
#include "base/text/Encoding.h"
#include "base/text/EnumText.h"
#include "engine/scene/application/Application.h"
#include "engine/scene/description/ValueType.h"

#include <fmt/format.h>

namespace Zelvo::Engine {
namespace {

void Echo(const LogEntry& entry) {
    // Other levels carry an origin as well, but only exceptions show it in the echo.
    const bool showsOrigin = entry.level == LogLevel::Exception && !entry.stackTrace.empty();
    // Text from outside, such as a name that a server gives, must not begin a line of its own.
    const std::string line = fmt::format("[{}] {}{}\n", EnumName(entry.level), EscapeControls(entry.message),
                                         showsOrigin ? " " + EscapeControls(entry.stackTrace) : "");
    std::fputs(line.c_str(), stderr);
}

void Publish(const LogEntry& entry) {
    if (Application::Exists()) {
        App().GetLog().Write(entry);
    } else {
        Echo(entry);
    }
}

} // namespace

void LogStream::Write(const LogEntry& entry) {
    const std::scoped_lock lock(_mutex);
    // The echo comes first, so the entry is out even if a subscriber fails.
    if (_echo) Echo(entry);
    try {
        _subscribers.Invoke(entry);
    } catch (const std::exception& error) {
        // Echoed, not written to the stream, which would call the failing subscriber again.
        Echo({LogLevel::Exception, fmt::format("A log subscriber failed: {}", error.what())});
    }
}

void LogStream::Subscribe(const Callback<LogEntry>& subscriber) {
    const std::scoped_lock lock(_mutex);
    _subscribers.Add(subscriber);
}

void LogStream::Unsubscribe(const Callback<LogEntry>& subscriber) {
    // Waits for a write on another thread to end, since subscribers run under this mutex.
    const std::scoped_lock lock(_mutex);
    _subscribers.Remove(subscriber);
}

void Log::Write(LogLevel level, std::string message, Context context, Where where) {
    Publish(
        {level, std::move(message), fmt::format("at {}:{}", Path::FileName(where.file_name()), where.line()), context});
}

void Log::Info(std::string message, Context context, Where where) {
    // `where` is passed on, as the default would otherwise name this line and not the caller's.
    Write(LogLevel::Log, std::move(message), context, where);
}

void Log::Warning(std::string message, Context context, Where where) {
    Write(LogLevel::Warning, std::move(message), context, where);
}

void Log::Error(std::string message, Context context, Where where) {
    Write(LogLevel::Error, std::move(message), context, where);
}

void Log::Exception(const std::exception_ptr& exception, Context context) {
    std::string message = "An exception of unknown type was thrown.";
    try {
        // Rethrowing is the way to learn the type, so `exception` must not be null.
        std::rethrow_exception(exception);
    } catch (const Cancelled&) {
        // A cancelled task is no failure, so nothing is published.
        return;
    } catch (const std::exception& error) {
        message = fmt::format("{}: {}", ShortTypeName(typeid(error)), error.what());
    } catch (...) { // NOLINT(bugprone-empty-catch): the message above stands
    }
    Publish({LogLevel::Exception, std::move(message), context ? "at " + context->ToString() : "", context});
}

void LogListenerFailure(const Listener& listener) {
    // Must be called from within a catch block, where there is a current exception. A target that
    // is no Object leaves the entry without a context.
    Log::Exception(std::current_exception(), dynamic_cast<const Object*>(listener.lifetime.Subject()));
}

} // namespace Zelvo::Engine
