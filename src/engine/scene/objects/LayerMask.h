#pragma once

#include "engine/scene/description/ValueType.h"

#include <string_view>

namespace Zelvo::Engine {

/// A set of the 32 layers. In a scene file: the bits as a number, or a list of layer names and numbers.
struct LayerMask {
    int bits = 0;

    static constexpr LayerMask Everything() { return {-1}; }
    /// Empty for a layer outside 0 to 31, so also for an unknown name.
    static constexpr LayerMask Of(int layer) { return {layer < 0 || layer > 31 ? 0 : static_cast<int>(1U << layer)}; }
    static LayerMask Named(std::string_view name) { return Of(LayerNumber(name)); }
    /// The number that the application's settings give a layer name, or -1.
    static int LayerNumber(std::string_view name);
    /// A layer given in a file by number or by name.
    static int ReadLayer(const Json& node);

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    bool operator==(const LayerMask&) const = default;
};

template <>
struct Codec<LayerMask> {
    static void Read(LayerMask& value, const Json& node, Reader& reader);
    static Json Write(const LayerMask& value) { return value.bits; }
};

} // namespace Zelvo::Engine
