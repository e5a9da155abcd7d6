#pragma once

#include "engine/graphics/Gizmos.h"

namespace Zelvo::Utils {

/// Lays out copies of a template as its children, in rows along the world's x axis.
class GridBuilder : public Component, public GizmoSource {
public:
    static void Describe(Type<GridBuilder>& type);

    void BuildGrid();
    /// Destroys every child at once, whoever made it.
    void ClearGrid();

    void OnDrawGizmos(Gizmos& gizmos) override;

private:
    std::vector<Vector3> Places() const;

    int _zLength = 0, _xLength = 0;
    float _xSpace = 0; ///< Between rows, so along z.
    float _zSpace = 0; ///< Within a row, so along x.
    Ref<SceneObject> _template;
    bool _drawGizmos = false;
};

} // namespace Zelvo::Utils
