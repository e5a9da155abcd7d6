#pragma once

#include "engine/graphics/LineRenderer.h"
#include "state/spatial/TransformVariable.h"

namespace Zelvo::Utils::Graphics {

/// Draws a line through the transforms in some variables, and hides it while any of them is empty.
class LineThroughPoints : public Component {
public:
    static void Describe(Type<LineThroughPoints>& type);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<LineRenderer> _line; ///< Its own when empty.
    std::vector<Ref<TransformVariable>> _points;
    std::vector<Vector3> _vP;
};

} // namespace Zelvo::Utils::Graphics
