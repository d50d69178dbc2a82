// The overhead capture and sequencer handlers against the offline data layer: trigger rules,
// byte pairs, start and stop, the byte IDs, and the sequencer's line list with its moves and
// its bounds.

#include "tests/variables/families/FamilyFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace capture_handlers_test {

constexpr WORD kEngine = 152;

class CaptureHandlersTest : public family_fixture::FamilyFixture {
protected:
    // A sequence of `count` lines with byte ID `byteId` on a unit that takes `capacity` lines:
    // line i holds 0x10 + i, 0x20 + i and the frame count 100 + i.
    void Lines(BYTE count, BYTE byteId = 8, BYTE capacity = 16) {
        Put<BYTE>(kEngine, 34, byteId);
        Put<BYTE>(kEngine, 57, count);
        Put<BYTE>(kEngine, 58, capacity);
        for (BYTE i = 0; i < 16; ++i) {
            Put<BYTE>(kEngine, 59 + 10 * i, static_cast<BYTE>(0x10 + i));
            Put<BYTE>(kEngine, 60 + 10 * i, static_cast<BYTE>(0x20 + i));
            Put<WORD>(kEngine, 219 + 2 * i, static_cast<WORD>(100 + i));
        }
    }
};

TEST_F(CaptureHandlersTest, FieldsAndChangedFieldCodes) {
    const std::string c = "connection1.telecom.sonet.capture.";
    const std::string s = "connection1.telecom.sonet.sequencer.";
    const struct {
        std::string line;
        std::vector<std::pair<std::size_t, BYTE>> bytes;
        std::uint32_t change;
    } cases[] = {
        {c + "triggeroption.rule=ifdifferent", {{32, 4}}, 8},
        {s + "triggeroption.rule=ifdifferent", {{55, 4}}, 128},
        {c + "triggeroption.bytevalue=1b-2c-3d", {{12, 0x1B}, {13, 0x2C}}, 4},
        {c + "triggeroption.bytemask=123-4", {{22, 0x23}, {23, 0x04}}, 4},
        {s + "triggeroption.bytevalue=zz-yy", {{35, 0}, {36, 0}}, 64},
        {s + "triggeroption.bytemask=0xff-1", {{45, 0xFF}, {46, 1}}, 64},
        {c + "start=anything", {{10, 1}}, 1},
        {c + "stop=on", {{10, 0}}, 1},
        {c + "byteid=k1/k2", {{11, 8}}, 2},
        {s + "byteid=k1/k2", {{34, 8}}, 32},
        {s + "generator.play=off", {{33, 1}}, 16},
        {s + "generator.stop=on", {{33, 0}}, 16},
        {s + "generator.repeat=on", {{56, 1}}, 256},
        {s + "file.new=on", {{57, 0}, {59, 0x10}}, 1024},
    };
    for (const auto& k : cases) {
        Lines(3);
        Put<BYTE>(kEngine, 10, 7);
        Put<BYTE>(kEngine, 33, 7);
        const auto bytes = SentRecord(k.line, kEngine);
        for (const auto& [at, value] : k.bytes) {
            EXPECT_EQ(bytes[at], value) << k.line << " byte " << at;
        }
        EXPECT_EQ(At<std::uint32_t>(bytes, 6), k.change) << k.line;
    }
}

TEST_F(CaptureHandlersTest, RefusedValuesSendNothing) {
    const std::string s = "connection1.telecom.sonet.sequencer.";
    for (const std::string& line :
         {s + "generator.stop=off", s + "triggeroption.bytevalue=1b",
          s + "lineediting.add=", s + "triggeroption.rule=sometimes", s + "byteid=b1",
          std::string("connection1.telecom.sonet.capture.triggeroption.bytemask=12")}) {
        EXPECT_TRUE(PlayOne(line).empty()) << line;
        EXPECT_EQ(Shown(), (std::vector<std::string>{"Wrong value for <<" + line + ">>"}));
    }
}

TEST_F(CaptureHandlersTest, DefaultRemovesTheCaptureWithoutARecord) {
    const auto writes = PlayOne("connection1.telecom.sonet.capture.default=on");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].member, "RemoveOHCapture");
}

