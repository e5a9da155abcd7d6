#pragma once

#include "state/variables/IntVariable.h"

namespace Zelvo::Utils::SceneObjects {

/// Switches a list of objects, or a random few of them.
class SceneObjectActivator : public Component {
public:
    static void Describe(Type<SceneObjectActivator>& type);

    void ActivateAll(bool value);
    /// So many different ones, or all where there are fewer. The rest stay as they are.
    void ActivateRandom(int quantity);
    void ActivateRandom(Ref<IntVariable> quantity) { ActivateRandom(quantity->Value()); }

private:
    std::vector<Ref<SceneObject>> _sceneObjects;
};

} // namespace Zelvo::Utils::SceneObjects
