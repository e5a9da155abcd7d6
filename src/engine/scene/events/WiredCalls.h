#pragma once

#include "engine/scene/description/TypeInfo.h"
#include "engine/scene/objects/ObjectMemory.h"

#include <array>
#include <span>

namespace Zelvo::Engine {

/// One call that a scene file wired to an event.
class WiredCall {
public:
    /// Reads `{target, call, with}` and chooses the overload: by the constant if there is one, else by `arguments`.
    WiredCall(const Json& node, std::span<const ValueType* const> arguments, Reader& reader);

    Ref<Object> Target() const { return _target; }
    const std::string& OperationName() const { return _operation->name; }

    /// Does nothing once the target is destroyed.
    void Invoke(std::span<const ValueView> arguments) const;
    void Visit(ReferenceVisitor& visitor);

private:
    using Overloads = std::vector<const Operation*>;

    void ChooseByConstants(const Overloads& overloads, const std::vector<const Json*>& constants, Reader& reader);
    void ChooseByArguments(const Overloads& overloads, std::span<const ValueType* const> arguments);

    /// None when the operation takes the event's last arguments.
    std::span<const BoxedValue> Constants() const { return std::span(_constants).first(_constantCount); }

    Ref<Object> _target;
    const Operation* _operation = nullptr;
    // In place, as no operation takes more, so that a copy of the call takes no block of its own.
    std::array<BoxedValue, Operation::MaxParameters> _constants;
    std::uint8_t _constantCount = 0;
};

/// The wired half of a SceneEvent.
class WiredCalls {
public:
    bool IsEmpty() const { return !_calls; }
    std::span<const WiredCall> Items() const;
    void Invoke(std::span<const ValueView> arguments) const;

    /// Appends, so that the user of a template adds to the template's own calls.
    void Read(const Json& node, std::span<const ValueType* const> arguments, Reader& reader);
    void Visit(ReferenceVisitor& visitor);

private:
    using List = std::vector<WiredCall, ObjectMemory::Allocator<WiredCall>>;
    static std::shared_ptr<const List> Share(List calls);

    std::shared_ptr<const List> _calls; ///< Shared between copies and with raises in progress.
};

} // namespace Zelvo::Engine
