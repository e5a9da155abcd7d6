#pragma once

#include "base/files/Files.h"
#include "hub/Namespaces.h"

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

/// What `parse` makes of a file. None for one that is missing, which logs `whenMissing`, or that cannot be read.
template <class Parse, class T = std::invoke_result_t<Parse, std::string>>
std::optional<T> ReadLocalCopy(const std::string& path, const std::string& whenMissing, Parse parse) {
    std::optional<T> copy;
    if (Files::Exists(path)) {
        TryWithData("loading", [&] { copy = parse(Files::ReadText(path)); });
    } else {
        Log::Error(whenMissing);
    }
    return copy;
}

} // namespace Zelvo::Hub
