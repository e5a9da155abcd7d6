#pragma once

#include "engine/ui/keyboard/KeyboardKey.h"

namespace Zelvo::Engine {

/// The meanings of a group of keys, in order.
class KeyMapping final : public Asset {
public:
    static void Describe(Type<KeyMapping>& type) { type.Field("keys", &KeyMapping::keys); }

    std::vector<KeyDefinition> keys;
};

/// Gives the keys below it the meanings of a mapping, in order, and hides those that are left over. With a key template
/// it also makes the keys that are lacking, so that a row is one line of a scene file.
class KeyboardLayout final : public Component {
public:
    static void Describe(Type<KeyboardLayout>& type);

    Ref<KeyMapping> ActiveMapping() const { return _activeMapping ? _activeMapping : _defaultMapping; }
    /// None goes back to the default.
    void SetActiveMapping(Ref<KeyMapping> mapping);
    void PopulateKeys();

private:
    void OnStart() override { PopulateKeys(); }

    Ref<KeyMapping> _defaultMapping, _activeMapping;
    Ref<KeyboardKey> _keyTemplate;
};

} // namespace Zelvo::Engine
