#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace Zelvo {

/// A length of time, in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;

    std::int64_t ticks = 0;

    /// To the nearest tick. NaN is 0, and anything beyond ten thousand years is clamped.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }

    /// "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

    auto operator<=>(const TimeSpan&) const = default;
};

/// A date and time from year 1 to 9999, to 100 ns. It keeps the form it was made in (with an offset, in UTC, or without
/// a zone), so it is written back as it was read. Comparison and subtraction go by the instant, taking one without a
/// zone as UTC. Whatever would leave the range of years throws std::out_of_range.
class DateTime {
public:
    /// The date that was never set: the first instant of year 1, without a zone.
    DateTime() = default;
    /// Without a zone.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Local, with the zone's offset. Components ask the application's clock instead, which tests can steer.
    static DateTime SystemNow();
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    /// "2024-05-06", or with a time, a fraction and "Z" or an offset.
    static std::optional<DateTime> ParseIso(std::string_view text);
    /// Strictly by a pattern as for Format; the result has no zone.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

    /// "2024-05-06T10:11:12.25+02:00". A zero offset is "+00:00"; only UTC is "Z".
    std::string ToIso() const;
    /// Runs of y, M, d, H, m, s and f give that field with as many digits; other characters stand for themselves.
    std::string Format(std::string_view pattern) const;
    std::int64_t ToUnixMilliseconds() const;

    TimeSpan Offset() const { return _offset; }
    /// The same instant on another clock.
    DateTime ToUtc() const;
    DateTime ToOffset(TimeSpan offset) const;
    /// The same reading of the clock, taken to be in this zone.
    DateTime WithOffset(TimeSpan offset) const;

    // As its own clock reads.
    std::int64_t Ticks() const { return _ticks; }
    int Hour() const { return Fields().hour; }
    int Minute() const { return Fields().minute; }
    int Second() const { return Fields().second; }
    int Millisecond() const { return Fields().fraction / 10'000; }
    /// The midnight that began its day.
    DateTime Date() const;

    /// A day that the new month lacks becomes its last.
    DateTime AddYears(int years) const { return AddMonths(std::int64_t{years} * 12); }
    DateTime AddMonths(std::int64_t months) const;
    DateTime AddDays(int days) const { return *this + TimeSpan::FromHours(24.0 * days); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.ticks}; }
    TimeSpan operator-(const DateTime& other) const { return {Instant() - other.Instant()}; }
    bool operator==(const DateTime& other) const { return Instant() == other.Instant(); }
    auto operator<=>(const DateTime& other) const { return Instant() <=> other.Instant(); }

private:
    enum class Zone { None, Utc, Offset };

    struct Calendar {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, fraction = 0;

        /// The field that a pattern's letter stands for, or null.
        int* Field(char letter);
    };

    static std::optional<DateTime> FromFields(const Calendar& fields);
    Calendar Fields() const;
    std::int64_t Instant() const { return _ticks - _offset.ticks; }

    std::int64_t _ticks = 0;
    TimeSpan _offset;
    Zone _zone = Zone::None;
};

} // namespace Zelvo
