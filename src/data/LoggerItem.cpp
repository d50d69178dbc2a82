/*
 * Turns one 40-byte logger entry into the texts of a log row: number, event name, count, seconds,
 * error rate and the address of the signal concerned. The constructor unpacks the entry into
 * fields, and the text methods build their result from those fields on each call without changing
 * them. Address chooses by layer: layers 1 and 4 go through TributaryAddress, which puts the lower
 * levels behind the path text from PathAddress, while most other layers use PathAddress directly.
 * PathAddress also hands back numbers its callers go on counting from. Codes from the entry index
 * the name tables below through range-checked lookups, so an unknown code gives a fallback text.
 */
#include "src/data/LoggerItem.h"

#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace logger_item {

struct Pair {
    const char* sonet;
    const char* sdh;
};

// The row is the entry's layer code, so the order must stay. In rows 11 to 13 the two columns hold
// different messages rather than two wordings of one name, and Address gives an empty text for
// those layers.
constexpr std::array<Pair, 14> kLayers = {{
    {"Event", "Event"},
    {"DS1", "1.5M"},
    {"DS3", "45M"},
    {"DS3", "45M"},
    {"E1", "2M"},
    {"E3", "34M"},
    {"E3", "34M"},
    {"STS-1", "STS-1"},
    {"STM-1", "STM-1"},
    {"E4", "140M"},
    {"Ethernet", "Ethernet"},
    {" Start Testcase", " Stop Testcase "},
    {" Power Failure ", "  Power Resume "},
    {"Time Correction", "   New Time    "},
}};

// Indexed by the entry's structure code. Rows 3 and 4 share a name, and TributaryAddress treats
// both codes alike.
constexpr std::array<Pair, 14> kStructures = {{
    {"Undefined", "Undefined"},
    {"AU-3", "AU-3"},
    {"STS-1", "STS-1"},
    {"E3", "34M"},
    {"E3", "34M"},
    {"Undefined", "Undefined"},
    {"VTG", "VTG"},
    {"DS2", "6.3M"},
    {"E2", "8M"},
    {"TUG-2", "TUG-2"},
    {"Undefined", "Undefined"},
    {"VT1.5", "VT1.5"},
    {"VT2", "VT2"},
    {"VT3", "VT3"},
}};

// Read in two ways: by the tributary code for the group level, and by kind + 5 for the lowest
// level. Kind 1 thus gives row 6, VT1.5, and kind 8 gives row 13, VC-12; moving a row breaks both
// uses.
constexpr std::array<Pair, 14> kTributaries = {{
    {"Undefined", "Undefined"},
    {"VTG", "VTG"},
    {"DS2", "6.3M"},
    {"E2", "8M"},
    {"TUG-2", "TUG-2"},
    {"Undefined", "Undefined"},
    {"VT1.5", "VT1.5"},
    {"VT2", "VT2"},
    {"VT3", "VT3"},
    {"VT6", "VT6"},
    {"DS1", "1.5M"},
    {"E1", "2M"},
    {"VC-11", "VC-11"},
    {"VC-12", "VC-12"},
}};

// The event names per layer (layers 0 to 10, events 0 to 56); an event without a name shows
// "Event layer.event".
inline constexpr int kEventLayers = 11;
inline constexpr int kEventsPerLayer = 57;

struct EventName {
    BYTE layer;
    BYTE event;
    const char* name;
};

// The alarms and errors every telecom layer reports, in the target's event order.
constexpr const char* kTelecomEvents[] = {
    "LOS",         "LOF",        "AIS",       "RDI", "Bit Error",      "Pattern Loss",
    "Frame Error", "Code Error", "CRC Error", "REI", "Pointer Adjust", "Clock Slip",
};
// Layers 0 and 10 have their names here alone, as the shared telecom list serves layers 1 to 9.
constexpr EventName kOwnEvents[] = {
    {0, 0, "Test Start"},   {0, 1, "Test Stop"},       {0, 2, "Power Failure"},
    {0, 3, "Power Resume"}, {0, 4, "Time Correction"}, {10, 0, "Link Down"},
    {10, 1, "Link Up"},     {10, 2, "FCS Error"},      {10, 3, "Frame Loss"},
};

