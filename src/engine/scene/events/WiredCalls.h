#pragma once

#include "engine/scene/description/TypeInfo.h"
#include "engine/scene/objects/ObjectMemory.h"

#include <new>
#include <span>
#include <type_traits>
#include <utility>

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

    /// Up to as many values as an operation takes, in place, so that a copy of the call takes no block of its own.
    /// Only those added are alive: a call with one constant or none reads and writes no more when it is copied or ends.
    class ConstantList {
    public:
        ConstantList() noexcept {} // NOLINT(modernize-use-equals-default): the values stay unborn
        ConstantList(const ConstantList& other) noexcept { Append(other); }
        ConstantList(ConstantList&& other) noexcept { Take(other); }
        ConstantList& operator=(const ConstantList& other) noexcept {
            if (this != &other) Clear(), Append(other);
            return *this;
        }
        ConstantList& operator=(ConstantList&& other) noexcept {
            if (this != &other) Clear(), Take(other);
            return *this;
        }
        ~ConstantList() { Clear(); }

        std::span<BoxedValue> Items() { return {_values, _count}; }
        std::span<const BoxedValue> Items() const { return {_values, _count}; }
        /// The new value, which counts at once, so that one whose reading fails is let go with the rest.
        BoxedValue& Add(BoxedValue value) noexcept { return *new (&_values[_count++]) BoxedValue(std::move(value)); }
        void Clear() noexcept {
            for (BoxedValue& value : Items()) value.~BoxedValue();
            _count = 0;
        }

    private:
        static_assert(std::is_nothrow_copy_constructible_v<BoxedValue>);
        void Append(const ConstantList& other) noexcept {
            for (const BoxedValue& value : other.Items()) new (&_values[_count++]) BoxedValue(value);
        }
        void Take(ConstantList& other) noexcept {
            for (BoxedValue& value : other.Items()) new (&_values[_count++]) BoxedValue(std::move(value));
        }

        std::uint8_t _count = 0;
        union {
            BoxedValue _values[Operation::MaxParameters];
        };
    };

    /// None when the operation takes the event's last arguments.
    std::span<const BoxedValue> Constants() const { return _constants.Items(); }

    Ref<Object> _target;
    const Operation* _operation = nullptr;
    ConstantList _constants;
};

/// The wired half of a SceneEvent.
class WiredCalls {
public:
    WiredCalls() = default;
    WiredCalls(const WiredCalls& other) noexcept : _block(other._block) { Hold(); }
    WiredCalls(WiredCalls&& other) noexcept : _block(std::exchange(other._block, nullptr)) {}
    WiredCalls& operator=(WiredCalls other) noexcept {
        std::swap(_block, other._block);
        return *this;
    }
    ~WiredCalls() { Release(); }

    bool IsEmpty() const { return !_block; }
    std::span<const WiredCall> Items() const;
    void Invoke(std::span<const ValueView> arguments) const;

    /// Appends, so that the user of a template adds to the template's own calls.
    void Read(const Json& node, std::span<const ValueType* const> arguments, Reader& reader);
    void Visit(ReferenceVisitor& visitor);

private:
    using List = std::vector<WiredCall, ObjectMemory::Allocator<WiredCall>>;
    /// The calls, which never change once shared, and a count of those who hold them, in one block.
    struct Block;

    static WiredCalls Share(std::span<const WiredCall> calls);
    void Hold() const noexcept;
    void Release() noexcept;

    Block* _block = nullptr; ///< Shared between copies and with raises in progress.
};

} // namespace Zelvo::Engine
