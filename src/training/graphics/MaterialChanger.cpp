/*
 * Replaces the material in one slot of several renderers on request, and leaves their other slots
 * alone.
 */
#include "training/graphics/MaterialChanger.h"

#include "base/ItemAt.h"
#include "state/logging/DebugManager.h"

namespace Zelvo::Utils {

void MaterialChanger::Describe(Type<MaterialChanger>& type) {
    type.Field("rendererList", &MaterialChanger::rendererList)
        .Field("materialToSet", &MaterialChanger::materialToSet)
        .Field("asSharedMaterial", &MaterialChanger::asSharedMaterial)
        .Field("materialIndexInRenderer", &MaterialChanger::materialIndexInRenderer)
        .Operation("ChangeMaterial", &MaterialChanger::ChangeMaterial);
}

void MaterialChanger::ChangeMaterial() {
    for (const Ref<Renderer>& renderer : rendererList) {
        std::vector<Ref<Material>> materials =
            asSharedMaterial ? renderer->SharedMaterials() : renderer->GetMaterials();
        // ItemAt gives a pointer to the slot, or null when there is none, so an empty slot can
        // still be filled. A renderer with too few slots is logged and skipped, and the rest still
        // get the material.
        if (!ItemAt(materials, materialIndexInRenderer)) {
            DebugManager::LogWarning(fmt::format("Material index {} is out of range for renderer {}",
                                                 materialIndexInRenderer, renderer->Name()));
            continue;
        }
        materials[static_cast<std::size_t>(materialIndexInRenderer)] = materialToSet;
        // The list is a local copy, so the change takes effect only once it is handed back.
        renderer->SetMaterials(materials);
    }
}

} // namespace Zelvo::Utils
