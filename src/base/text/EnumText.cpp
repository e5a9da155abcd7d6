#include "base/text/EnumText.h"

namespace Zelvo {

std::string EnumNameIn(std::span<const EnumEntry> entries, int value) {
    for (const EnumEntry& entry : entries) {
        if (entry.value == value && !entry.name.empty()) return std::string(entry.name);
    }
    return std::to_string(value);
}

std::optional<int> ParseEnumIn(std::span<const EnumEntry> entries, std::string_view text) {
    const std::string name = Trim(text);
    for (const EnumEntry& entry : entries) {
        if (!name.empty() && EqualsIgnoreCase(entry.name, name)) return entry.value;
    }
    return ParseInt(name);
}

} // namespace Zelvo
