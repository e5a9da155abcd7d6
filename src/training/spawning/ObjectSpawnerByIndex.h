#pragma once

#include "state/variables/IntVariable.h"

namespace Zelvo::Utils {

/// Copies one of several templates on request.
class ObjectSpawnerByIndex : public Component {
public:
    static void Describe(Type<ObjectSpawnerByIndex>& type);

    /// An index that it does not have gives a warning.
    void SpawnByIndex(int index);
    void SpawnByIndex(Ref<IntVariable> index) { SpawnByIndex(index->Value()); }
    void SpawnRandomIndex() { SpawnByIndex(App().GetRandom().Index(_templates.size())); }

private:
    Ref<Transform> _parent;
    std::vector<Ref<SceneObject>> _templates;
    SceneEvent<> _onObjectSpawned;
};

} // namespace Zelvo::Utils
