#pragma once

#include "engine/ui/drawing/DrawList.h"
#include "engine/ui/text/TextLayout.h"

namespace Zelvo::Engine {

struct GuiStyle {
    float fontSize = 14;
    bool bold = false;
    Color color = Color::White;

    bool operator==(const GuiStyle&) const = default;
};

/// What Gui recorded of one call.
struct GuiControl {
    enum class Kind { Label, Box, Button };

    Kind kind;
    std::string text;
    Area area;
    GuiStyle style;
    Color background; ///< Of a box or a button.

    bool operator==(const GuiControl&) const = default;
};

/// Immediate-mode controls for developers' panels, drawn over all canvases in pixels. A component states them anew in
/// each OnGui. Those without an area of their own flow down from the top left, or to the right within a row.
class Gui : public Tracked {
public:
    static Gui& Current() { return App().Shared<Gui>(); }

    Gui();

    void Label(std::string text);
    void Label(const Area& area, std::string text, std::optional<GuiStyle> style = {});
    void Box(const Area& area, std::string text = {});
    /// True in the first frame after a click on it. Without a size it fits the text.
    bool Button(std::string text, std::optional<Vector2> size = {});
    void Space(float pixels);
    void BeginRow();
    void EndRow();

    /// Those of the last finished frame.
    const std::vector<GuiControl>& Controls() const { return _shown.controls; }
    bool HasButtonAt(Vector2 position) const;
    void Click(Vector2 position) { _click = position; }
    void Paint(DrawList& list) const;

    // The skin, which lasts from frame to frame.
    GuiStyle labelStyle, buttonStyle;
    /// Tints the boxes and buttons that follow in this frame.
    Color backgroundColor = Color::White;

private:
    struct Frame {
        std::vector<GuiControl> controls;
        std::vector<std::shared_ptr<const TextLayout>> layouts; ///< One for each control.
        Vector2 cursor;
        std::optional<float> rowHeight;
    };

    /// The area is taken from the flow when there is none.
    Area Add(GuiControl control, std::optional<Area> area, std::optional<Vector2> size = {});
    Area Take(Vector2 size);
    void FinishFrame();

    Frame _shown, _next;
    std::optional<Vector2> _click;
};

} // namespace Zelvo::Engine
