#pragma once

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

} // namespace Zelvo::Hub
