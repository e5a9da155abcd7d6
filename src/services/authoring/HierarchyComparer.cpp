#include "services/authoring/HierarchyComparer.h"

#include "state/logging/DebugManager.h"

namespace Zelvo::Utils {
namespace {

bool Differ(Vector3 a, Vector3 b) { return SquaredLength(a - b) >= 1e-10f; }
bool Differ(Quaternion a, Quaternion b) { return !(glm::dot(a, b) > 0.999999f); }

template <class T>
bool Differ(const T& a, const T& b) {
    return a != b;
}

/// True when it had something to report.
template <class T>
bool Report(std::string_view what, const std::string& path, const T& a, const T& b) {
    if (!Differ(a, b)) return false;
    DebugManager::Log(fmt::format("{} mismatch at {}: {} != {}", what, path, ToText(a), ToText(b)));
    return true;
}

} // namespace

void HierarchyComparer::Describe(Type<HierarchyComparer>& type) {
    type.Field("hierarchy1", &HierarchyComparer::hierarchy1)
        .Field("hierarchy2", &HierarchyComparer::hierarchy2)
        .Field("checkObjectNames", &HierarchyComparer::checkObjectNames)
        .Field("checkPosition", &HierarchyComparer::checkPosition)
        .Field("checkRotation", &HierarchyComparer::checkRotation)
        .Field("checkScale", &HierarchyComparer::checkScale)
        .Field("childrenCount", &HierarchyComparer::childrenCount)
        .Field("ignoredNames", &HierarchyComparer::ignoredNames)
        .Field("isComparing", &HierarchyComparer::isComparing)
        .Operation("CompareHierarchies", &HierarchyComparer::CompareHierarchies);
}

void HierarchyComparer::CompareHierarchies() {
    if (!hierarchy1 || !hierarchy2) {
        DebugManager::LogError("Both hierarchies must be assigned!");
        return;
    }
    DebugManager::Log("Started comparison");
    isComparing = true;
    CompareRecursive(*hierarchy1, *hierarchy2, "");
    isComparing = false;
    DebugManager::Log("Ended comparison");
}

void HierarchyComparer::CompareRecursive(const Transform& t1, const Transform& t2, const std::string& path) const {
    if (std::ranges::count(ignoredNames, t1.Name()) + std::ranges::count(ignoredNames, t2.Name()) > 0) return;
    const std::string nodePath = path.empty() ? t1.Name() : path + "/" + t1.Name();
    CompareNode(t1, t2, nodePath);

    const auto children1 = GetFilteredChildren(t1), children2 = GetFilteredChildren(t2);
    if (childrenCount && Report("Child count", nodePath, children1.size(), children2.size())) return;
    for (std::size_t i = 0; i < std::min(children1.size(), children2.size()); ++i) {
        CompareRecursive(*children1[i], *children2[i], nodePath);
    }
}

void HierarchyComparer::CompareNode(const Transform& t1, const Transform& t2, const std::string& path) const {
    if (checkObjectNames) Report("Name", path, t1.Name(), t2.Name());
    if (checkPosition) Report("Position", path, t1.LocalPosition(), t2.LocalPosition());
    if (checkRotation) Report("Rotation", path, t1.LocalRotation(), t2.LocalRotation());
    if (checkScale) Report("Scale", path, t1.LocalScale(), t2.LocalScale());
}

std::vector<Ref<Transform>> HierarchyComparer::GetFilteredChildren(const Transform& parent) const {
    std::vector<Ref<Transform>> children = parent.Children();
    std::erase_if(children, [&](const Ref<Transform>& child) {
        return std::ranges::any_of(ignoredNames,
                                   [&](const std::string& name) { return Contains(child->Name(), name); });
    });
    return children;
}

} // namespace Zelvo::Utils
