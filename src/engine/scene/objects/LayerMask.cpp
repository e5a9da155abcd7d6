/*
 * Turns layer names and numbers from scene files into mask bits.
 */
#include "engine/scene/objects/LayerMask.h"

#include "engine/scene/application/Application.h"

namespace Zelvo::Engine {

int LayerMask::LayerNumber(std::string_view name) {
    for (const auto& [known, number] : App().GetSettings().layers) {
        if (known == name) return number;
    }
    return -1;
}

int LayerMask::ReadLayer(const Json& node) {
    const int layer = node.IsNumber() ? node.AsInt() : LayerNumber(node.AsText());
    // Of gives no bits for -1, an unknown name, or for 32, so one test rejects both.
    if (Of(layer).bits == 0) throw ReadError(node, "there is no layer '" + node.Scalar() + "'");
    return layer;
}

void Codec<LayerMask>::Read(LayerMask& value, const Json& node, Reader&) {
    value.bits = node.IsArray() ? 0 : node.AsInt();
    if (!node.IsArray()) return;
    // Layers 0 and 3 give 1 | 8 = 9; an empty list stays 0.
    for (const Json& layer : node.Items()) value.bits |= LayerMask::Of(LayerMask::ReadLayer(layer)).bits;
}

} // namespace Zelvo::Engine
