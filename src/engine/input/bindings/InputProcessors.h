#pragma once

#include "engine/input/InputValue.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Zelvo::Engine {

/// Steps that reshape a two-dimensional value on its way to an action; other values pass unchanged.
/// `StickDeadzone(min=0.125,max=0.925)`, `ScaleVector2(x=1,y=1)` and `InvertVector2(invertX=true,invertY=true)`.
class InputProcessors {
public:
    /// Appends those of a list. Throws InputError.
    void Add(std::string_view list);
    InputValue Apply(InputValue value) const;

private:
    std::vector<std::function<Vector2(Vector2)>> _steps;
};

} // namespace Zelvo::Engine
