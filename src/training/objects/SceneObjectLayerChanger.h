#pragma once

#include "engine/Engine.h"

#include <unordered_map>

namespace Zelvo::Utils::SceneObjects {

/// Moves an object to another layer, and later back. The two take turns: one out of turn only warns.
class SceneObjectLayerChanger : public Component {
public:
    static void Describe(Type<SceneObjectLayerChanger>& type);

    /// Where the target is on the new layer already, its descendants stay where they are too.
    void ChangeToNewLayer();
    /// For those that were there at the change, and still are.
    void ChangeToPreviousLayer();

private:
    std::vector<Ref<Transform>> Affected() const;

    Ref<SceneObject> targetObject;
    LayerMask newLayer; ///< Its highest layer counts.
    bool changeChildren = true;
    std::unordered_map<int, int> originalLayers; ///< By instance id. Empty unless a change is in force.
};

} // namespace Zelvo::Utils::SceneObjects
