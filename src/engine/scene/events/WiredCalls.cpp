#include "engine/scene/events/WiredCalls.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Zelvo::Engine {
namespace {

/// How naturally a constant reads as a type: 3 prefers an integer, then a float, then a text. Lower is better.
int Misfit(const Json& constant, const ValueType& type) {
    const ValueFamily family = type.family;
    if (constant.IsBool()) return family == ValueFamily::Bool ? 0 : 3;
    if (constant.IsNumber()) return family == ValueFamily::Integer ? 0 : family == ValueFamily::Real ? 1 : 3;
    if (constant.IsText()) {
        const std::string& text = constant.Scalar();
        const bool isReference = text.starts_with("asset:") || text.starts_with("template:") || text.starts_with('/') ||
                                 text.starts_with('.');
        return family == ValueFamily::Reference ? (isReference ? 0 : 2) : family == ValueFamily::Text ? 1 : 3;
    }
    return 0;
}

std::vector<const Json*> ConstantsOf(const Json& node) {
    std::vector<const Json*> constants;
    if (const Json* one = node.Find("with")) constants.push_back(one);
    if (const Json* several = node.Find("arguments")) {
        for (const Json& constant : ItemsOf(*several)) constants.push_back(&constant);
    }
    return constants;
}

/// Counts the wired calls under way, to end wiring that calls itself before the stack does. Once it has been too deep
/// it refuses every call until the outermost is over, as those who contain the failure would go round again.
class CycleGuard {
public:
    CycleGuard(const Object& target, const Operation& operation) {
        isTooDeep = depth > 0 && (isTooDeep || depth == MaxDepth);
        if (isTooDeep) {
            throw std::runtime_error(
                fmt::format("The wiring around {} of '{}' calls itself without end.", operation.name, target.Name()));
        }
        ++depth;
    }
    CycleGuard(const CycleGuard&) = delete;
    ~CycleGuard() { --depth; }

private:
    static constexpr int MaxDepth = 200;
    static inline thread_local int depth = 0;
    static inline thread_local bool isTooDeep = false;
};

} // namespace

WiredCall::WiredCall(const Json& node, std::span<const ValueType* const> arguments, Reader& reader) {
    RequireKeys(node, {"target", "call", "with", "arguments"});
    const Json* call = node.Find("call");
    if (!call) throw ReadError(node, "a wired call needs 'call'");

    const std::string text = call->AsText();
    const std::size_t dot = text.rfind('.');
    const std::string name = text.substr(dot == std::string::npos ? 0 : dot + 1);
    const TypeInfo* type = dot == std::string::npos ? nullptr : &reader.TypeNamed(text.substr(0, dot), *call);

    Json own = ".";
    own.mark = node.mark;
    const Json* target = node.Find("target");
    _target = reader.Resolve(target ? *target : own, {.type = type});

    const Overloads overloads = _target->GetType().OperationsNamed(name);
    if (overloads.empty()) throw ReadError(*call, fmt::format("{} has no operation '{}'", _target->TypeName(), name));

    if (node.Find("with") || node.Find("arguments")) {
        ChooseByConstants(overloads, ConstantsOf(node), reader);
    } else {
        ChooseByArguments(overloads, arguments);
    }
    if (!_operation) {
        throw ReadError(*call, fmt::format("{}.{} does not take these arguments", _target->TypeName(), name));
    }
}

void WiredCall::ChooseByConstants(const Overloads& overloads, const std::vector<const Json*>& constants,
                                  Reader& reader) {
    Overloads fitting = overloads;
    std::erase_if(fitting,
                  [&](const Operation* operation) { return operation->parameters.size() != constants.size(); });
    std::ranges::stable_sort(fitting, {}, [&](const Operation* operation) {
        int misfit = 0;
        for (std::size_t i = 0; i < constants.size(); ++i) misfit += Misfit(*constants[i], *operation->parameters[i]);
        return misfit;
    });

    std::exception_ptr firstFailure;
    for (const Operation* operation : fitting) {
        try {
            _constants.Clear();
            for (std::size_t i = 0; i < constants.size(); ++i) {
                _constants.Add(BoxedValue(*operation->parameters[i])).Read(*constants[i], reader);
            }
            _operation = operation;
            return;
        } catch (const JsonError&) {
            if (!firstFailure) firstFailure = std::current_exception();
        }
    }
    _constants.Clear();
    if (firstFailure) std::rethrow_exception(firstFailure);
}

void WiredCall::ChooseByArguments(const Overloads& overloads, std::span<const ValueType* const> arguments) {
    // The more of the event's arguments an overload takes the better, and exactly is better than by conversion.
    std::size_t best = 0;
    for (const Operation* operation : overloads) {
        const auto& parameters = operation->parameters;
        if (parameters.size() > arguments.size()) continue;
        const auto passed = arguments.last(parameters.size());
        if (!std::ranges::equal(parameters, passed, [](auto* to, auto* from) { return to->Accepts(*from); })) continue;
        const std::size_t score = 2 * parameters.size() + (std::ranges::equal(parameters, passed) ? 2 : 1);
        if (score <= best) continue;
        best = score;
        _operation = operation;
    }
}

void WiredCall::Invoke(std::span<const ValueView> arguments) const {
    Object* target = _target.Get();
    if (!target) return;
    const CycleGuard guard(*target, *_operation);

    const auto& parameters = _operation->parameters;
    std::array<const void*, Operation::MaxParameters> values{};
    std::array<BoxedValue, Operation::MaxParameters> converted;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        ValueView value = Constants().empty() ? arguments.last(parameters.size())[i] : Constants()[i].View();
        if (value.type != parameters[i]) {
            converted[i] = BoxedValue::Converted(value, *parameters[i]);
            value = converted[i].View();
        }
        values[i] = value.address;
    }
    _operation->invoke(*_operation, *target, values.data());
}

void WiredCall::Visit(ReferenceVisitor& visitor) {
    _target = visitor.Visit(_target.Get());
    for (BoxedValue& constant : _constants.Items()) {
        // One that holds no reference stays as it was read, so the copies go on sharing it.
        if (!constant.View().type->visit) continue;
        constant = constant.Clone();
        constant.Visit(visitor);
    }
}

std::span<const WiredCall> WiredCalls::Items() const { return _calls ? *_calls : std::span<const WiredCall>(); }

void WiredCalls::Invoke(std::span<const ValueView> arguments) const {
    const auto calls = _calls;
    for (const WiredCall& call : *calls) call.Invoke(arguments);
}

void WiredCalls::Read(const Json& node, std::span<const ValueType* const> arguments, Reader& reader) {
    List calls(Items().begin(), Items().end());
    for (const Json* call : FlatItemsOf(node)) calls.emplace_back(*call, arguments, reader);
    if (!calls.empty()) _calls = Share(std::move(calls));
}

void WiredCalls::Visit(ReferenceVisitor& visitor) {
    if (!_calls) return;
    List calls = *_calls;
    for (WiredCall& call : calls) call.Visit(visitor);
    _calls = Share(std::move(calls));
}

std::shared_ptr<const WiredCalls::List> WiredCalls::Share(List calls) {
    return std::allocate_shared<const List>(ObjectMemory::Allocator<List>(), std::move(calls));
}

} // namespace Zelvo::Engine
