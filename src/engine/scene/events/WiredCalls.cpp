/*
 * Turns the calls that a scene file wires to an event into bound operations, and runs them when
 * the event is raised. Reading a call finds its target, picks one overload and either boxes the
 * constants written in the file or leaves the values to come from the event, so a raise only has
 * to convert and pass them. The finished calls lie in one counted block that copies share. A list
 * is changed by building a new block and swapping it in, so a raise under way keeps the block it
 * began with.
 */
#include "engine/scene/events/WiredCalls.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <new>

namespace Zelvo::Engine {
namespace {

/// How naturally a constant reads as a type: 3 prefers an integer, then a float, then a text. Lower is better.
int Misfit(const Json& constant, const ValueType& type) {
    const ValueFamily family = type.family;
    if (constant.IsBool()) return family == ValueFamily::Bool ? 0 : 3;
    // For the constant 3, an Integer parameter scores 0, a Real 1 and a Text 3.
    if (constant.IsNumber()) return family == ValueFamily::Integer ? 0 : family == ValueFamily::Real ? 1 : 3;
    if (constant.IsText()) {
        const std::string& text = constant.Scalar();
        const bool isReference = text.starts_with("asset:") || text.starts_with("template:") || text.starts_with('/') ||
                                 text.starts_with('.');
        // "/Door" scores 0 as a Reference and 1 as a Text, while "hello" scores 2 and 1, so a
        // plain text prefers a text parameter but may still be tried as a reference.
        return family == ValueFamily::Reference ? (isReference ? 0 : 2) : family == ValueFamily::Text ? 1 : 3;
    }
    // Null, lists and maps favour no type, so they leave the order of the overloads to the other
    // constants.
    return 0;
}

// "with" gives one constant even when its value is a list, while "arguments" gives one for each
// item. If both are there, "with" comes first. The pointers lead into `node`, which has to outlive
// them.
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
        // At depth 0 this clears the flag, so the next outermost call starts afresh. With 200
        // calls under way the next one sets it, and calls made while those unwind are refused too,
        // though the depth has fallen below 200.
        isTooDeep = depth > 0 && (isTooDeep || depth == MaxDepth);
        if (isTooDeep) {
            throw std::runtime_error(
                fmt::format("The wiring around {} of '{}' calls itself without end.", operation.name, target.Name()));
        }
        // Counted only after the throw: a constructor that throws gets no destructor call, so
        // nothing would take the count back.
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
    // "Game.Door.Open" splits at its last dot into the type "Game.Door" and the operation "Open".
    // A bare "Open" asks for no particular type.
    const std::size_t dot = text.rfind('.');
    const std::string name = text.substr(dot == std::string::npos ? 0 : dot + 1);
    const TypeInfo* type = dot == std::string::npos ? nullptr : &reader.TypeNamed(text.substr(0, dot), *call);

    // A call without "target" is resolved as the reference ".", which borrows the call's mark so
    // that an error still has a place in the document.
    Json own = ".";
    own.mark = node.mark;
    const Json* target = node.Find("target");
    _target = reader.Resolve(target ? *target : own, {.type = type});

    // Looked up on the type of the object found, not on the type named in "call", which only
    // limits what the reference may name.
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
    // Stable, so overloads that fit equally well are tried in the order in which they were listed.
    std::ranges::stable_sort(fitting, {}, [&](const Operation* operation) {
        int misfit = 0;
        for (std::size_t i = 0; i < constants.size(); ++i) misfit += Misfit(*constants[i], *operation->parameters[i]);
        return misfit;
    });

