#pragma once

#include "engine/xr/interactables/BaseInteractable.h"

namespace Zelvo::XRInteractionKit::Interaction::Interactables {

/// An interactable that is never held: each selection is cancelled as soon as it has been announced.
class ActivateOnlyInteractable : public SimpleInteractable {
protected:
    void OnSelectEntered(const SelectEnterArgs& args) override;
};

/// A button that the last hand to hover it pushes down, by half the height of its collider. It fires once a push, at
/// the bottom, and jumps back when any hand leaves it.
class HandButtonInteractable : public BaseInteractable {
public:
    static void Describe(Type<HandButtonInteractable>& type);

    SceneEvent<> OnPress;

protected:
    void OnCreate() override;
    void OnStart() override;
    void ProcessInteractable(UpdatePhase phase) override;

private:
    void StartPress(const HoverEnterArgs& args);
    void EndPress();
    /// In the frame of the button's root.
    float HandHeight() const;
    void SetHeight(float height);

    float _yMin = 0, _yMax = 0;
    float _previousHandHeight = 0;
    Ref<BaseInteractor> _hoverInteractor;
    bool _previousPress = false;
};

} // namespace Zelvo::XRInteractionKit::Interaction::Interactables
