// The setting report's sections by test type, as the tracing seam records them, against the
// interface and payload blocks of the report's tables.

#include "src/opcodes/records/MuxRecords.h"
#include "tests/data/UdsTestSupport.h"
#include "tests/reports/SettingReportFixture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace setting_sequence_test {

using setting_report_fixture::SettingReportTest;

// Signal-type bits by name.
const std::map<int, std::string>& SignalNames() {
    // The keys are bit positions, not masks: Token looks up the position of the single bit set in
    // a step's signal. The numbering has gaps, such as 5 to 7 and 13, and a bit without an entry
    // shows up as "E:?" in the played text.
    static const std::map<int, std::string> names = {{0, "DS1"},
                                                     {1, "E1"},
                                                     {2, "DS3"},
                                                     {3, "E3"},
                                                     {4, "E4"},
                                                     {8, "STS-1 Section"},
                                                     {9, "OC-3 Section"},
                                                     {10, "OC-12 Section"},
                                                     {11, "OC-48 Section"},
                                                     {12, "OC-192 Section"},
                                                     {14, "STS-1 Line"},
                                                     {15, "OC-3 Line"},
                                                     {16, "OC-12 Line"},
                                                     {17, "OC-48 Line"},
                                                     {18, "OC-192 Line"},
                                                     {20, "STS-1 Path"},
                                                     {21, "STS-3c Path"},
                                                     {22, "STS-12c Path"},
                                                     {23, "STS-48c Path"},
                                                     {24, "STS-192c Path"},
                                                     {26, "VT1.5 Path"},
                                                     {27, "VT2 Path"},
                                                     {32, "STM-0 Regen"},
                                                     {33, "STM-1 Regen"},
                                                     {34, "STM-4 Regen"},
                                                     {35, "STM-16 Regen"},
                                                     {36, "STM-64 Regen"},
                                                     {38, "STM-0 Mux"},
                                                     {39, "STM-1 Mux"},
                                                     {40, "STM-4 Mux"},
                                                     {41, "STM-16 Mux"},
                                                     {42, "STM-64 Mux"},
                                                     {44, "STM-0 Path"},
                                                     {50, "AU-3 Path"},
                                                     {51, "AU-4 Path"},
                                                     {52, "AU-4-4c Path"},
                                                     {53, "AU-4-16c Path"},
                                                     {54, "AU-4-64c Path"},
                                                     {56, "TU11 Path"},
                                                     {57, "TU12 Path"},
                                                     {59, "TU3 Path"}};
    return names;
}

// Turns one recorded step into a short token that Played joins with spaces. A token may itself
// hold a space ("E:STS-1 Section"), so the tests compare whole strings and do not split them. The
// argument appears just for the sections where it tells two steps apart, such as EC:2 and EC:3.
std::string Token(const SettingStep& step) {
    using S = SettingSection;
    const std::string arg = std::to_string(step.argument);
    switch (step.section) {
    case S::Header:
        return "Header";
    case S::EnvironmentAlarms:
        return "Env";
    case S::RoundTripDelay:
        return "RTD";
    case S::Ds1Connector:
        return "C:DS1";
    case S::Ds3Connector:
        return "C:DS3";
    case S::E1Connector:
        return "C:E1";
    case S::E3Connector:
        return "C:E3";
    case S::E4Connector:
        return "C:E4";
    case S::ElectricalConnector:
        return "EC:" + arg;
    case S::Oc3Section:
        return "OC-3";
    case S::Oc12Section:
        return "OC-12";
    case S::Oc48Section:
        return "OC-48";
    case S::Oc192Section:
        return "OC-192";
    case S::StmConnector:
        return "STM:" + arg;
    case S::Au3Mux:
        return "AU3:" + arg;
    case S::Au4Mux:
        return "AU4:" + arg;
    case S::VtMux: {
        // The argument is the index, so 3 to 6 name the four tributary kinds and 4 gives "VT:VT2".
        // The first three entries are fillers that keep the names at their index.
        const char* kinds[] = {"?", "?", "?", "VT1.5", "VT2", "VC-12", "VC-11"};
        return std::string("VT:") + (step.argument < 7 ? kinds[step.argument] : "?");
    }
    case S::M13Mux:
        return "M13:" + arg;
    case S::E13Mux:
        return "E13";
    case S::E34Mux:
        return "E34";
    case S::Epms: {
        // Stays -1 unless the signal equals exactly one power of two. A zero mask or one with
        // several bits therefore finds no name and gives "E:?", which matches no expected text. A
        // signal of 1 << 21 gives bit 21 and "E:STS-3c Path".
        int bit = -1;
        for (int b = 0; b < 64; ++b) {
            if (step.signal == (ULONGLONG{1} << b)) {
                bit = b;
            }
        }
        const auto it = SignalNames().find(bit);
        return "E:" + (it != SignalNames().end() ? it->second : std::string("?"));
    }
    // These two steps stand for a path still to be chosen from the multiplex mode. The trace is
    // expected to carry the chosen signal instead, so a step that arrives here unchanged yields a
    // word that no expected sequence contains and fails the comparison.
    case S::ChosenStsPath:
    case S::ChosenAu4Path:
        return "unresolved";
    case S::SonetSummary:
        return "SONET";
    case S::SdhSummary:
        return "SDH";
    case S::Ds1Signal:
        return "DS1";
    case S::Ds3Signal:
        return "DS3";
    case S::Ds3M13Signal:
        return "DS3(M13)";
    case S::E1Signal:
        return "E1";
    case S::E3Signal:
        return "E3";
    case S::E4Signal:
        return "E4";
    case S::PdhSpareBits:
        return "Spare";
    case S::Throughput:
        return "Thru";
    case S::Burst:
        return "Burst";
    case S::FrameLoss:
        return "Loss";
    case S::Latency:
        return "Latency";
    case S::Bert:
        return "BERT";
    case S::ServiceDisruption:
        return "SDT";
    }
    // Reached for a section without a case above. The switch has no default, so a compiler that
    // checks enum switches can still point out a newly added section.
    return "?";
}

