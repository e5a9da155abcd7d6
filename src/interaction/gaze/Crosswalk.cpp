/*
 * Tracks whether an accepted collider is in a crosswalk's zone, and lets an evaluator demand looks
 * at the targets only then. Separate authoring aids fit the zone between two sensors and turn a
 * sensor away from its sibling; their placing runs from OnEditorFrame and touches only transforms.
 */
#include "interaction/gaze/Crosswalk.h"

namespace Zelvo::XRInteractionSystem::RaySensorSystem {

void CrosswalkController::Describe(Type<CrosswalkController>& type) {
    type.Field("rayInteractorTags", &CrosswalkController::rayInteractorTags)
        .Field("OnEnter", &CrosswalkController::OnEnter)
        .Field("OnExit", &CrosswalkController::OnExit)
        .Property("IsInsideThisCrosswalk", &CrosswalkController::IsInsideThisCrosswalk);
}

void CrosswalkController::Cross(Ref<Collider> other, bool isInside) {
    // A rejected collider changes neither the state nor raises an event.
    if (!Gadget::CanInteract(rayInteractorTags, other)) return;
    _isInside = isInside;
    (isInside ? OnEnter : OnExit).Invoke();
}

void CrosswalkSensorEvaluator::Describe(Type<CrosswalkSensorEvaluator>& type) {
    type.Base<RayEvaluator>().Field("crosswalkController", &CrosswalkSensorEvaluator::crosswalkController);
}

bool CrosswalkSensorEvaluator::HasEvaluationSucceed() const {
    // Outside the zone the evaluation succeeds without a single look. Inside, a sensor with no
    // targets succeeds as well, since all of none are checked.
    return !crosswalkController->IsInsideThisCrosswalk() || AreAllChecked();
}

void EditTimePlacement::Describe(Type<EditTimePlacement>& type) {
    type.Operation("OnEditorFrame", &EditTimePlacement::OnEditorFrame);
}

void EditTimePlacement::OnEditorFrame() {
    if (IsBeingEdited()) Place();
}

void CrosswalkControllerPlacement::Describe(Type<CrosswalkControllerPlacement>& type) {
    type.Base<EditTimePlacement>()
        .Field("width", &CrosswalkControllerPlacement::width)
        .Field("height", &CrosswalkControllerPlacement::height)
        .Field("sensorWidth", &CrosswalkControllerPlacement::sensorWidth)
        .Field("sensors", &CrosswalkControllerPlacement::sensors);
}

void CrosswalkControllerPlacement::OnValuesEdited() {
    const Ref<Transform> parent = GetTransform().Parent();
    // Without a parent the earlier list stays.
    if (IsBeingEdited() && parent) sensors = parent->GetComponentsInChildren<RaySensor>();
}

void CrosswalkControllerPlacement::Place() {
    // Further sensors are ignored, so the order in which they were found decides which two span
    // the zone.
    if (sensors.size() < 2 || !sensors[0] || !sensors[1]) return;
    const Vector3 from = sensors[0]->GetTransform().Position(), to = sensors[1]->GetTransform().Position();
    // Depth is the distance plus one sensorWidth, shared by both ends. With sensors 4 apart and a
    // sensorWidth of 0.5 it is 4.5, which from the midpoint reaches 0.25 past each for a shape one
    // unit deep.
    GetTransform().SetLocalScale({width, height, glm::distance(from, to) + sensorWidth});
    GetTransform().SetPosition((from + to) / 2.0f);
    // Lays the stretched z axis along the line between the sensors.
    GetTransform().SetForward(Normalized(to - from));
}

void CrosswalkSensorPlacement::Describe(Type<CrosswalkSensorPlacement>& type) {
    type.Base<EditTimePlacement>().Field("_siblingSensor", &CrosswalkSensorPlacement::_siblingSensor);
}

void CrosswalkSensorPlacement::Place() {
    if (!_siblingSensor) return;
    // The difference runs from the sibling to this sensor, so forward points away from the
    // sibling.
    GetTransform().SetRotation(LookRotation(GetTransform().Position() - _siblingSensor->GetTransform().Position()));
}

} // namespace Zelvo::XRInteractionSystem::RaySensorSystem
