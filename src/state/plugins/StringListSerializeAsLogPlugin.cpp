/*
 * Joins the list into one text with a line break after every entry, so an empty list gives an
 * empty text.
 */
#include "state/plugins/StringListSerializeAsLogPlugin.h"

namespace Zelvo::Utils::ScriptableVariables {

void StringListSerializeAsLogPlugin::Serialize() {
    Persist([](const SharedList<std::string>& list) {
        if (!list) throw std::invalid_argument("The variable holds no list.");
        std::string lines;
        for (const std::string& line : *list) lines += line + '\n';
        return lines;
    });
}

} // namespace Zelvo::Utils::ScriptableVariables
