/*
 * Sets a text block in lines with Pango and translates between Pango's byte offsets and the UTF-16
 * indices that callers use. The constructor does the work once: markup becomes runs, Flatten joins
 * them into one UTF-8 string and fills _offsets, and the string, styles, width and line limit go
 * to a Pango layout, which is then measured. Later position queries go through OffsetOf and
 * IndexOf, which need that table complete and ascending. NextCaret stands apart and finds caret
 * stops with ICU from the text alone.
 */
#include "engine/ui/text/TextLayout.h"

#include "base/geometry/Math.h"
#include "base/text/Utf16.h"
#include "engine/ui/text/RichText.h"

#include <pango/pangocairo.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>

#include <algorithm>

#if __has_feature(address_sanitizer)
/// Fontconfig keeps its caches behind offsets that the leak checker cannot follow. D-Bus, which a window uses, keeps
/// a buffer for good.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libdbus-1\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace Zelvo::Engine {
namespace {

constexpr const char* FontFamilies = "Noto Sans,Noto Sans Arabic,Noto Sans Symbols,Noto Sans Symbols2,sans-serif";
constexpr char32_t RightToLeftOverride = 0x202E;
constexpr float LargestFontSize = 1000;

// The upper bound keeps the product, at most 102,400,000, within an int. Negative input becomes 0,
// so this never yields the -1 that Pango reads as no width.
int ToPango(float units) { return RoundToInt(Clamp(units, 0.0f, 1e5f) * PANGO_SCALE); }
// Keeps sizes from 1 to 1000 units. AddStyle sends line heights through here too, so the same
// limits hold for them.
int ToPangoFontSize(float size) { return std::max(ToPango(std::min(size, LargestFontSize)), PANGO_SCALE); }
guint16 ToPangoChannel(float part) { return static_cast<guint16>(RoundToInt(Clamp01(part) * 65535)); }

Area ToArea(const PangoRectangle& box) {
    // Pango gives a right-to-left character a negative width, measured from its leading edge. With
    // x 20480 and width -10240, the corners sort to 10 and 20 units.
    const Vector2 corner(box.x, box.y), end = corner + Vector2(box.width, box.height);
    return Area::Between(glm::min(corner, end) / float{PANGO_SCALE}, glm::max(corner, end) / float{PANGO_SCALE});
}

/// Without hinted metrics, so that a text takes the same room at every scale.
PangoContext* NewContext(PangoDirection direction) {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_base_dir(context, direction);
    pango_context_set_language(context, pango_language_from_string("en"));
    return context;
}

/// Fonts are facts about the machine, not state, so these last as long as the process.
PangoContext* ContextFor(bool rightToLeft) {
    static PangoContext* const contexts[]{NewContext(PANGO_DIRECTION_LTR), NewContext(PANGO_DIRECTION_RTL)};
    return contexts[rightToLeft];
}

void SetFont(PangoLayout* layout, float size) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family_static(font, FontFamilies);
    pango_font_description_set_absolute_size(font, ToPangoFontSize(size));
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

void AddStyle(PangoAttrList* list, const TextRun& run, float lineSpacing, guint start, guint end) {
    const auto add = [&](PangoAttribute* attribute) {
        attribute->start_index = start;
        attribute->end_index = end;
        pango_attr_list_insert(list, attribute);
    };
    add(pango_attr_size_new_absolute(ToPangoFontSize(run.fontSize)));
    // An absolute height keeps a fallback font with taller metrics from spreading the lines. Size
    // 16 at spacing 1.35 gives 21.6, rounded to 22 units.
    add(pango_attr_line_height_new_absolute(ToPangoFontSize(std::round(run.fontSize * lineSpacing))));
    add(pango_attr_insert_hyphens_new(false));
    if (run.bold) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    if (run.italic) add(pango_attr_style_new(PANGO_STYLE_ITALIC));
    if (run.underline) add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (const auto& color = run.color) {
        add(pango_attr_foreground_new(ToPangoChannel(color->r), ToPangoChannel(color->g), ToPangoChannel(color->b)));
        add(pango_attr_foreground_alpha_new(std::max<guint16>(ToPangoChannel(color->a), 1))); // 0 would mean "unset"
    }
}

void SetStyles(PangoLayout* layout, const std::vector<TextRun>& runs, const std::vector<int>& ends, float lineSpacing) {
    PangoAttrList* list = pango_attr_list_new();
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // Runs meet without gaps, in bytes: ends of 2 and 5 give 0 to 2, then 2 to the end of the
        // text.
        const guint end = i + 1 < runs.size() ? ends[i] : PANGO_ATTR_INDEX_TO_TEXT_END;
        AddStyle(list, runs[i], lineSpacing, i > 0 ? ends[i - 1] : 0, end);
    }
    pango_layout_set_attributes(layout, list);
    pango_attr_list_unref(list);
}

PangoAlignment Resolve(HorizontalAlignment alignment, bool isRightToLeft) {
    if (alignment == HorizontalAlignment::Center) return PANGO_ALIGN_CENTER;
    const bool isRight =
        alignment == HorizontalAlignment::Right || (alignment == HorizontalAlignment::Start && isRightToLeft);
    return isRight ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT;
}

} // namespace

