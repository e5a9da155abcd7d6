#pragma once

#include "engine/input/bindings/ControlPath.h"
#include "engine/input/bindings/InputBinding.h"
#include "engine/input/bindings/InputInteraction.h"
#include "engine/input/bindings/InputProcessors.h"

namespace Zelvo::Engine {

/// A plain binding, or a composite with its parts, joined to the controls that are present. Where several controls
/// stand for one thing, the one that is moved furthest counts.
///
/// The composites are `2DVector` (up, down, left, right), `1DAxis` (negative, positive), `OneModifier` (modifier,
/// binding), and the `Vector3`, `Quaternion`, `Integer` and `Button` `Fallback` (first, second, third: the first of
/// them that has a control).
class BindingSource {
public:
    /// `bindings` is one plain binding, or a head and its parts. Throws InputError.
    BindingSource(std::span<const InputBinding> bindings, std::string_view actionProcessors);

    /// Looks its controls up anew. Gives whether one that it had has gone.
    bool Resolve(const BindingFilter& filter);
    std::vector<Ref<InputControl>> Controls() const;
    InputReading Read() const;

private:
    enum class Kind { Plain, Fallback, Plane, Axis, Modified };

    struct Leaf {
        InputBinding binding;
        int part;
        ControlPath path;
        InputProcessors processors;
        std::vector<BoundControl> controls;
    };

    std::vector<std::string_view> TakeKind();
    /// None when the part has no control.
    std::optional<InputValue> ReadPart(int part) const;
    float AmountOf(int part) const { return ReadPart(part).value_or(InputValue()).Magnitude(); }
    InputValue Combine() const;

    InputBinding _head;
    Kind _kind = Kind::Plain;
    std::vector<Leaf> _leaves;
    InputProcessors _processors;
};

} // namespace Zelvo::Engine
