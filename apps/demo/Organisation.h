#pragma once

#include "sandbox/Content.h"

namespace Zelvo::Demo {

// How to log in. These open nothing but a sandbox.
inline const std::string Email = "ana@example.org";
inline const std::string Password = "Training-2468";
inline const std::string Code = "482915";
constexpr int AccountId = 1042, CodeId = 2077;

/// The package id of the catalogue entry with that name, such as "FireSafety".
std::string PackageIdOf(const std::string& appName);

/// A made-up organisation, for a sandbox to serve: one account, one login code, the hub's own hidden entry and a
/// catalogue of simulations at `version`. Each of those is the sample program, packaged under an id of its own into
/// `workFolder` (see PackageSample).
Servers::Content Organisation(const std::string& workFolder, const std::string& sampleProgram,
                              const std::string& version = "1.0.0");

} // namespace Zelvo::Demo