// The interface blocks of the report's table.
std::string Interface(const std::string& name) {
    // Order within a string is the order in which the sections must be written. STM-0 has the SDH
    // summary before its path block, while the AU-3 and AU-4 interfaces have it after. STM-1e
    // differs from STM-1 just in its connector, EC:4 for STM:5; its multiplex argument stays 5.
    static const std::map<std::string, std::string> blocks = {
        {"DS1", "C:DS1"},
        {"DS3", "C:DS3"},
        {"E1", "C:E1"},
        {"E3", "C:E3"},
        {"E4", "C:E4"},
        {"STS-1", "EC:2 E:STS-1 Section E:STS-1 Line SONET"},
        {"OC-3", "OC-3 E:OC-3 Section E:OC-3 Line SONET"},
        {"OC-12", "OC-12 E:OC-12 Section E:OC-12 Line SONET"},
        {"OC-48", "OC-48 E:OC-48 Section E:OC-48 Line SONET"},
        {"OC-192", "OC-192 E:OC-192 Section E:OC-192 Line SONET"},
        {"STM-0", "EC:3 E:STM-0 Regen E:STM-0 Mux SDH E:STM-0 Path"},
        {"STM-1 AU-3", "STM:5 E:STM-1 Regen E:STM-1 Mux AU3:5 E:AU-3 Path SDH"},
        {"STM-4 AU-3", "STM:6 E:STM-4 Regen E:STM-4 Mux AU3:6 E:AU-3 Path SDH"},
        {"STM-16 AU-3", "STM:7 E:STM-16 Regen E:STM-16 Mux AU3:7 E:AU-3 Path SDH"},
        {"STM-64 AU-3", "STM:8 E:STM-64 Regen E:STM-64 Mux AU3:8 E:AU-3 Path SDH"},
        {"STM-1 AU-4", "STM:5 E:STM-1 Regen E:STM-1 Mux AU4:5 E:AU-4 Path SDH"},
        {"STM-4 AU-4", "STM:6 E:STM-4 Regen E:STM-4 Mux AU4:6 E:AU-4 Path SDH"},
        {"STM-16 AU-4", "STM:7 E:STM-16 Regen E:STM-16 Mux AU4:7 E:AU-4 Path SDH"},
        {"STM-64 AU-4", "STM:8 E:STM-64 Regen E:STM-64 Mux AU4:8 E:AU-4 Path SDH"},
        {"STM-1e AU-3", "EC:4 E:STM-1 Regen E:STM-1 Mux AU3:5 E:AU-3 Path SDH"},
        {"STM-1e AU-4", "EC:4 E:STM-1 Regen E:STM-1 Mux AU4:5 E:AU-4 Path SDH"},
        {"none", ""},
    };
    // A name missing from the table makes at() throw, so a misspelt interface in TypeTable fails
    // the test and does not quietly expect an empty block.
    return blocks.at(name);
}

// The prefix test matches OC-3 to OC-192. STS-1 needs its own comparison because it does not share
// that prefix.
bool IsSonet(const std::string& iface) {
    return iface == "STS-1" || iface.rfind("OC-", 0) == 0;
}

// Looks anywhere in the name because the AU type comes after the rate, as in "STM-16 AU-4" and
// "STM-1e AU-4". STM-0 and the AU-3 interfaces do not match.
bool IsAu4(const std::string& iface) {
    return iface.find("AU-4") != std::string::npos;
}

