#pragma once

#include "engine/ui/drawing/Graphic.h"
#include "engine/ui/text/ArabicShaper.h"
#include "engine/ui/text/TextLayout.h"

namespace Zelvo::Engine {

enum class VerticalAlignment { Top, Middle, Bottom };

/// Changes a text on its way to the screen.
class ITextPreprocessor {
public:
    virtual ~ITextPreprocessor() = default;
    virtual std::string PreprocessText(const std::string& text) = 0;
};

/// A label, with the tags of ParseRichText. It wraps at its rectangle's width and tells layout groups what it needs.
/// Arabic reads correctly as it is typed, as ShapeArabic gives it, and reversed from that with the right-to-left flag.
class Text : public Graphic {
public:
    /// What an input field shows in its text.
    struct Caret {
        int anchor = 0, focus = 0;
        bool isLit = false;
        Color selectionColor;

        bool operator==(const Caret&) const = default;
    };

    static void Describe(Type<Text>& type);

    Text() : Graphic(false) {}

    const std::string& GetText() const { return _text; }
    virtual void SetText(std::string text) { ChangeText(_text, std::move(text)); }

    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { ChangeText(_fontSize, size); }
    void SetBold(bool bold) { ChangeText(_bold, bold); }
    HorizontalAlignment GetHorizontalAlignment() const { return _align; }
    void SetHorizontalAlignment(HorizontalAlignment alignment) { ChangeText(_align, alignment); }
    VerticalAlignment GetVerticalAlignment() const { return _verticalAlign; }
    void SetVerticalAlignment(VerticalAlignment alignment) { ChangeLook(_verticalAlign, alignment); }
    /// Both alignments at once.
    void SetAnchor(Anchor anchor);
    /// See TextBlock::rightToLeft.
    bool IsRightToLeft() const { return _rightToLeft; }
    void SetRightToLeft(bool rightToLeft) { ChangeText(_rightToLeft, rightToLeft); }
    void SetPreprocessor(std::shared_ptr<ITextPreprocessor> preprocessor) { ChangeText(_preprocessor, preprocessor); }

    /// Has the text preprocessed and set again before it is next measured or drawn.
    void ForceRebuild();
    /// The text after the preprocessor.
    const std::string& ProcessedText();
    /// In UTF-16 units, without tags.
    int CharacterCount() { return Natural()->CharacterCount(); }
    /// In pixels from the screen's top left.
    Area CharacterOnScreen(int index);
    /// As it is set at the rectangle's present width.
    const TextLayout& Layout() { return *LayoutFor(GetRectangle().Width()); }

    // For input fields.

    /// One line without tags, clipped to the rectangle, whose indices are those of the text.
    void MakeEditable();
    /// Scrolls the text so that the caret shows. None goes back to the beginning.
    void SetCaret(std::optional<Caret> caret) { ChangeLook(_caret, caret); }
    int CaretNearest(Vector2 screenPosition);

protected:
    void OnValuesEdited() override { ForceRebuild(); }

private:
    std::optional<float> MeasureWidth() override { return std::ceil(Natural()->Size().x); }
    std::optional<float> MeasureHeight(float width) override { return std::ceil(LayoutFor(width)->Size().y); }
    void Paint(Painter& painter) override;
    void PaintCaret(Painter& painter, Vector2 origin);

    template <class T>
    void ChangeText(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        ForceRebuild();
    }

    TextBlock Block();
    const std::shared_ptr<const TextLayout>& Natural();
    const std::shared_ptr<const TextLayout>& LayoutFor(float width);
    /// Where the layout's corner lies in a rectangle of this size.
    Vector2 Origin(Vector2 size);

    std::string _text;
    float _fontSize = 16;
    bool _bold = false, _italic = false;
    HorizontalAlignment _align = HorizontalAlignment::Start;
    VerticalAlignment _verticalAlign = VerticalAlignment::Middle;
    bool _wrap = true;
    int _maxLines = 0;
    float _lineSpacing = TextBlock().lineSpacing;
    bool _richText = true;
    bool _rightToLeft = false;

    std::shared_ptr<ITextPreprocessor> _preprocessor;
    OptionalText _processed;
    std::shared_ptr<const TextLayout> _natural, _wrapped;
    bool _isEditable = false;
    std::optional<Caret> _caret;
    float _scroll = 0;
};

/// The kind of text that components single out as plain.
class PlainText final : public Text {};

/// A text that shapes Arabic as it is assigned, and runs from right to left while it holds any.
class ShapingText final : public Text {
public:
    static void Describe(Type<ShapingText>& type);

    void SetText(std::string text) override;

private:
    void OnCreate() override;

    bool _farsi = true, _fixTextTags = true, _preserveNumbers = true;
};

} // namespace Zelvo::Engine
