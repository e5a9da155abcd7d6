#pragma once

#include "engine/ui/controls/Selectable.h"
#include "interaction/haptics/XRVibrationTransmitter.h"

namespace Zelvo::XRInteractionKit::Interaction::Input {

/// Makes every hand vibrate when the button on its object is clicked, by whatever means.
class UIButtonVibrationTransmitter : public GlobalVibrationBehaviour {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Warns when it has not.
    bool HasButton() const;

    Ref<Button> _button;
};

/// Makes the hand vibrate whose pointer clicks its object, unless that is a control which is not interactable.
class OnPointerClickVibrationBroadcaster : public XRVibrationTransmitter, public IClickHandler {
public:
    void OnPointerClick(const PointerEvent& eventData) override;
};

/// Gives the buttons, toggles, input fields and sliders under some roots an OnPointerClickVibrationBroadcaster each.
class ButtonClickVibrationSetter : public Component {
public:
    static void Describe(Type<ButtonClickVibrationSetter>& type);

    /// Under the listed roots; with none listed, under its own object.
    void SetVibration();
    /// Inactive controls too.
    void SetVibration(Ref<Transform> root);
    /// One that the object already has keeps its own values.
    void AddVibrationBroadcasterOnSceneObject(Ref<SceneObject> object);

private:
    template <class Control>
    void EquipEach(const Transform& root);

    std::vector<Ref<Transform>> rootTransforms;
    float vibrationAmplitude = 0.3f;
    float vibrationDuration = 0.1f;
};

} // namespace Zelvo::XRInteractionKit::Interaction::Input
