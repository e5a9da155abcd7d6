#include "engine/scene/description/ValueType.h"

#include "engine/scene/application/Application.h"
#include "engine/scene/description/TypeRegistry.h"

#include <cxxabi.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace Zelvo::Engine {
namespace {

/// Carries the object of one reference into another.
struct Handover final : ReferenceVisitor {
    Object* Visit(Object* target) override { return carried ? carried : carried = target; }
    Object* carried = nullptr;
};

} // namespace

std::string DottedTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                            &std::free);
    std::string name = plain ? plain.get() : type.name();
    using Swap = std::pair<std::string_view, std::string_view>;
    for (const auto& [from, to] : {Swap{"(anonymous namespace)::", ""}, {"::", "."}, {"*", ""}, {" const", ""}}) {
        for (auto at = name.find(from); at != std::string::npos; at = name.find(from))
            name.replace(at, from.size(), to);
    }
    return name;
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = DottedTypeName(type);
    const std::size_t dot = name.rfind('.', name.find('<'));
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

void RequireKeys(const Json& node, std::initializer_list<std::string_view> allowed) {
    for (const auto& [key, value] : MembersOf(node)) {
        if (std::ranges::find(allowed, key) != allowed.end()) continue;
        throw ReadError(value, fmt::format("'{}' is not one of {}", key, fmt::join(allowed, ", ")));
    }
}

const std::vector<Json>& ItemsOf(const Json& node) {
    static const std::vector<Json> none;
    if (!node.IsNull() && !node.IsArray()) throw ReadError(node, "expected a list");
    return node.IsNull() ? none : node.Items();
}

const std::vector<Json::Member>& MembersOf(const Json& node) {
    static const std::vector<Json::Member> none;
    if (!node.IsNull() && !node.IsObject()) throw ReadError(node, "expected a map of names to values");
    return node.IsNull() ? none : node.Members();
}

std::vector<const Json*> FlatItemsOf(const Json& node) {
    if (node.IsObject()) return {&node};
    std::vector<const Json*> flat;
    for (const Json& item : ItemsOf(node)) {
        if (item.IsArray() || item.IsNull()) {
            std::ranges::copy(FlatItemsOf(item), std::back_inserter(flat));
        } else {
            flat.push_back(&item);
        }
    }
    return flat;
}

bool Wanted::Accepts(Object& object) const { return test ? test(&object) : !type || object.GetType().IsA(*type); }
std::string Wanted::Name() const { return test ? ShortTypeName(*testedFor) : type ? type->Name() : "object"; }

Object* Reader::Resolve(const Json& reference, const Wanted&) {
    throw ReadError(reference, "only a scene, template or asset file can hold a reference");
}

const TypeInfo& Reader::TypeNamed(std::string_view name, const Json& at) const {
    const std::vector<const TypeInfo*> types = App().Types().Named(name);
    if (types.empty()) throw ReadError(at, fmt::format("there is no type '{}'", name));
    if (types.size() == 1) return *types[0];
    throw ReadError(at, fmt::format("'{}' may be {} or {}", name, types[0]->FullName(), types[1]->FullName()));
}

bool ValueType::Accepts(const ValueType& source) const {
    const bool converts = family == ValueFamily::Text || family == ValueFamily::Reference;
    return this == &source || (converts && family == source.family);
}

BoxedValue::BoxedValue(const ValueType& type) : _type(&type) {
    if (type.create) _value = {type.create(), type.destroy};
}

BoxedValue BoxedValue::Converted(ValueView value, const ValueType& type) {
    BoxedValue result(type);
    if (value.type == &type) {
        type.assign(result.Address(), value.address);
    } else if (type.family == ValueFamily::Reference) {
        Handover handover;
        Converted(value, *value.type).Visit(handover);
        result.Visit(handover);
    } else {
        Reader reader;
        result.Read(value.type->write(value.address), reader);
    }
    return result;
}

BoxedValue BoxedValue::Clone() const {
    BoxedValue clone(*_type);
    _type->copy(clone.Address(), _value.get());
    return clone;
}

void BoxedValue::Read(const Json& node, Reader& reader) {
    if (!_value || !_type->read) throw ReadError(node, ShortTypeName(_type->id) + " cannot be written in a file");
    _type->read(Address(), node, reader);
}

void BoxedValue::Visit(ReferenceVisitor& visitor) {
    if (_type->visit) _type->visit(Address(), visitor);
}

bool BoxedValue::HoldsNothing() const { return !_value || (_type->write && _type->write(_value.get()).IsNull()); }

} // namespace Zelvo::Engine
