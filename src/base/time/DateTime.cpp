#include "base/time/DateTime.h"

#include "base/text/Format.h"
#include "base/text/Parse.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace Zelvo {
namespace {

namespace Chrono = std::chrono;

constexpr std::int64_t PerSecond = TimeSpan::TicksPerSecond, PerMinute = 60 * PerSecond, PerDay = 1440 * PerMinute;
constexpr std::int64_t DaysBefore1970 = 719'162, UnixEpoch = DaysBefore1970 * PerDay, End = 3'652'059 * PerDay;
constexpr std::size_t FractionDigits = 7;

[[noreturn]] void OutOfRange() { throw std::out_of_range("The date is not between the years 1 and 9999."); }

DateTime OrOutOfRange(std::optional<DateTime> date) {
    if (!date) OutOfRange();
    return *date;
}

/// Removes the run of equal characters that begins the pattern, and gives it.
std::string_view TakeRun(std::string_view& pattern) {
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern[0]));
    pattern.remove_prefix(run.size());
    return run;
}

std::string_view LeadingDigits(std::string_view text) { return text.substr(0, text.find_first_not_of("0123456789")); }

int FractionTicks(std::string_view digits) {
    std::string padded(digits);
    padded.resize(FractionDigits, '0');
    return ParseInt(padded).value_or(0);
}

std::optional<TimeSpan> ParseOffset(std::string_view text) {
    if (text[0] != '+' && text[0] != '-') return std::nullopt;
    const auto clock = DateTime::ParseExact(text.substr(1), text.size() == 6   ? "HH:mm"
                                                            : text.size() == 5 ? "HHmm"
                                                                               : "HH");
    if (!clock) return std::nullopt;
    return TimeSpan{text[0] == '-' ? -clock->Ticks() : clock->Ticks()};
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr auto Limit = static_cast<double>(End);
    return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * PerSecond, -Limit, Limit))};
}

std::string TimeSpan::ToString() const {
    const std::int64_t days = std::abs(ticks / PerDay), rest = std::abs(ticks % PerDay);
    const std::string clock = (DateTime() + TimeSpan{rest}).Format(rest % PerSecond ? "HH:mm:ss.fffffff" : "HH:mm:ss");
    return (ticks < 0 ? "-" : "") + (days ? ToText(days) + "." : "") + clock;
}

int* DateTime::Calendar::Field(char letter) {
    switch (letter) {
    case 'y': return &year;
    case 'M': return &month;
    case 'd': return &day;
    case 'H': return &hour;
    case 'm': return &minute;
    case 's': return &second;
    case 'f': return &fraction;
    default: return nullptr;
    }
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime(OrOutOfRange(FromFields({year, month, day, hour, minute, second}))) {}

DateTime DateTime::SystemNow() {
    const auto sinceEpoch = Chrono::system_clock::now().time_since_epoch();
    const std::time_t seconds = Chrono::duration_cast<Chrono::seconds>(sinceEpoch).count();
    std::tm local{};
    localtime_r(&seconds, &local);
    const TimeSpan elapsed{Chrono::duration_cast<Chrono::nanoseconds>(sinceEpoch).count() / 100};
    return (FromUnixMilliseconds(0) + elapsed).ToOffset({local.tm_gmtoff * PerSecond});
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    if (milliseconds > End / 10'000 || milliseconds < -End / 10'000) OutOfRange();
    return (DateTime() + TimeSpan{UnixEpoch + milliseconds * 10'000}).ToUtc();
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    std::string pattern = text.size() > 10 && text[10] == ' ' ? "yyyy-MM-dd HH:mm:ss" : "yyyy-MM-ddTHH:mm:ss";
    if (text.size() <= 10) {
        pattern.resize(10);
    } else if (text.size() < 17 || text[16] != ':') {
        pattern.resize(16);
    }
    std::optional<DateTime> date = ParseExact(text.substr(0, pattern.size()), pattern);
    if (!date) return std::nullopt;
    text.remove_prefix(pattern.size());

    if (text.starts_with('.')) {
        const std::string_view digits = LeadingDigits(text.substr(1));
        if (digits.empty()) return std::nullopt;
        date->_ticks += FractionTicks(digits);
        text.remove_prefix(digits.size() + 1);
    }
    if (text.empty()) return date;
    if (text == "Z") return date->ToUtc();
    const std::optional<TimeSpan> offset = ParseOffset(text);
    return offset ? std::optional(date->WithOffset(*offset)) : std::nullopt;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) return std::nullopt;
    Calendar fields;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern), given = text.substr(0, run.size());
        text.remove_prefix(run.size());
        int* field = fields.Field(run[0]);
        if (field ? LeadingDigits(given) != given : given != run) return std::nullopt;
        if (field) *field = run[0] == 'f' ? FractionTicks(given) : ParseInt(given).value_or(-1);
    }
    return FromFields(fields);
}

