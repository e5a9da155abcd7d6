#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils {

/// Keeps its scene object across loads. While one lives, any other destroys its own object.
class PersistAcrossScenesInstance : public Component {
public:
    static Ref<PersistAcrossScenesInstance>& Instance() { return App().Shared<Ref<PersistAcrossScenesInstance>>(); }

protected:
    void OnCreate() override {
        if (Instance()) {
            Destroy(Owner());
            return;
        }
        Instance() = this;
        Owner().KeepAcrossLoads();
    }
};

/// Keeps its scene object across loads, however many there are.
class ZelvoPersistAcrossScenes : public Component {
protected:
    void OnStart() override { Owner().KeepAcrossLoads(); }
};

} // namespace Zelvo::Utils
