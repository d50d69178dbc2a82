#include "src/app/TelecomLayouts.h"

#include "src/text/TextTable.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace telecom_layouts_test {

using telecom::LayoutChoice;
using telecom::PanelGroup;

std::string PairsText(const telecom::PagePairs& pairs) {
    std::string text;
    for (const telecom::PanelPair& p : pairs) {
        text += (text.empty() ? "" : " ") + std::to_string(p.upper) + "/" + std::to_string(p.lower);
    }
    return text;
}

std::string TitlesText(std::size_t layout, bool sdh) {
    const TextTable& table = telecom::PageTitleTable(layout, sdh);
    std::string text;
    for (std::size_t i = 0; i < 6; ++i) {
        text += (i ? "|" : "") + std::string(table.Text(i));
    }
    return text;
}

struct Row {
    std::vector<int> codes;
    LayoutChoice choice;
    const char* pairs;
    const char* sonet;
    const char* sdh;
};

const LayoutChoice kNone{};
LayoutChoice With(bool LayoutChoice::*flag, bool LayoutChoice::*flag2 = nullptr) {
    LayoutChoice c;
    c.*flag = true;
    if (flag2)
        c.*flag2 = true;
    return c;
}

// Transcribed from the rule book's type table and its record-dependent choices.
std::vector<Row> Rows() {
    return {
        {{1},
         With(&LayoutChoice::ds1Esf),
         "15/16 19/20 27/28 29/66 31/32 30/56",
         "DS1 TX/RX|DS0 TX/RX|DS0 Signal.|DS0 Data/SDT|FDL TX/RX|PRM/PM",
         "1.5M TX/RX|64K TX/RX|64K Signal.|64K Data/SDT|FDL TX/RX|PRM/PM"},
        {{1},
         With(&LayoutChoice::ds1TimingSlip),
         "15/16 19/20 27/28 29/66 56/64 52/0",
         "DS1 TX/RX|DS0 TX/RX|DS0 Signal.|DS0 Data/SDT|PM/Freq.|Timing Slips",
         "1.5M TX/RX|64K TX/RX|64K Signal.|64K Data/SDT|PM/Freq.|Timing Slips"},
        {{1},
         kNone,
         "15/16 19/20 27/28 29/66 56/0 64/0",
         "DS1 TX/RX|DS0 TX/RX|DS0 Signal.|DS0 Data/SDT|PM|Freq.",
         "1.5M TX/RX|64K TX/RX|64K Signal.|64K Data/SDT|PM|Freq."},
        {{2},
         With(&LayoutChoice::ds3TimingSlip, &LayoutChoice::ds3CbitParity),
         "7/8 56/66 38/64 53/0 0/0 0/0",
         "DS3 TX/RX|PM/SDT|FEAC/Freq.|Timing Slips||",
         "45M TX/RX|PM/SDT|FEAC/Freq.|Timing Slips||"},
        {{2},
         With(&LayoutChoice::ds3TimingSlip),
         "7/8 56/66 53/0 64/0 0/0 0/0",
         "DS3 TX/RX|PM/SDT|Timing Slips|Freq.||",
         "45M TX/RX|PM/SDT|Timing Slips|Freq.||"},
        {{2},
         With(&LayoutChoice::ds3CbitParity),
         "7/8 56/66 38/64 0/0 0/0 0/0",
         "DS3 TX/RX|PM/SDT|FEAC/Freq.|||",
         "45M TX/RX|PM/SDT|FEAC/Freq.|||"},
        {{2},
         kNone,
         "7/8 56/66 64/0 0/0 0/0 0/0",
         "DS3 TX/RX|PM/SDT|Freq.|||",
         "45M TX/RX|PM/SDT|Freq.|||"},
        {{3},
         With(&LayoutChoice::m13CbitParity, &LayoutChoice::ds1Esf),
         "11/12 15/16 19/20 27/28 31/32 56/38",
         "DS3 TX/RX|DS1 TX/RX|DS0 TX/RX|DS0 Signal.|FDL TX/RX|PM/FEAC",
         "45M TX/RX|1.5M TX/RX|64K TX/RX|64K Signal.|FDL TX/RX|PM/FEAC"},
        {{3},
         With(&LayoutChoice::m13CbitParity),
         "11/12 15/16 19/20 27/28 29/66 56/38",
         "DS3 TX/RX|DS1 TX/RX|DS0 TX/RX|DS0 Signal.|DS0 Data/SDT|PM/FEAC",
         "45M TX/RX|1.5M TX/RX|64K TX/RX|64K Signal.|DS0 Data/SDT|PM/FEAC"},
        {{3},
         With(&LayoutChoice::ds1Esf),
         "11/12 15/16 19/20 27/28 31/32 30/56",
         "DS3 TX/RX|DS1 TX/RX|DS0 TX/RX|DS0 Signal.|FDL TX/RX|PRM/PM",
         "45M TX/RX|1.5M TX/RX|64K TX/RX|64K Signal.|FDL TX/RX|PRM/PM"},
        {{3},
         kNone,
         "11/12 15/16 19/20 27/28 29/66 56/64",
         "DS3 TX/RX|DS1 TX/RX|DS0 TX/RX|DS0 Signal.|DS0 Data/SDT|PM/Freq.",
         "45M TX/RX|1.5M TX/RX|64K TX/RX|64K Signal.|DS0 Data/SDT|PM/Freq."},
        {{4},
         kNone,
         "5/6 7/8 23/24 1/2 3/4 56/66",
         "SONET TX/RX|DS3 TX/RX|OH CMD|TOH TX/RX|POH TX/RX|PM/SDT",
         "SONET TX/RX|DS3 TX/RX|OH CMD|TOH TX/RX|POH TX/RX|PM/SDT"},
        {{5, 9, 14, 18, 22},
         kNone,
         "5/6 11/12 15/16 19/20 23/24 1/2",
         "SONET TX/RX|DS3 TX/RX|DS1 TX/RX|DS0 TX/RX|OH CMD|TOH TX/RX",
         "SONET TX/RX|DS3 TX/RX|DS1 TX/RX|DS0 TX/RX|OH CMD|TOH TX/RX"},
        {{6, 8, 13, 17, 21},
         kNone,
         "5/6 15/16 19/20 23/24 1/2 3/4",
         "SONET TX/RX|DS1 TX/RX|DS0 TX/RX|OH CMD|TOH TX/RX|POH TX/RX",
         "SONET TX/RX|DS1 TX/RX|DS0 TX/RX|OH CMD|TOH TX/RX|POH TX/RX"},
        {{7, 12, 16, 20},
         kNone,
         "5/6 7/8 23/24 1/2 3/4 66/48",
         "SONET TX/RX|DS3 TX/RX|OH CMD|TOH TX/RX|POH TX/RX|SDT/OH Capt.",
         "SONET TX/RX|DS3 TX/RX|OH CMD|TOH TX/RX|POH TX/RX|SDT/OH Capt."},
        {{10, 11, 15, 19, 23},
         kNone,
         "5/6 26/56 23/24 1/2 3/4 66/48",
         "SONET TX/RX|BER/PM|OH CMD|TOH TX/RX|POH TX/RX|SDT/OH Capt.",
         "SONET TX/RX|BER/PM|OH CMD|TOH TX/RX|POH TX/RX|SDT/OH Capt."},
        {{28, 29, 30, 31, 32, 33},
         kNone,
         "5/6 17/18 21/22 23/24 1/2 3/4",
         "SONET TX/RX|E1 TX/RX|E0 TX/RX|OH CMD|TOH TX/RX|POH TX/RX",
         "SONET TX/RX|E1 TX/RX|E0 TX/RX|OH CMD|TOH TX/RX|POH TX/RX"},
        {{34, 35, 36, 37, 38, 39},
         kNone,
         "5/6 11/12 17/18 21/22 23/24 1/2",
         "SONET TX/RX|DS3 TX/RX|E1 TX/RX|E0 TX/RX|OH CMD|TOH TX/RX",
         "SONET TX/RX|DS3 TX/RX|E1 TX/RX|E0 TX/RX|OH CMD|TOH TX/RX"},
        {{50},
         kNone,
         "40/0 46/46 0/0 0/0 0/0 0/0",
         "DS1 Power|Pulse Mask||||",
         "1.5M Power|Pulse Mask||||"},
        {{51},
         kNone,
         "41/0 46/46 0/0 0/0 0/0 0/0",
         "DS3 Power|Pulse Mask||||",
         "45M Power|Pulse Mask||||"},
        {{52},
         kNone,
         "42/0 46/46 0/0 0/0 0/0 0/0",
         "STS-1 Power|Pulse Mask||||",
         "STS-1 Power|Pulse Mask||||"},
        {{53},
         kNone,
         "43/0 46/46 0/0 0/0 0/0 0/0",
         "E1 Power|Pulse Mask||||",
         "2M Power|Pulse Mask||||"},
        {{54},
         kNone,
         "44/0 46/46 0/0 0/0 0/0 0/0",
         "E3 Power|Pulse Mask||||",
         "34M Power|Pulse Mask||||"},
        {{55},
         kNone,
         "68/0 46/46 0/0 0/0 0/0 0/0",
         "STM-0 Power|Pulse Mask||||",
         "STM-0 Power|Pulse Mask||||"},
        {{70},
         kNone,
         "17/18 21/22 35/36 37/66 39/0 56/64",
         "E1 TX/RX|E0 TX/RX|E0 Signal.|E0 Data/SDT|PDH Spare|PM/Freq.",
         "2M TX/RX|64K TX/RX|64K Signal.|64K Data/SDT|PDH Spare|PM/Freq."},
        {{71},
         With(&LayoutChoice::e3TimingSlip),
         "9/10 56/66 39/0 55/0 64/0 0/0",
         "E3 TX/RX|PM/SDT|PDH Spare|Timing Slips|Freq.|",
         "34M TX/RX|PM/SDT|PDH Spare|Timing Slips|Freq.|"},
        {{71},
         kNone,
         "9/10 56/66 39/0 64/0 0/0 0/0",
         "E3 TX/RX|PM/SDT|PDH Spare|Freq.||",
         "34M TX/RX|PM/SDT|PDH Spare|Freq.||"},
        {{72},
         kNone,
         "13/14 17/18 21/22 35/36 37/66 39/56",
         "E3 TX/RX|E1 TX/RX|E0 TX/RX|E0 Signal.|E0 Data/SDT|Spare/PM",
         "34M TX/RX|2M TX/RX|64K TX/RX|64K Signal.|64K Data/SDT|Spare/PM"},
        {{73},
         With(&LayoutChoice::m13CbitParity),
         "11/12 17/18 21/22 35/36 37/66 56/38",
         "DS3 TX/RX|E1 TX/RX|E0 TX/RX|E0 Signal.|E0 Data/SDT|PM/FEAC",
         "45M TX/RX|2M TX/RX|64K TX/RX|64K Signal.|64K Data/SDT|PM/FEAC"},
        {{73},
         kNone,
         "11/12 17/18 21/22 35/36 37/66 56/64",
         "DS3 TX/RX|E1 TX/RX|E0 TX/RX|E0 Signal.|E0 Data/SDT|PM/Freq.",
         "45M TX/RX|2M TX/RX|64K TX/RX|64K Signal.|64K Data/SDT|PM/Freq."},
        {{74, 83, 92, 101, 110, 119, 128, 137, 146, 173, 182},
         kNone,
         "5/6 7/8 23/24 1/2 3/4 66/48",
         "SDH TX/RX|DS3 TX/RX|OH CMD|SOH TX/RX|POH TX/RX|SDT/OH Capt.",
         "SDH TX/RX|45M TX/RX|OH CMD|SOH TX/RX|POH TX/RX|SDT/OH Capt."},
        {{75, 84, 93, 102, 111, 120, 129, 138, 147, 174, 183},
         With(&LayoutChoice::opticalPowerPanel),
         "5/6 9/10 23/24 1/2 3/4 56/66",
         "SDH TX/RX|E3 TX/RX|OH CMD|SOH TX/RX|POH TX/RX|PM/SDT",
         "SDH TX/RX|34M TX/RX|OH CMD|SOH TX/RX|POH TX/RX|PM/SDT"},
        {{75, 84, 93, 102, 111, 120, 129, 138, 147, 174, 183},
         kNone,
         "5/6 9/10 23/24 1/2 3/4 66/48",
         "SDH TX/RX|E3 TX/RX|OH CMD|SOH TX/RX|POH TX/RX|SDT/OH Capt.",
         "SDH TX/RX|34M TX/RX|OH CMD|SOH TX/RX|POH TX/RX|SDT/OH Capt."},
        {{76, 85, 94, 103, 112, 121, 130, 139, 148, 175, 184},
         kNone,
         "5/6 11/12 15/16 19/20 23/24 1/2",
         "SDH TX/RX|DS3 TX/RX|DS1 TX/RX|DS0 TX/RX|OH CMD|SOH TX/RX",
         "SDH TX/RX|45M TX/RX|1.5M TX/RX|64K TX/RX|OH CMD|SOH TX/RX"},
        {{77, 86, 95, 104, 113, 122, 131, 140, 149, 176, 185},
         kNone,
         "5/6 11/12 17/18 21/22 23/24 1/2",
         "SDH TX/RX|DS3 TX/RX|E1 TX/RX|E0 TX/RX|OH CMD|SOH TX/RX",
         "SDH TX/RX|45M TX/RX|2M TX/RX|64K TX/RX|OH CMD|SOH TX/RX"},
        {{78, 87, 96, 105, 114, 123, 132, 141, 150, 177, 186},
         kNone,
         "5/6 13/14 17/18 21/22 23/24 1/2",
         "SDH TX/RX|E3 TX/RX|E1 TX/RX|E0 TX/RX|OH CMD|SOH TX/RX",
         "SDH TX/RX|34M TX/RX|2M TX/RX|64K TX/RX|OH CMD|SOH TX/RX"},
        {{79,  81,  88,  90,  97,  99,  106, 108, 115, 117, 124,
          126, 133, 135, 142, 144, 151, 153, 178, 180, 187, 189},
         kNone,
         "5/6 15/16 19/20 23/24 1/2 3/4",
         "SDH TX/RX|DS1 TX/RX|DS0 TX/RX|OH CMD|SOH TX/RX|POH TX/RX",
         "SDH TX/RX|1.5M TX/RX|64K TX/RX|OH CMD|SOH TX/RX|POH TX/RX"},
        {{80, 89, 98, 107, 116, 125, 134, 143, 152, 179, 188},
         kNone,
         "5/6 17/18 21/22 23/24 1/2 3/4",
         "SDH TX/RX|E1 TX/RX|E0 TX/RX|OH CMD|SOH TX/RX|POH TX/RX",
         "SDH TX/RX|2M TX/RX|64K TX/RX|OH CMD|SOH TX/RX|POH TX/RX"},
        {{82, 91, 100, 109, 118, 127, 136, 145, 154, 181, 190},
         kNone,
         "5/6 26/56 23/24 1/2 3/4 66/48",
         "SDH TX/RX|BER/PM|OH CMD|SOH TX/RX|POH TX/RX|SDT/OH Capt.",
         "SDH TX/RX|BER/PM|OH CMD|SOH TX/RX|POH TX/RX|SDT/OH Capt."},
        {{191},
         kNone,
         "58/59 56/66 39/0 64/0 0/0 0/0",
         "E4 TX/RX|PM/SDT|PDH Spare|Freq.||",
         "140M TX/RX|PM/SDT|PDH Spare|Freq.||"},
        {{192, 198, 199, 200, 201, 202},
         kNone,
         "5/6 58/59 23/24 1/2 3/4 66/48",
         "SDH TX/RX|E4 TX/RX|OH CMD|SOH TX/RX|POH TX/RX|SDT/OH Capt.",
         "SDH TX/RX|140M TX/RX|OH CMD|SOH TX/RX|POH TX/RX|SDT/OH Capt."},
        {{193, 194, 195, 196, 197},
         kNone,
         "5/6 58/59 23/24 1/2 3/4 66/48",
         "SONET TX/RX|E4 TX/RX|OH CMD|TOH TX/RX|POH TX/RX|SDT/OH Capt.",
         "SONET TX/RX|E4 TX/RX|OH CMD|TOH TX/RX|POH TX/RX|SDT/OH Capt."},
        {{203},
         kNone,
         "60/61 9/10 39/56 66/64 0/0 0/0",
         "E4 TX/RX|E3 TX/RX|PM/Spare|SDT/Freq.||",
         "140M TX/RX|34M TX/RX|PM/Spare|SDT/Freq.||"},
        {{204, 210, 211, 212, 213, 214},
         kNone,
         "5/6 60/61 9/10 23/24 1/2 3/4",
         "SDH TX/RX|E4 TX/RX|E3 TX/RX|OH CMD|SOH TX/RX|POH TX/RX",
         "SDH TX/RX|140M TX/RX|34M TX/RX|OH CMD|SOH TX/RX|POH TX/RX"},
        {{205, 206, 207, 208, 209},
         kNone,
         "5/6 60/61 9/10 23/24 1/2 3/4",
         "SONET TX/RX|E4 TX/RX|E3 TX/RX|OH CMD|TOH TX/RX|POH TX/RX",
         "SONET TX/RX|E4 TX/RX|E3 TX/RX|OH CMD|TOH TX/RX|POH TX/RX"},
        {{215},
         kNone,
         "60/61 13/14 17/18 21/22 35/36 37/56",
         "E4 TX/RX|E3 TX/RX|E1 TX/RX|E0 TX/RX|E0 Signal.|E0 Data/PM",
         "140M TX/RX|34M TX/RX|2M TX/RX|64K TX/RX|64K Signal.|64K Data/PM"},
        {{216, 222, 223, 224, 225, 226},
         kNone,
         "5/6 60/61 13/14 17/18 21/22 23/24",
         "SDH TX/RX|E4 TX/RX|E3 TX/RX|E1 TX/RX|E0 TX/RX|OH CMD",
         "SDH TX/RX|140M TX/RX|34M TX/RX|2M TX/RX|64K TX/RX|OH CMD"},
        {{217, 218, 219, 220, 221},
         kNone,
         "5/6 60/61 13/14 17/18 21/22 23/24",
         "SONET TX/RX|E4 TX/RX|E3 TX/RX|E1 TX/RX|E0 TX/RX|OH CMD",
         "SONET TX/RX|E4 TX/RX|E3 TX/RX|E1 TX/RX|E0 TX/RX|OH CMD"},
    };
}