const char* EventText(BYTE layer, BYTE event) {
    if (layer >= kEventLayers || event >= kEventsPerLayer) {
        return nullptr;
    }
    // The layer's own names are searched first, so an entry added there for layers 1 to 9 would
    // override the shared name.
    for (const EventName& own : kOwnEvents) {
        if (own.layer == layer && own.event == event) {
            return own.name;
        }
    }
    if (layer >= 1 && layer <= 9 && event < std::size(kTelecomEvents)) {
        return kTelecomEvents[event];
    }
    return nullptr;
}

// Appends a part: the format's first %s takes the text built so far.
void Append(std::string& text, const char* format, ...) {
    char buffer[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    // The old text is usually one of the arguments, read through its c_str(). Formatting into the
    // local buffer first and assigning last keeps it intact while it is read. Results are cut at
    // 255 characters, and a format without the leading %s drops what was built before.
    text = buffer;
}

std::string Formatted(const char* format, ...) {
    char buffer[64];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

// Takes count bits starting at bit low. The count must stay below 32, or the shift that builds the
// mask is undefined; the widest field read here has 11 bits.
DWORD Bits(DWORD word, int low, int count) {
    return (word >> low) & ((1u << count) - 1);
}

// Copies instead of casting the pointer because the entry is packed: the double at offset 20 need
// not be aligned. The bytes are taken in the host's own order.
template <typename T> T At(const BYTE* entry, DWORD offset) {
    T value{};
    std::memcpy(&value, entry + offset, sizeof value);
    return value;
}

} // namespace logger_item

// The caller must pass at least 40 readable bytes, since the last field covers offsets 36 to 39.
// The entry is not kept, so its buffer may be reused afterwards.
LoggerItem::LoggerItem(const BYTE* entry, int row, bool structureStyle, bool sdh)
    : m_row(row), m_structureStyle(structureStyle), m_sdh(sdh) {
    using logger_item::At;
    m_number = At<WORD>(entry, 0);
    m_layer = entry[2];
    m_event = entry[3];
    m_start = At<DWORD>(entry, 4);
    m_end = At<DWORD>(entry, 8);
    m_count = At<DWORD>(entry, 12);
    m_seconds = At<DWORD>(entry, 16);
    m_rate = At<double>(entry, 20);
    m_address = At<DWORD>(entry, 28);
    m_mapping = entry[32];
    m_structure = entry[33];
    m_tributary = entry[34];
    m_kind = entry[35];
    m_frameBits = At<DWORD>(entry, 36);
}

const char* LoggerItem::LayerText(int row) const {
    if (row < 0 || row >= static_cast<int>(logger_item::kLayers.size())) {
        return "";
    }
    return m_sdh ? logger_item::kLayers[row].sdh : logger_item::kLayers[row].sonet;
}

const char* LoggerItem::StructureText(int row) const {
    if (row < 0 || row >= static_cast<int>(logger_item::kStructures.size())) {
        return "Undefined";
    }
    return m_sdh ? logger_item::kStructures[row].sdh : logger_item::kStructures[row].sonet;
}

const char* LoggerItem::TributaryText(int row) const {
    if (row < 0 || row >= static_cast<int>(logger_item::kTributaries.size())) {
        return "Undefined";
    }
    return m_sdh ? logger_item::kTributaries[row].sdh : logger_item::kTributaries[row].sonet;
}

std::string LoggerItem::Number() const {
    return logger_item::Formatted("%d", m_number);
}

// An odd space goes to the left: "N/A" in width 10 gets four spaces before and three after. Text
// that already fills the width is returned uncut.
std::string LoggerItem::Centre(const std::string& text, std::size_t width) {
    if (text.size() >= width) {
        return text;
    }
    const std::size_t pad = width - text.size();
    return std::string((pad + 1) / 2, ' ') + text + std::string(pad / 2, ' ');
}

std::string LoggerItem::Count() const {
    const auto count = static_cast<int>(m_count);
    // 0xFFFFFFFF and 0xFFFFFFFE are markers, not counts; the signed view makes them -1 and -2.
    const std::string text = count == -1   ? "Pending"
                             : count == -2 ? "N/A"
                                           : logger_item::Formatted("%d", count);
    return Centre(text, 10);
}

// The signed view serves the two markers; other values print unsigned.
std::string LoggerItem::Seconds() const {
    const auto seconds = static_cast<int>(m_seconds);
    const std::string text = seconds == -1   ? "Pending"
                             : seconds == -2 ? "N/A"
                                             : logger_item::Formatted("%u", m_seconds);
    return Centre(text, 10);
}

std::string LoggerItem::RateText(double rate) {
    // Both markers are negative, so they must be tested before the check below, which turns zero,
    // negative, subnormal and non-finite rates into "Nan".
    if (rate == -1.0) {
        return "Pending";
    }
    if (rate == -2.0) {
        return "N/A";
    }
    if (!std::isfinite(rate) || !std::isnormal(rate) || rate <= 0.0) {
        return "Nan";
    }
    char printed[32];
    // Printing and scanning back lets the library do the rounding: 0.00000025 prints as 2.5E-07
    // and is read as 2, 5 and -7, giving "2.5 E-7". The scan stops after the exponent, so the
    // trailing characters do not matter.
    std::snprintf(printed, sizeof printed, "%.1E \n\r", rate);
    int whole = 0;
    int tenth = 0;
    int exponent = 0;
    if (std::sscanf(printed, "%d.%dE%d", &whole, &tenth, &exponent) != 3) {
        return "Nan";
    }
    // A rate just below 1, such as 0.999, rounds up to 1.0E+00; testing the exponent as well gives
    // "E0" there instead of "E-0".
    if (exponent == 0 || rate >= 1.0) {
        return logger_item::Formatted("%1d.%1d E%1d", whole, tenth, exponent);
    }
    return logger_item::Formatted("%1d.%1d E-%1d", whole, tenth, -exponent);
}

std::string LoggerItem::ErrorRate() const {
    return Centre(RateText(m_rate), 8);
}

std::string LoggerItem::EventName() const {
    const char* name = logger_item::EventText(m_layer, m_event);
    return name != nullptr ? name : logger_item::Formatted("Event %d.%d", m_layer, m_event);
}

// Writes the highest bit first with a space after each group of eight, the last one included: 5 in
// 8 digits gives "00000101 ". At most 32 digits fit the word.
std::string LoggerItem::FrameBits(DWORD bits, int digits) {
    std::string text;
    for (int i = digits - 1; i >= 0; --i) {
        text += ((bits >> i) & 1) != 0 ? '1' : '0';
        if (i % 8 == 0) {
            text += ' ';
        }
    }
    return text;
}

// Returns the text of the upper levels and sets base and k for the caller. The address fields
// count from 1, with 0 for a level not given. Fields of 1, 2 and 3 in the top three levels give
// base 0 + 16 + 8 = 24.
std::string LoggerItem::PathAddress(DWORD& base, DWORD& k) const {
    using logger_item::Append;
    using logger_item::Bits;
    std::string text = " ";
    base = 0;
    if (Bits(m_address, 29, 3) != 0) {
        base += 64 * (Bits(m_address, 29, 3) - 1);
    }
    if (Bits(m_address, 26, 3) != 0) {
        base += 16 * (Bits(m_address, 26, 3) - 1);
    }
    if (Bits(m_address, 23, 3) != 0) {
        base += 4 * (Bits(m_address, 23, 3) - 1);
    }
    const DWORD n = Bits(m_address, 12, 11);
    if (n != 0) {
        if (m_mapping == 3) {
            // Each step of n covers three places, so base 24 with n = 2 becomes 27, and k = 1 is
            // then shown as #28.
            base += 3 * (n - 1);
        } else if (m_mapping == 2) {
            Append(text, "%s AU-4 #%d VC-4", text.c_str(), base + n);
        } else if (m_structure == 1) {
            base += n;
        } else {
            Append(text, "%s AU-4 #%d TUG-3 #%d", text.c_str(), base + n, Bits(m_address, 6, 3));
        }
    }
    // With other mappings and structures k adds nothing to this text, but TributaryAddress still
    // needs it for the E3 number.
    k = Bits(m_address, 9, 3);
    if (k != 0) {
        if (m_mapping == 3) {
            Append(text, "%s %s #%d", text.c_str(), StructureText(m_structure), base + k);
        } else if (m_structure == 1) {
            if (base != 0) {
                Append(text, "%s AUG-1 #%d ", text.c_str(), base);
            }
            Append(text, "%s%s #%d", text.c_str(), StructureText(m_structure), k);
        }
    }
    return text;
}

std::string LoggerItem::TributaryAddress() const {
    using logger_item::Append;
    using logger_item::Bits;
    const char* layer = LayerText(m_layer);
    // With the low six bits clear no tributary is named, so the layer name stands alone.
    if (Bits(m_address, 0, 6) == 0) {
        return layer;
    }
    DWORD base = 0;
    DWORD k = 0;
    std::string text = PathAddress(base, k);
    const DWORD g = Bits(m_address, 3, 3);
    const DWORD m = Bits(m_address, 0, 3);
    // Adds the E3 and E13 steps for kind 6, in both address styles. With structure 3 or 4 and a
    // nonzero k, the E3 gets its number from k; otherwise a plain E3-E13 step is written.
    const auto e34Parts = [&] {
        if ((m_structure == 3 || m_structure == 4) && k != 0) {
            if (m_mapping == 2) {
                Append(text, m_sdh ? "%s E34 34M" : "%s E34 E3", text.c_str());
            } else {
                Append(text, m_sdh ? "%s 140M-E34 34M" : "%s E4-E34 E3", text.c_str());
            }
            Append(text, "%s #%d E13", text.c_str(), k);
        } else {
            Append(text, m_sdh ? "%s 34M-E13" : "%s E3-E13", text.c_str());
        }
    };
    // Structure style names each level with its own number; the other style below folds g and m
    // into one running number.
    if (m_structureStyle) {
        if (m_kind == 5 || (m_kind == 6 && m_tributary == 2)) {
            Append(text, m_sdh ? "%s 45M-M13" : "%s DS3-M13", text.c_str());
        } else if (m_kind == 6) {
            e34Parts();
        }
        if (g != 0) {
            // Written out because row 2 of the table would show DS2 in SONET wording.
            if (m_kind == 6 && m_tributary == 2) {
                Append(text, "%s 6.3M #%d", text.c_str(), g);
            } else {
                Append(text, "%s %s #%d", text.c_str(), TributaryText(m_tributary), g);
            }
        }
        if (m != 0) {
            Append(text, "%s %s #%d", text.c_str(), TributaryText(m_kind + 5), m);
        }
        // Kinds 5 and 6 already name their signal through row kind + 5, so the layer is not added
        // again.
        if (m_kind != 5 && m_kind != 6) {
            Append(text, "%s %s", text.c_str(), layer);
        }
        return text;
    }
    // The group number runs fastest: g = 3, m = 2 gives 3 + 7 = 10.
    const int number = static_cast<int>(g) + 7 * (static_cast<int>(m) - 1);
    switch (m_kind) {
    case 1:
        Append(text, "%s VT1.5 #%d %s", text.c_str(), number, layer);
        break;
    case 2:
        Append(text, "%s VT2 #%d %s", text.c_str(), number, layer);
        break;
    case 7:
        Append(text, "%s VC-11 #%d %s", text.c_str(), number, layer);
        break;
    case 8:
        Append(text, "%s VC-12 #%d %s", text.c_str(), number, layer);
        break;
    case 3:
    case 4:
        break;
    case 5:
        // Here m runs fastest, four to a group: g = 3, m = 2 gives 4 * 2 + 2 = 10.
        Append(text, m_sdh ? "%s 45M-M13 %s #%d" : "%s DS3-M13 %s #%d", text.c_str(), layer,
               4 * (static_cast<int>(g) - 1) + static_cast<int>(m));
        break;
    case 6:
        // Three to a group in this case, so g = 3, m = 2 gives 3 * 2 + 2 = 8.
        if (m_tributary == 2) {
            Append(text, m_sdh ? "%s 45M-M13 %s #%d" : "%s DS3-M13 %s #%d", text.c_str(), layer,
                   3 * (static_cast<int>(g) - 1) + static_cast<int>(m));
        } else {
            e34Parts();
            Append(text, "%s %s #%d", text.c_str(), layer,
                   4 * (static_cast<int>(g) - 1) + static_cast<int>(m));
        }
        break;
    default:
        Append(text, "%s Unknown", text.c_str());
        break;
    }
    return text;
}

std::string LoggerItem::Address() const {
    using logger_item::Append;
    using logger_item::Bits;
    std::string text;
    const char* layer = LayerText(m_layer);
    DWORD base = 0;
    DWORD k = 0;
    switch (m_layer) {
    case 0:
        text = layer;
        break;
    case 1:
    case 4:
        text = TributaryAddress();
        break;
    case 2:
    case 3:
    case 5:
    case 6:
        text = PathAddress(base, k);
        Append(text, "%s %s", text.c_str(), layer);
        break;
    case 7:
        // Called for base; the returned text is dropped.
        PathAddress(base, k);
        text = " ";
        Append(text, "%s %s #%d", text.c_str(), layer, base + Bits(m_address, 12, 11));
        break;
    case 8: {
        // The deepest level the address names: an AU-4, an AUG-1, or the concatenation that
        // fills an AUG-4 (4c), an AUG-16 (16c) or the whole line (64c).
        const DWORD aug16 = Bits(m_address, 29, 3);
        const DWORD aug4 = Bits(m_address, 26, 3);
        const DWORD aug1 = Bits(m_address, 23, 3);
        const DWORD au = Bits(m_address, 12, 11);
        text = " ";
        if (au != 0) {
            PathAddress(base, k);
            Append(text, "%s AU-4 #%d", text.c_str(), base + au);
        } else if (aug1 != 0) {
            // A missing upper level counts as its first: aug16 = 0, aug4 = 2 and aug1 = 3 give 0 +
            // 4 + 3 = 7.
            Append(text, "%s AUG-1 #%d", text.c_str(),
                   16 * (aug16 != 0 ? aug16 - 1 : 0) + 4 * (aug4 != 0 ? aug4 - 1 : 0) + aug1);
        } else if (aug4 != 0) {
            Append(text, "%s AU-4-4c #%d", text.c_str(), 4 * (aug16 != 0 ? aug16 - 1 : 0) + aug4);
        } else if (aug16 != 0) {
            Append(text, "%s AU-4-16c #%d", text.c_str(), aug16);
        } else {
            Append(text, "%s AU-4-64c #%d", text.c_str(), 1);
        }
        break;
    }
    case 9:
        PathAddress(base, k);
        text = " ";
        Append(text, "%s AU-4 #%d VC-4 %s", text.c_str(), base + Bits(m_address, 12, 11), layer);
        break;
    case 10:
        text = layer;
        break;
    default:
        return {};
    }
    // Zero means no frame bits to show. Layer 1 shows 24 bits, the other layers 32.
    if (m_frameBits != 0) {
        const bool t1 = m_layer == 1;
        const char* frame = t1 ? (m_sdh ? "-1.5M" : "T1") : (m_sdh ? "-2M" : "E1");
        text += std::string(" F") + frame + ": " + FrameBits(m_frameBits, t1 ? 24 : 32);
    }
    return text;
}
