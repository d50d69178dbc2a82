#include "src/core/TimeStampValue.h"

#include <cstdio>
#include <cstring>

namespace time_stamp_value {

constexpr std::int64_t kSecondsPerDay = 86400;

const char* const kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kWeekdayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kNoName = "   ";

const char* const kZeroTexts[TimeStampValue::kFormCount] = {
    "0000-00-00 00:00:00",
    "00-00-00 00:00:00",
    "00/00/00 00:00:00 --",
    "--- --- 00 00:00:00 0000",
    "00:00:00",
    "--- --- 00 0000",
    "0000-00-00",
    nullptr, // the duration form has none
    "0000-00-00 00:00:00-0000",
    "00-00-00 00:00:00-0000",
};

struct Civil {
    long long year;
    unsigned month;
    unsigned day;
    unsigned hour;
    unsigned minute;
    unsigned second;
    unsigned weekday;
};

long long FloorDiv(long long a, long long b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    y -= m <= 2 ? 1 : 0;
    const long long era = FloorDiv(y, 400);
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

Civil CivilFromSeconds(std::int64_t seconds) {
    const long long days = FloorDiv(seconds, kSecondsPerDay);
    const long long rest = seconds - days * kSecondsPerDay;
    const long long z = days + 719468;
    const long long era = FloorDiv(z, 146097);
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    Civil c{};
    c.day = doy - (153 * mp + 2) / 5 + 1;
    c.month = mp < 10 ? mp + 3 : mp - 9;
    c.year = static_cast<long long>(yoe) + era * 400 + (c.month <= 2 ? 1 : 0);
    c.hour = static_cast<unsigned>(rest / 3600);
    c.minute = static_cast<unsigned>(rest / 60 % 60);
    c.second = static_cast<unsigned>(rest % 60);
    // 1970-01-01 was a Thursday (4).
    c.weekday = static_cast<unsigned>(days + 4 - FloorDiv(days + 4, 7) * 7);
    return c;
}

void CopyText(char* destination, const char* text) {
    std::size_t n = std::strlen(text);
    if (n > TimeStampValue::kTextSize - 1) {
        n = TimeStampValue::kTextSize - 1;
    }
    std::memcpy(destination, text, n);
    destination[n] = '\0';
}

} // namespace time_stamp_value

TimeStampValue::TimeStampValue(RealTimeSource* owner) : m_owner(owner) {}

TimeStampValue::TimeStampValue(RealTimeSource* owner, int zoneOffset, int dstOffset,
                               int defaultForm)
    : m_defaultForm(defaultForm), m_owner(owner) {
    SetZoneOffset(zoneOffset);
    SetDstOffset(dstOffset);
}

void TimeStampValue::Reset(int zoneOffset, int dstOffset, int defaultForm) {
    m_defaultForm = defaultForm;
    m_zoneOffset = static_cast<std::int16_t>(IsValidZoneOffset(zoneOffset) ? zoneOffset : 0);
    m_dstOffset = static_cast<BYTE>(IsValidDstOffset(dstOffset) ? dstOffset : 0);
}

bool TimeStampValue::IsValidZoneOffset(int minutes) {
    return minutes >= -720 && minutes <= 780 && minutes % 15 == 0;
}

bool TimeStampValue::IsValidDstOffset(int minutes) {
    return minutes >= 0 && minutes <= 240;
}

int TimeStampValue::SetZoneOffset(int minutes) {
    if (!IsValidZoneOffset(minutes)) {
        return 0;
    }
    m_zoneOffset = static_cast<std::int16_t>(minutes);
    return 1;
}

int TimeStampValue::SetDstOffset(int minutes) {
    if (!IsValidDstOffset(minutes)) {
        return 0;
    }
    m_dstOffset = static_cast<BYTE>(minutes);
    return 1;
}

void TimeStampValue::ChooseZone(bool followsUnit, bool setOffsets, int zoneOffset, int dstOffset) {
    std::lock_guard<std::mutex> guard(m_choiceLock);
    m_followsUnit = followsUnit;
    if (setOffsets) {
        SetZoneOffset(zoneOffset);
        SetDstOffset(dstOffset);
    }
}

bool TimeStampValue::FollowUnit(int zoneOffset, int dstOffset) {
    std::lock_guard<std::mutex> guard(m_choiceLock);
    if (!m_followsUnit) {
        return false;
    }
    SetZoneOffset(zoneOffset);
    SetDstOffset(dstOffset);
    return true;
}

const char* TimeStampValue::FormatSeconds(int form, int zoneOffset, int dstOffset,
                                          std::int64_t seconds, char* destination) {
    if (form < 0 || form >= kFormCount) {
        form = 1;
    }
    std::int64_t moment = 0;
    if (seconds != 0 && IsValidZoneOffset(zoneOffset) && IsValidDstOffset(dstOffset)) {
        moment = seconds + static_cast<std::int64_t>(zoneOffset + dstOffset) * 60;
        if (moment < 0) {
            moment = 0;
        }
    }

    // Wider than a text buffer, so that an odd year can never overrun; cut when copied.
    char text[64];
    if (form == kDurationForm) {
        std::snprintf(text, sizeof text, "%3ud:%02u:%02u:%02u",
                      static_cast<unsigned>(moment / time_stamp_value::kSecondsPerDay),
                      static_cast<unsigned>(moment / 3600 % 24),
                      static_cast<unsigned>(moment / 60 % 60), static_cast<unsigned>(moment % 60));
    } else if (moment <= 0) {
        std::snprintf(text, sizeof text, "%s", time_stamp_value::kZeroTexts[form]);
    } else {
        const time_stamp_value::Civil c = time_stamp_value::CivilFromSeconds(moment);
        const unsigned year = static_cast<unsigned>(c.year);
        const unsigned year2 = year % 100;
        const char sign = zoneOffset < 0 ? '-' : '+';
        const unsigned zoneAbs = static_cast<unsigned>(zoneOffset < 0 ? -zoneOffset : zoneOffset);
        switch (form) {
        case 0:
        case 8:
            std::snprintf(text, sizeof text, "%4u-%02u-%02u %02u:%02u:%02u", year, c.month, c.day,
                          c.hour, c.minute, c.second);
            break;
        case 2:
            std::snprintf(text, sizeof text, "%02u/%02u/%02u %02u:%02u:%02u %2s", c.month, c.day,
                          year2, c.hour % 12 == 0 ? 12 : c.hour % 12, c.minute, c.second,
                          c.hour < 12 ? "AM" : "PM");
            break;
        case 3:
            // The C standard's asctime layout, without its line end.
            std::snprintf(text, sizeof text, "%.3s %.3s%3u %.2u:%.2u:%.2u %u",
                          WeekdayName(static_cast<int>(c.weekday)),
                          MonthName(static_cast<int>(c.month)), c.day, c.hour, c.minute, c.second,
                          year);
            break;
        case 4:
            std::snprintf(text, sizeof text, "%02u:%02u:%02u", c.hour, c.minute, c.second);
            break;
        case 5:
            std::snprintf(text, sizeof text, "%3s %3s %2u %4u",
                          WeekdayName(static_cast<int>(c.weekday)),
                          MonthName(static_cast<int>(c.month)), c.day, year);
            break;
        case 6:
            std::snprintf(text, sizeof text, "%4u-%02u-%02u", year, c.month, c.day);
            break;
        default: // 1 and 9
            std::snprintf(text, sizeof text, "%02u-%02u-%02u %02u:%02u:%02u", year2, c.month, c.day,
                          c.hour, c.minute, c.second);
            break;
        }
        if (form == 8 || form == 9) {
            const std::size_t used = std::strlen(text);
            std::snprintf(text + used, sizeof text - used, "%c%02u%02u", sign, zoneAbs / 60,
                          zoneAbs % 60);
        }
    }

    time_stamp_value::CopyText(m_texts[form], text);
    if (destination == nullptr) {
        return m_texts[form];
    }
    time_stamp_value::CopyText(destination, m_texts[form]);
    return destination;
}

const char* TimeStampValue::FormatZonedText(std::int64_t seconds, char* destination) {
    return FormatSeconds(m_defaultForm, m_zoneOffset, m_dstOffset, seconds, destination);
}

const char* TimeStampValue::FormatZonedTextAs(int form, std::int64_t seconds, char* destination) {
    return FormatSeconds(form, m_zoneOffset, m_dstOffset, seconds, destination);
}

const char* TimeStampValue::FormatText(std::int64_t seconds, char* destination) {
    // The unit stamps its records with its clock's UTC seconds (test start times, logger events,
    // connector activity), so the stamp is moved into the chosen zone; moving it back by the
    // unit's own offsets first, as if it were the unit's local time, showed every start time and
    // event hours off for a unit outside UTC.
    std::int64_t moment = 0;
    if (seconds != 0) {
        // The operator's choice decides whose zone this is, not a likeness of offsets: a zone
        // chosen with the unit's standard offset but its own daylight saving (the host's zone
        // across a change) shows its own hour, not the unit's.
        if (m_followsUnit && m_owner != nullptr) {
            RealTimeOffsets target;
            // Only the offsets are used; the status does not matter here.
            m_owner->GetRealTime(target, 0);
            moment =
                seconds + (static_cast<std::int64_t>(target.zoneOffset) + target.dstOffset) * 60;
        } else {
            // UTC is offset 0 without daylight saving: a zone of offset 0 with daylight saving (as
            // London's in summer) is its own local time, an hour ahead, not UTC.
            moment = seconds + (static_cast<std::int64_t>(m_zoneOffset) + m_dstOffset) * 60;
        }
    }
    return FormatSeconds(m_defaultForm, 0, 0, moment, destination);
}

const char* TimeStampValue::GetText(std::int64_t seconds, char* destination) {
    return FormatSeconds(kDurationForm, 0, 0, seconds, destination);
}

int TimeStampValue::GetYear(std::int64_t seconds) {
    return seconds > 0 ? static_cast<int>(time_stamp_value::CivilFromSeconds(seconds).year) : 0;
}

int TimeStampValue::GetYear2(std::int64_t seconds) {
    return seconds > 0 ? static_cast<int>(time_stamp_value::CivilFromSeconds(seconds).year % 100)
                       : 0;
}

int TimeStampValue::GetMonth(std::int64_t seconds) {
    return seconds > 0 ? static_cast<int>(time_stamp_value::CivilFromSeconds(seconds).month) : 0;
}

int TimeStampValue::GetDay(std::int64_t seconds) {
    return seconds > 0 ? static_cast<int>(time_stamp_value::CivilFromSeconds(seconds).day) : 0;
}

int TimeStampValue::GetHour(std::int64_t seconds) {
    return seconds > 0 ? static_cast<int>(time_stamp_value::CivilFromSeconds(seconds).hour) : 0;
}

int TimeStampValue::GetMinute(std::int64_t seconds) {
    return seconds > 0 ? static_cast<int>(time_stamp_value::CivilFromSeconds(seconds).minute) : 0;
}

int TimeStampValue::GetSecond(std::int64_t seconds) {
    return seconds > 0 ? static_cast<int>(time_stamp_value::CivilFromSeconds(seconds).second) : 0;
}

int TimeStampValue::GetWeekday(std::int64_t seconds) {
    return seconds > 0 ? static_cast<int>(time_stamp_value::CivilFromSeconds(seconds).weekday) : 0;
}

PackedDateTime TimeStampValue::SecondsToPacked(std::int64_t seconds, int zoneOffset) {
    PackedDateTime packed;
    if (seconds <= 0 || !IsValidZoneOffset(zoneOffset)) {
        return packed;
    }
    const time_stamp_value::Civil c = time_stamp_value::CivilFromSeconds(seconds);
    packed.date = (c.day << 24) | (c.month << 16) | (static_cast<DWORD>(c.year) & 0xFFFF);
    packed.time = (c.weekday << 24) | (c.second << 16) | (c.minute << 8) | c.hour;
    packed.zoneOffset = static_cast<std::int16_t>(zoneOffset);
    return packed;
}

const char* TimeStampValue::MonthName(int month, char* destination) {
    const char* name = month >= 1 && month <= 12 ? time_stamp_value::kMonthNames[month - 1]
                                                 : time_stamp_value::kNoName;
    if (destination != nullptr) {
        std::memcpy(destination, name, 4);
    }
    return name;
}

const char* TimeStampValue::WeekdayName(int weekday, char* destination) {
    const char* name = weekday >= 0 && weekday <= 6 ? time_stamp_value::kWeekdayNames[weekday]
                                                    : time_stamp_value::kNoName;
    if (destination != nullptr) {
        std::memcpy(destination, name, 4);
    }
    return name;
}

std::uint64_t TimeStampValue::AbsDiff(std::int64_t a, std::int64_t b) {
    return a > b ? static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b)
                 : static_cast<std::uint64_t>(b) - static_cast<std::uint64_t>(a);
}

