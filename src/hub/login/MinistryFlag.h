#pragma once

#include "hub/Namespaces.h"
#include "state/flags/FlagChecker.h"

namespace Zelvo::Hub {

/// Guards what only the ministry's edition of the hub does. This is not that edition.
class MinistryFlag : public FlagChecker {
public:
    bool CheckFlag() const override { return false; }
};

} // namespace Zelvo::Hub