std::string DateTime::ToIso() const {
    std::string text = Format("yyyy-MM-ddTHH:mm:ss.fffffff");
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    if (_zone != Zone::Offset) return _zone == Zone::Utc ? text + "Z" : text;
    const std::int64_t minutes = std::abs(_offset.ticks / PerMinute);
    return fmt::format("{}{}{:02}:{:02}", text, _offset.ticks < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

std::string DateTime::Format(std::string_view pattern) const {
    Calendar fields = Fields();
    std::string text;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        const int* field = fields.Field(run[0]);
        if (!field) {
            text += run;
        } else if (run[0] == 'f') {
            text += ToPadded(*field, FractionDigits).substr(0, run.size());
        } else {
            text += ToPadded(run == "yy" ? *field % 100 : *field, static_cast<int>(run.size()));
        }
    }
    return text;
}

std::int64_t DateTime::ToUnixMilliseconds() const { return Instant() / 10'000 - UnixEpoch / 10'000; }

DateTime DateTime::ToUtc() const {
    DateTime utc = ToOffset({});
    utc._zone = Zone::Utc;
    return utc;
}

DateTime DateTime::ToOffset(TimeSpan offset) const {
    return (*this + TimeSpan{offset.ticks - _offset.ticks}).WithOffset(offset);
}

DateTime DateTime::WithOffset(TimeSpan offset) const {
    DateTime zoned = *this;
    zoned._offset = offset;
    zoned._zone = Zone::Offset;
    return zoned;
}

DateTime DateTime::Date() const { return *this - TimeSpan{_ticks % PerDay}; }

DateTime DateTime::AddMonths(std::int64_t months) const {
    Calendar fields = Fields();
    const std::int64_t total = fields.year * 12 + fields.month - 1 + months;
    if (total < 12 || total >= 120'000) OutOfRange();
    fields.year = static_cast<int>(total / 12);
    fields.month = static_cast<int>(total % 12) + 1;
    const Chrono::day last = (Chrono::year(fields.year) / fields.month / Chrono::last).day();
    fields.day = std::min(fields.day, static_cast<int>(static_cast<unsigned>(last)));
    return *this + TimeSpan{OrOutOfRange(FromFields(fields))._ticks - _ticks};
}

DateTime DateTime::operator+(TimeSpan span) const {
    if (span.ticks < -_ticks || span.ticks >= End - _ticks) OutOfRange();
    DateTime later = *this;
    later._ticks += span.ticks;
    return later;
}

std::optional<DateTime> DateTime::FromFields(const Calendar& f) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    if (!within(f.year, 1, 9999) || !within(f.month, 1, 12) || !within(f.day, 1, 31)) return std::nullopt;
    const Chrono::year_month_day day = Chrono::year(f.year) / f.month / f.day;
    if (!day.ok() || !within(f.hour, 0, 23) || !within(f.minute, 0, 59) || !within(f.second, 0, 59))
        return std::nullopt;

    DateTime date;
    date._ticks = (Chrono::sys_days(day).time_since_epoch().count() + DaysBefore1970) * PerDay +
                  (f.hour * 60 + f.minute) * PerMinute + f.second * PerSecond + f.fraction;
    return date;
}

DateTime::Calendar DateTime::Fields() const {
    const Chrono::year_month_day day{Chrono::sys_days(Chrono::days(_ticks / PerDay - DaysBefore1970))};
    const auto seconds = static_cast<int>(_ticks % PerDay / PerSecond);
    return {.year = static_cast<int>(day.year()),
            .month = static_cast<int>(static_cast<unsigned>(day.month())),
            .day = static_cast<int>(static_cast<unsigned>(day.day())),
            .hour = seconds / 3600,
            .minute = seconds / 60 % 60,
            .second = seconds % 60,
            .fraction = static_cast<int>(_ticks % PerSecond)};
}

} // namespace Zelvo
