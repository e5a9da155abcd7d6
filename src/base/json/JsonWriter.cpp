#include "base/json/Json.h"
#include "base/text/Utf16.h"

#include <fmt/format.h>

namespace Zelvo {
namespace {

class Writer {
public:
    explicit Writer(JsonStyle style) : _isIndented(style == JsonStyle::Indented) {}

    std::string out;

    void Write(const Json& node) {
        switch (node.GetKind()) {
        case Json::Kind::Null: out += "null"; break;
        case Json::Kind::Bool:
        case Json::Kind::Number: out += node.Scalar(); break;
        case Json::Kind::Text: AppendJsonString(out, node.Scalar()); break;
        case Json::Kind::Array: WriteAll('[', node.Items(), ']'); break;
        case Json::Kind::Object: WriteAll('{', node.Members(), '}'); break;
        }
    }

private:
    void Write(const Json::Member& member) {
        AppendJsonString(out, member.key);
        out += _isIndented ? ": " : ":";
        Write(member.value);
    }

    template <class Item>
    void WriteAll(char open, const std::vector<Item>& items, char close) {
        out += open;
        ++_depth;
        for (const Item& item : items) {
            if (&item != &items.front()) out += ',';
            NewLine();
            Write(item);
        }
        --_depth;
        if (!items.empty()) NewLine();
        out += close;
    }

    void NewLine() {
        if (_isIndented) out.append(1, '\n').append(2 * _depth, ' ');
    }

    bool _isIndented;
    std::size_t _depth = 0;
};

} // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr std::string_view Escaped = "\"\\\b\f\n\r\t", Letters = "\"\\bfnrt";
    out += '"';
    while (!text.empty()) {
        const char32_t c = TakeCodePoint(text);
        if (c >= ' ' && c != '"' && c != '\\') {
            AppendCodePoint(out, c);
        } else if (const std::size_t known = Escaped.find(static_cast<char>(c)); known != std::string_view::npos) {
            out.append(1, '\\').append(1, Letters[known]);
        } else {
            out += fmt::format("\\u{:04x}", static_cast<int>(c));
        }
    }
    out += '"';
}

std::string Json::Dump(JsonStyle style) const {
    Writer writer(style);
    writer.Write(*this);
    return std::move(writer.out);
}

} // namespace Zelvo
