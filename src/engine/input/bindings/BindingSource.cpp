#include "engine/input/bindings/BindingSource.h"

#include "engine/input/InputSystem.h"

namespace Zelvo::Engine {

BindingSource::BindingSource(std::span<const InputBinding> bindings, std::string_view actionProcessors)
    : _head(bindings.front()) {
    _processors.Add(_head.processors);
    _processors.Add(actionProcessors);
    if (!_head.isComposite) {
        _leaves.push_back({_head, 0, ControlPath(_head.path)});
        return;
    }

    const std::vector<std::string_view> parts = TakeKind();
    for (const InputBinding& binding : bindings.subspan(1)) {
        const auto part = std::ranges::find(parts, ToLower(binding.name));
        if (part == parts.end()) throw InputError(fmt::format("A {} has no part '{}'", _head.path, binding.name));
        _leaves.push_back({binding, static_cast<int>(part - parts.begin()), ControlPath(binding.path)});
        _leaves.back().processors.Add(binding.processors);
    }
}

/// Gives the names of the parts, in the order in which Combine numbers them.
std::vector<std::string_view> BindingSource::TakeKind() {
    struct Composite {
        std::vector<std::string_view> names;
        Kind kind;
        std::vector<std::string_view> parts;
    };
    static const Composite composites[] = {
        {{"vector3fallback", "quaternionfallback", "integerfallback", "buttonfallback"},
         Kind::Fallback,
         {"first", "second", "third"}},
        {{"2dvector"}, Kind::Plane, {"up", "down", "left", "right"}},
        {{"1daxis"}, Kind::Axis, {"negative", "positive"}},
        {{"onemodifier"}, Kind::Modified, {"modifier", "binding"}},
    };
    for (const Composite& composite : composites) {
        if (std::ranges::count(composite.names, ToLower(_head.path)) == 0) continue;
        _kind = composite.kind;
        return composite.parts;
    }
    throw InputError(fmt::format("'{}' is not a composite", _head.path));
}

bool BindingSource::Resolve(const BindingFilter& filter) {
    const std::vector<Ref<InputControl>> before = Controls();
    for (Leaf& leaf : _leaves) {
        leaf.controls.clear();
        if (filter.mask && !leaf.binding.Matches(*filter.mask) && !_head.Matches(*filter.mask)) continue;
        for (const auto& device : Inputs().Devices()) {
            if (filter.devices && std::ranges::count(*filter.devices, Ref(device.get())) == 0) continue;
            leaf.path.Find(*device, leaf.controls);
        }
    }
    const std::vector<Ref<InputControl>> after = Controls();
    return std::ranges::any_of(before, [&](const auto& control) { return std::ranges::count(after, control) == 0; });
}

std::vector<Ref<InputControl>> BindingSource::Controls() const {
    std::vector<Ref<InputControl>> controls;
    for (const Leaf& leaf : _leaves) {
        for (const BoundControl& bound : leaf.controls) controls.push_back(bound.control);
    }
    return controls;
}

std::optional<InputValue> BindingSource::ReadPart(int part) const {
    std::optional<InputValue> strongest;
    for (const Leaf& leaf : _leaves) {
        if (leaf.part != part) continue;
        for (const BoundControl& bound : leaf.controls) {
            const InputValue value = leaf.processors.Apply(bound.Read());
            if (!strongest || value.Magnitude() > strongest->Magnitude()) strongest = value;
        }
    }
    return strongest;
}

InputValue BindingSource::Combine() const {
    switch (_kind) {
    case Kind::Plane: {
        const Vector2 sum(AmountOf(3) - AmountOf(2), AmountOf(0) - AmountOf(1));
        return glm::length(sum) > 1 ? Normalized(sum) : sum;
    }
    case Kind::Axis: return AmountOf(1) - AmountOf(0);
    case Kind::Modified: return AmountOf(0) >= DefaultPressPoint ? ReadPart(1).value_or(InputValue()) : InputValue();
    default:
        for (const int part : {0, 1, 2}) {
            if (const std::optional<InputValue> value = ReadPart(part)) return *value;
        }
        return {};
    }
}

InputReading BindingSource::Read() const {
    const InputValue value = _processors.Apply(Combine());
    // A click is a click even with the pointer at the origin.
    if (_kind == Kind::Modified && value.Is<Vector2>()) return {value, 1};
    return InputReading::Of(value);
}

} // namespace Zelvo::Engine
