#include "records/recorders/CompanionManager.h"

#include "base/files/Files.h"
#include "base/files/Path.h"
#include "base/text/Regex.h"
#include "device/Device.h"

namespace Zelvo::Analytics {
namespace {

/// RFC 5322's addr-spec, with letters beyond ASCII.
bool IsBareAddress(std::string_view text) {
    constexpr std::string_view Atom = R"([^\s\p{Cc}()<>\[\]\:;@\\,."]+)";
    constexpr std::string_view Quoted = R"("(?:[^"\\\r\n]|\\.)*")";
    constexpr std::string_view Literal = R"(\[[^\[\]\\\s]+\])";
    static const Regex address(
        fmt::format(R"(\A(?:{0}(?:\.{0})*|{1})@(?:{0}(?:\.{0})*|{2})\z)", Atom, Quoted, Literal));
    return address.IsMatch(text);
}

} // namespace

std::string CompanionValues::LocalDir() {
    return Path::Join(App().GetDevice().GetStorage().LocalApplicationDataFolder(), "Zelvo", "temp");
}

OptionalText CompanionManager::GetUserEmail() {
    try {
        OptionalText email = ParseJson<CompanionData>(Files::ReadSharedText(CompanionValues::LocalFile())).UserEmail;
        return email && IsBareAddress(*email) ? email : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace Zelvo::Analytics
