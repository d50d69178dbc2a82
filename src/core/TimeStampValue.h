#pragma once
// Clock readings (seconds since 1970-01-01 00:00:00 UTC) as the ten text forms the system shows
// and writes, with a time-zone offset and a daylight-saving offset in minutes. Calendar fields are
// always computed as UTC; the host's own time zone never plays a part.

#include "platform/base/Types.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>

// The target clock's offsets, as the owner's copy of the target clock record gives them.
struct RealTimeOffsets {
    std::int16_t zoneOffset = 0; // minutes
    BYTE dstOffset = 0;          // minutes
};

// What a TimeStampValue asks of its owner (the data layer).
class RealTimeSource {
public:
    virtual ~RealTimeSource() = default;
    // Copies the target clock record as last read. A time is formatted inside paints and waits, so
    // this never asks the unit: pages and reports read the record when they refresh. Answers 1,
    // or 12 when not connected; the record is filled in every case.
    virtual BYTE GetRealTime(RealTimeOffsets& record, BYTE force) = 0;
};

// Calendar words: date = day << 24 | month << 16 | year; time = weekday << 24 | second << 16 |
// minute << 8 | hour (weekday 0 = Sunday).
struct PackedDateTime {
    DWORD date = 0;
    DWORD time = 0;
    std::int16_t zoneOffset = 0;
};

class TimeStampValue {
public:
    // 2038-01-01 00:00:00 UTC: the latest moment the system handles.
    static constexpr DWORD kLatestSeconds = 2145916800u;
    static constexpr int kFormCount = 10;
    // Every text fits in this, terminator included; destinations have room for it.
    static constexpr std::size_t kTextSize = 25;
    static constexpr int kDurationForm = 7;

    // Default form 7, offsets 0. The owner may be null.
    explicit TimeStampValue(RealTimeSource* owner);
    // An offset that is not valid is taken as 0.
    TimeStampValue(RealTimeSource* owner, int zoneOffset, int dstOffset, int defaultForm);

    // 1 and stored when -720..780 and a multiple of 15; else 0 and the old offset stays.
    int SetZoneOffset(int minutes);
    // 1 and stored when 0..240; else 0.
    int SetDstOffset(int minutes);
    // Offsets and default form as the four-argument constructor sets them, kept in this object:
    // others hold its address while the link's threads reset it.
    void Reset(int zoneOffset, int dstOffset, int defaultForm);
    DWORD GetSeconds() const { return m_seconds; }
    int GetZoneOffset() const { return m_zoneOffset; }
    int GetDstOffset() const { return m_dstOffset; }
    // The form of the default texts (0 to 9; another value is ignored).
    void SetDefaultForm(int form) {
        if (form >= 0 && form < kFormCount) {
            m_defaultForm = form;
        }
    }
    int GetDefaultForm() const { return m_defaultForm; }
    // Whether the operator chose the unit's own zone ("Test-Gear"): its times then show as the
    // unit's local time, and the clock takes the unit's offsets when the unit changes them. Off
    // until set; `Reset` leaves it as it is.
    void SetFollowsUnit(bool follows) {
        std::lock_guard<std::mutex> guard(m_choiceLock);
        m_followsUnit = follows;
    }
    bool FollowsUnit() const { return m_followsUnit; }
    // The operator's choice taken in one step: whether the clock follows the unit and, when
    // `setOffsets`, the offsets of the zone chosen. A reconnection's `FollowUnit` on the link's
    // thread never falls between the two, so a choice made as the link comes back is never
    // overwritten with the unit's zone.
    void ChooseZone(bool followsUnit, bool setOffsets, int zoneOffset, int dstOffset);
    // Takes the unit's offsets only while the clock follows the unit; false and nothing changed
    // otherwise.
    bool FollowUnit(int zoneOffset, int dstOffset);

    // The formatter behind all others: writes the form's own text buffer and copies the text to
    // `destination` when given. Answers `destination`, or the text buffer when it is null.
    // Forms outside 0..9 use form 1.
    const char* FormatSeconds(int form, int zoneOffset, int dstOffset, std::int64_t seconds,
                              char* destination);
    // With the default form and the object's own offsets.
    const char* FormatZonedText(std::int64_t seconds, char* destination);
    const char* FormatZonedTextAs(int form, std::int64_t seconds, char* destination);
    // A time stamp of the unit (UTC seconds of its clock) in the default form: the unit's local
    // time as its clock record gives it when this clock follows the unit, else in this object's
    // own zone (UTC with zone 0 and no daylight saving).
    const char* FormatText(std::int64_t seconds, char* destination);
    // The duration form of the seconds.
    const char* GetText(std::int64_t seconds, char* destination);

    // One field of the UTC calendar date of the seconds; 0 for 0 or negative seconds.
    static int GetYear(std::int64_t seconds);
    static int GetYear2(std::int64_t seconds); // year modulo 100
    static int GetMonth(std::int64_t seconds);
    static int GetDay(std::int64_t seconds);
    static int GetHour(std::int64_t seconds);
    static int GetMinute(std::int64_t seconds);
    static int GetSecond(std::int64_t seconds);
    static int GetWeekday(std::int64_t seconds);

    // The UTC calendar words of the seconds, with the zone offset passed through; all zero for 0
    // or negative seconds or a zone offset that is not valid.
    static PackedDateTime SecondsToPacked(std::int64_t seconds, int zoneOffset);

    // "Jan".."Dec" for 1..12, "Sun".."Sat" for 0..6, three blanks otherwise; also copied to
    // `destination` (4 bytes at least) when given.
    static const char* MonthName(int month, char* destination = nullptr);
    static const char* WeekdayName(int weekday, char* destination = nullptr);

    static std::uint64_t AbsDiff(std::int64_t a, std::int64_t b);

    static bool IsValidZoneOffset(int minutes);
    static bool IsValidDstOffset(int minutes);

private:
    DWORD m_seconds = kLatestSeconds;
    // Set by the link's threads (a reconnection follows the unit's clock) while the window reads.
    std::atomic<int> m_defaultForm = kDurationForm;
    std::atomic<std::int16_t> m_zoneOffset = 0;
    std::atomic<BYTE> m_dstOffset = 0;
    std::atomic<bool> m_followsUnit = false;
    // Orders the operator's choice against a reconnection's follow-up of the unit's zone.
    std::mutex m_choiceLock;
    char m_texts[kFormCount][kTextSize] = {};
    RealTimeSource* m_owner;
};

// The seconds of the calendar fields read as UTC (the weekday is ignored; fields beyond their
// range carry over, as a day 32 into the next month). All fields and the zone offset 0 give 0;
// a moment before 1970 answers false and leaves `result` alone.
bool PackedDateTimeToSeconds(DWORD date, DWORD time, int zoneOffset, std::int64_t& result);
