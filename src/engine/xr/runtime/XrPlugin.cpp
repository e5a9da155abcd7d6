/*
 * Keeps the features and decides, for each new instance, which of them go on listening.
 */
#include "engine/xr/runtime/XrPlugin.h"

namespace Zelvo::Engine {

void XrPlugin::AddFeature(std::unique_ptr<OpenXrFeature> feature) {
    if (std::ranges::count(_features, feature->Id(), &OpenXrFeature::Id) == 0) _features.push_back(std::move(feature));
}

void XrPlugin::NotifyInstanceCreated(std::uint64_t xrInstance) {
    // A feature that refused the last instance is asked again.
    _listening.clear();
    for (const auto& feature : _features) {
        // One that throws is not added, so it misses the later events too.
        Contained(nullptr, [&] {
            if (feature->OnInstanceCreate(xrInstance)) _listening.push_back(feature.get());
        });
    }
}

} // namespace Zelvo::Engine
