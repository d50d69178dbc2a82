/*
 * Turns the zero-based positions of a multiplex record into one-based channel texts, proposes
 * replacement modes for a record that does not fit a test, and finds the diagram column that holds
 * a shared resource. Nothing here keeps state or changes a record: the reset functions return the
 * new value, or empty, and applying it is up to the caller. The column lookups go from an
 * ownership entry to a test and then, in InterfaceColumnOfTest, to that test's interface code.
 * Unknown STS kinds, tributary choices and interface codes are traced and give a blank, empty or
 * -1 result.
 */
#include "src/setup/ChannelLabels.h"

#include "src/core/Trace.h"
#include "src/text/E13MuxTexts.h"
#include "src/text/M13MuxTexts.h"
#include "src/text/Sts192MuxTexts.h"
#include "src/text/VtMuxTexts.h"

#include <cstdio>

namespace diagram {

namespace channel_labels {

// The arguments are passed in a fixed order, so a format must take string, int, string, int. Text
// beyond 95 characters is cut, not overrun.
std::string Format(const char* format, const char* a, int x, const char* b, int y) {
    char text[96];
    std::snprintf(text, sizeof(text), format, a, x, b, y);
    return text;
}

std::string Timeslot(int number) {
    char text[32];
    std::snprintf(text, sizeof(text), "Timeslot #%d", number);
    return text;
}

std::string Numbered(const char* format, int number) {
    char text[48];
    std::snprintf(text, sizeof(text), format, number);
    return text;
}

// The multiplex label texts: row 0 SONET wording, row 1 SDH, column = the multiplex kind.
std::string Hierarchical(int kind, bool sdh, int group, int tributary) {
    const std::size_t row = sdh ? 1 : 0;
    return Format("%s%d - %s%d", g_strMuxHighLevelLabels.RowText(row, kind), group + 1,
                  g_strMuxLowLevelLabels.RowText(row, kind), tributary + 1);
}

// The codes at rate 5; each series runs on by one per rate, so rate 7 has 200, 212 and 224.
constexpr int kE4InAu4First[3] = {198, 210, 222};

// Does not check the rate: a rate of 17 would turn 198 into 210 and match the wrong series. Both
// callers reject rates outside 5-8 first.
bool IsE4InAu4(int rate, TestTypeCode code) {
    for (int first : kE4InAu4First)
        if (code == first + (rate - 5))
            return true;
    return false;
}

} // namespace channel_labels

std::string FormatM13ChannelLabel(int group, int tributary, int tributariesPerGroup,
                                  bool hierarchical, bool sdh) {
    if (hierarchical)
        return channel_labels::Hierarchical(0, sdh, group, tributary);
    // Tributaries of one group are consecutive: with 4 per group, group 2 and tributary 1 give 2 x
    // 4 + 1 + 1 = 10.
    return channel_labels::Timeslot(group * tributariesPerGroup + tributary + 1);
}

std::string FormatM13E1ChannelLabel(int group, int tributary, bool hierarchical, bool sdh) {
    if (hierarchical)
        return channel_labels::Hierarchical(2, sdh, group, tributary);
    return channel_labels::Timeslot(group * 3 + tributary + 1);
}

std::string FormatE13ChannelLabel(int channel, bool hierarchical, bool sdh) {
    if (!hierarchical)
        return channel_labels::Timeslot(channel + 1);
    const std::size_t row = sdh ? 1 : 0;
    // Four E1s make up an E2, so channel 6 splits into 6 / 4 + 1 = 2 and 6 % 4 + 1 = 3.
    return channel_labels::Format("%s #%d - %s #%d", g_strE13LevelNames.RowText(row, 0),
                                  channel / 4 + 1, g_strE13LevelNames.RowText(row, 1),
                                  channel % 4 + 1);
}

std::string FormatTributaryChannelLabel(int choice, int group, int tributary, bool hierarchical) {
    // Tested before the numbering style, so a bad choice gives an empty text in flat numbering
    // too, although that branch does not use the choice.
    if (choice < 0 || choice > 3) {
        TraceMsg("Connection page: no tributary label for choice %d\n", choice);
        return {};
    }
    // Here the group varies fastest, unlike M13: group 2 and tributary 1 give 1 x 7 + 2 + 1 = 10.
    if (!hierarchical)
        return channel_labels::Timeslot(tributary * 7 + group + 1);
    return channel_labels::Format(
        "%s%d - %s%d", g_strVtGroupShortLabels.Entry(static_cast<std::size_t>(choice)), group + 1,
        g_strVtLabels.TextIn(static_cast<std::size_t>(choice), 0), tributary + 1);
}

std::string FormatAu4ChannelLabel(int auMode, int au4, int tug3) {
    // Only mode 1 uses the TUG-3 number; a mode outside 1-5 falls back to a flat timeslot.
    switch (auMode) {
    case 1: {
        char text[48];
        std::snprintf(text, sizeof(text), "AU-4 #%d TUG-3 #%d", au4 + 1, tug3 + 1);
        return text;
    }
    case 2:
        return channel_labels::Numbered("AU-4 #%d", au4 + 1);
    case 3:
        return channel_labels::Numbered("AU-4-4c #%d", au4 + 1);
    case 4:
        return channel_labels::Numbered("AU-4-16c #%d", au4 + 1);
    case 5:
        return channel_labels::Numbered("AU-4-64c #%d", au4 + 1);
    default:
        return channel_labels::Timeslot(au4 + 1);
    }
}

std::string FormatAu3ChannelLabel(int aug1, int au3) {
    char text[48];
    std::snprintf(text, sizeof(text), "AUG-1 #%d AU-3 #%d", aug1 + 1, au3 + 1);
    return text;
}

std::string FormatStsChannelLabel(int rate, int kind, int channel) {
    // OC-192 is handled apart because it allows kinds 0-4 and has its own trace text.
    if (rate == 3) {
        if (kind < 0 || kind > 4) {
            TraceMsg("Connection page: OC-192 concatenation %d unknown\n", kind);
            return kNoChannelText;
        }
        char text[48];
        std::snprintf(text, sizeof(text), "%s #%d",
                      g_strStsConcatenations.TextIn(static_cast<std::size_t>(kind), 0),
                      channel + 1);
        return text;
    }
    // OC-3 offers kinds 0-1, OC-12 0-2, OC-48 0-3.
    if (rate < 0 || rate > 2 || kind < 0 || kind > rate + 1) {
        TraceMsg("Connection page: STS multiplex kind %d unknown on rate %d\n", kind, rate);
        return kNoChannelText;
    }
    char text[48];
    std::snprintf(text, sizeof(text), "%s #%d",
                  g_strStsConcatenations.TextIn(static_cast<std::size_t>(kind), 0), channel + 1);
    return text;
}

std::string FormatE34ChannelLabel(int channel) {
    return channel_labels::Timeslot(channel + 1);
}

std::optional<int> StsChannelReset(int rate, int kind, TestTypeCode code) {
    // The code whose path is the concatenated channel itself keeps any kind.
    constexpr TestTypeCode kPathCode[4] = {10, 15, 19, 23};
    // Indexed by rate, like the path codes. On rate 1, kind 2 with code 12 is reset to 0, while
    // kind 0 already fits and a kind above 2 is left alone.
    constexpr int kHighestKind[4] = {1, 2, 3, 4};
    if (rate < 0 || rate > 3 || code == kPathCode[rate])
        return std::nullopt;
    if (kind >= 1 && kind <= kHighestKind[rate])
        return 0;
    return std::nullopt;
}

std::optional<int> Au4ChannelResetForType(int rate, int auMode, TestTypeCode code,
                                          bool entry4Free) {
    if (rate < 5 || rate > 8)
        return std::nullopt;
    const bool e4 = channel_labels::IsE4InAu4(rate, code);
    // Gives 100, 118, 136 and 154 for rates 5 to 8. Modes 2 and up are kept for this code.
    const TestTypeCode pathCode = 100 + 18 * (rate - 5);
    // An E4 needs the whole AU-4, so the TUG-3 mode gives way whether or not entry 4 is free; the
    // resets to mode 1 below do require it to be free.
    if (auMode == 1 && e4)
        return 2;
    if (auMode == 2 && !e4 && code != pathCode && entry4Free)
        return 1;
    if (auMode >= 3 && code != pathCode && entry4Free)
        return 1;
    return std::nullopt;
}

std::optional<int> Au4ChannelResetForOwner(int rate, int auMode, TestTypeCode lineOwnerCode) {
    // Unlike the reset by type, this one also moves modes 3 and up to 2, and does not look at
    // entry 4.
    if (rate < 5 || rate > 8 || auMode == 2 || !channel_labels::IsE4InAu4(rate, lineOwnerCode))
        return std::nullopt;
    return 2;
}

int PdhMuxOwnerColumn(const OwnershipTable& ownership) {
    int owner = -1;
    // Entry 5 wins when it names a test; entry 6 counts only when entry 5 does not.
    if (ownership[5] == 0 || ownership[5] == 1)
        owner = ownership[5];
    else if (ownership[6] == 0 || ownership[6] == 1)
        owner = ownership[6];
    if (owner < 0) {
        // -1 means free and stays silent; any other value that is not a test is traced.
        for (std::size_t entry : {std::size_t{5}, std::size_t{6}})
            if (ownership[entry] != -1 && ownership[entry] != 0 && ownership[entry] != 1)
                TraceMsg("Connection page: resource %zu owned by test %d, none assumed\n", entry,
                         ownership[entry]);
        return -1;
    }
    return InterfaceColumnOfTest(ownership, owner);
}

int InterfaceColumnOfTest(const OwnershipTable& ownership, int test) {
    if (test != 0 && test != 1)
        return -1;
    const int owner = test;
    // Entries 13 and 14 hold the interface codes of tests 0 and 1; the check above keeps the index
    // within the table.
    const int code = ownership[static_cast<std::size_t>(13 + owner)];
    if (code == 3 || code == 4)
        return kColumnDs3E3;
    if (code == 5 || code == 11 || code == 19 || code == 20)
        return kColumnElectrical;
    if ((code >= 6 && code <= 10) || (code >= 12 && code <= 16))
        return kColumnOptical;
    TraceMsg("Connection page: interface code %d of test %d unknown, no column\n", code, owner + 1);
    return -1;
}

bool IsPdhMuxOwnedByCurrentColumn(const OwnershipTable& ownership, DiagramColumn current) {
    const int column = PdhMuxOwnerColumn(ownership);
    // The sign test keeps a missing owner from matching a current column of -1.
    return column >= 0 && column == current;
}

bool IsTributaryOwnedByCurrentColumn(const OwnershipTable& ownership, DiagramColumn current) {
    // Entry 8 may be -1 for no owner; the lookup turns that into no column.
    const int column = InterfaceColumnOfTest(ownership, ownership[8]);
    return column >= 0 && column == current;
}

} // namespace diagram