    std::exception_ptr firstFailure;
    for (const Operation* operation : fitting) {
        try {
            // Drops what an overload that failed halfway had already read.
            _constants.Clear();
            for (std::size_t i = 0; i < constants.size(); ++i) {
                _constants.Add(BoxedValue(*operation->parameters[i])).Read(*constants[i], reader);
            }
            _operation = operation;
            return;
        } catch (const JsonError&) {
            // The first failure comes from the best-ranked overload, so its message is the one
            // reported if all of them fail.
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
        // An overload with fewer parameters takes the last arguments: of three, one with two
        // parameters gets the second and third.
        const auto passed = arguments.last(parameters.size());
        if (!std::ranges::equal(parameters, passed, [](auto* to, auto* from) { return to->Accepts(*from); })) continue;
        // With two arguments, taking both exactly scores 6, both by conversion 5, the last one
        // exactly 4, and none 2. On a tie the earlier overload stays.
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
    // Owns the converted values until the operation returns, since `values` holds only their
    // addresses.
    std::array<BoxedValue, Operation::MaxParameters> converted;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        // Constants replace the event's arguments altogether. They were boxed as the parameter
        // types, so only arguments can need the conversion below.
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
        // Boxed values are shared between copies, so visiting without a clone would change the
        // references of the other copies too.
        constant = constant.Clone();
        constant.Visit(visitor);
    }
}

struct WiredCalls::Block {
    static_assert(alignof(WiredCall) <= alignof(std::max_align_t));

    /// Where the calls begin: past the whole of this header, on a boundary of theirs.
    static constexpr std::size_t CallsAt() {
        // Rounds up to a multiple of the alignment: a header of 12 bytes and an alignment of 8
        // give (12 + 7) / 8 * 8 = 16.
        return (sizeof(Block) + alignof(WiredCall) - 1) / alignof(WiredCall) * alignof(WiredCall);
    }
    static std::size_t SizeFor(std::size_t count) { return CallsAt() + count * sizeof(WiredCall); }
    WiredCall* Calls() { return std::launder(reinterpret_cast<WiredCall*>(reinterpret_cast<char*>(this) + CallsAt())); }

    std::atomic<std::uint32_t> holders{1};
    std::uint32_t count = 0;
};

std::span<const WiredCall> WiredCalls::Items() const {
    return _block ? std::span<const WiredCall>(_block->Calls(), _block->count) : std::span<const WiredCall>();
}

void WiredCalls::Invoke(std::span<const ValueView> arguments) const {
    // A call may replace or destroy the very list it is run from; this copy keeps the block alive
    // until the loop ends.
    const WiredCalls held = *this;
    for (const WiredCall& call : held.Items()) call.Invoke(arguments);
}

void WiredCalls::Read(const Json& node, std::span<const ValueType* const> arguments, Reader& reader) {
    // New calls go after those already there. If one cannot be read, the exception leaves the
    // present list untouched.
    List calls(Items().begin(), Items().end());
    for (const Json* call : FlatItemsOf(node)) calls.emplace_back(*call, arguments, reader);
    if (!calls.empty()) *this = Share(calls);
}

void WiredCalls::Visit(ReferenceVisitor& visitor) {
    if (!_block) return;
    // Its own until it is shared, so the copy may be changed where it lies.
    WiredCalls copy = Share(Items());
    for (WiredCall& call : std::span(copy._block->Calls(), copy._block->count)) call.Visit(visitor);
    *this = std::move(copy);
}

WiredCalls WiredCalls::Share(std::span<const WiredCall> calls) {
    static_assert(std::is_nothrow_copy_constructible_v<WiredCall>);
    WiredCalls shared;
    shared._block = new (ObjectMemory::New(Block::SizeFor(calls.size()))) Block;
    // The count rises with each call built, so it covers just the calls that exist.
    for (const WiredCall& call : calls) new (shared._block->Calls() + shared._block->count++) WiredCall(call);
    return shared;
}

void WiredCalls::Hold() const noexcept {
    if (_block) _block->holders.fetch_add(1, std::memory_order_relaxed);
}

void WiredCalls::Release() noexcept {
    // The count before the subtraction is 1 only for the last holder. Acquire and release order
    // the other holders' use of the block before its destruction.
    if (!_block || _block->holders.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    // Kept aside because the size to give back is worked out after the header has been destroyed.
    const std::uint32_t count = _block->count;
    for (WiredCall& call : std::span(_block->Calls(), count)) call.~WiredCall();
    _block->~Block();
    ObjectMemory::Delete(_block, Block::SizeFor(count));
    _block = nullptr;
}

} // namespace Zelvo::Engine
