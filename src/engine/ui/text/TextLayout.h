#pragma once

#include "engine/ui/layout/Area.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct _PangoLayout;

namespace Zelvo::Engine {

struct TextRun;

/// Start is the side on which the text's own script begins.
enum class HorizontalAlignment { Start, Left, Center, Right };

/// A text and all that decides how it is set.
struct TextBlock {
    std::string text;
    float fontSize = 16;
    bool bold = false, italic = false;
    float lineSpacing = 1.35f; ///< Line height in font sizes, the same for every script.
    bool richText = true;
    /// Every character stands to the left of the one before. Otherwise Unicode's rules give the order.
    bool rightToLeft = false;
    HorizontalAlignment alignment = HorizontalAlignment::Start;
    int maxLines = 0; ///< To a paragraph, the last ending in an ellipsis if there is more; 0 for no limit.

    bool operator==(const TextBlock&) const = default;
};

/// A text set in lines, the same at every scale and with or without a display. Positions are layout units from its top
/// left, and indices count the UTF-16 units that are shown, so no tags.
class TextLayout {
public:
    /// Without a width, lines end only where the text says.
    explicit TextLayout(const TextBlock& block, std::optional<float> width = {});

    /// As wide as the width it was given, or else as its longest line.
    Vector2 Size() const { return _size; }
    /// What the letters really cover.
    Area Ink() const { return _ink; }
    /// From 0 for left to 1 for right.
    float AlignmentFraction() const { return _alignment; }
    bool IsRightToLeft() const { return _isRightToLeft; }
    int LineCount() const;
    bool IsCutShort() const;

    int CharacterCount() const { return static_cast<int>(_offsets.size()) - 1; }
    Area CharacterArea(int index) const;
    /// The line before that character, without width.
    Area CaretArea(int index) const;
    int CaretNearest(Vector2 position) const;

    /// For whoever draws it.
    _PangoLayout* Native() const { return _layout.get(); }

private:
    std::string Flatten(const std::vector<TextRun>& runs, bool rightToLeft, std::vector<int>& runEnds);
    int OffsetOf(int index) const;
    int IndexOf(int offset) const;

    std::shared_ptr<_PangoLayout> _layout;
    std::vector<int> _offsets; ///< The byte at which each unit's character begins, and then the end.
    Vector2 _size;
    Area _ink;
    float _alignment = 0;
    bool _isRightToLeft = false;
};

/// The caret position after (1) or before (-1) another, past a whole character with its marks.
int NextCaret(const std::string& text, int index, int direction);

} // namespace Zelvo::Engine
