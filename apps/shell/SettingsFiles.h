#pragma once

#include "engine/Engine.h"

namespace Zelvo::Shell {

/// Throws, naming the file, unless it holds a JSON object.
Json ReadSettings(const std::string& path);

/// Adds what `values` lacks, at any depth.
void AddMissingSettings(Json& values, const Json& more);

/// Throws, naming the first key that is missing or wrong. Each must be a text that is not empty; those under "servers"
/// are HTTP addresses, unless they end in "Path". The value is never shown, as it may be a secret.
void CheckSettings(const Settings& settings, const std::vector<std::string>& keys);

} // namespace Zelvo::Shell
