#pragma once

#include "base/files/Files.h"
#include "hub/Namespaces.h"
#include "services/http/Limits.h"

#include <cstdio>

namespace Zelvo::Hub {

/// Writes a line to the process's output, past the log.
inline void WriteToConsole(const std::string& line) { std::puts(line.c_str()); }

/// Runs `action`, and gives whether it came to its end. A failure goes to the console, as
/// "Exception while <doing> data: ...".
template <class Action>
bool TryWithData(std::string_view doing, Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        WriteToConsole(fmt::format("Exception while {} data: {}", doing, error.what()));
        return false;
    }
}

/// The most that a copy of a server's answer is read to: the answer as it is held (Limits::AnswerBytes), and room for
/// the indentation that it is written with.
inline std::int64_t LargestLocalCopy() { return 4 * Zelvo::Utils::Limits::AnswerBytes(); }

/// What `parse` makes of a file. None for one that is missing, which logs `whenMissing`, or that cannot be read; one
/// that is damaged is set aside as well, with a warning.
template <class Parse, class T = std::invoke_result_t<Parse, std::string>>
std::optional<T> ReadLocalCopy(const std::string& path, const std::string& whenMissing, Parse parse) {
    std::optional<T> copy;
    if (!Files::Exists(path)) {
        Log::Error(whenMissing);
        return copy;
    }
    TryWithData("loading", [&] {
        try {
            copy = parse(Files::ReadText(path, LargestLocalCopy()));
        } catch (const std::exception& error) {
            if (IsDamage(error)) SetAsideDamaged(path, error.what());
            throw;
        }
    });
    return copy;
}

} // namespace Zelvo::Hub
