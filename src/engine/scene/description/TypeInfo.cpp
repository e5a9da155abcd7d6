#include "engine/scene/description/TypeInfo.h"

#include "base/text/Text.h"

#include <fmt/format.h>

#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace Zelvo::Engine {
namespace {

/// Descriptions are facts about the program, not state, so they last as long as the process.
struct KnownTypes {
    static KnownTypes& Instance() {
        static auto* known = new KnownTypes;
        return *known;
    }

    std::mutex mutex;
    std::unordered_map<std::type_index, TypeInfo> byId;
};

void ReadMember(const Member& member, void* owner, const Json& node, Reader& reader) {
    if (member.field) {
        member.type->read(member.field(member, owner), node, reader);
    } else if (member.set) {
        BoxedValue value(*member.type);
        value.Read(node, reader);
        member.set(member, owner, value.Address());
    }
}

} // namespace

BoxedValue MemberAccess::Get() const {
    BoxedValue value(*_member->type);
    if (!value.Address()) return value;
    if (_member->get) {
        _member->get(*_member, _owner, value.Address());
    } else if (_member->type->assign) {
        _member->type->assign(value.Address(), _member->field(*_member, _owner));
    }
    return value;
}

bool MemberAccess::Set(ValueView value) const {
    if (!IsWritable() || !GetType().Accepts(*value.type)) return false;
    BoxedValue converted = BoxedValue::Converted(value, GetType());
    if (_member->field) {
        GetType().assign(_member->field(*_member, _owner), converted.Address());
    } else {
        _member->set(*_member, _owner, converted.Address());
    }
    return true;
}

TypeInfo::TypeInfo(const std::type_info& id) : _id(&id), _name(ShortTypeName(id)), _fullName(DottedTypeName(id)) {}

const TypeInfo& TypeInfo::Publish(TypeInfo&& type) {
    KnownTypes& known = KnownTypes::Instance();
    const std::scoped_lock lock(known.mutex);
    const std::type_index id(*type._id);
    return known.byId.emplace(id, std::move(type)).first->second;
}

const TypeInfo& TypeInfo::Of(const std::type_info& id) {
    KnownTypes& known = KnownTypes::Instance();
    const std::scoped_lock lock(known.mutex);
    const auto found = known.byId.find(id);
    if (found == known.byId.end()) throw std::logic_error(DottedTypeName(id) + " has not been registered.");
    return found->second;
}

bool TypeInfo::IsA(const TypeInfo& other) const { return this == &other || (_base && _base->IsA(other)); }

std::vector<const Operation*> TypeInfo::OperationsNamed(std::string_view name) const {
    std::vector<const Operation*> found;
    for (const TypeInfo* type = this; type; type = type->_base) {
        for (const Operation& operation : type->_operations) {
            if (operation.name == name) found.push_back(&operation);
        }
    }
    return found;
}

template <class Test>
std::pair<const Member*, void*> TypeInfo::Search(void* object, Test test) const {
    for (const Member& member : _members) {
        if (test(member)) return {&member, object};
    }
    return _base ? _base->Search(_toBase(object), test) : std::pair<const Member*, void*>();
}

std::optional<MemberAccess> TypeInfo::FindMember(void* object, std::string_view name) const {
    auto found = Search(object, [&](const Member& member) { return member.field && member.name == name; });
    if (!found.first) found = Search(object, [&](const Member& member) { return member.name == name; });
    if (!found.first) return std::nullopt;
    return MemberAccess(*found.first, found.second);
}

std::vector<const TypeInfo*> TypeInfo::RequiredSiblings() const {
    std::vector<const TypeInfo*> required = _base ? _base->RequiredSiblings() : std::vector<const TypeInfo*>();
    for (const auto describe : _requiredSiblings) required.push_back(&describe());
    return required;
}

void* TypeInfo::NewAs(const TypeInfo& base) const {
    if (!_create || !IsA(base)) throw std::logic_error(fmt::format("{} cannot be made as a {}.", _name, base._name));
    void* object = _create();
    for (const TypeInfo* type = this; type != &base; type = type->_base) object = type->_toBase(object);
    return object;
}

void TypeInfo::Read(void* object, const Json& node, Reader& reader) const {
    const bool isStrict = reader.IsSceneFile();
    for (const auto& [key, value] : MembersOf(node)) {
        auto found = Search(object, [&](const Member& m) { return m.name == key && (m.field || !isStrict); });
        if (!found.first && isStrict) {
            ReadError error(value, fmt::format("{} has no field '{}'", _name, key));
            error.namesField = true;
            throw error;
        }
        if (!found.first) found = Search(object, [&](const Member& m) { return EqualsIgnoreCase(m.name, key); });
        if (!found.first) continue;

        try {
            ReadMember(*found.first, found.second, value, reader);
        } catch (const JsonError& cause) {
            const auto* located = dynamic_cast<const ReadError*>(&cause);
            if (located && located->namesField) throw;
            ReadError error(value, fmt::format("{}.{}: {}", _name, key, cause.what()));
            if (located) error.mark = located->mark;
            error.namesField = true;
            throw error;
        }
    }
}

Json TypeInfo::Write(const void* object) const {
    Json result = Json::Object();
    WriteMembers(const_cast<void*>(object), result);
    return result;
}

void TypeInfo::WriteMembers(void* object, Json& result) const {
    if (_base) _base->WriteMembers(_toBase(object), result);
    for (const Member& member : _members) {
        if (member.field) {
            result.Set(member.name, member.type->write(member.field(member, object)));
        } else if (member.type->write) {
            result.Set(member.name, member.type->write(MemberAccess(member, object).Get().Address()));
        }
    }
}

void TypeInfo::Copy(void* to, const void* from) const {
    void* source = const_cast<void*>(from);
    if (_base) _base->Copy(_toBase(to), _toBase(source));
    for (const Member& member : _members) {
        if (member.field) member.type->copy(member.field(member, to), member.field(member, source));
    }
}

void TypeInfo::Visit(void* object, ReferenceVisitor& visitor) const {
    if (_base) _base->Visit(_toBase(object), visitor);
    for (const Member& member : _members) {
        if (member.field && member.type->visit) member.type->visit(member.field(member, object), visitor);
    }
}

} // namespace Zelvo::Engine
