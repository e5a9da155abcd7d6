/*
 * Records the controls that components state during a frame and shows them once that frame is
 * finished. Calls such as Label and Button append to `_next`, FinishFrame moves it to `_shown` in
 * the Draw phase, and painting and hit tests read `_shown`. A click is kept until a button stated
 * afterwards takes it or the frame ends.
 */
#include "engine/ui/Gui.h"

#include "engine/ui/Compositor.h"
#include "engine/ui/drawing/Painter.h"

namespace Zelvo::Engine {
namespace {

using Kind = GuiControl::Kind;

constexpr float Gap = 4;
constexpr float ButtonPadding = 8;
constexpr Color BoxColor{0.2f, 0.2f, 0.2f, 0.6f}, ButtonColor{0.3f, 0.3f, 0.3f, 0.9f};

} // namespace

Gui::Gui() { App().On(Phase::Draw).Add(this, &Gui::FinishFrame); }

void Gui::Label(std::string text) { Add({Kind::Label, std::move(text), {}, labelStyle}, std::nullopt); }

void Gui::Label(const Area& area, std::string text, std::optional<GuiStyle> style) {
    Add({Kind::Label, std::move(text), {}, style.value_or(labelStyle)}, area);
}

void Gui::Box(const Area& area, std::string text) {
    Add({Kind::Box, std::move(text), {}, labelStyle, backgroundColor}, area);
}

bool Gui::Button(std::string text, std::optional<Vector2> size) {
    const Area area = Add({Kind::Button, std::move(text), {}, buttonStyle, backgroundColor}, std::nullopt, size);
    // Tested against the area just stated, not the one last shown. Taking the click keeps a later
    // button that overlaps this one from answering it too.
    if (!_click || !area.Contains(*_click)) return false;
    _click.reset();
    return true;
}

// An open row is told by rowHeight being set, even to 0, so the flow moves right there and down
// otherwise.
void Gui::Space(float pixels) { _next.cursor[_next.rowHeight ? 0 : 1] += pixels; }
void Gui::BeginRow() { _next.rowHeight = 0; }

void Gui::EndRow() {
    _next.cursor = {0, _next.cursor.y + _next.rowHeight.value_or(0)};
    _next.rowHeight.reset();
}

Area Gui::Add(GuiControl control, std::optional<Area> area, std::optional<Vector2> size) {
    const std::size_t index = _next.controls.size();
    // The control with the same index in the last frame lends its text layout if text and style
    // match, which saves laying out unchanged text again.
    const GuiControl* before = index < _shown.controls.size() ? &_shown.controls[index] : nullptr;
    const auto layout =
        before && before->text == control.text && before->style == control.style
            ? _shown.layouts[index]
            : std::make_shared<const TextLayout>(
                  TextBlock{.text = control.text, .fontSize = control.style.fontSize, .bold = control.style.bold});

    const float padding = control.kind == Kind::Button ? 2 * ButtonPadding : 0;
    // A stated area leaves the flow where it is. A button whose text measures 50 by 17 takes 66 by
    // 33.
    control.area = area ? *area : Take(size.value_or(layout->Size() + padding));
    _next.layouts.push_back(layout);
    return _next.controls.emplace_back(std::move(control)).area;
}

Area Gui::Take(Vector2 size) {
    // In a column, two controls 20 high land at y 4 and 28, as the cursor moves on by 24 each
    // time.
    const Area area{_next.cursor + Gap, size};
    if (_next.rowHeight) _next.rowHeight = std::max(*_next.rowHeight, size.y + Gap);
    Space(Gap + (_next.rowHeight ? size.x : size.y));
    return area;
}

void Gui::FinishFrame() {
    // Has to compare before the exchange, which also empties the cursor and any open row for the
    // next frame.
    if (_next.controls != _shown.controls) Compositor::Current().InvalidateDrawing();
    _shown = std::exchange(_next, {});
    _click.reset();
    backgroundColor = Color::White;
}

bool Gui::HasButtonAt(Vector2 position) const {
    return std::ranges::any_of(_shown.controls, [&](const GuiControl& control) {
        return control.kind == Kind::Button && control.area.Contains(position);
    });
}

void Gui::Paint(DrawList& list) const {
    const View view{.clip = Compositor::Whole()};
    Painter painter(view, view.clip.size, list);
    for (std::size_t i = 0; i < _shown.controls.size(); ++i) {
        const GuiControl& control = _shown.controls[i];
        Vector2 origin = control.area.corner;
        if (control.kind != Kind::Label) {
            const Color color = control.background * (control.kind == Kind::Button ? ButtonColor : BoxColor);
            painter.Draw(DrawItem::Panel{.area = control.area, .radii = CornerRadii::All(Gap), .color = color});
            // Centres the text: 40 wide in a panel from 0 to 100, it starts at 30.
            origin = control.area.Center() - _shown.layouts[i]->Size() / 2.0f;
        }
        painter.Draw(DrawItem::Label{_shown.layouts[i], origin, control.style.color});
    }
}

} // namespace Zelvo::Engine
