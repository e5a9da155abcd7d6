#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils {

/// Logs where two hierarchies differ, comparing children pairwise by their order.
class HierarchyComparer : public Component {
public:
    static void Describe(Type<HierarchyComparer>& type);

    void CompareHierarchies();
    /// `path` is that of the first node's parent.
    void CompareRecursive(const Transform& t1, const Transform& t2, const std::string& path) const;
    /// Those whose name contains none of the ignored ones.
    std::vector<Ref<Transform>> GetFilteredChildren(const Transform& parent) const;

private:
    void CompareNode(const Transform& t1, const Transform& t2, const std::string& path) const;

    Ref<Transform> hierarchy1, hierarchy2;
    bool checkObjectNames = true, checkPosition = true, checkRotation = true, checkScale = true, childrenCount = true;
    std::vector<std::string> ignoredNames;
    bool isComparing = false;
};

} // namespace Zelvo::Utils
