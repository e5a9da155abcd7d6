/*
 * Splits a text with tags into runs of one style each. The parser walks the characters, and hands
 * whatever stands between '<' and '>' to a record of the open tags. If that accepts the tag, a new
 * run begins in the resulting style; if not, the characters stay in the text. Kinds of tags are
 * tracked apart from one another, so they may overlap without nesting properly.
 */
#include "engine/ui/text/RichText.h"

#include "base/text/Parse.h"
#include "base/text/Text.h"

#include <algorithm>
#include <map>

namespace Zelvo::Engine {
namespace {

std::optional<Color> ParseColor(std::string_view value) {
    static const std::map<std::string_view, Color> Named{
        {"black", Color::Black}, {"white", Color::White}, {"grey", Color::Gray},    {"red", Color::Red},
        {"green", Color::Green}, {"blue", Color::Blue},   {"yellow", Color::Yellow}};
    const auto named = Named.find(value);
    // Names are matched in lower case, which ParseRichText has already made of the tag.
    return named != Named.end() ? named->second : Color::FromHex(value);
}

std::optional<float> ParseSize(std::string_view value, float plainSize) {
    const bool isPercent = value.ends_with('%');
    const std::optional<float> number = ParseFloat(value.substr(0, value.size() - isPercent));
    // Written as a negation so that NaN is refused along with zero and negative sizes.
    if (!number || !(*number > 0)) return std::nullopt;
    // A percentage is of the plain size, even inside another size tag: 150% of 16 is 24 at any
    // depth.
    return isPercent ? plainSize * *number / 100 : *number;
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    // Keeps a reference, so the plain run must outlive this object.
    explicit OpenTags(const TextRun& plain) : _plain(plain) {}

    /// False for what is not a tag.
    bool Apply(const std::string& tag) {
        const std::size_t equals = tag.find('=');
        // Quotes are dropped, so color="red" and color=red are the same.
        if (equals != tag.npos) return Open(tag.substr(0, equals), ReplaceAll(tag.substr(equals + 1), "\"", ""));
        if (tag == "/color") return Close(_colors);
        if (tag == "/size") return Close(_sizes);

        const bool closes = tag.starts_with('/');
        const auto depth = _depths.find(tag.substr(closes));
        // Counting depth keeps "<b><b>x</b>y" bold through y. A closing tag at depth 0 is refused
        // and so shows as text.
        if (depth == _depths.end() || (closes && depth->second == 0)) return false;
        depth->second += closes ? -1 : 1;
        return true;
    }

    TextRun EmptyRun() const {
        // The innermost size and color win. A style that the plain run already has stays on,
        // whatever tags are closed.
        return {.fontSize = _sizes.empty() ? _plain.fontSize : _sizes.back(),
                .bold = _plain.bold || _depths.at("b") > 0,
                .italic = _plain.italic || _depths.at("i") > 0,
                .underline = _plain.underline || _depths.at("u") > 0,
                .color = _colors.empty() ? _plain.color : _colors.back()};
    }

private:
    bool Open(const std::string& name, const std::string& value) {
        if (name == "color") return Push(_colors, ParseColor(value));
        return name == "size" && Push(_sizes, ParseSize(value, _plain.fontSize));
    }

    template <class T>
    static bool Push(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(*value);
        // A value that can't be read makes the whole tag text and opens nothing, so its closing
        // tag will close an outer one, if there is any.
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    const TextRun& _plain;
    std::map<std::string, int> _depths{{"b", 0}, {"i", 0}, {"u", 0}};
    std::vector<Color> _colors;
    std::vector<float> _sizes;
};

} // namespace

std::vector<TextRun> ParseRichText(const TextRun& plain) {
    const std::string& text = plain.text;
    OpenTags tags(plain);
    // Starting with one run means there is a last run to append to, and the result is not empty
    // even for an empty text.
    std::vector<TextRun> runs{tags.EmptyRun()};
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t close = text[at] == '<' ? text.find_first_of("<>", at + 1) : text.npos;
        const std::string tag =
            close != text.npos && text[close] == '>' ? ToLower(text.substr(at + 1, close - at - 1)) : "";
        if (tag == "br") {
            runs.back().text += '\n';
            at = close;
        } else if (!tag.empty() && tags.Apply(tag)) {
            // Runs can be empty: "a<b>c</b>" gives "a", a bold "c" and an empty plain one.
            runs.push_back(tags.EmptyRun());
            at = close;
        } else {
            // Just this one character is taken, so the rest of a refused tag is read as ordinary
            // text, and a '<' within it gets its own chance.
            runs.back().text += text[at];
        }
    }
    return runs;
}

} // namespace Zelvo::Engine
