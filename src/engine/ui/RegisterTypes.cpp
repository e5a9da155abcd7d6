/*
 * Adds the UI's components to a type registry: those for drawing, layout, controls and the spatial
 * keyboard, after the graphics types.
 */
#include "engine/ui/RegisterTypes.h"

#include "engine/graphics/RegisterTypes.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/drawing/Canvas.h"
#include "engine/ui/keyboard/SpatialKeyboard.h"
#include "engine/ui/layout/LayoutGroups.h"

namespace Zelvo::Engine {

void RegisterUiTypes(TypeRegistry& types) {
    RegisterGraphicsTypes(types);
    // A new UI component has to be named in one of these lists for this function to register it.
    types.Add<Rectangle, Canvas, CanvasGroup, Graphic, Image, Text, PlainText, ShapingText>()
        .Add<LayoutGroup, HorizontalLayout, VerticalLayout, GridLayout, ContentFitter>()
        .Add<Selectable, Button, Toggle, ToggleGroup, Slider, Scrollbar, ScrollView, InputField, PlainInputField>()
        .Add<SpatialKeyboard, KeyboardHost, KeyboardKey, KeyboardLayout, KeyMapping, KeyFunction>();
}

} // namespace Zelvo::Engine
