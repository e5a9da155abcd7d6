#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils {

/// Looks once a frame at whether another object is active in the scene, and reports each change.
class ActivationWatcher : public Component {
public:
    static void Describe(Type<ActivationWatcher>& type);

    SceneEvent<> onActive, onInactive;

private:
    void OnCreate() override { lastActivationState = objectToWatch->IsActiveInScene(); }
    void OnStart() override;
    void OnFrame() override;
    void Dispatch();

    Ref<SceneObject> objectToWatch;
    bool dispatchEventsOnStart = true;
    bool lastActivationState = false;
};

} // namespace Zelvo::Utils
