#pragma once

// A test that includes this links engine_xr.

#include "engine/xr/interactors/InputInteractor.h"
#include "engine/xr/simulator/XrSimulator.h"
#include "support/TestApp.h"

namespace Zelvo::Testing {

/// One hand of a TestRig. Positions are in the world. Whatever it does takes one frame.
class TestHand {
public:
    TestHand(TestApp& app, BodyPart part, std::string path) : _app(app), _part(part), _path(std::move(path)) {}

    Ref<SceneObject> Object() const { return _app.Find(_path); }
    template <class T = InputInteractor>
    Ref<T> Interactor() const {
        return _app.Get<T>(_path);
    }

    void MoveTo(Vector3 position) { SetPose({Room().InverseTransformPoint(position), Pose().rotation}); }
    void MoveTo(std::string_view object) { MoveTo(_app.Find(object)->GetTransform().Position()); }
    void TurnTo(Quaternion rotation) { SetPose({Pose().position, Inverse(Room().Rotation()) * rotation}); }
    void PointAt(Vector3 point) { TurnTo(LookRotation(point - Room().TransformPoint(Pose().position))); }
    void PointAt(std::string_view object) { PointAt(_app.Find(object)->GetTransform().Position()); }

    void SetButton(SimulatedButton button, bool isDown) {
        Simulator().SetButton(_part, button, isDown);
        _app.Step();
    }
    void SetStick(Vector2 deflection) {
        Simulator().SetStick(_part, deflection);
        _app.Step();
    }

    // The select input: a controller's grip, or a tracked hand's pinch.
    void Press() { SetButton(SelectButton(), true); }
    void Release() { SetButton(SelectButton(), false); }
    /// Moves into the object and presses.
    void Grab(std::string_view object) {
        MoveTo(object);
        Press();
    }
    /// Pulls the trigger and lets it go, which activates what it holds or clicks what it points at.
    void Click() {
        SetButton(SimulatedButton::Trigger, true);
        SetButton(SimulatedButton::Trigger, false);
    }

private:
    XrSimulator& Simulator() const { return *_app.Get<XrSimulator>("Rig"); }
    Transform& Room() const { return Simulator().GetTransform(); }
    RoomPose Pose() const { return Simulator().PoseOf(_part); }
    SimulatedButton SelectButton() const {
        return Simulator().UsesTrackedHands() ? SimulatedButton::Trigger : SimulatedButton::Grip;
    }
    void SetPose(RoomPose pose) {
        Simulator().SetPose(_part, pose);
        _app.Step();
    }

    TestApp& _app;
    BodyPart _part;
    std::string _path;
};

/// A simulated player, worked through real devices, actions and colliders. It adds the template "Rig", which a scene
/// uses under that same name. The children are Head, Left and Right; a hand's zone is a sphere of radius 0.05.
///
///     - { name: Rig, template: Rig }                                  # two direct interactors
///     - name: Rig
///       template: Rig
///       with: { left: [NearFarInteractor: { handedness: Left }, Gadget] }     # that hand's own components
///
/// Its actions are "asset:RigActions#Left/Select" and so on; see ActionsOf.
class TestRig {
public:
    /// `controller` is the class of both controllers, and `controllerFields` more of their fields, as "a: 1, b: 2".
    explicit TestRig(TestApp& app, std::string_view controller = "ActionBasedController",
                     std::string_view controllerFields = "")
        : left(app, BodyPart::LeftHand, "Rig/Left"), right(app, BodyPart::RightHand, "Rig/Right"), _app(app) {
        const Json maps = Json::Array({ActionsOf("Left"), ActionsOf("Right")});
        app.AddFile("assets/RigActions.actions", Json::Object({{"name", "RigActions"}, {"maps", maps}}).Dump());
        app.AddTemplate("Rig", Body + HandYaml("Left", controller, controllerFields) +
                                   HandYaml("Right", controller, controllerFields));
    }

    XrSimulator& Simulator() const { return *_app.Get<XrSimulator>("Rig"); }
    void UseTrackedHands(bool usesHands = true) {
        Simulator().UseTrackedHands(usesHands);
        _app.Step();
    }

    TestHand left, right;

private:
    static constexpr const char* Body = R"(
parameters:
  left: [DirectInteractor: { handedness: Left }]
  right: [DirectInteractor: { handedness: Right }]
tag: Player
components:
  - PlayerRig: { head: Head }
  - XrSimulator
  - ActionAssetEnabler: { assets: [asset:RigActions] }
children:
  - name: Head
    tag: MainCamera
    components:
      - Camera
      - TrackedPoseDriver:
          positionAction: { type: Value, bindings: [<XRHMD>/centerEyePosition] }
          rotationAction: { type: Value, bindings: [<XRHMD>/centerEyeRotation] })";

    static std::string HandYaml(std::string_view side, std::string_view controller, std::string_view fields) {
        return fmt::format(R"(
  - name: {0}
    components:
      - SphereCollider: {{ radius: 0.05, isTrigger: true }}
      - Rigidbody: {{ isKinematic: true }}
      - TrackedPoseDriver: {{ positionAction: {1}/Position, rotationAction: {1}/Rotation }}
      - {2}: {{ selectAction: {1}/Select, activateAction: {1}/Activate, uiPressAction: {1}/UI Press,
               uiScrollAction: {1}/UI Scroll, hapticDeviceAction: {1}/Haptic Device, {3} }}
      - ${4})",
                           side, fmt::format("asset:RigActions#{}", side), controller, fields, ToLower(side));
    }

    static Json ActionsOf(const std::string& side) {
        struct Row {
            const char *action, *type, *layout, *control, *interactions = "";
        };
        constexpr Row rows[] = {
            {"Position", "Value", "TrackedDevice", "devicePosition"},
            {"Rotation", "Value", "TrackedDevice", "deviceRotation"},
            {"Select", "Button", "XRController", "{GripButton}"},
            {"Select", nullptr, "MetaAimHand", "indexPressed"},
            {"Activate", "Button", "XRController", "{TriggerButton}"},
            {"UI Press", "Button", "XRController", "{TriggerButton}"},
            {"UI Press", nullptr, "MetaAimHand", "indexPressed"},
            {"UI Scroll", "Value", "XRController", "{Primary2DAxis}"},
            {"Haptic Device", "PassThrough", "XRController", "*"},
            {"Teleport Mode", "PassThrough", "XRController", "{Primary2DAxis}", "Sector(directions=1,pressPoint=0.95)"},
            {"Teleport Mode Cancel", "Button", "XRController", "{SecondaryButton}"},
            {"Snap Turn", "Value", "XRController", "{Primary2DAxis}", "Sector(directions=14)"},
            {"Turn", "Value", "XRController", "{Primary2DAxis}", "Sector(directions=14)"},
            {"Move", "Value", "XRController", "{Primary2DAxis}"},
        };
        Json actions = Json::Array(), bindings = Json::Array();
        for (const Row& row : rows) {
            const std::string path = fmt::format("<{}>{{{}Hand}}/{}", row.layout, side, row.control);
            if (row.type) actions.Add(Json::Object({{"name", row.action}, {"type", row.type}}));
            bindings.Add(Json::Object({{"action", row.action}, {"path", path}, {"interactions", row.interactions}}));
        }
        return Json::Object({{"name", side}, {"actions", actions}, {"bindings", bindings}});
    }

    TestApp& _app;
};

} // namespace Zelvo::Testing
