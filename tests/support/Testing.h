#pragma once

// All that a test of components needs. This is also the tests' precompiled header.

#include "base/files/Files.h"
#include "support/Spy.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Zelvo::Testing {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Gives a file this text, or takes it away where there is none.
inline void ReplaceOrDelete(const std::string& path, const std::optional<std::string>& text) {
    if (text) {
        Files::Replace(path, *text);
    } else {
        Files::Delete(path);
    }
}

/// For a Vector3: `EXPECT_THAT(transform.Position(), IsNear(Vector3(1, 0, 2)))`.
MATCHER_P(IsNear, expected, "is near " + ToText(expected)) {
    *result_listener << "which is " << ToText(arg);
    return glm::distance(arg, expected) < 1e-3f;
}

} // namespace Zelvo::Testing
