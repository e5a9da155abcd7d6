#pragma once

#include "base/time/DateTime.h"

#include <string>

namespace Zelvo::Files {

/// "<path>.corrupt-<yyyyMMdd-HHmmss>" at `now`, or that name with "-2", "-3"... after it, whichever is not taken yet by
/// anything, a link that leads nowhere included: where to keep what could not be read, so that nothing kept is ever
/// written over. Whoever fills it holds the lock of its folder, when others write there.
std::string AsideName(const std::string& path, const DateTime& now);

/// Moves the file, itself (a link is moved, not followed), to its AsideName, and gives that. Throws FileError.
std::string SetAside(const std::string& path, const DateTime& now);

} // namespace Zelvo::Files
