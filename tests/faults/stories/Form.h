#pragma once

#include "base/text/Parse.h"

#include <cstdlib>

namespace Zelvo::Testing {

/// ZELVO_FAULTS=long chooses the long form of these tests.
inline bool IsLongForm() {
    const char* form = std::getenv("ZELVO_FAULTS");
    return form && std::string_view(form) == "long";
}

/// 1, unless ZELVO_FAULTS_SEED gives another.
inline int FaultSeed() {
    const char* seed = std::getenv("ZELVO_FAULTS_SEED");
    return seed ? ParseInt(seed).value() : 1;
}

} // namespace Zelvo::Testing
