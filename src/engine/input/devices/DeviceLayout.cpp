/*
 * Holds the table of known device kinds and looks them up by name. LayoutBuilder puts together
 * each layout, DesktopLayouts and TrackedLayouts list them, and All joins the two lists once and
 * keeps the result. Named hands out references into that one list, and IsA compares addresses in
 * it, so code that asks about kinds must use those entries and not copies of them.
 */
#include "engine/input/devices/DeviceLayout.h"

#include "base/text/Text.h"

#include <fmt/format.h>

namespace Zelvo::Engine {
namespace {

/// Lists the controls of one layout. Names are separated by blanks, and "name:Usage" gives one its usage.
class LayoutBuilder {
public:
    explicit LayoutBuilder(std::string name) { _layout.name = std::move(name); }
    // The controls of the base are copied in, so a lookup of controls need not climb to the base.
    // Its name is kept for IsA.
    LayoutBuilder(std::string name, const DeviceLayout& base) : _layout{std::move(name), base.name, base.controls} {}
    // Lets a chain of calls, which ends in a reference to the builder, stand where a layout is
    // wanted.
    operator DeviceLayout() const { return _layout; }

    // The type of the rest value fixes the kind of control: 0.0f makes an axis and a plain 0 an
    // integer. Queued values are fitted to it, and paths ask it whether a control has parts.
    LayoutBuilder& Axes(std::string_view names) { return Add(names, 0.0f); }
    LayoutBuilder& Integers(std::string_view names) { return Add(names, 0); }
    LayoutBuilder& Planar(std::string_view names) { return Add(names, Vector2()); }
    LayoutBuilder& Positions(std::string_view names) { return Add(names, Vector3()); }
    LayoutBuilder& Rotations(std::string_view names) { return Add(names, Quaternion()); }

    // Makes four controls under one prefix: "pose" gives "pose/position", "pose/rotation",
    // "pose/trackingState" and "pose/isTracked".
    LayoutBuilder& Pose(const std::string& name) {
        return Positions(name + "/position")
            .Rotations(name + "/rotation")
            .Integers(name + "/trackingState")
            .Axes(name + "/isTracked");
    }

    // These two concern the last control.
    LayoutBuilder& AlsoNamed(std::string alias) {
        // There must be a control already. After several names in one call, only the last of them
        // gets the alias.
        _layout.controls.back().alias = std::move(alias);
        return *this;
    }
    LayoutBuilder& AsDelta() {
        _layout.controls.back().isDelta = true;
        return *this;
    }

private:
    LayoutBuilder& Add(std::string_view names, InputValue rest) {
        for (const std::string& entry : Split(names, " ")) {
            const std::vector<std::string> pieces = Split(entry, ":");
            // "enter:Submit" becomes the name "enter" with the usage "Submit"; "space" has no
            // usage. The alias and the delta mark keep their defaults until the calls above set
            // them.
            _layout.controls.push_back({pieces[0], rest, pieces.size() > 1 ? pieces[1] : ""});
        }
        return *this;
    }

