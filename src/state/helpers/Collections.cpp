#include "state/helpers/Collections.h"

namespace Zelvo::Utils::Extensions {

std::size_t ListExtension::SecureIndex(std::size_t count) {
    // Numbers beyond the last whole multiple of `count` would favour the low indices.
    const std::size_t limit = std::numeric_limits<std::size_t>::max() / count * count;
    std::size_t number = limit;
    while (number >= limit) std::memcpy(&number, SecureRandomBytes(sizeof number).data(), sizeof number);
    return number % count;
}

} // namespace Zelvo::Utils::Extensions
