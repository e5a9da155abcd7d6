#pragma once

#include <string>

namespace Zelvo::Demo {

/// Writes a package of the sample: `bin/<program>`, and its content from `share/zelvo` beside that `bin`. A package
/// that is already there stays as it is unless one of those files has changed.
///
/// Under the sanitizers the program is too large to copy, download and unpack for every test. The package then holds a
/// script that starts it where it lies.
void PackageSample(const std::string& packagePath, const std::string& program, const std::string& id,
                   const std::string& version);

} // namespace Zelvo::Demo
