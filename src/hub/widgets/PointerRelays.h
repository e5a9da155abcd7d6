#pragma once

// Components that turn what a pointer does into scene events.

#include "engine/ui/controls/Toggle.h"
#include "engine/xr/interactors/AimingInteractor.h"
#include "hub/Namespaces.h"

namespace Zelvo::Hub {

/// Passes on the clicks of a button, while it is enabled.
class ButtonSubscriber : public Component {
public:
    static void Describe(Type<ButtonSubscriber>& type);

    /// Takes the first button on or below this object, which counts from the next enabling.
    void FindToggleInChildren() { button = GetComponentInChildren<Button>(); }

    SceneEvent<> OnButtonClick;

protected:
    void OnEnable() override { button->OnClick.Add(this, &ButtonSubscriber::HandleClick); }
    void OnDisable() override;

private:
    void HandleClick() const { OnButtonClick.Invoke(); }

    Ref<Button> button;
};

/// Passes on the changes of a toggle, while it is enabled.
class ToggleSubscriber : public Component {
public:
    static void Describe(Type<ToggleSubscriber>& type);

    /// Takes the first toggle on or below this object, which counts from the next enabling.
    void FindToggleInChildren() { toggle = GetComponentInChildren<Toggle>(); }

    /// A change raises the first, and then one of the others.
    SceneEvent<> OnToggleClick, OnToggleOn, OnToggleOff;

protected:
    void OnEnable() override { Listen(true); }
    void OnDisable() override { Listen(false); }

private:
    void Listen(bool listens);
    void HandleValueChanged(bool isOn) const;

    Ref<Toggle> toggle;
};

/// Raises an event, once for each press, when a pointer has been held down on this object.
class LongPressDetector : public Component, public IPressHandler {
public:
    static void Describe(Type<LongPressDetector>& type);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { isPointerDown = false; }

    SceneEvent<> longPressDetectedEvent;

protected:
    void OnFrame() override;
    /// It would not hear the release.
    void OnDisable() override { isPointerDown = false; }

private:
    float longPressDuration = 1; ///< Scaled seconds.

    bool isPointerDown = false;
    double pointerDownTime = 0;
};

/// Tells when the ray of the interactor on its own object comes onto the UI, and when it leaves.
class PointerUiHitDetector : public Component {
public:
    static void Describe(Type<PointerUiHitDetector>& type);

    /// One of them is also raised in the first frame.
    SceneEvent<> onHitValidEvent, onHitInvalidEvent;

protected:
    void OnStart() override { rayInteractor = GetComponent<AimingInteractor>(); }
    void OnFrame() override;

private:
    Ref<AimingInteractor> rayInteractor;
    std::optional<CanvasHit> raycastResult;
    std::optional<bool> lastHitState;
};

/// Tells when a ray comes onto a control, or onto something inside one.
class PointerUISelectableDetector : public Component {
public:
    static void Describe(Type<PointerUISelectableDetector>& type);

    /// To be wired to an interactor's UiHoverEntered.
    void OnUIHoverEntered(UiHoverArgs args) const;

    SceneEvent<> OnSelectableDetected;
};

} // namespace Zelvo::Hub