// The payload blocks of the report's table, with the insertions before them.
std::string Payload(const std::string& iface, const std::string& payload) {
    // These are the blocks as they stand without the interface's influence; the code below adds a
    // path in front or takes the spare bits off. The two M13 payloads differ in the multiplexer
    // argument, 0 for DS1 and 2 for E1. VT2 carries an E1 without the spare bits section, unlike
    // "VC-12 E1".
    static const std::map<std::string, std::string> blocks = {
        {"DS1", "DS1 E:DS1"},
        {"DS3", "DS3 E:DS3"},
        {"E1", "E1 E:E1 Spare"},
        {"E3", "E3 E:E3 Spare"},
        {"E4", "E4 E:E4 Spare"},
        {"M13 DS1", "M13:0 DS3(M13) E:DS3 DS1 E:DS1"},
        {"M13 E1", "M13:2 DS3(M13) E:DS3 E1 E:E1 Spare"},
        {"E13", "E13 E:E3 E1 E:E1 Spare"},
        {"VT1.5", "VT:VT1.5 E:VT1.5 Path DS1 E:DS1"},
        {"VT2", "VT:VT2 E:VT2 Path E1 E:E1"},
        {"VC-12 DS1", "VT:VC-12 E:TU12 Path DS1 E:DS1"},
        {"VC-12 E1", "VT:VC-12 E:TU12 Path E1 E:E1 Spare"},
        {"VC-11", "VT:VC-11 E:TU11 Path DS1 E:DS1"},
        {"E3 in E4", "E34 E4 E:E4 E3 E:E3 Spare"},
        {"E1 in E3 in E4", "E34 E4 E:E4 E13 E:E3 E1 E:E1 Spare"},
        {"RFC", "Thru Burst Loss Latency"},
        {"BERT", "BERT"},
    };
    std::string prefix;
    // Over SONET these payloads ride in an STS-1 path, whose results come before the payload's own
    // sections. The same payloads on a plain DS3 interface get no prefix: type 3 starts its
    // payload with M13:0, type 5 with "E:STS-1 Path M13:0".
    if (IsSonet(iface) && (payload == "DS3" || payload == "M13 DS1" || payload == "M13 E1" ||
                           payload == "VT1.5" || payload == "VT2")) {
        prefix = "E:STS-1 Path ";
    }
    // Over AU-4 the DS3 and E3 rate payloads sit in a TU3, so its path results come first. E4 and
    // the VC payloads get no such prefix. No interface name satisfies both IsSonet and IsAu4, so
    // this never overwrites the STS-1 prefix.
    if (IsAu4(iface) && (payload == "DS3" || payload == "E3" || payload == "M13 DS1" ||
                         payload == "M13 E1" || payload == "E13")) {
        prefix = "E:TU3 Path ";
    }
    // Has to return before the lookup below, since "path" is not a key of the table and at() would
    // throw. For the SDH interfaces the result is empty because their interface block already
    // lists the path.
    if (payload == "path") {
        // On OC-n the chosen path of the multiplex mode, 0 (STS-1) in the host defaults.
        return IsSonet(iface) ? "E:STS-1 Path" : "";
    }
    std::string block = blocks.at(payload);
    // No PDH spare bits for E3 and VC-12 E1 over STM-0.
    if (iface == "STM-0" && (payload == "E3" || payload == "VC-12 E1")) {
        // Both payloads end in " Spare", so cutting six characters turns "E3 E:E3 Spare" into "E3
        // E:E3". A new payload added to this condition must end the same way, or other text is cut
        // off. "M13 E1" and "E13" keep their spare bits on STM-0.
        block = block.substr(0, block.size() - std::string(" Spare").size());
    }
    return prefix + block;
}

// One test type with the keys under which Interface and Payload find its blocks. Both strings must
// match those tables exactly, apart from the payload "path", which Payload handles itself.
struct TypeRow {
    DWORD type;
    std::string iface;
    std::string payload;
};

