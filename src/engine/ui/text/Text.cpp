/*
 * Shows a text: prepares it, measures it for the layout, and draws it with an optional caret and
 * selection. The processed text and its layouts are made when first needed and kept until
 * ForceRebuild drops them. An unwrapped layout gives the natural width; a wrapped one is made when
 * that does not fit. Drawing, character areas and caret hits all use the same origin, so they
 * agree on alignment and scrolling. ShapingText prepares Arabic beforehand and stores it reversed
 * with the right-to-left flag set.
 */
#include "engine/ui/text/Text.h"

#include "engine/ui/drawing/Painter.h"

namespace Zelvo::Engine {
namespace {

constexpr float CaretWidth = 2;

} // namespace

// The property and the operation go through SetText, which is virtual, so a ShapingText shapes
// what it is given there; the field stands for the stored text itself.
void Text::Describe(Type<Text>& type) {
    type.Base<Graphic>()
        .Field("text", &Text::_text)
        .Field("fontSize", &Text::_fontSize)
        .Field("bold", &Text::_bold)
        .Field("italic", &Text::_italic)
        .Field("align", &Text::_align)
        .Field("verticalAlign", &Text::_verticalAlign)
        .Field("wrap", &Text::_wrap)
        .Field("maxLines", &Text::_maxLines)
        .Field("lineSpacing", &Text::_lineSpacing)
        .Field("richText", &Text::_richText)
        .Field("rightToLeft", &Text::_rightToLeft)
        .Property("text", &Text::GetText, &Text::SetText)
        .Operation("SetText", &Text::SetText)
        .Operation("SetFontSize", &Text::SetFontSize)
        .Operation("SetBold", &Text::SetBold)
        .Operation("SetHorizontalAlignment", &Text::SetHorizontalAlignment);
}

void Text::SetAnchor(Anchor anchor) {
    using enum HorizontalAlignment;
    // Fractions of 0, 0.5 and 1 become 0, 1 and 2, which index the array below and match the order
    // of VerticalAlignment.
    const Vector2 place = FractionOf(anchor) * 2.0f;
    SetHorizontalAlignment(std::array{Left, Center, Right}[RoundToInt(place.x)]);
    SetVerticalAlignment(static_cast<VerticalAlignment>(RoundToInt(place.y)));
}

void Text::ForceRebuild() {
    _processed.reset();
    _natural = _wrapped = nullptr;
    // The new text may need another size, so the measures kept by the rectangles have to go too.
    GetRectangle().InvalidateLayout();
}

const std::string& Text::ProcessedText() {
    if (!_processed) _processed = _preprocessor ? _preprocessor->PreprocessText(_text) : _text;
    return *_processed;
}

void Text::MakeEditable() {
    _isEditable = true;
    // Without tags a typed '<' is a character like any other, and without wrapping LayoutFor gives
    // the natural layout, which PaintCaret counts on.
    _richText = _wrap = false;
    GetRectangle().SetClips(true);
    ForceRebuild();
}

TextBlock Text::Block() {
    TextBlock block{ProcessedText(), _fontSize,    _bold,  _italic,  _lineSpacing,
                    _richText,       _rightToLeft, _align, _maxLines};
    // With the flag set, the text is taken to be in the reversed form already. Otherwise shaped
    // Arabic stands in the order it is seen, and is turned around below to be set from right to
    // left.
    if (_rightToLeft || !IsShapedArabic(block.text)) return block;
    if (_isEditable) {
        block.text = _text; // looks the same, and keeps the caret among the characters that were typed
    } else {
        block.text = ReverseCharacters(block.text);
        block.rightToLeft = true;
    }
    return block;
}

const std::shared_ptr<const TextLayout>& Text::Natural() {
    if (!_natural) _natural = std::make_shared<const TextLayout>(Block());
    return _natural;
}

const std::shared_ptr<const TextLayout>& Text::LayoutFor(float width) {
    constexpr float Slack = 0.01f;
    // The slack keeps a rounding error in the width from wrapping a text that fits.
    if (!_wrap || Natural()->Size().x <= width + Slack) return Natural();
    // One wrapped layout is kept, and known by its width; asking for another width replaces it.
    if (!_wrapped || _wrapped->Size().x != width) _wrapped = std::make_shared<const TextLayout>(Block(), width);
    return _wrapped;
}

Vector2 Text::Origin(Vector2 size) {
    const TextLayout& layout = *LayoutFor(size.x);
    const Vector2 spare = size - layout.Size();
    // The spare room is shared out by alignment: a text 20 high in the middle of 50 starts at 30 *
    // 0.5 = 15. If the text is larger, the spare is negative and it sticks out by the same shares.
    const Vector2 origin = spare * Vector2(layout.AlignmentFraction(), static_cast<float>(_verticalAlign) / 2);
    if (!_caret) {
        _scroll = 0;
        return origin;
    }
    // No further than the text's own ends, and far enough for the caret.
    const float caret = origin.x + layout.CaretArea(_caret->focus).corner.x;
    // Starts from the last scroll, so the text stays still while the caret is in sight. For a text
    // of 150 in a width of 100, aligned left, the range is -52 to 0, with room for the caret at
    // the end.
    _scroll = spare.x < 0 ? Clamp(_scroll, spare.x - origin.x - CaretWidth, -origin.x) : 0;
    // This clamp comes last because the caret matters most. In that example a caret at 120 allows
    // -120 to -22, so a scroll of 0 becomes -22 and the caret stands at 98.
    _scroll = Clamp(_scroll, -caret, size.x - CaretWidth - caret);
    return {origin.x + _scroll, origin.y};
}

Area Text::CharacterOnScreen(int index) {
    Area area = Layout().CharacterArea(index);
    area.corner += Origin(GetRectangle().Size());
    return GetRectangle().GetView().toScreen.Apply(area);
}

int Text::CaretNearest(Vector2 screenPosition) {
    // The way of CharacterOnScreen backwards: from the screen into the rectangle, then less the
    // origin into the layout.
    const Vector2 local = GetRectangle().GetView().toScreen.Unapply(screenPosition);
    return Layout().CaretNearest(local - Origin(GetRectangle().Size()));
}

void Text::Paint(Painter& painter) {
    const Vector2 size = painter.Bounds().size;
    // A text far out of sight is not even set: a long list costs only what shows of it.
    if (!painter.IsNearView()) return;
    const Vector2 origin = Origin(size);
    // Goes before the label, so that the selection lies behind the letters.
    if (_caret) PaintCaret(painter, origin);
    painter.Draw(DrawItem::Label{LayoutFor(size.x), origin, ShownColor()});
}

void Text::PaintCaret(Painter& painter, Vector2 origin) {
    const TextLayout& layout = *Natural();
    const auto paint = [&](float left, float width, Color color) {
        painter.Draw(DrawItem::Panel{.area = {{origin.x + left, origin.y}, {width, layout.Size().y}}, .color = color});
    };
    // The focus may come before the anchor: 5 and 2 select the characters 2 to 4. The end itself
    // is not included.
    const auto [first, end] = std::minmax(_caret->anchor, _caret->focus);
    for (int index = first; index < end; ++index) {
        const Area character = layout.CharacterArea(index);
        paint(character.corner.x, character.size.x, _caret->selectionColor);
    }
    if (_caret->isLit && first == end) paint(layout.CaretArea(first).corner.x, CaretWidth, ShownColor());
}

void ShapingText::Describe(Type<ShapingText>& type) {
    type.Base<Text>()
        .Field("farsi", &ShapingText::_farsi)
        .Field("fixTextTags", &ShapingText::_fixTextTags)
        .Field("preserveNumbers", &ShapingText::_preserveNumbers);
}

// The flag must be set before the last line, which reads it. Text without Arabic is stored as
// given, so its digits stay as they are whatever the options say. For Arabic, GetText gives back
// the shaped and reversed form, not what was assigned.
void ShapingText::SetText(std::string text) {
    const std::string shaped = ShapeArabic(text, {_farsi, _fixTextTags, _preserveNumbers});
    SetRightToLeft(IsShapedArabic(shaped));
    Text::SetText(IsRightToLeft() ? ReverseCharacters(shaped) : std::move(text));
}

void ShapingText::OnCreate() {
    // Shapes a text that was set without SetText. With the flag on, it is taken as already shaped
    // and left alone.
    if (!IsRightToLeft()) SetText(GetText());
}

} // namespace Zelvo::Engine