TextLayout::TextLayout(const TextBlock& block, std::optional<float> width) {
    const TextRun plain{.text = block.text, .fontSize = block.fontSize, .bold = block.bold, .italic = block.italic};
    const std::vector<TextRun> runs = block.richText ? ParseRichText(plain) : std::vector{plain};
    std::vector<int> runEnds;
    const std::string text = Flatten(runs, block.rightToLeft, runEnds);
    _isRightToLeft = block.rightToLeft || pango_find_base_dir(text.c_str(), -1) == PANGO_DIRECTION_RTL;
    const PangoAlignment alignment = Resolve(block.alignment, _isRightToLeft);

    _layout.reset(pango_layout_new(ContextFor(_isRightToLeft)), g_object_unref);
    PangoLayout* layout = _layout.get();
    pango_layout_set_text(layout, text.c_str(), -1);
    // With automatic direction, Pango would judge each paragraph by its own text and could swap
    // left and right in it, against the alignment resolved above.
    pango_layout_set_auto_dir(layout, false);
    pango_layout_set_alignment(layout, alignment);
    SetFont(layout, block.fontSize);
    SetStyles(layout, runs, runEnds, block.lineSpacing);
    if (width) {
        pango_layout_set_width(layout, ToPango(*width));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    if (width && block.maxLines > 0) {
        // A negative height counts lines per paragraph; a positive one would be a distance.
        pango_layout_set_height(layout, -block.maxLines);
        pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    }

    PangoRectangle ink, logical;
    pango_layout_get_extents(layout, &ink, &logical);
    _ink = ToArea(ink);
    _size = {width.value_or(ToArea(logical).size.x), ToArea(logical).size.y};
    _alignment = alignment == PANGO_ALIGN_LEFT ? 0 : alignment == PANGO_ALIGN_CENTER ? 0.5f : 1;
}

// Records for each UTF-16 unit the byte where its character starts, so both halves of a surrogate
// pair share an offset: an a followed by an emoji gives 0, 1, 1 and then the end, 5. It appends to
// _offsets, so it may run only once per layout.
std::string TextLayout::Flatten(const std::vector<TextRun>& runs, bool rightToLeft, std::vector<int>& runEnds) {
    std::string text;
    for (const TextRun& run : runs) {
        for (std::string_view rest = run.text; !rest.empty();) {
            // An override lasts only to the end of its paragraph, so text after a line break needs
            // a new one. Its three bytes get no entry in _offsets, and the first character then
            // starts at byte 3.
            if (rightToLeft && (text.empty() || text.back() == '\n')) AppendCodePoint(text, RightToLeftOverride);
            char32_t c = TakeCodePoint(rest);
            // Pango reads the string up to the first zero byte, so a null character would cut off
            // the rest.
            if (c == 0) c = 0xFFFD;
            // Brackets come the right way round already, and the override is about to mirror them.
            if (rightToLeft) c = u_charMirror(static_cast<UChar32>(c));
            _offsets.insert(_offsets.end(), c > 0xFFFF ? 2 : 1, static_cast<int>(text.size()));
            AppendCodePoint(text, c);
        }
        runEnds.push_back(static_cast<int>(text.size()));
    }
    _offsets.push_back(static_cast<int>(text.size()));
    return text;
}

int TextLayout::LineCount() const { return pango_layout_get_line_count(Native()); }
bool TextLayout::IsCutShort() const { return pango_layout_is_ellipsized(Native()); }

int TextLayout::OffsetOf(int index) const { return _offsets[Clamp(index, 0, CharacterCount())]; }

int TextLayout::IndexOf(int offset) const {
    // An offset at an override leads to the character after it, and one past the end to
    // CharacterCount.
    return std::min(static_cast<int>(std::ranges::lower_bound(_offsets, offset) - _offsets.begin()), CharacterCount());
}

Area TextLayout::CharacterArea(int index) const {
    PangoRectangle box;
    pango_layout_index_to_pos(Native(), OffsetOf(index), &box);
    return ToArea(box);
}

Area TextLayout::CaretArea(int index) const {
    PangoRectangle box;
    pango_layout_get_cursor_pos(Native(), OffsetOf(index), &box, nullptr);
    return ToArea(box);
}

int TextLayout::CaretNearest(Vector2 position) const {
    int offset = 0, trailing = 0;
    pango_layout_xy_to_index(Native(), ToPango(position.x), ToPango(position.y), &offset, &trailing);
    const char* text = pango_layout_get_text(Native());
    // Trailing counts code points, not bytes, and is 0 on the leading half of a character. In
    // Flatten's example, a hit on the emoji's far half gives offset 1 and trailing 1, hence byte 5
    // and index 3.
    return IndexOf(static_cast<int>(g_utf8_offset_to_pointer(text + offset, trailing) - text));
}

int NextCaret(const std::string& text, int index, int direction) {
    const std::u16string units = ToUtf16(text);
    const auto length = static_cast<int32_t>(units.size());
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUBreakIteratorPointer breaks(ubrk_open(UBRK_CHARACTER, "", units.data(), length, &status));
    if (U_FAILURE(status)) return Clamp(index + direction, 0, length);
    const int32_t next = (direction > 0 ? ubrk_following : ubrk_preceding)(breaks.getAlias(), index);
    // At either end of the text there is no further boundary, so the caret stays. From 0, an e
    // with a combining accent leads to 2.
    return next == UBRK_DONE ? Clamp(index, 0, length) : next;
}

} // namespace Zelvo::Engine
