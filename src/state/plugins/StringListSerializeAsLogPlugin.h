#pragma once

#include "state/plugins/SerializePlugin.h"

namespace Zelvo::Utils::ScriptableVariables {

/// Saves a list as plain lines, for people to read. No plug-in loads such a file.
class StringListSerializeAsLogPlugin : public SerializePlugin<SharedList<std::string>> {
public:
    void Serialize() override;
};

} // namespace Zelvo::Utils::ScriptableVariables