TEST(TelecomDefaultLayouts, EveryTypeGivesItsRowsLayoutAndTitles) {
    const auto layouts = telecom::DefaultLayouts();
    for (const Row& row : Rows()) {
        for (int code : row.codes) {
            const int layout = telecom::LayoutOfType(code, row.choice);
            SCOPED_TRACE(code);
            ASSERT_GE(layout, 0);
            EXPECT_EQ(PairsText(layouts[layout].pairs), row.pairs);
            EXPECT_EQ(TitlesText(layout, false), row.sonet);
            EXPECT_EQ(TitlesText(layout, true), row.sdh);
            // English and French read the same.
            const TextTable& table = telecom::PageTitleTable(layout, false);
            for (std::size_t i = 0; i < 6; ++i)
                EXPECT_STREQ(table.TextIn(i, 0), table.TextIn(i, 1));
        }
    }
}

TEST(TelecomDefaultLayouts, TypesOutsideTheTableHaveNoLayoutNorGroups) {
    for (int code : {0, 24, 27, 40, 49, 56, 57, 61, 63, 66, 69, 155, 172, 227, -5}) {
        EXPECT_EQ(telecom::LayoutOfType(code, {}), -1) << code;
        EXPECT_TRUE(telecom::GroupsOfType(code).empty()) << code;
    }
}

