#pragma once

#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/UiDriver.h"
#include "state/variables/BoolVariable.h"
#include "state/variables/FloatVariable.h"
#include "state/variables/IntVariable.h"
#include "state/variables/StringVariable.h"
#include "support/Testing.h"
#include "ui/RegisterTypes.h"

namespace Zelvo::Testing {

class UiKitTest : public testing::Test {
protected:
    /// Loads a YAML list of objects as a column on a canvas of 1280 by 800, and starts them. They have the templates
    /// "Field", "Button" and "Toggle" to use.
    void Show(std::string_view objects) {
        app.AddTemplate("Field", "components: [Rectangle: { height: 40 }, InputField]");
        app.AddTemplate("Button", "components: [Rectangle: { height: 40 }, Button]");
        app.AddTemplate("Toggle", "components: [Rectangle: { height: 40 }, Toggle]");
        app.Load(
            fmt::format("    - name: Canvas\n      components: [Canvas, VerticalLayout]\n      children:\n      {}",
                        ReplaceAll(objects, "\n", "\n      ")));
        app.Step();
    }

    std::string TextOf(std::string_view name) const { return app.Get<Text>(name)->GetText(); }
    Ref<InputField> Field(std::string_view name) const { return app.Get<InputField>(name); }
    bool IsOn(std::string_view name) const { return app.Get<Toggle>(name)->IsOn(); }
    bool IsShown(std::string_view name) const { return app.Find(name)->IsActiveInScene(); }

    TestApp app{{UiKit::RegisterTypes}};
};

} // namespace Zelvo::Testing
