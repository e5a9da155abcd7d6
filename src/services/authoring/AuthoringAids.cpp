#include "services/authoring/AuthoringAids.h"

namespace Zelvo::Utils {
namespace {

/// Own and inherited.
template <class Item>
std::vector<const Item*> All(const TypeInfo& type, const std::vector<Item>& (TypeInfo::*own)() const) {
    std::vector<const Item*> items;
    for (const TypeInfo* level = &type; level; level = level->Base()) {
        for (const Item& item : (level->*own)()) items.push_back(&item);
    }
    return items;
}

void LogMember(std::string_view kind, const Member& member) {
    Log::Info(fmt::format("{} {} {}", kind, ShortTypeName(member.type->id), member.name));
}

} // namespace

void ComponentFieldsDebug::Describe(Type<ComponentFieldsDebug>& type) {
    type.Field("targetScript", &ComponentFieldsDebug::targetScript)
        .Operation("PrintDetailsToConsole", &ComponentFieldsDebug::PrintDetailsToConsole);
}

void ComponentFieldsDebug::PrintDetailsToConsole() const {
    if (!targetScript) {
        Log::Warning("No target script assigned.");
        return;
    }
    const TypeInfo& type = targetScript->GetType();
    Log::Info("Fields of " + type.Name() + ":");
    for (const Member* member : All(type, &TypeInfo::Members)) {
        if (member->field) LogMember(member->name.starts_with('_') ? "private" : "public", *member);
    }
    Log::Info("Properties of " + type.Name() + ":");
    for (const Member* member : All(type, &TypeInfo::Members)) {
        if (!member->field) LogMember(member->get ? "readable" : "non-readable", *member);
    }
    Log::Info("Methods of " + type.Name() + ":");
    for (const Operation* operation : All(type, &TypeInfo::Operations)) {
        Log::Info(fmt::format("{} {}()", ShortTypeName(*operation->result), operation->name));
    }
}

void HierarchyRenamer::Describe(Type<HierarchyRenamer>& type) {
    type.Field("referenceRoot", &HierarchyRenamer::referenceRoot)
        .Field("targetRoot", &HierarchyRenamer::targetRoot)
        .Operation("Rename", &HierarchyRenamer::Rename);
}

void HierarchyRenamer::RenameChildren(Ref<Transform> referenceNode, Ref<Transform> targetNode) {
    if (!referenceNode || !targetNode) return;
    targetNode->SetName(referenceNode->Name());
    for (int i = 0; i < std::min(referenceNode->ChildCount(), targetNode->ChildCount()); ++i) {
        RenameChildren(referenceNode->Child(i), targetNode->Child(i));
    }
}

} // namespace Zelvo::Utils
