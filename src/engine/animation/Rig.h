#pragma once

#include "engine/Engine.h"

namespace Zelvo::Engine {

/// Turns bones towards targets, over whatever animates them, after each frame's animation.
class Rig : public Component {
public:
    struct Aim {
        static void Describe(Type<Aim>& type) { type.Field("bone", &Aim::bone).Field("target", &Aim::target); }

        Ref<Transform> bone, target;
        Quaternion animated{1, 0, 0, 0};   ///< The bone's local rotation without the rig.
        std::optional<Quaternion> written; ///< What the rig last made of it.
    };

    static void Describe(Type<Rig>& type);

    /// From 0, the animated pose, to 1, looking straight at the target.
    float Weight() const { return _weight; }
    void SetWeight(float weight) { _weight = Clamp01(weight); }

protected:
    void OnAfterFrame() override;

private:
    float _weight = 1;
    std::vector<Aim> _aims;
};

} // namespace Zelvo::Engine