TEST(TelecomDefaultLayouts, CountsAndIdRange) {
    const auto layouts = telecom::DefaultLayouts();
    EXPECT_EQ(telecom::PageTitleTableCount(), 2 * layouts.size());
    for (const auto& layout : layouts)
        for (const auto& pair : layout.pairs) {
            EXPECT_LE(pair.upper, 70);
            EXPECT_LE(pair.lower, 70);
        }
    const std::size_t bulk = static_cast<std::size_t>(telecom::SdhBulkLayout());
    EXPECT_EQ(TitlesText(bulk, false), "SDH TX/RX|BER/PM|OH CMD|SOH TX/RX|POH TX/RX|SDT/OH Capt.");
    EXPECT_EQ(TitlesText(static_cast<std::size_t>(telecom::SonetBulkLayout()), false),
              "SONET TX/RX|BER/PM|OH CMD|TOH TX/RX|POH TX/RX|SDT/OH Capt.");
}

TEST(TelecomDefaultLayouts, GroupsInTheirOrder) {
    using G = PanelGroup;
    struct Case {
        int code;
        std::vector<G> groups;
    };
    const Case cases[] = {
        {1, {G::Ds1, G::Ds0}},
        {3, {G::Ds1, G::M13, G::Ds0, G::Feac}},
        {4, {G::Ds3, G::Feac, G::SonetSdh}},
        {9, {G::M13, G::Feac, G::Ds0, G::Ds1, G::SonetSdh}},
        {13, {G::Ds0, G::Ds1, G::SonetSdh}},
        {23, {G::SonetSdh}},
        {33, {G::E0, G::E1, G::SonetSdh}},
        {36, {G::M13, G::Feac, G::E0, G::E1, G::SonetSdh}},
        {55, {G::Power}},
        {73, {G::E1, G::E0, G::Feac, G::M13, G::SpareBits}},
        {75, {G::E3, G::SonetSdh, G::SpareBits}},
        {95, {G::M13, G::Feac, G::E1, G::E0, G::SonetSdh, G::SpareBits}},
        {96, {G::E13, G::E1, G::E0, G::SpareBits, G::SonetSdh}},
        {107, {G::E1, G::E0, G::SpareBits, G::SonetSdh}},
        {191, {G::E4, G::SpareBits}},
        {195, {G::E4, G::SonetSdh, G::SpareBits}},
        {203, {G::E3, G::E34, G::SpareBits}},
        {215, {G::E0, G::E1, G::E13, G::E34, G::SpareBits}},
        {226, {G::E0, G::E1, G::E13, G::E34, G::SonetSdh, G::SpareBits}},
    };
    for (const Case& c : cases) {
        const auto groups = telecom::GroupsOfType(c.code);
        EXPECT_EQ(std::vector<G>(groups.begin(), groups.end()), c.groups) << c.code;
    }
}

