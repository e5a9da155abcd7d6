#pragma once

#include "state/variables/ScriptableVariable.h"

namespace Zelvo::Utils {

/// Tags its object with variables, of which only the asset names matter.
class ScriptableVariableTag : public Component {
public:
    using Tags = std::vector<Ref<ScriptableVariable>>;

    static void Describe(Type<ScriptableVariableTag>& type) {
        type.Field("variables", &ScriptableVariableTag::variables);
    }

    /// Whether the other object has one of the tags. No list at all fits every object, and an empty one fits none.
    static bool CanInteract(const std::optional<Tags>& myTags, Ref<Transform> other) {
        if (!myTags) return true;
        const auto theirs = other->GetComponent<ScriptableVariableTag>();
        const auto isSame = [](const auto& a, const auto& b) { return a && b && a->Name() == b->Name(); };
        return theirs && std::ranges::find_first_of(*myTags, theirs->variables, isSame) != myTags->end();
    }

    Tags variables;
};

} // namespace Zelvo::Utils
