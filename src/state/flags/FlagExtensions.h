#pragma once

namespace Zelvo::Utils::FlagExtensions {

// Enumerations as sets of bits.

template <class T>
constexpr T Add(T flags, T flag) {
    return static_cast<T>(static_cast<int>(flags) | static_cast<int>(flag));
}

template <class T>
constexpr T Remove(T flags, T flag) {
    return static_cast<T>(static_cast<int>(flags) & ~static_cast<int>(flag));
}

/// Whether the two share any bit; so never for a `flag` of 0.
template <class T>
constexpr bool Has(T flags, T flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

template <class T, class... Flags>
constexpr bool HasAll([[maybe_unused]] T flags, Flags... flagsToCheck) {
    return (Has(flags, flagsToCheck) && ...);
}

template <class T, class... Flags>
constexpr bool HasAny([[maybe_unused]] T flags, Flags... flagsToCheck) {
    return (Has(flags, flagsToCheck) || ...);
}

template <class T, class... Flags>
constexpr bool HasNone(T flags, Flags... flagsToCheck) {
    return !HasAny(flags, flagsToCheck...);
}

} // namespace Zelvo::Utils::FlagExtensions

namespace Zelvo::Utils {

/// Marks, for an authoring tool, an enumeration field that is a set of bits.
template <class Enumeration>
using EnumFlagsAttribute = Enumeration;

} // namespace Zelvo::Utils

namespace Zelvo {
namespace FlagExtensions = Utils::FlagExtensions;
}