TEST(TelecomDefaultLayouts, TitlesLoseTheHalfOfAnUnavailablePanel) {
    struct Case {
        telecom::PanelPair pair;
        const char* title;
        int test;
        std::set<int> available;
        telecom::PanelPair applied;
        const char* shown;
    };
    const Case cases[] = {
        {{56, 66}, "PM/SDT", 0, {56, 66}, {56, 66}, "PM/SDT"},
        {{56, 66}, "PM/SDT", 0, {56}, {56, 0}, "PM"},
        {{56, 66}, "PM/SDT", 0, {66}, {0, 66}, "SDT"},
        {{56, 66}, "PM/SDT", 0, {}, {0, 0}, ""},
        // Test 2's own panels.
        {{56, 64}, "PM/Freq.", 1, {57, 65}, {57, 65}, "PM/Freq."},
        {{56, 64}, "PM/Freq.", 1, {56, 64}, {0, 0}, ""},
        // A title without "/" goes with an unavailable upper panel; the empty half stays.
        {{40, 0}, "DS1 Power", 0, {40}, {40, 0}, "DS1 Power"},
        {{40, 0}, "DS1 Power", 0, {}, {0, 0}, ""},
        {{46, 46}, "Pulse Mask", 0, {46}, {46, 46}, "Pulse Mask"},
    };
    for (const Case& c : cases) {
        const auto page = telecom::ApplyLayoutPage(
            c.pair, c.title, c.test, [&](BYTE id) { return c.available.count(id) != 0; });
        EXPECT_EQ(page.pair, c.applied) << c.title << " " << c.available.size();
        EXPECT_EQ(page.title, c.shown) << c.title << " " << c.available.size();
    }
}

} // namespace telecom_layouts_test
