#pragma once

#include "engine/Engine.h"

namespace Zelvo::Sample {

/// Shows where something in the room is, as nothing is drawn in 3D: it moves and turns its own rectangle to match the
/// subject, seen from the front. It is also the example of a component of a simulation's own.
class Marker : public Component {
public:
    static void Describe(Type<Marker>& type) {
        type.Field("subject", &Marker::_subject)
            .Field("centre", &Marker::_centre)
            .Field("unitsPerMetre", &Marker::_unitsPerMetre);
    }

protected:
    void OnAfterFrame() override {
        const Vector3 offset = (_subject->Position() - _centre) * _unitsPerMetre;
        GetTransform().SetLocalPosition({offset.x, offset.y, 0});
        GetTransform().SetLocalEulerAngles({0, 0, _subject->EulerAngles().z});
    }

private:
    Ref<Transform> _subject;
    Vector3 _centre{0, 1.2f, 0}; ///< The point of the room that is shown in the middle of the parent rectangle.
    float _unitsPerMetre = 400;
};

} // namespace Zelvo::Sample