    DeviceLayout _layout;
};

// The order of names counts where AlsoNamed or AsDelta follows: "press" is the left button of the
// mouse because that comes last, and only "scroll" is a delta, not "position".
std::vector<DeviceLayout> DesktopLayouts() {
    return {
        LayoutBuilder("Keyboard")
            .Axes("a b c d e f g h i j k l m n o p q r s t u v w x y z 0 1 2 3 4 5 6 7 8 9")
            .Axes("f1 f2 f3 f4 f5 f6 f7 f8 f9 f10 f11 f12 upArrow downArrow leftArrow rightArrow")
            .Axes("enter:Submit escape:Cancel space tab backspace delete insert home end pageUp pageDown")
            .Axes("leftShift rightShift leftCtrl rightCtrl leftAlt rightAlt capsLock"),
        LayoutBuilder("Mouse")
            .Axes("middleButton rightButton leftButton")
            .AlsoNamed("press")
            .Planar("position scroll")
            .AsDelta(),
        LayoutBuilder("Pen").Planar("position").Axes("tip").AlsoNamed("press"),
        LayoutBuilder("Touchscreen").Planar("position").Axes("press"),
        LayoutBuilder("Gamepad")
            .Planar("leftStick:Primary2DMotion rightStick:Secondary2DMotion dpad")
            .Axes("buttonSouth:Submit buttonEast:Cancel buttonNorth buttonWest leftTrigger rightTrigger start select"),
        LayoutBuilder("Joystick").Planar("stick:Primary2DMotion").Axes("trigger:Submit"),
        LayoutBuilder("TouchscreenGestureInputController")
            .Planar("tapStartPosition dragCurrentPosition dragDelta pinchStartPosition1 twistStartPosition1")
            .Axes("pinchGap pinchGapDelta twistDeltaRotation")
            .Integers("fingerCount"),
    };
}

// Lists the devices that have a place in space. Most build on the first layout and so answer to
// paths written for it; "EyeGaze" has no base and answers only to its own name or to "*".
std::vector<DeviceLayout> TrackedLayouts() {
    const DeviceLayout tracked = LayoutBuilder("TrackedDevice")
                                     .Positions("devicePosition")
                                     .Rotations("deviceRotation")
                                     .Integers("trackingState")
                                     .Axes("isTracked");
    // Kept in a variable because it is both listed itself and the base of the models below.
    const DeviceLayout controller =
        LayoutBuilder("XRController", tracked)
            .Positions("pointerPosition")
            .Rotations("pointerRotation")
            .Planar("thumbstick:Primary2DAxis")
            .Axes("thumbstickClicked:Primary2DAxisClick trigger:Trigger triggerPressed:TriggerButton")
            .Axes("grip:Grip gripPressed:GripButton primaryButton:PrimaryButton secondaryButton:SecondaryButton")
            .Axes("menu:Menu");

    std::vector<DeviceLayout> layouts{
        tracked,
        controller,
        LayoutBuilder("XRHMD", tracked).Positions("centerEyePosition").Rotations("centerEyeRotation"),
        LayoutBuilder("HandheldARInputDevice", tracked),
        LayoutBuilder("EyeGaze").Pose("pose"),
        LayoutBuilder("XRHandDevice", tracked)
            .Positions("gripPosition pinchPosition pokePosition")
            .Rotations("gripRotation pinchRotation pokeRotation"),
        LayoutBuilder("MetaAimHand", tracked).Axes("indexPressed pinchStrengthIndex").Integers("aimFlags"),
        LayoutBuilder("HandInteraction", tracked)
            .Pose("pointer")
            .Axes("pinchTouched pinchValue pointerActivated pointerActivateValue"),
    };
    // These add no controls. Each has a name of its own for paths that mean one model, and still
    // passes for "XRController" and, through that, for "TrackedDevice".
    for (const char* model : {"QuestProTouchController", "OculusTouchController", "PICO4TouchController",
                              "PICO4UltraController", "ReverbG2Controller"}) {
        layouts.push_back(LayoutBuilder(model, controller));
    }
    return layouts;
}

} // namespace

bool ControlLayout::IsNamed(std::string_view text) const {
    // Without the check for an empty alias, an empty text would name every control that has none,
    // and the empty path would find them.
    return EqualsIgnoreCase(text, name) || (!alias.empty() && EqualsIgnoreCase(text, alias));
}

std::span<const DeviceLayout> DeviceLayout::All() {
    // Built at the first call and never changed after, so pointers and references to its entries
    // hold until the program ends.
    static const std::vector<DeviceLayout> all = [] {
        std::vector<DeviceLayout> layouts = DesktopLayouts();
        for (DeviceLayout& layout : TrackedLayouts()) layouts.push_back(std::move(layout));
        return layouts;
    }();
    return all;
}

const DeviceLayout& DeviceLayout::Named(std::string_view name) {
    for (const DeviceLayout& layout : All()) {
        if (EqualsIgnoreCase(layout.name, name)) return layout;
    }
    // ControlPath catches this and adds the whole path to the message.
    throw InputError(fmt::format("There is no device layout '{}'", name));
}

bool DeviceLayout::IsA(const DeviceLayout& other) const {
    // Climbs from base to base until it meets the other layout or one without a base. It goes one
    // way: an "XRController" is a "TrackedDevice", but not the reverse. A base must itself be in
    // the list, or Named throws.
    return this == &other || (!base.empty() && Named(base).IsA(other));
}

} // namespace Zelvo::Engine