// The report's table of test types.
std::vector<TypeRow> TypeTable() {
    // The types that follow no regular pattern. E4 on its own interface, type 191, is entered
    // here, which is why the E4 loop further down begins at index 1.
    std::vector<TypeRow> rows = {
        {1, "DS1", "DS1"},       {2, "DS3", "DS3"},     {3, "DS3", "M13 DS1"}, {4, "STS-1", "DS3"},
        {5, "STS-1", "M13 DS1"}, {6, "STS-1", "VT1.5"}, {11, "STS-1", "path"}, {70, "E1", "E1"},
        {71, "E3", "E3"},        {72, "E3", "E13"},     {73, "DS3", "M13 E1"}, {191, "E4", "E4"}};
    const char* sonet[] = {"STS-1", "OC-3", "OC-12", "OC-48", "OC-192"};
    // Gives 28 to 32 for VT2 and 34 to 38 for M13 E1, so i = 2 adds type 30 and type 36, both on
    // OC-12. Type 33 lies between the two runs and stays out of the table.
    for (DWORD i = 0; i < 5; ++i) {
        rows.push_back({28 + i, sonet[i], "VT2"});
        rows.push_back({34 + i, sonet[i], "M13 E1"});
    }
    const char* oc[] = {"OC-3", "OC-12", "OC-48", "OC-192"};
    // First type of each OC rate; the four payloads follow in order. OC-3 takes 7 to 10 and OC-12
    // starts at 12, because 11 is the STS-1 path type entered above.
    const DWORD ocFirst[] = {7, 12, 16, 20};
    const char* four[] = {"DS3", "VT1.5", "M13 DS1", "path"};
    for (int i = 0; i < 4; ++i) {
        // The offset is a DWORD because adding an int loop variable to an int would be a narrowing
        // conversion inside the braces, which does not compile. The index i may stay an int since
        // it just selects array elements.
        for (DWORD k = 0; k < 4; ++k) {
            rows.push_back({ocFirst[i] + k, oc[i], four[k]});
        }
    }
    // Types 61 to 63 are RFC and 64 to 66 BERT. Neither has an interface block, hence "none".
    for (DWORD type = 61; type <= 63; ++type) {
        rows.push_back({type, "none", "RFC"});
        rows.push_back({type + 3, "none", "BERT"});
    }
    // The order fixes the type number: a type is its family's first number plus the position here.
    // Type 94 is 92 + 2, so it is "M13 DS1" on STM-1 AU-4. "path" comes last and gives the types
    // 82, 91, 100 and so on up to 154, then 181 and 190.
    const char* nine[] = {"DS3",       "E3",       "M13 DS1", "M13 E1", "E13",
                          "VC-12 DS1", "VC-12 E1", "VC-11",   "path"};
    // Families lie nine apart from 74 to 154, then the two electrical STM-1 families fill 173 to
    // 190. The numbers 155 to 172 belong to no family.
    const std::pair<DWORD, const char*> families[] = {
        {74, "STM-0"},        {83, "STM-1 AU-3"},   {92, "STM-1 AU-4"},   {101, "STM-4 AU-3"},
        {110, "STM-4 AU-4"},  {119, "STM-16 AU-3"}, {128, "STM-16 AU-4"}, {137, "STM-64 AU-3"},
        {146, "STM-64 AU-4"}, {173, "STM-1e AU-3"}, {182, "STM-1e AU-4"}};
    for (const auto& [first, iface] : families) {
        for (DWORD k = 0; k < 9; ++k) {
            rows.push_back({first + k, iface, nine[k]});
        }
    }
    const char* e4Family[] = {"E4",         "STM-1e AU-4", "STM-1 AU-4",
                              "STM-4 AU-4", "STM-16 AU-4", "STM-64 AU-4"};
    // The three arrays run in parallel with e4Family, and each number in the later arrays is 12
    // above the one before it: 198, 210 and 222 are all on STM-1 AU-4. The numbers 193 to 197 and
    // their counterparts are left out.
    const DWORD e4[] = {191, 192, 198, 199, 200, 201};
    const DWORD e34[] = {203, 204, 210, 211, 212, 213};
    const DWORD e134[] = {215, 216, 222, 223, 224, 225};
    // Starts at 1 because type 191 is already in the table; adding it again would fail the
    // uniqueness check in the test.
    for (int i = 1; i < 6; ++i) {
        rows.push_back({e4[i], e4Family[i], "E4"});
    }
    for (int i = 0; i < 6; ++i) {
        rows.push_back({e34[i], e4Family[i], "E3 in E4"});
        rows.push_back({e134[i], e4Family[i], "E1 in E3 in E4"});
    }
    return rows;
}

// Builds the whole expected sequence of a type. A null row stands for a type without a table entry
// and leaves just the three common sections. Type 1 gives "Header Env RTD C:DS1 DS1 E:DS1 SDT".
std::string Expected(const TypeRow* row) {
    std::string text = "Header Env RTD";
    if (row == nullptr) {
        return text;
    }
    const std::string iface = Interface(row->iface);
    const std::string payload = Payload(row->iface, row->payload);
    for (const std::string& part : {iface, payload}) {
        // Skipping an empty part avoids a double space that would break the comparison. It happens
        // for the interface "none" and for the payload "path" on SDH, where type 91 ends in
        // "E:AU-3 Path SDH SDT".
        if (!part.empty()) {
            text += " " + part;
        }
    }
    // Service disruption closes every listed type except RFC and BERT, including those that have
    // no payload beyond the path.
    if (row->payload != "RFC" && row->payload != "BERT") {
        text += " SDT";
    }
    return text;
}

class SettingSequenceTest : public SettingReportTest {
protected:
    // Saves a setting report and returns its steps as one line of tokens in the order the writer
    // took them. The result of the save is not checked here; the tests that use this helper look
    // at the sequence alone.
    std::string Played(BYTE test) {
        std::ostringstream played;
        // The callback holds a reference to a local stream, and the writer outlives this call. It
        // must therefore be replaced by an empty one before returning, or a later report would
        // write into a destroyed stream.
        writer.SetSettingStepTrace([&played](const SettingStep& step) {
            played << (played.tellp() > 0 ? " " : "") << Token(step);
        });
        ReportRequest request;
        request.test = test;
        request.kind = ReportKind::Setting;
        request.path = path;
        writer.SaveReport(request);
        writer.SetSettingStepTrace({});
        return played.str();
    }
};

TEST_F(SettingSequenceTest, EveryTestTypeWritesTheSectionsOfItsInterfaceAndPayload) {
    std::map<DWORD, TypeRow> table;
    for (const TypeRow& row : TypeTable()) {
        // The insertion fails on a type that is already present, so overlapping number ranges in
        // TypeTable are reported and do not silently hide one of the rows.
        ASSERT_TRUE(table.emplace(row.type, row).second) << row.type;
    }
    // The highest listed type is 225, so the loop runs one past the table. Numbers in the gaps are
    // played too and must stop after the round-trip delay.
    for (DWORD type = 0; type <= 226; ++type) {
        const auto it = table.find(type);
        const TypeRow* row = it != table.end() ? &it->second : nullptr;
        SetTestTypes(type, type);
        EXPECT_EQ(Played(1), Expected(row)) << "type " << type << ", test 1";
        // With test 1 set to 0, a report of test 2 that used the type of test 1 would end after
        // the common sections and miss the expected text of every listed type.
        SetTestTypes(0, type);
        EXPECT_EQ(Played(2), Expected(row)) << "type " << type << ", test 2";
    }
}

