#pragma once

#include "engine/graphics/Renderer.h"

namespace Zelvo::Utils {

/// Puts a material into one slot of several renderers.
class MaterialChanger : public Component {
public:
    static void Describe(Type<MaterialChanger>& type);

    /// A renderer without that slot gets a warning.
    void ChangeMaterial();

private:
    std::vector<Ref<Renderer>> rendererList;
    Ref<Material> materialToSet;
    bool asSharedMaterial = false; ///< Otherwise the other slots get materials of their own.
    int materialIndexInRenderer = 0;
};

} // namespace Zelvo::Utils
