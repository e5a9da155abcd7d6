#pragma once

#include "engine/Engine.h"

namespace Zelvo::Analytics {

/// Where the companion desktop program leaves its file.
class CompanionValues : public Component {
public:
    static std::string LocalDir();
    static std::string LocalFile() { return LocalDir() + "/companiondata.json"; }
};

/// What that file holds.
struct CompanionData {
    static void Describe(Type<CompanionData>& type) { type.Field("UserEmail", &CompanionData::UserEmail); }

    OptionalText UserEmail;
};

/// Reads who is training from the companion program's file.
class CompanionManager {
public:
    /// None unless the file can be read and holds a bare address: no display name, brackets or blanks around it.
    static OptionalText GetUserEmail();
};

} // namespace Zelvo::Analytics