// The expected text is written out by hand, so it also holds the table helpers to account: if they
// and the writer shared a mistake, the loop test could pass while this one fails.
TEST_F(SettingSequenceTest, TheWorkedExampleOfType94) {
    SetTestTypes(94, 0);
    EXPECT_EQ(Played(1), "Header Env RTD STM:5 E:STM-1 Regen E:STM-1 Mux AU4:5 E:AU-4 Path SDH "
                         "E:TU3 Path M13:0 DS3(M13) E:DS3 DS1 E:DS1 SDT");
}

TEST_F(SettingSequenceTest, TheLastTypesOfTheStsFamiliesChooseThePathByTheMultiplexMode) {
    struct Case {
        DWORD type;
        DWORD structId;
        BYTE mode;
        const char* path;
    };
    // A mode takes effect just up to the rate of the interface. Type 10 is OC-3, so mode 1 selects
    // STS-3c while mode 2, the STS-12c value, falls back to STS-1. Type 23 is OC-192 and accepts
    // both 4 and 1.
    const Case cases[] = {
        {10, 32, 1, "E:STS-3c Path"}, {10, 32, 0, "E:STS-1 Path"},
        {10, 32, 2, "E:STS-1 Path"},  {15, 33, 2, "E:STS-12c Path"},
        {15, 33, 3, "E:STS-1 Path"},  {19, 34, 3, "E:STS-48c Path"},
        {19, 34, 4, "E:STS-1 Path"},  {23, 35, 4, "E:STS-192c Path"},
        {23, 35, 1, "E:STS-3c Path"},
    };
    for (const Case& c : cases) {
        // Each rate has its own record type, so the branches cannot share one variable. The mode
        // goes to byte 5 in all four, and the record is placed under the number that matches the
        // case.
        if (c.structId == 32) {
            auto record = Blank<OC3_MUX_CONFIG>();
            Put(record, 5, c.mode);
            Place(32, record);
        } else if (c.structId == 33) {
            auto record = Blank<OC12_MUX_CONFIG>();
            Put(record, 5, c.mode);
            Place(33, record);
        } else if (c.structId == 34) {
            auto record = Blank<OC48_MUX_CONFIG>();
            Put(record, 5, c.mode);
            Place(34, record);
        } else {
            auto record = Blank<OC192_MUX_CONFIG>();
            Put(record, 5, c.mode);
            Place(35, record);
        }
        SetTestTypes(c.type, 0);
        const std::string played = Played(1);
        const std::string tail = std::string(c.path) + " SDT";
        // Without this check a shorter sequence would make the unsigned subtraction wrap around
        // and substr throw, which would hide the real mismatch.
        ASSERT_GE(played.size(), tail.size());
        EXPECT_EQ(played.substr(played.size() - tail.size()), tail)
            << "type " << c.type << " mode " << int(c.mode);
    }
}

TEST_F(SettingSequenceTest, TheLastTypesOfTheAu4FamiliesChooseTheAu4PathByTheMultiplexMode) {
    struct Case {
        DWORD type;
        DWORD structId;
        BYTE mode;
        const char* block;
    };
    // The modes 3, 4 and 5 select AU-4-4c, AU-4-16c and AU-4-64c. A mode above the interface's
    // rate falls back to plain AU-4: type 136 is STM-16, so 4 gives AU-4-16c and 5 gives AU-4.
    // Mode 2 gives plain AU-4 even on STM-64.
    const Case cases[] = {
        {154, 119, 2, "AU4:8 E:AU-4 Path SDH"},     {154, 119, 5, "AU4:8 E:AU-4-64c Path SDH"},
        {154, 119, 4, "AU4:8 E:AU-4-16c Path SDH"}, {136, 98, 4, "AU4:7 E:AU-4-16c Path SDH"},
        {136, 98, 5, "AU4:7 E:AU-4 Path SDH"},      {118, 96, 3, "AU4:6 E:AU-4-4c Path SDH"},
        {118, 96, 4, "AU4:6 E:AU-4 Path SDH"},
    };
    for (const Case& c : cases) {
        // The three record numbers share one record type here, with the mode in byte 8, not byte 5
        // as in the SONET records.
        auto record = Blank<STM_MUX_CONFIG>();
        Put(record, 8, c.mode);
        Place(c.structId, record);
        SetTestTypes(c.type, 0);
        const std::string played = Played(1);
        // The path precedes the SDH summary, so the tail compared has to begin at the AU-4
        // multiplexer to include it.
        const std::string tail = std::string(c.block) + " SDT";
        ASSERT_GE(played.size(), tail.size());
        EXPECT_EQ(played.substr(played.size() - tail.size()), tail)
            << "type " << c.type << " mode " << int(c.mode);
    }
}

} // namespace setting_sequence_test