bool PackedDateTimeToSeconds(DWORD date, DWORD time, int zoneOffset, std::int64_t& result) {
    const long long year = date & 0xFFFF;
    const long long month = (date >> 16) & 0xFF;
    const long long day = (date >> 24) & 0xFF;
    const long long hour = time & 0xFF;
    const long long minute = (time >> 8) & 0xFF;
    const long long second = (time >> 16) & 0xFF;
    if (year == 0 && month == 0 && day == 0 && hour == 0 && minute == 0 && second == 0 &&
        zoneOffset == 0) {
        result = 0;
        return true;
    }
    // Months beyond 1..12 carry into the year, days beyond the month into the next, as the
    // platform's UTC conversion does.
    const long long monthIndex = month - 1;
    const long long y = year + time_stamp_value::FloorDiv(monthIndex, 12);
    const unsigned m =
        static_cast<unsigned>(monthIndex - time_stamp_value::FloorDiv(monthIndex, 12) * 12 + 1);
    const long long days = time_stamp_value::DaysFromCivil(y, m, 1) + day - 1;
    const std::int64_t seconds =
        days * time_stamp_value::kSecondsPerDay + hour * 3600 + minute * 60 + second;
    if (seconds < 0) {
        return false;
    }
    result = seconds;
    return true;
}
