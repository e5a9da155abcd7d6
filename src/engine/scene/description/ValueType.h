#pragma once

#include "base/json/Json.h"
#include "engine/scene/objects/Object.h"

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

namespace Zelvo::Engine {

/// "Zelvo.Utils.Timer" and "Timer". A pointer type gives the name of what it points to.
std::string DottedTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

/// A value in a document that does not fit what it is read into.
class ReadError : public JsonError {
public:
    ReadError(const Json& at, const std::string& message) : JsonError(message), mark(at.mark) {}

    Json::Mark mark;
    bool namesField = false; ///< Whether the message already says which field was being read.
};

/// Throws unless the node is a map that has no other keys than these.
void RequireKeys(const Json& node, std::initializer_list<std::string_view> allowed);
/// The items of a list, or the members of a map. Null has none; anything else throws.
const std::vector<Json>& ItemsOf(const Json& node);
const std::vector<Json::Member>& MembersOf(const Json& node);
/// As ItemsOf, with the items of inner lists in their place: a template parameter may stand for several or none.
std::vector<const Json*> FlatItemsOf(const Json& node);

/// What a reference in a file has to name.
struct Wanted {
    const TypeInfo* type = nullptr;
    bool (*test)(Object*) = nullptr; ///< In place of `type`, so that interfaces can be wanted too.
    const std::type_info* testedFor = nullptr;

    bool Accepts(Object& object) const;
    std::string Name() const;
};

/// The rules by which a document is read. This base reads JSON: keys ignore case, unknown keys are skipped, and there
/// are no references. Scene files have a strict reader of their own.
class Reader {
public:
    virtual ~Reader() = default;

    virtual bool IsSceneFile() const { return false; }
    /// Never null: throws ReadError when the reference names nothing that is wanted.
    virtual Object* Resolve(const Json& reference, const Wanted& wanted);
    const TypeInfo& TypeNamed(std::string_view name, const Json& at) const;
};

/// Sees each reference in a value, and may replace it.
class ReferenceVisitor {
public:
    virtual ~ReferenceVisitor() = default;
    /// `target` is null for an empty reference.
    virtual Object* Visit(Object* target) = 0;
};

/// How a type is stored. A specialisation has `Read(T&, const Json&, Reader&)` and `Json Write(const T&)`; and where
/// it needs them `Copy(T& to, const T& from)` for a deep copy, `Visit(T&, ReferenceVisitor&)` and a `Family`.
/// A type without one can still be the argument of an event or an operation.
template <class T>
struct Codec {};

/// Within Text and within Reference, a value converts to the other types of its family.
enum class ValueFamily { Other, Bool, Integer, Real, Text, Reference };

/// A Codec without its type. There is one for each type, so they compare by address.
struct ValueType {
    const std::type_info& id;
    ValueFamily family = ValueFamily::Other;
    // Each is null where the type cannot do it.
    void* (*create)() = nullptr;
    void (*destroy)(void* value) = nullptr;
    void (*assign)(void* to, const void* from) = nullptr;
    void (*copy)(void* to, const void* from) = nullptr;
    void (*read)(void* value, const Json& node, Reader& reader) = nullptr;
    Json (*write)(const void* value) = nullptr;
    void (*visit)(void* value, ReferenceVisitor& visitor) = nullptr;

    bool Accepts(const ValueType& source) const;
};

template <class T>
concept Storable = requires { &Codec<T>::Read; };

template <class T>
concept HoldsReferences = requires { &Codec<T>::Visit; };

template <class T>
void CopyValue(T& to, const T& from) {
    if constexpr (requires { &Codec<T>::Copy; }) {
        Codec<T>::Copy(to, from);
    } else {
        to = from;
    }
}

template <class T>
void VisitValue(T& value, ReferenceVisitor& visitor) {
    if constexpr (HoldsReferences<T>) Codec<T>::Visit(value, visitor);
}

template <class T>
constexpr ValueType MakeValueType() {
    ValueType type{typeid(T)};
    if constexpr (requires { Codec<T>::Family; }) type.family = Codec<T>::Family;
    if constexpr (std::is_default_constructible_v<T>) {
        type.create = []() -> void* { return new T(); };
        type.destroy = [](void* value) { delete static_cast<T*>(value); };
    }
    if constexpr (std::is_copy_assignable_v<T>) {
        type.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    }
    if constexpr (Storable<T>) {
        type.copy = [](void* to, const void* from) { CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from)); };
        type.read = [](void* value, const Json& node, Reader& r) { Codec<T>::Read(*static_cast<T*>(value), node, r); };
        type.write = [](const void* value) -> Json { return Codec<T>::Write(*static_cast<const T*>(value)); };
    }
    if constexpr (HoldsReferences<T>) {
        type.visit = [](void* value, ReferenceVisitor& visitor) { Codec<T>::Visit(*static_cast<T*>(value), visitor); };
    }
    return type;
}

template <class T>
inline constexpr ValueType ValueTypeOf = MakeValueType<T>();

/// A borrowed value of any type.
struct ValueView {
    const ValueType* type;
    const void* address;

    template <class T>
    static ValueView Of(const T& value) {
        return {&ValueTypeOf<T>, std::addressof(value)};
    }
};

/// An owned value of any type. Copies share it.
class BoxedValue {
public:
    BoxedValue() = default;
    /// The type's default value.
    explicit BoxedValue(const ValueType& type);
    /// `type` accepts the value's type. A reference to an object of another class becomes empty.
    static BoxedValue Converted(ValueView value, const ValueType& type);

    ValueView View() const { return {_type, _value.get()}; }
    void* Address() { return _value.get(); }
    BoxedValue Clone() const;
    void Read(const Json& node, Reader& reader);
    void Visit(ReferenceVisitor& visitor);
    /// Whether it is an empty reference or a text that is none.
    bool HoldsNothing() const;

    /// Null unless the value is exactly a T.
    template <class T>
    const T* As() const {
        return _type == &ValueTypeOf<T> ? static_cast<const T*>(_value.get()) : nullptr;
    }

private:
    const ValueType* _type = nullptr;
    std::shared_ptr<void> _value;
};

} // namespace Zelvo::Engine