namespace setting_sequence_text_test {

using setting_report_fixture::SettingReportTest;

class SettingReportTextTest : public SettingReportTest {
public:
    // Checks the result of the save itself, so callers need to look at the text alone. For a
    // refused test number it expects the save to fail.
    std::string Report(BYTE test) {
        Clear();
        ReportRequest request;
        request.test = test;
        request.kind = ReportKind::Setting;
        request.path = path;
        // A test other than 1 and 2 is refused.
        EXPECT_EQ(writer.SaveReport(request), test == 1 || test == 2) << int{test};
        return Text();
    }
};

TEST_F(SettingReportTextTest, WithoutMonitoredSignalsEveryEpmsBlockIsSkipped) {
    // The offline data layer derives the signals of the types it knows; it leaves those of the
    // VT2 types as they are placed.
    SetTestTypes(28, 0);
    // Just the leading size field is filled in. The signal mask takes bytes 10 to 17 of this
    // record, as SignalListUnit writes it below, and stays zero here, so no signal is monitored.
    std::vector<BYTE> types(18, 0);
    const DWORD size = 18;
    std::memcpy(types.data(), &size, 4);
    // Must come after SetTestTypes, so that the empty mask is what the report finds for test 1.
    data.SetTestSlot(uds::Place::SignalTypeInfo, 0, types.data(), 18);
    const std::string text = Report(1);
    EXPECT_NE(text.find("STS-1 Connector"), std::string::npos);
    EXPECT_NE(text.find("MUX Configuration"), std::string::npos);
    EXPECT_EQ(text.find("EPMS Results"), std::string::npos);
}

TEST_F(SettingReportTextTest, NoTestOrAnUnknownTypeEndsAfterTheRoundTripDelay) {
    // Covers no test (0), the first number past the table (226), the largest byte value (255) and
    // a gap inside the numbering (24, between the OC-192 types and VT2).
    for (DWORD type : {0u, 226u, 255u, 24u}) {
        SetTestTypes(type, 0);
        const std::string text = Report(1);
        const std::size_t delay = text.find("Measurement Count");
        ASSERT_NE(delay, std::string::npos) << type;
        // The round-trip delay section ends with its count line and an empty line.
        EXPECT_EQ(text.find("\r\n\r\n", delay) + 4, text.size()) << type;
    }
}

// A unit that lists a fixed set of signals and records which signal each description and
// standards request names, in the order they come.
class SignalListUnit {
public:
    // Starts from the default table and redirects three requests, so all others keep their normal
    // handling. The table holds plain functions that cannot carry an object, which is why the
    // instance is registered in Current().
    explicit SignalListUnit(ULONGLONG signals) : m_signals(signals) {
        m_table = uds::DefaultRequests();
        for (uds::Request id : {uds::Request::GetFromTargetSignalTypeInfoAPI,
                                uds::Request::GetFromTargetSignalDescrInfoAPI,
                                uds::Request::GetFromTargetPMDataStandardInfoAPI}) {
            m_table[static_cast<std::size_t>(id)] = &Answer;
        }
        Current() = this;
    }
    ~SignalListUnit() { Current() = nullptr; }
    const uds::RequestTable* Table() const { return &m_table; }
    std::vector<ULONGLONG> described;
    std::size_t standardsAsked = 0;

private:
    // The one active unit. A second instance would take over the answers of the first, and
    // destroying either clears the pointer, so just one may exist at a time.
    static SignalListUnit*& Current() {
        static SignalListUnit* current = nullptr;
        return current;
    }
    // Answers the three redirected requests by editing the caller's record in place. It returns 1
    // for an answered read and 4 when there is no unit or no record. The fields are copied with
    // memcpy because their offsets, such as 10 for an eight-byte mask, need not be aligned.
    static BYTE Answer(SessionHandle*, uds::Request id, uds::Call& call) {
        SignalListUnit* self = Current();
        auto* record = static_cast<BYTE*>(call.record);
        if (self == nullptr || record == nullptr) {
            return 4;
        }
        if (id == uds::Request::GetFromTargetSignalTypeInfoAPI) {
            std::memcpy(record + 10, &self->m_signals, sizeof self->m_signals);
        } else if (id == uds::Request::GetFromTargetSignalDescrInfoAPI) {
            ULONGLONG signal = 0;
            std::memcpy(&signal, record + 10, sizeof signal);
            self->described.push_back(signal);
            // Echoes the requested signal from bytes 10 to 17 into the eight bytes behind it, so
            // each description comes back for the signal that was asked about.
            std::memcpy(record + 18, &signal, sizeof signal);
        } else {
            ++self->standardsAsked;
        }
        return 1;
    }
    ULONGLONG m_signals;
    uds::RequestTable m_table{};
};

TEST_F(SettingReportTextTest, TheUnitIsAskedForItsSignalsHighestSignalTypeFirst) {
    SetTestTypes(1, 0);
    // Bits 36, 8, 2 and 0, written in the order the requests must come. Bit 36 needs the 64-bit
    // constant and shows that the upper half of the mask is walked as well. Test type 1 is plain
    // DS1, so the other signals can come just from the unit.
    const std::vector<ULONGLONG> expected = {ULONGLONG{1} << 36, 0x100, 0x4, 0x1};
    SignalListUnit unit(expected[0] | expected[1] | expected[2] | expected[3]);
    uds_test::FakeLink link;
    data.SetRequestTable(unit.Table());
    data.SetLink(&link);
    Report(1);
    // The link and the unit are locals while data belongs to the fixture, so both pointers are
    // taken back before the locals are destroyed.
    data.SetLink(nullptr);
    data.SetRequestTable(&uds::DefaultRequests());
    EXPECT_EQ(unit.described, expected);
    // One standards request for each described signal, none left out and none repeated.
    EXPECT_EQ(unit.standardsAsked, expected.size());
}

// A connected unit that lists the DS1 signal with three standards and answers every read of the
// setting report, except the one a case names: that read gets no answer (status 2), as when the
// link is lost while the report is gathered.
class ReportReadsUnit {
public:
    // Selects the read that gets no answer. PmData needs the standard as well, because that
    // request is made once per standard.
    enum class Fails { Nothing, SignalTypes, Description, Standards, PmData };
    // Three separate bits, together 7, so the report reads PM data three times. The cases below
    // use bit 1 for G.821 and bit 2 for G.826.
    static constexpr DWORD kStandards = 0x1 | 0x2 | 0x4;

