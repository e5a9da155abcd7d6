#pragma once

#include "engine/xr/simulator/SimulatedRuntime.h"
#include "engine/xr/simulator/XrSimulator.h"
#include "support/Testing.h"
#include "xr/RegisterTypes.h"

namespace Zelvo::Testing {

/// For a Quaternion and Euler angles.
MATCHER_P(IsTurned, degrees, "is turned by " + ToText(degrees)) {
    *result_listener << "which is turned by " << ToText(ToEuler(arg));
    return Angle(arg, FromEuler(degrees)) < 0.1f;
}

/// An application with the default input actions, and the template "Hardware": a simulator that drives them.
struct XrKitTest : testing::Test {
    XrKitTest() {
        app.AddTemplate("Hardware", R"(
            parameters: { hands: false }
            components:
              - XrSimulator: { usesTrackedHands: $hands }
              - ActionAssetEnabler: { assets: [asset:Input/XRDefault] })");
    }

    Transform& At(std::string_view path) const { return app.Find(path)->GetTransform(); }
    XrSimulator& Simulator() const { return *FindComponent<XrSimulator>(); }
    static SimulatedRuntime& Headset() { return SimulatedRuntime::Get(); }

    TestApp app{{&Xr::RegisterTypes},
                [](Settings& settings) { settings.contentFolders.push_back(ZELVO_SOURCE_DIR "/content/xr"); }};
};

} // namespace Zelvo::Testing
