#pragma once

#include "engine/input/actions/ActionMap.h"

namespace Zelvo::Engine {

/// Maps of input actions, from a JSON text or an `.actions` file that holds one. See docs/input.md.
/// Destroying it cancels its actions and empties every Ref to them.
class ActionAsset : public Asset {
public:
    /// Where FindBinding found a binding.
    struct BindingPlace {
        int index = -1; ///< Among those of its action; -1 when none was found.
        Ref<InputAction> action;
    };

    /// Throws InputError, which names what is wrong.
    static Ref<ActionAsset> FromJson(std::string_view text);
    static Ref<Asset> Import(const std::string& path);

    ActionAsset(std::vector<std::unique_ptr<ActionMap>> maps, std::vector<std::string> controlSchemes)
        : _maps(std::move(maps)), _controlSchemes(std::move(controlSchemes)) {}

    std::vector<Ref<ActionMap>> Maps() const;
    std::vector<Ref<InputAction>> Actions() const;
    std::vector<InputBinding> Bindings() const;
    /// Their names.
    const std::vector<std::string>& ControlSchemes() const { return _controlSchemes; }
    bool Contains(Ref<InputAction> action) const;

    Ref<ActionMap> FindMap(std::string_view nameOrId, IfMissing ifMissing = IfMissing::None) const;
    /// By "Map/Action", by id, or by a name alone, which takes the first of that name.
    Ref<InputAction> FindAction(std::string_view nameOrId, IfMissing ifMissing = IfMissing::None) const;
    /// The first that matches the mask.
    BindingPlace FindBinding(const InputBinding& mask) const;

    void Enable();
    void Disable();

    const BindingFilter& Filter() const { return _filter; }
    void SetBindingMask(std::optional<InputBinding> mask);
    void SetDevices(std::optional<std::vector<Ref<InputDevice>>> devices);

protected:
    void OnDisable() override;

private:
    void ApplyFilter();

    std::vector<std::unique_ptr<ActionMap>> _maps;
    std::vector<std::string> _controlSchemes;
    BindingFilter _filter;
};

/// Keeps every action of some assets enabled while it is enabled itself.
class ActionAssetEnabler : public Component {
public:
    static void Describe(Type<ActionAssetEnabler>& type) { type.Field("assets", &ActionAssetEnabler::assets); }

    std::vector<Ref<ActionAsset>> assets;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Zelvo::Engine