TEST_F(CaptureHandlersTest, LineEditing) {
    const std::string e = "connection1.telecom.sonet.sequencer.lineediting.";
    // Add on an empty sequence.
    Lines(0);
    auto bytes = SentRecord(e + "add=1b-2c", kEngine);
    EXPECT_EQ(bytes[59], 0x1B);
    EXPECT_EQ(bytes[60], 0x2C);
    EXPECT_EQ(At<WORD>(bytes, 219), 10);
    EXPECT_EQ(bytes[57], 1);
    EXPECT_EQ(At<std::uint32_t>(bytes, 6), 1024u);
    // Insert at line 0 of three: each line moves one down, the pair goes first.
    Lines(3);
    bytes = SentRecord(e + "insert.line1=aa-bb", kEngine);
    EXPECT_EQ(bytes[57], 4);
    EXPECT_EQ(bytes[59], 0xAA);
    EXPECT_EQ(bytes[60], 0xBB);
    EXPECT_EQ(At<WORD>(bytes, 219), 10);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(bytes[59 + 10 * i], 0x10 + i - 1) << i;
        EXPECT_EQ(bytes[60 + 10 * i], 0x20 + i - 1) << i;
        EXPECT_EQ(At<WORD>(bytes, 219 + 2 * i), 100 + i - 1) << i;
    }
    // Delete line 1 of three: line 2 moves up, the old last line stays beyond the count.
    Lines(3);
    bytes = SentRecord(e + "delete.line2=", kEngine);
    EXPECT_EQ(bytes[57], 2);
    EXPECT_EQ(bytes[69], 0x12);
    EXPECT_EQ(At<WORD>(bytes, 221), 102);
    EXPECT_EQ(bytes[79], 0x12);
    // Edit keeps the count.
    Lines(3);
    bytes = SentRecord(e + "edit.line3=01-02", kEngine);
    EXPECT_EQ(bytes[57], 3);
    EXPECT_EQ(bytes[79], 1);
    EXPECT_EQ(bytes[80], 2);
    EXPECT_EQ(At<WORD>(bytes, 223), 10);
    // Below the unit's greatest number a line is still added.
    Lines(7, 8, 8);
    bytes = SentRecord(e + "add=01-02", kEngine);
    EXPECT_EQ(bytes[57], 8);
    EXPECT_EQ(bytes[129], 1);
}

// Before the unit has told its greatest number of lines (the offline program, or a record not yet
// read), a script still builds a sequence: its lines are added and inserted.
TEST_F(CaptureHandlersTest, LinesAreAddedBeforeTheUnitToldItsGreatestNumber) {
    const std::string e = "connection1.telecom.sonet.sequencer.lineediting.";
    Put<BYTE>(kEngine, 34, 8);
    auto bytes = SentRecord(e + "add=01-02", kEngine);
    ASSERT_GT(bytes.size(), 60u);
    EXPECT_EQ(bytes[57], 1);
    EXPECT_EQ(bytes[59], 1);
    EXPECT_EQ(bytes[60], 2);
    bytes = SentRecord(e + "insert.line1=03-04", kEngine);
    ASSERT_GT(bytes.size(), 70u);
    EXPECT_EQ(bytes[57], 2);
    EXPECT_EQ(bytes[59], 3);
    EXPECT_EQ(bytes[69], 1);
}

// Past the last line: Edit writes the line and keeps the count, Insert raises the count and
// writes the line, Delete drops the last line; nothing moves.
TEST_F(CaptureHandlersTest, LineEditsPastTheLastLine) {
    const std::string e = "connection1.telecom.sonet.sequencer.lineediting.";
    const struct {
        std::string line;
        BYTE count;
        BYTE countAfter;
        int written; // the line that holds 01 02 with 10 frames, or -1
    } cases[] = {
        {e + "edit.line8=01-02", 2, 2, 7},   {e + "edit.line4=01-02", 3, 3, 3},
        {e + "insert.line3=01-02", 2, 3, 2}, {e + "insert.line8=01-02", 2, 3, 7},
        {e + "delete.line8=on", 3, 2, -1},   {e + "delete.line4=on", 3, 2, -1},
    };
    for (const auto& c : cases) {
        Lines(c.count);
        const auto bytes = SentRecord(c.line, kEngine);
        EXPECT_EQ(bytes[57], c.countAfter) << c.line;
        for (int i = 0; i < c.count; ++i) {
            if (i == c.written) {
                continue;
            }
            EXPECT_EQ(bytes[59 + 10 * i], 0x10 + i) << c.line << " line " << i << " kept";
            EXPECT_EQ(At<WORD>(bytes, 219 + 2 * i), 100 + i) << c.line << " line " << i;
        }
        if (c.written >= 0) {
            EXPECT_EQ(bytes[59 + 10 * c.written], 1) << c.line;
            EXPECT_EQ(bytes[60 + 10 * c.written], 2) << c.line;
            EXPECT_EQ(At<WORD>(bytes, 219 + 2 * c.written), 10) << c.line;
        }
        EXPECT_EQ(At<std::uint32_t>(bytes, 6), 1024u) << c.line;
    }
}

TEST_F(CaptureHandlersTest, LineEditsBeyondTheTableAreRefused) {
    const std::string e = "connection1.telecom.sonet.sequencer.lineediting.";
    const struct {
        std::string line;
        BYTE count;
        BYTE byteId;
        BYTE capacity = 16;
    } cases[] = {
        {e + "add=1-2", 16, 8},
        {e + "insert.line1=1-2", 16, 8},
        {e + "delete.line1=on", 0, 8},
        {e + "insert.line1=1-2", 3, 28},
        {e + "delete.line1=on", 3, 200},
        {e + "edit.line1=1-2", 17, 8},
        // A unit that takes fewer than 16 lines: no line past its greatest number.
        {e + "add=1-2", 8, 8, 8},
        {e + "insert.line1=1-2", 8, 8, 8},
        {e + "insert.line9=1-2", 8, 8, 8},
    };
    for (const auto& c : cases) {
        Lines(c.count, c.byteId, c.capacity);
        EXPECT_TRUE(PlayOne(c.line).empty()) << c.line;
        EXPECT_EQ(Shown().size(), 1u) << c.line;
    }
}

} // namespace capture_handlers_test
