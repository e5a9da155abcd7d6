/*
 * Deals the definitions of the current mapping out to the keys below it by position, and does so
 * again at each switch.
 */
#include "engine/ui/keyboard/KeyboardLayout.h"

namespace Zelvo::Engine {

void KeyboardLayout::Describe(Type<KeyboardLayout>& type) {
    type.Field("defaultMapping", &KeyboardLayout::_defaultMapping)
        .Field("activeMapping", &KeyboardLayout::_activeMapping)
        .Field("keyTemplate", &KeyboardLayout::_keyTemplate)
        .Operation("SetActiveMapping", &KeyboardLayout::SetActiveMapping)
        .Operation("PopulateKeys", &KeyboardLayout::PopulateKeys);
}

void KeyboardLayout::SetActiveMapping(Ref<KeyMapping> mapping) {
    _activeMapping = mapping;
    PopulateKeys();
}

void KeyboardLayout::PopulateKeys() {
    if (!ActiveMapping()) return;
    const std::vector<KeyDefinition>& definitions = ActiveMapping()->keys;
    // Inactive keys are included, since those hidden under a shorter mapping must come back for a
    // longer one.
    std::vector<Ref<KeyboardKey>> keys = GetComponentsInChildren<KeyboardKey>(Include::Inactive);
    while (_keyTemplate && keys.size() < definitions.size()) keys.push_back(Instantiate(_keyTemplate, GetTransform()));

    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i < definitions.size()) keys[i]->SetDefinition(definitions[i]);
        // With 10 definitions and 12 keys, the last two keep their old meaning and are just
        // switched off.
        keys[i]->Owner().SetActive(i < definitions.size());
    }
}

} // namespace Zelvo::Engine
