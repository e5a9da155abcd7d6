#pragma once

#include "engine/Engine.h"

namespace Zelvo::Fuzz {

/// One way in for bytes from outside. It runs inside an application that has all types.
struct Target {
    std::string_view name;
    /// A well-formed input, from which mutation starts.
    std::string (*seed)();
    /// Catches only what the code under it documents, so that any other exception is a finding.
    void (*feed)(const std::string& bytes);
};

const std::vector<Target>& Targets();

} // namespace Zelvo::Fuzz
