#pragma once
// The texts of one event-log entry as the logger page and the report show them: number, channel
// address, event name, count, seconds and error rate, and the two time words as received.

#include "platform/base/Types.h"

#include <string>

class LoggerItem {
public:
    // `entry`: the 40 bytes of the entry. `structureStyle`: the report writer's channel
    // numbering (each level with its number) rather than the tributary style. `sdh`: SDH naming.
    LoggerItem(const BYTE* entry, int row, bool structureStyle, bool sdh);

    std::string Number() const;
    std::string Address() const;
    std::string EventName() const;
    std::string Count() const;
    std::string Seconds() const;
    std::string ErrorRate() const;
    DWORD StartTime() const { return m_start; }
    DWORD EndTime() const { return m_end; }
    int Row() const { return m_row; }

    // Pads with spaces to `width`, the larger half on the left.
    static std::string Centre(const std::string& text, std::size_t width);
    static std::string RateText(double rate);
    // The frame bits, most significant first, a space after each group of eight.
    static std::string FrameBits(DWORD bits, int digits);
    // The address of layers 1 and 4 (DS1 and E1).
    std::string TributaryAddress() const;
    // The SONET/SDH part shared by the address builders (steps on the AU and the TUG-3).
    std::string PathAddress(DWORD& base, DWORD& k) const;

private:
    const char* LayerText(int row) const;
    const char* StructureText(int row) const;
    const char* TributaryText(int row) const;

    int m_row;
    bool m_structureStyle;
    bool m_sdh;
    WORD m_number = 0;
    BYTE m_layer = 0;
    BYTE m_event = 0;
    DWORD m_start = 0;
    DWORD m_end = 0;
    DWORD m_count = 0;
    DWORD m_seconds = 0;
    double m_rate = 0.0;
    DWORD m_address = 0;
    BYTE m_mapping = 0;
    BYTE m_structure = 0;
    BYTE m_tributary = 0;
    BYTE m_kind = 0;
    DWORD m_frameBits = 0;
};
