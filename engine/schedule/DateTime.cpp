/*
 * Converts a moment to its fixed-width ISO 8601 text and back. Writing adds the offset to the UTC
 * instant and splits the result into date and time of day; reading takes the two parts separately
 * and subtracts the offset again. The parsing helpers index fixed positions without bounds checks,
 * relying on the length check in ParseIso8601. Each reports bad input as nullopt.
 */
#include "engine/schedule/DateTime.h"

#include <fmt/format.h>

#include <cstdlib>

namespace engine {
namespace {

using namespace std::chrono;

/// The largest offset any time zone uses, UTC+14:00.
constexpr int MaxOffsetMinutes = 14 * 60;

/// "YYYY-MM-DDTHH:MM:SS.fffffff" is 27 characters; the offset follows.
constexpr std::size_t LocalPartLength = 27;

// The sign is taken before dividing, since -30 / 60 is 0 and would lose it: -30 gives "-00:30" and
// -90 gives "-01:30".
std::string FormatOffset(int offsetMinutes) {
    char sign = offsetMinutes < 0 ? '-' : '+';
    int magnitude = std::abs(offsetMinutes);
    return fmt::format("{}{:02}:{:02}", sign, magnitude / 60, magnitude % 60);
}

/// The number in text[at, at + width), all digits; nullopt otherwise.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t width) {
    // The widest field read is seven digits, at most 9,999,999, so the int cannot overflow.
    int value = 0;
    for (std::size_t i = at; i < at + width; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool SeparatorsAt(std::string_view text) {
    return text[4] == '-' && text[7] == '-' && text[10] == 'T' && text[13] == ':' && text[16] == ':' && text[19] == '.';
}

/// "Z", "+HH:MM" or "-HH:MM" in minutes; nullopt for anything else or beyond ±14:00.
std::optional<int> ParseOffset(std::string_view offset) {
    if (offset == "Z") return 0;
    // The size check comes first, so the fixed indices here and in the Digits calls below stay
    // inside the text.
    if (offset.size() != 6 || (offset[0] != '+' && offset[0] != '-') || offset[3] != ':') return std::nullopt;
    auto hours = Digits(offset, 1, 2);
    auto minutes = Digits(offset, 4, 2);
    if (!hours || !minutes || *minutes >= 60) return std::nullopt;
    int magnitude = *hours * 60 + *minutes;
    // Checked on the total, not on the hours alone: "+14:00" is 840 and passes, "+14:30" is 870
    // and fails.
    if (magnitude > MaxOffsetMinutes) return std::nullopt;
    return offset[0] == '-' ? -magnitude : magnitude;
}

/// The local date-time of the first 27 characters as ticks since the epoch; nullopt when it is
/// not a real date and time.
std::optional<local_time<DateTime::Ticks>> ParseLocalPart(std::string_view text) {
    if (!SeparatorsAt(text)) return std::nullopt;
    auto yearValue = Digits(text, 0, 4);
    auto monthValue = Digits(text, 5, 2);
    auto dayValue = Digits(text, 8, 2);
    auto hourValue = Digits(text, 11, 2);
    auto minuteValue = Digits(text, 14, 2);
    auto secondValue = Digits(text, 17, 2);
    auto fraction = Digits(text, 20, 7);
    if (!yearValue || !monthValue || !dayValue || !hourValue || !minuteValue || !secondValue || !fraction)
        return std::nullopt;
    year_month_day date{year{*yearValue}, month{static_cast<unsigned>(*monthValue)},
                        day{static_cast<unsigned>(*dayValue)}};
    // date.ok() knows month lengths and leap years, so February 30 is refused. A leap second
    // written as 60 is refused too.
    if (*yearValue < 1 || !date.ok() || *hourValue > 23 || *minuteValue > 59 || *secondValue > 59) return std::nullopt;
    // Seven fractional digits count 100 ns steps, so they are ticks as they stand: "1234567" is
    // 0.1234567 s.
    return local_days{date} + hours{*hourValue} + minutes{*minuteValue} + seconds{*secondValue} +
           DateTime::Ticks{*fraction};
}

} // namespace

std::string DateTime::ToIso8601() const {
    local_time<Ticks> local{Utc.time_since_epoch() + minutes{OffsetMinutes}};
    // floor rounds towards earlier days, so a moment before 1970 still leaves a time of day from
    // 00:00 up, not a negative one.
    local_days date = floor<days>(local);
    year_month_day ymd{date};
    hh_mm_ss<Ticks> time{local - date};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count(), time.subseconds().count(),
                       FormatOffset(OffsetMinutes));
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
    // Text of exactly 27 characters has no offset and is refused as well. Past this line every
    // index ParseLocalPart uses exists.
    if (text.size() <= LocalPartLength) return std::nullopt;
    auto local = ParseLocalPart(text);
    auto offset = ParseOffset(text.substr(LocalPartLength));
    if (!local || !offset) return std::nullopt;
    // Local minus offset is UTC: 09:30 at +01:00 is stored as 08:30 with offset 60.
    return DateTime{sys_time<Ticks>{local->time_since_epoch() - minutes{*offset}}, *offset};
}

} // namespace engine
