#pragma once

#include "engine/Engine.h"

namespace Zelvo::Engine {

/// The first transform at or below `root`, active or not, whose name ends so: "L_IndexTip" passes for "IndexTip".
inline Ref<Transform> FindBone(const Transform& root, std::string_view name) {
    for (const Ref<Transform>& bone : root.GetComponentsInChildren<Transform>(Include::Inactive)) {
        if (bone->Name().ends_with(name)) return bone;
    }
    return {};
}

} // namespace Zelvo::Engine
