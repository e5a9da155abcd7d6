#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils {

/// On the room: holds the head on a point whatever the player does, and turns the room once, when tracking begins, so
/// that the head faces the way the point does. Disabling it puts the room back at the origin.
class BlockPlayerHeadPosition : public Component {
public:
    static void Describe(Type<BlockPlayerHeadPosition>& type);

protected:
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnDisable() override;

private:
    Ref<Transform> referencia;
    Ref<Transform> cameraT;
    bool isCorrected = false;
    bool needCorrection = false;
};

} // namespace Zelvo::Utils
