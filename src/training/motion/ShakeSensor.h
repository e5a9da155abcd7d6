#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils::Movement {

class ShakeSensor;

using ShakeSensorEvent = SceneEvent<Ref<ShakeSensor>>;

/// What a ShakeSensor reports.
struct ShakeSensorEvents {
    static void Describe(Type<ShakeSensorEvents>& type);

    /// Those that a scene wired stay.
    void RemoveAllListeners();

    ShakeSensorEvent OnStarted, OnShaking, OnChangedDirection, OnStopped;
};

/// Recognises shaking: strokes that turn back within `strokeTime`, after at least `minDistance` of movement.
/// Disabling it removes the run-time listeners of its events.
class ShakeSensor : public Component {
public:
    static void Describe(Type<ShakeSensor>& type);

    bool isShaking() const { return shaking; }
    void ResetSensor();

    ShakeSensorEvents shakeSensorEvents;

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void RemoveListeners() { shakeSensorEvents.RemoveAllListeners(); }

private:
    Vector3 SensorPosition() const { return (sensorTransform ? *sensorTransform : GetTransform()).Position(); }
    void ContinueStroke(Vector3 delta);
    void RegisterShake(Vector3 delta);
    void BeginStroke(Vector3 delta);

    Ref<Transform> sensorTransform; ///< Its own when empty.
    float strokeTime = 0.1f;
    float minDistance = 0.05f;

    Vector3 lastPosition{0, 0, 0}; ///< Where this stroke began.
    Vector3 lastDelta{0, 0, 0};    ///< The previous stroke.
    Vector3 ancientDelta{0, 0, 0}; ///< The last stroke before a standstill.
    float timer = 0;
    float distance = 0; ///< The stroke's displacement, summed over its frames.
    bool shaking = false;
};

} // namespace Zelvo::Utils::Movement
