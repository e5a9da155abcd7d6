/*
 * Builds a chain of functions from a list of processors and runs two-dimensional values through
 * it. Add may be called repeatedly, and its steps join the end of the chain.
 */
#include "engine/input/bindings/InputProcessors.h"

#include "base/geometry/Math.h"
#include "engine/input/bindings/BindingModifier.h"

namespace Zelvo::Engine {
namespace {

std::function<Vector2(Vector2)> MakeStep(BindingModifier& modifier) {
    if (modifier.Is("StickDeadzone")) {
        const float min = modifier.Take("min", 0.125f), max = modifier.Take("max", 0.925f);
        // The direction stays and only the length is remapped: with min 0.2 and max 1, a length of
        // 0.6 becomes 0.5.
        return [=](Vector2 value) { return Normalized(value) * InverseLerp(min, max, glm::length(value)); };
    }
    Vector2 factor;
    if (modifier.Is("ScaleVector2")) {
        factor = {modifier.Take("x", 1), modifier.Take("y", 1)};
    } else if (modifier.Is("InvertVector2")) {
        // An axis flips unless its parameter is given as 0.
        factor = {modifier.Take("invertX", 1) != 0 ? -1 : 1, modifier.Take("invertY", 1) != 0 ? -1 : 1};
    } else {
        modifier.Refuse("is not a processor");
    }
    return [=](Vector2 value) { return value * factor; };
}

} // namespace

void InputProcessors::Add(std::string_view list) {
    for (BindingModifier& modifier : BindingModifier::ParseList(list)) {
        _steps.push_back(MakeStep(modifier));
        modifier.RequireNoMore();
    }
}

InputValue InputProcessors::Apply(InputValue value) const {
    if (!value.Is<Vector2>()) return value;
    // The order of the list matters: scaling before a dead zone changes which values fall into it.
    for (const auto& step : _steps) value = step(value.As<Vector2>());
    return value;
}

} // namespace Zelvo::Engine
