#pragma once

#include "base/OrderedMap.h"

#include <array>
#include <string>
#include <string_view>

namespace Zelvo::Utils {

/// Names for dates.
struct DateDictionary {
    /// In Spanish, by number from 1.
    static const OrderedMap<int, std::string> monthDictionary;
};

/// Names that simulations share. The toolkit itself reads none of them.
struct GlobalConstants {
    static constexpr std::string_view lobbyScene = "LobbyScene";
    static constexpr std::array<std::string_view, 4> LockerIds{"OBJM-1a", "OBJM-1c_0", "OBJM-1c_1", "OBJM-1c_2"};
    static constexpr std::array<std::string_view, 4> KeyIds{"OBJM-9", "OBJM-9_0", "OBJM-9_1", "OBJM-9_2"};
};

} // namespace Zelvo::Utils
