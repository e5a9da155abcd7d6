#pragma once

#include "engine/ui/Compositor.h"
#include "engine/ui/RegisterTypes.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/UiDriver.h"
#include "support/Testing.h"

namespace Zelvo::Engine {

inline void PrintTo(const Area& area, std::ostream* out) {
    *out << fmt::format("{} x {} at ({}, {})", area.size.x, area.size.y, area.corner.x, area.corner.y);
}

} // namespace Zelvo::Engine

namespace Zelvo::Testing {

class UiTest : public testing::Test {
protected:
    /// Loads a YAML list of objects as the children of a canvas of 1280 by 800.
    void Show(std::string_view objects) {
        app.AddTemplate("Page", fmt::format("    children:\n      {}", ReplaceAll(objects, "\n", "\n      ")));
        app.Load("- { name: Canvas, template: Page, components: [Canvas] }");
        app.Step();
    }

    Area AreaOf(std::string_view name) { return app.Get<Rectangle>(name)->OnScreen(); }

    TestApp app{{RegisterUiTypes}};
};

} // namespace Zelvo::Testing
