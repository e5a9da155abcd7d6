#pragma once

#include "xr/input/DefaultActionMaps.h"

namespace Zelvo::XRInteractionKit {

/// The default input actions for code that wants them by type. It has an asset of its own, apart from the one that
/// scenes name as `asset:Input/XRDefault`. Its actions begin disabled.
class ZelvoXRDefaultInputActions {
public:
    /// The JSON of the asset.
    static const std::string_view AssetText;

    /// Throws InputError when the text lacks a map or an action.
    explicit ZelvoXRDefaultInputActions(std::string_view text = AssetText);
    ZelvoXRDefaultInputActions(const ZelvoXRDefaultInputActions&) = delete;

    /// Destroys the asset, as the destructor does. Any further use throws MissingReference.
    void Dispose() { DestroyNow(_owned.asset); }

    Ref<ActionAsset> GetAsset() const { return _owned.asset; }
    const std::optional<InputBinding>& BindingMask() const { return GetAsset()->Filter().mask; }
    void SetBindingMask(std::optional<InputBinding> mask) { GetAsset()->SetBindingMask(std::move(mask)); }
    const std::optional<std::vector<Ref<InputDevice>>>& Devices() const { return GetAsset()->Filter().devices; }
    void SetDevices(std::optional<std::vector<Ref<InputDevice>>> devices) {
        GetAsset()->SetDevices(std::move(devices));
    }
    const std::vector<std::string>& ControlSchemes() const { return GetAsset()->ControlSchemes(); }

    std::vector<Ref<InputAction>> Actions() const { return GetAsset()->Actions(); }
    std::vector<InputBinding> Bindings() const { return GetAsset()->Bindings(); }
    bool Contains(Ref<InputAction> action) const { return GetAsset()->Contains(action); }
    Ref<InputAction> FindAction(std::string_view actionNameOrId, IfMissing ifMissing = IfMissing::None) const {
        return GetAsset()->FindAction(actionNameOrId, ifMissing);
    }
    ActionAsset::BindingPlace FindBinding(const InputBinding& bindingMask) const {
        return GetAsset()->FindBinding(bindingMask);
    }

    void Enable() { GetAsset()->Enable(); }
    void Disable() { GetAsset()->Disable(); }

    auto XRHeadZelvo() { return XRHeadZelvoActions(_head); }
    auto XRLeftZelvo() { return XRLeftZelvoActions(_left); }
    auto XRLeftInteractionZelvo() { return XRLeftInteractionZelvoActions(_leftInteraction); }
    auto XRLeftLocomotionZelvo() { return XRLeftLocomotionZelvoActions(_leftLocomotion); }
    auto XRRightZelvo() { return XRRightZelvoActions(_right); }
    auto XRRightInteractionZelvo() { return XRRightInteractionZelvoActions(_rightInteraction); }
    auto XRRightLocomotionZelvo() { return XRRightLocomotionZelvoActions(_rightLocomotion); }
    auto XRUIZelvo() { return XRUIZelvoActions(_ui); }
    auto TouchscreenGesturesZelvo() { return TouchscreenGesturesZelvoActions(_touchscreen); }

private:
    /// Also destroys the asset when the construction fails half way.
    struct OwnedAsset {
        ~OwnedAsset() { DestroyNow(asset); }
        Ref<ActionAsset> asset;
    };

    OwnedAsset _owned;
    MapCallbacks<IXRHeadZelvoActions> _head;
    MapCallbacks<IXRLeftZelvoActions> _left;
    MapCallbacks<IXRLeftInteractionZelvoActions> _leftInteraction;
    MapCallbacks<IXRLeftLocomotionZelvoActions> _leftLocomotion;
    MapCallbacks<IXRRightZelvoActions> _right;
    MapCallbacks<IXRRightInteractionZelvoActions> _rightInteraction;
    MapCallbacks<IXRRightLocomotionZelvoActions> _rightLocomotion;
    MapCallbacks<IXRUIZelvoActions> _ui;
    MapCallbacks<ITouchscreenGesturesZelvoActions> _touchscreen;
};

} // namespace Zelvo::XRInteractionKit