    // The failing standard is compared just when fails is PmData; the other cases pass 0.
    ReportReadsUnit(Fails fails, DWORD failingStandard)
        : m_fails(fails), m_standard(failingStandard) {
        m_table = uds::DefaultRequests();
        for (uds::Request id :
             {uds::Request::GetFromTargetSignalTypeInfoAPI,
              uds::Request::GetFromTargetSignalDescrInfoAPI,
              uds::Request::GetFromTargetPMDataStandardInfoAPI, uds::Request::TargetEPMSCmd3API}) {
            m_table[static_cast<std::size_t>(id)] = &Answer;
        }
        Current() = this;
    }
    ~ReportReadsUnit() { Current() = nullptr; }
    // Copying is ruled out because the destructor of a copy would clear Current() while the
    // original still has to answer.
    ReportReadsUnit(const ReportReadsUnit&) = delete;
    ReportReadsUnit& operator=(const ReportReadsUnit&) = delete;
    const uds::RequestTable* Table() const { return &m_table; }

private:
    static ReportReadsUnit*& Current() {
        static ReportReadsUnit* current = nullptr;
        return current;
    }
    // Plays the unit's side of each read. The mask for DS1 alone leads to one description, one
    // standards read and then one PM data read per standard bit. The chosen failure returns before
    // the record is touched.
    static BYTE Answer(SessionHandle*, uds::Request id, uds::Call& call) {
        ReportReadsUnit* self = Current();
        auto* record = static_cast<BYTE*>(call.record);
        if (self == nullptr || record == nullptr) {
            return 4;
        }
        constexpr BYTE kNoAnswer = 2;
        switch (id) {
        case uds::Request::GetFromTargetSignalTypeInfoAPI: {
            if (self->m_fails == Fails::SignalTypes) {
                return kNoAnswer;
            }
            const ULONGLONG ds1 = 1;
            std::memcpy(record + 10, &ds1, sizeof ds1);
            return 1;
        }
        case uds::Request::GetFromTargetSignalDescrInfoAPI:
            if (self->m_fails == Fails::Description) {
                return kNoAnswer;
            }
            std::memcpy(record + 18, record + 10, 8);
            return 1;
        case uds::Request::GetFromTargetPMDataStandardInfoAPI:
            if (self->m_fails == Fails::Standards) {
                return kNoAnswer;
            }
            // The same field at byte 37 has two uses: here it returns the mask of standards, and
            // in the PM data request it names the single standard wanted.
            std::memcpy(record + 37, &kStandards, sizeof kStandards);
            return 1;
        // Of the four redirected requests just the PM data read is left for this branch.
        default: {
            DWORD standard = 0;
            std::memcpy(&standard, record + 37, sizeof standard);
            if (self->m_fails == Fails::PmData && standard == self->m_standard) {
                return kNoAnswer;
            }
            const double errored = 3.0;
            // The value follows directly after the four-byte standard: 37 + 4 = 41.
            std::memcpy(record + 41, &errored, sizeof errored);
            return 1;
        }
        }
    }
    Fails m_fails;
    DWORD m_standard;
    uds::RequestTable m_table{};
};

// A read of the setting report that the unit does not answer (the link lost mid-report) makes the
// report incomplete: the save fails, no file comes under the chosen name (an existing one keeps
// what it held, nothing appended), and the reason names the read. Every read answered: the file
// holds the performance section.
TEST_F(SettingReportTextTest, AReadTheUnitDoesNotAnswerMakesTheSaveFailWithNoFile) {
    using Fails = ReportReadsUnit::Fails;
    struct Case {
        const char* name;
        Fails fails;
        DWORD standard;
        const char* read;
    };
    // The last column is the wording expected in the failure reason. In the final case the unit
    // has answered every earlier read, so it shows that even a failure at the very end leaves no
    // partly written report.
    const Case cases[] = {
        {"signal types", Fails::SignalTypes, 0, "signal types"},
        {"description", Fails::Description, 0, "signal description"},
        {"standards", Fails::Standards, 0, "PM standards"},
        {"G.826 PM data", Fails::PmData, 2, "PM data"},
        {"G.821 PM data (read last)", Fails::PmData, 1, "PM data"},
    };
    SetTestTypes(1, 0);
    uds_test::FakeLink link;
    data.SetLink(&link);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created afresh in each round, so the previous unit has already cleared Current() before
        // this one registers itself.
        ReportReadsUnit unit(c.fails, c.standard);
        data.SetRequestTable(unit.Table());
        for (const BYTE append : {BYTE{0}, BYTE{1}}) {
            // Each round starts without a file; otherwise the one left by the append round would
            // make the check for a missing file fail.
            std::remove(path.c_str());
            if (append == 1) {
                // The temporary stream is closed at the end of this statement, so the text is on
                // disk before the report is saved.
                std::ofstream(path, std::ios::binary) << "kept\r\n";
            }
            ReportRequest request;
            request.test = 1;
            request.append = append;
            request.kind = ReportKind::Setting;
            request.path = path;
            EXPECT_FALSE(writer.SaveReport(request));
            if (append == 1) {
                EXPECT_EQ(Text(), "kept\r\n") << "nothing appended";
            } else {
                EXPECT_FALSE(std::filesystem::exists(path)) << "no file under the chosen name";
            }
            const std::string reason = writer.FailureReason();
            EXPECT_NE(reason.find(std::string("did not answer the ") + c.read + " read"),
                      std::string::npos)
                << reason;
        }
    }
    // Declared after the loop on purpose of order: the destructors of the loop's units reset
    // Current(), which would leave an earlier unit unable to answer.
    ReportReadsUnit answering(ReportReadsUnit::Fails::Nothing, 0);
    data.SetRequestTable(answering.Table());
    std::remove(path.c_str());
    ReportRequest request;
    request.test = 1;
    request.kind = ReportKind::Setting;
    request.path = path;
    EXPECT_TRUE(writer.SaveReport(request));
    // The same writer has just failed ten times, so this also checks that a successful save clears
    // the earlier reason.
    EXPECT_EQ(writer.FailureReason(), "");
    const std::string text = Text();
    EXPECT_NE(text.find("EPMS Results"), std::string::npos);
    EXPECT_NE(text.find("G.821"), std::string::npos);
    data.SetLink(nullptr);
    data.SetRequestTable(&uds::DefaultRequests());
}

