/*
 * Detects shaking as strokes that turn round in time and after enough distance. Each frame
 * compares the movement since the stroke began with the direction of the stroke before, and then
 * either continues the stroke, registers a shake or starts afresh. `lastPosition` marks where the
 * stroke began and stays put until BeginStroke, OnEnable or ResetSensor moves it.
 */
#include "training/motion/ShakeSensor.h"

namespace Zelvo::Utils::Movement {

namespace {

const Vector3 Still{0, 0, 0};

} // namespace

void ShakeSensorEvents::Describe(Type<ShakeSensorEvents>& type) {
    type.Field("OnStarted", &ShakeSensorEvents::OnStarted)
        .Field("OnShaking", &ShakeSensorEvents::OnShaking)
        .Field("OnChangedDirection", &ShakeSensorEvents::OnChangedDirection)
        .Field("OnStopped", &ShakeSensorEvents::OnStopped);
}

void ShakeSensorEvents::RemoveAllListeners() {
    for (ShakeSensorEvent* event : {&OnStarted, &OnShaking, &OnChangedDirection, &OnStopped}) event->RemoveAll();
}

void ShakeSensor::Describe(Type<ShakeSensor>& type) {
    type.Field("sensorTransform", &ShakeSensor::sensorTransform)
        .Field("strokeTime", &ShakeSensor::strokeTime)
        .Field("minDistance", &ShakeSensor::minDistance)
        .Field("shakeSensorEvents", &ShakeSensor::shakeSensorEvents)
        .Property("isShaking", &ShakeSensor::isShaking)
        .Operation("ResetSensor", &ShakeSensor::ResetSensor);
}

void ShakeSensor::OnEnable() {
    // Taken anew, so that movement made while the sensor was disabled does not count.
    lastPosition = SensorPosition();
    timer = strokeTime;
}

void ShakeSensor::OnDisable() {
    ResetSensor();
    RemoveListeners();
}

// Raises no event, so a shake under way ends here without OnStopped.
void ShakeSensor::ResetSensor() {
    distance = 0;
    shaking = false;
    timer = strokeTime;
    lastDelta = ancientDelta = Still;
    lastPosition = SensorPosition();
}

void ShakeSensor::OnFrame() {
    const Vector3 delta = SensorPosition() - lastPosition;
    const bool isIdle = lastDelta == Still && delta == Still;
    // After a pause `lastDelta` is zero and has no direction, so the last real one stands in for
    // it.
    const Vector3 reference = lastDelta == Still ? ancientDelta : lastDelta;
    if (isIdle || glm::dot(Normalized(delta), Normalized(reference)) > 0) return ContinueStroke(delta);
    if (distance >= minDistance) return RegisterShake(delta);
    // A turn after too short a stroke: with the timer at 0, ContinueStroke takes its expiry path,
    // ends any shake and begins a new stroke. The first movement after a reset comes this way too,
    // having no earlier direction to match.
    timer = 0;
    ContinueStroke(delta);
}

void ShakeSensor::ContinueStroke(Vector3 delta) {
    timer -= DeltaTime();
    if (timer > 0) {
        distance += glm::length(delta);
        return;
    }
    // Listeners run before the state is cleared, so `shaking` is still true for them.
    if (shaking) shakeSensorEvents.OnStopped.Invoke(this);
    shaking = false;
    distance = 0;
    BeginStroke(delta);
}

void ShakeSensor::RegisterShake(Vector3 delta) {
    // The exchange gives the old value, so the first turn raises OnStarted and later ones
    // OnShaking, each followed by OnChangedDirection.
    const bool wasShaking = std::exchange(shaking, true);
    (wasShaking ? shakeSensorEvents.OnShaking : shakeSensorEvents.OnStarted).Invoke(this);
    shakeSensorEvents.OnChangedDirection.Invoke(this);
    distance = glm::length(delta);
    BeginStroke(delta);
}

void ShakeSensor::BeginStroke(Vector3 delta) {
    // Saved only on going from movement to rest; a second still frame would otherwise overwrite
    // the direction with zero.
    if (delta == Still && lastDelta != Still) ancientDelta = lastDelta;
    lastDelta = delta;
    lastPosition = SensorPosition();
    timer = strokeTime;
}

} // namespace Zelvo::Utils::Movement
