#pragma once

#include "engine/scene/description/ValueType.h"
#include "engine/scene/objects/Component.h"

#include <optional>

namespace Zelvo::Engine {

/// A stored field, or a property.
struct Member {
    std::string name;
    const ValueType* type;
    ErasedPointer getter, setter;
    void* (*field)(const Member&, void* owner) = nullptr;                 ///< Null for a property.
    void (*get)(const Member&, void* owner, void* result) = nullptr;      ///< Null for a field.
    void (*set)(const Member&, void* owner, const void* value) = nullptr; ///< Null for a field, or when read-only.
};

/// A member function that a scene file can call.
struct Operation {
    static constexpr std::size_t MaxParameters = 4;

    std::string name;
    std::vector<const ValueType*> parameters;
    const std::type_info* result;
    ErasedPointer function;
    void (*invoke)(const Operation&, Object& target, const void* const* arguments);
};

/// A field or property of one object, found by name.
class MemberAccess {
public:
    MemberAccess(const Member& member, void* owner) : _member(&member), _owner(owner) {}

    const ValueType& GetType() const { return *_member->type; }
    bool IsWritable() const { return _member->field ? _member->type->assign != nullptr : _member->set != nullptr; }
    BoxedValue Get() const;
    /// False when it is read-only or does not accept the value's type.
    bool Set(ValueView value) const;

private:
    const Member* _member;
    void* _owner;
};

/// What a class's `Describe` lists, without the class. Built on first use and never changed.
/// Every `void*` here points to an object of exactly this class: see MostDerived.
class TypeInfo {
public:
    /// The description of a class that TypeOf has seen; throws for any other.
    static const TypeInfo& Of(const std::type_info& id);

    const std::string& Name() const { return _name; }
    const std::string& FullName() const { return _fullName; }
    const TypeInfo* Base() const { return _base; }
    bool IsA(const TypeInfo& other) const;
    bool CanCreate() const { return _create != nullptr; }

    /// The class's own, without those of its base.
    const std::vector<Member>& Members() const { return _members; }
    const std::vector<Operation>& Operations() const { return _operations; }
    /// Own and inherited overloads; those that hide others come first.
    std::vector<const Operation*> OperationsNamed(std::string_view name) const;
    /// By exact name, inherited ones too. A field wins over a property.
    std::optional<MemberAccess> FindMember(void* object, std::string_view name) const;

    std::vector<const TypeInfo*> RequiredSiblings() const;
    int FrameOrder() const { return _frameOrder; }
    bool HasHook(std::size_t hook) const { return _hooks[hook]; }

    /// A default-constructed object, as one of its described bases. Throws when it is abstract or not a T.
    template <class T>
    std::unique_ptr<T> New() const {
        return std::unique_ptr<T>(static_cast<T*>(NewAs(TypeOf<T>())));
    }

    void Read(void* object, const Json& node, Reader& reader) const;
    /// Fields and properties in declared order, the base's first.
    Json Write(const void* object) const;
    /// Copies the stored fields deeply.
    void Copy(void* to, const void* from) const;
    void Visit(void* object, ReferenceVisitor& visitor) const;

private:
    template <class T>
    friend class Type;

    explicit TypeInfo(const std::type_info& id);
    static const TypeInfo& Publish(TypeInfo&& type);

    void* NewAs(const TypeInfo& base) const;
    void WriteMembers(void* object, Json& result) const;
    /// The nearest member that passes the test, and the part of the object that holds it.
    template <class Test>
    std::pair<const Member*, void*> Search(void* object, Test test) const;

    const std::type_info* _id;
    std::string _name, _fullName;
    const TypeInfo* _base = nullptr;
    void* (*_toBase)(void*) = nullptr;
    void* (*_create)() = nullptr;
    std::vector<Member> _members;
    std::vector<Operation> _operations;
    std::vector<const TypeInfo& (*)()> _requiredSiblings;
    int _frameOrder = 0;
    std::array<bool, HookCount> _hooks{};
};

/// The address that the TypeInfo of an object's run-time class expects.
template <class T>
void* MostDerived(const T& object) {
    if constexpr (std::is_polymorphic_v<T>) {
        return const_cast<void*>(dynamic_cast<const void*>(&object));
    } else {
        return const_cast<T*>(&object);
    }
}

/// A described field or property of an object, private ones included.
inline std::optional<MemberAccess> FindMember(Object& object, std::string_view name) {
    return object.GetType().FindMember(MostDerived(object), name);
}

} // namespace Zelvo::Engine