TEST_F(SettingReportTextTest, ATestNumberOtherThanOneOrTwoWritesNothing) {
    // Both tests have a valid type, so the empty result comes from the test number and not from a
    // missing test.
    SetTestTypes(1, 1);
    EXPECT_EQ(Report(3), "");
    EXPECT_EQ(Report(0), "");
}

} // namespace setting_sequence_text_test

namespace setting_sequence_offline_test {

using setting_report_fixture::SettingReportTest;

// The PM data read of a data layer without a unit: no request can go, and the read answers as the
// data layer does offline (0, or no answer when the family is registered but has no session).
class OfflinePmData {
public:
    // The status is kept in a static because the table's function has no object to read it from.
    // It outlives the instance, and each new instance sets it again.
    explicit OfflinePmData(BYTE status) {
        m_table = uds::DefaultRequests();
        m_table[static_cast<std::size_t>(uds::Request::TargetEPMSCmd3API)] = &Answer;
        Status() = status;
    }
    const uds::RequestTable* Table() const { return &m_table; }

private:
    static BYTE& Status() {
        static BYTE status = 0;
        return status;
    }
    // Returns the status without touching the record, so the caller gets no PM data whatever the
    // status is.
    static BYTE Answer(SessionHandle*, uds::Request, uds::Call&) { return Status(); }
    uds::RequestTable m_table{};
};

// The demonstration without a unit prints its setting report whole: nothing was asked of a unit,
// so no read can have gone unanswered.
TEST_F(SettingReportTest, AReportBegunWithoutAUnitIsWrittenWhateverItsReadsAnswer) {
    // Status 2 is the one that makes the save fail in the connected test above. Here no link is
    // set, so the same answer must not count as a lost read.
    for (const BYTE status : {BYTE{0}, BYTE{2}, BYTE{12}}) {
        SCOPED_TRACE(int{status});
        OfflinePmData unit(status);
        data.SetRequestTable(unit.Table());
        SetTestCase(21, 0, 1);
        std::remove(path.c_str());
        ReportRequest request;
        request.test = 1;
        request.kind = ReportKind::Setting;
        request.path = path;
        EXPECT_TRUE(writer.SaveReport(request)) << writer.FailureReason();
        EXPECT_EQ(writer.FailureReason(), "");
        EXPECT_NE(Text().find("EPMS Results"), std::string::npos);
        // Restored inside the loop because the unit and its table are destroyed at the end of each
        // round.
        data.SetRequestTable(&uds::DefaultRequests());
    }
}

} // namespace setting_sequence_offline_test
