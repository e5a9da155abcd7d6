/*
 * Reads a list of variables as one text.
 */
#include "state/collections/StringList.h"

namespace Zelvo::Utils::ScriptableVariables {

void StringVariableList::Describe(Type<StringVariableList>& type) {
    type.Base<ListVariable<Ref<ScriptableVariable>>>().Field("separator", &StringVariableList::separator);
}

std::string StringVariableList::ValueToString() const {
    std::vector<std::string> texts;
    // A missing item still keeps its place: "a", none and "b" joined by "," give "a,,b".
    for (const Ref<ScriptableVariable>& item : Items()) texts.push_back(item ? item->ValueToString() : "");
    return Join(texts, separator);
}

} // namespace Zelvo::Utils::ScriptableVariables
