/*
 * Checks how an object turns its members' marks into message bytes and takes such bytes back,
 * without sending anything. Tests set values on an RkTestConfig, build into a shared buffer and
 * compare the result with bytes spelled out by MessageBytes, or parse such bytes and look at
 * values, masks and captured warnings. A message starts with a head that ends in the operation;
 * where a body follows, it has an entry count and then descriptors of member, part and access,
 * with a value where the operation carries one. Later tests cover instance indexes, states,
 * defaults and text dumps, which need no message.
 */
#include "src/core/objmodel/ObjectManagerH.h"
#include "tests/core/objmodel/ReportCapture.h"
#include "tests/core/objmodel/TestObjects.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace rk_object_c_test {

using sui::test::MessageBytes;
using sui::test::ReportCapture;
using sui::test::RkTestConfig;

// Build and Built share one stream and buffer, so Built describes the latest Build and has to be
// read before the next one. The report sink is a fixture member: it is in place before a test body
// creates its object and stays until after that object is gone.
class RkObjectCTest : public ::testing::Test {
protected:
    // Builds a message of `object` into a local buffer; answers the result.
    bool Build(RkObjectC& object, BYTE operation, WORD size = 512) {
        // The size bounds the stream, not the array, so a test can provoke an overflow by passing
        // a small one. It must not exceed the 512 bytes of m_buffer.
        m_out.Attach(m_buffer.data(), size);
        return object.BuildMessage(m_out, operation);
    }
    // Copies up to the stream's write position. After a failed Build this would be a partial
    // message, which is why the tests check Build's result first.
    std::vector<BYTE> Built() const {
        return {m_buffer.begin(), m_buffer.begin() + m_out.GetPosition()};
    }
    // The bytes are copied into m_in because the stream attaches to memory rather than holding its
    // own, and the parameter is const. The result is an operation code, or kParseRejected for a
    // message refused whole; a commit can answer kOpCommitStatus instead of its own code.
    int Parse(RkObjectC& object, const std::vector<BYTE>& bytes) {
        m_in = bytes;
        RkStream stream;
        stream.Attach(m_in.data(), static_cast<WORD>(m_in.size()));
        return object.ParseMessage(stream);
    }

    ReportCapture m_reports;
    std::array<BYTE, 512> m_buffer{};
    std::vector<BYTE> m_in;
    RkStream m_out;
};

// An unknown id such as 999 has access 0 rather than being an error. The count of 13 is expected
// again by the dump test below, so a member added to RkTestConfig or its base changes both.
TEST_F(RkObjectCTest, BaseMembersAfterConstruction) {
    RkTestConfig object;
    EXPECT_EQ(object.GetLastError(), 0);
    EXPECT_EQ(object.GetMemberAccess(kMemberLastError), 3);
    EXPECT_EQ(object.GetMemberAccess(kMemberState), 2);
    EXPECT_EQ(object.GetMemberAccess(kMemberVersion), 3);
    EXPECT_EQ(object.GetMemberAccess(999), 0);
    EXPECT_EQ(object.GetMemberCount(), 13);
    std::string text;
    EXPECT_EQ(object.GetLastErrorText(text), 0);
    EXPECT_EQ(text, "Successful");
}

// Rate has a changed default and mode a changed requested value. A commit takes just the requested
// part, so the count is 1 and the descriptor reads member 1, part 1, access 2. The mark on rate is
// cleared although nothing of it was sent.
TEST_F(RkObjectCTest, CommitCarriesOneRequestedValue) {
    RkTestConfig object;
    object.ClearChangedAll();
    ASSERT_TRUE(object.M_un8Mode.SetRequested(2));
    object.M_un32Rate.SetDefault(5); // a changed default is dropped, not sent
    ASSERT_TRUE(Build(object, kOpCommit));
    EXPECT_EQ(Built(), MessageBytes(0, 0, 200).U16(1).Descriptor(1, 1, 2).U8(2).Bytes());
    EXPECT_EQ(object.M_un32Rate.GetChangedMask(), 0);

    // The first build used up the marks, so a second one has nothing to carry: it fails and leaves
    // the stream at position 5, with no entry written.
    EXPECT_FALSE(Build(object, kOpCommit));
    EXPECT_EQ(m_out.GetPosition(), 5);

    // Two requested values make the commit fail with one warning, and both marks are dropped. A
    // caller that wants to try again must set the requested values anew.
    object.M_un8Mode.SetRequested(1);
    object.M_n16Offset.SetRequested(-5);
    EXPECT_FALSE(Build(object, kOpCommit));
    EXPECT_EQ(object.CountChangedParts(), 0);
    EXPECT_EQ(m_reports.CountWarnings("Cannot send more then one configuration member"), 1);
}

// The reply carries current values, here rate 8 as member 3, part 0. The requested part of mode is
// not sent, yet its mark is cleared, so it does not turn up in a later message.
TEST_F(RkObjectCTest, CommitReplyDropsRequestedValues) {
    RkTestConfig object;
    object.ClearChangedAll();
    object.M_un8Mode.SetRequested(2);
    object.M_un32Rate.SetValue(8);
    ASSERT_TRUE(Build(object, kOpCommitReply));
    EXPECT_EQ(Built(), MessageBytes(0, 0, 203).U16(1).Descriptor(3, 0, 2).U32(8).Bytes());
    EXPECT_EQ(object.M_un8Mode.GetChangedMask(), 0);
}

// Marking goes by member id. The hidden member keeps an empty mask because it takes no part in
// outgoing messages, and an id without a member, 99, is ignored.
TEST_F(RkObjectCTest, MarkMemberChangedOnlyForMembersInMessages) {
    RkTestConfig object;
    object.ClearChangedAll();
    object.MarkMemberChanged(RkTestConfig::kRate, kBitMax);
    object.MarkMemberChanged(RkTestConfig::kHidden, kBitMax);
    object.MarkMemberChanged(99, kBitMax);
    EXPECT_EQ(object.M_un32Rate.GetChangedMask(), kBitMax);
    EXPECT_EQ(object.m_hidden.GetChangedMask(), 0);
}

// The two "all" operations name no members, so the head alone is a complete message. The selective
// forms need at least one queried or polled part and fail without one.
TEST_F(RkObjectCTest, WholeMessagesWithoutBody) {
    RkTestConfig object;
    object.ClearChangedAll();
    for (BYTE operation : {kOpRequestAll, kOpPollAll}) {
        EXPECT_TRUE(Build(object, operation));
        EXPECT_EQ(Built(), MessageBytes(0, 0, operation).Bytes());
    }
    EXPECT_FALSE(Build(object, kOpRequest));
    EXPECT_FALSE(Build(object, kOpPoll));
}

// Each set query bit becomes one descriptor without a value: current, max and attribute give parts
// 0, 5 and 6 of member 3, hence the count 3. The poll names part 0 of each polled member. The
// hidden member is queried and polled too but appears in neither message.
TEST_F(RkObjectCTest, RequestAndPollDescriptors) {
    RkTestConfig object;
    object.M_un32Rate.MarkQuery(kBitCurrent | kBitMax | kBitAttribute);
    object.m_hidden.MarkQuery(kBitCurrent);
    ASSERT_TRUE(Build(object, kOpRequest));
    EXPECT_EQ(
        Built(),
        MessageBytes(0, 0, 204).U16(3).Descriptor(3, 0).Descriptor(3, 5).Descriptor(3, 6).Bytes());
    object.M_un8Mode.SetPolled(1);
    object.M_szName.SetPolled(1);
    object.m_hidden.SetPolled(1);
    ASSERT_TRUE(Build(object, kOpPoll));
    EXPECT_EQ(Built(), MessageBytes(0, 0, 206).U16(2).Descriptor(1, 0).Descriptor(8, 0).Bytes());
}

// The values are picked to show a wrong width or sign: 0xDEADBEEF and 4000000000 exceed a signed
// 32-bit integer, -1234567890123 needs more than 32 bits, and -0.25 is exact in binary, so plain
// equality holds. The last array and text elements are checked, at index 5 and 15, because a short
// copy would lose them first.
TEST_F(RkObjectCTest, ValueMessageRoundTripOfEveryKind) {
    RkTestConfig sender;
    sender.ClearChangedAll();
    sender.M_un8Mode.SetValue(3);
    sender.M_n16Offset.SetValue(-2);
    sender.M_un32Rate.SetValue(0xDEADBEEF);
    sender.M_n64Count.SetValue(-1234567890123LL);
    sender.M_dRatio.SetValue(-0.25);
    sender.M_un16Framing.SetList({7, 8, 9});
    const BYTE mac[6] = {0xA, 0xB, 0xC, 0xD, 0xE, 0xF};
    sender.M_un8MacAddress.SetArray(mac);
    sender.M_szName.SetElement('x', 15);
    sender.M_un32Rate.SetMax(4000000000u);
    sender.M_un32Rate.SetAttribute(0x55);
    sender.M_un32Rate.MarkChanged(kBitAttribute);
    ASSERT_TRUE(Build(sender, kOpReply));

    RkTestConfig receiver;
    EXPECT_EQ(Parse(receiver, Built()), kOpReply);
    EXPECT_EQ(receiver.M_un8Mode.GetValue(), 3);
    EXPECT_EQ(receiver.M_n16Offset.GetValue(), -2);
    EXPECT_EQ(receiver.M_un32Rate.GetValue(), 0xDEADBEEF);
    EXPECT_EQ(receiver.M_un32Rate.GetMax(), 4000000000u);
    EXPECT_EQ(receiver.M_un32Rate.GetAttribute(), 0x55u);
    EXPECT_EQ(receiver.M_n64Count.GetValue(), -1234567890123LL);
    EXPECT_EQ(receiver.M_dRatio.GetValue(), -0.25);
    EXPECT_EQ(receiver.M_un16Framing.GetList(), (std::vector<WORD>{7, 8, 9}));
    EXPECT_EQ(receiver.M_un8MacAddress.GetElement(5), 0xF);
    EXPECT_EQ(receiver.M_szName.GetElement(15), 'x');
    // Every part that arrived is left pending on the receiver, so code that runs after the parse
    // can tell which parts of a member are new.
    EXPECT_TRUE(receiver.M_un32Rate.IsPending(kBitCurrent | kBitMax | kBitAttribute));
    // Building consumed the changed masks.
    EXPECT_EQ(sender.CountChangedParts(), 0);
}

// Hiding works in one direction. Setting the value adds no changed part, so a reply has nothing to
// send, but an incoming entry for member 9 is stored like any other.
TEST_F(RkObjectCTest, HiddenMemberIsNeverSentButTakesReplies) {
    RkTestConfig object;
    object.ClearChangedAll();
    object.m_hidden.SetValue(5);
    EXPECT_EQ(object.CountChangedParts(), 0);
    EXPECT_FALSE(Build(object, kOpReply));
    EXPECT_EQ(Parse(object, MessageBytes(0, 0, 201).U16(1).Descriptor(9, 0, 3).U32(77).Bytes()),
              kOpReply);
    EXPECT_EQ(object.m_hidden.GetValue(), 77u);
}

// The third descriptor field is taken over as the member's access, so mode ends with 1. Member 240
// is the last error: its value 4 becomes the object's error code and selects the text.
TEST_F(RkObjectCTest, ReplyTakesAccessKindAndLastError) {
    RkTestConfig object;
    const auto bytes = MessageBytes(0, 0, 201)
                           .U16(2)
                           .Descriptor(1, 0, 1)
                           .U8(2)
                           .Descriptor(240, 0, 3)
                           .U16(4)
                           .Bytes();
    EXPECT_EQ(Parse(object, bytes), kOpReply);
    EXPECT_EQ(object.M_un8Mode.GetAccess(), 1);
    EXPECT_EQ(object.GetLastError(), 4);
    std::string text;
    object.GetLastErrorText(text);
    EXPECT_EQ(text, "Insufficient rights");
}

// The skipped entry's value byte still has to be consumed, or the entry for rate would be read one
// byte off and not give 9. A commit fills the requested part and marks it pending; the current
// value changes when ApplyReceivedRequests runs.
TEST_F(RkObjectCTest, CommitToReadOnlyMemberIsSkipped) {
    RkTestConfig object;
    object.M_un8Mode.SetAccess(1);
    const auto bytes =
        MessageBytes(0, 0, 200).U16(2).Descriptor(1, 1, 1).U8(2).Descriptor(3, 1, 2).U32(9).Bytes();
    EXPECT_EQ(Parse(object, bytes), kOpCommitStatus);
    EXPECT_EQ(object.M_un8Mode.GetRequested(), 0);
    EXPECT_EQ(object.M_un32Rate.GetRequested(), 9u);
    EXPECT_TRUE(object.M_un32Rate.IsPending(kBitRequested));
    object.ApplyReceivedRequests();
    EXPECT_EQ(object.M_un32Rate.GetValue(), 9u);
}

// An incoming request becomes changed marks, the same marks that a reply is built from. Parts 0
// and 4 of member 3 give the current and min bits.
TEST_F(RkObjectCTest, RequestMarksTheNamedParts) {
    RkTestConfig object;
    object.ClearChangedAll();
    EXPECT_EQ(
        Parse(object, MessageBytes(0, 0, 204).U16(2).Descriptor(3, 0).Descriptor(3, 4).Bytes()),
        kOpRequest);
    EXPECT_EQ(object.M_un32Rate.GetChangedMask(), kBitCurrent | kBitMin);
}

// Every malformed message is refused whole: the entry before the fault is not applied.
TEST_F(RkObjectCTest, MalformedMessagesChangeNothing) {
    // The warning is a fragment that has to occur in exactly one captured line for the case.
    struct Case {
        const char* name;
        std::vector<BYTE> bytes;
        const char* warning;
    };
    // Announces two entries and writes a sound first one that sets rate to 42. A parser that
    // applied entries while reading would leave 42 behind instead of the default 1000.
    auto start = [](BYTE operation) {
        return MessageBytes(0, 0, operation).U16(2).Descriptor(3, 0, 2).U32(42);
    };
    // In the array case seven bytes do follow the count of 7 (4 + 2 + 1), so the fault is the
    // count exceeding the six elements, not missing data. In the last case the bad list count
    // comes before the unknown member and must win: the message is refused instead of being partly
    // applied.
    const Case cases[] = {
        {"truncated value", start(201).Descriptor(1, 0, 2).Bytes(), "Malformed value"},
        {"count past the end", MessageBytes(0, 0, 201).U16(60).Descriptor(3, 0).U32(42).Bytes(),
         "Entry count"},
        {"list count past the end", start(203).Descriptor(6, 0, 2).U16(500).U16(1).Bytes(),
         "Malformed value"},
        {"array count above its size",
         start(201).Descriptor(7, 0, 2).U16(7).U32(0).U16(0).U8(0).Bytes(), "Malformed value"},
        {"head only half there", {0, 7, 0}, "shorter than its head"},
        {"list count past the end before an unknown member",
         start(201).Descriptor(6, 0, 2).U16(500).Descriptor(77, 0, 2).Bytes(), "Malformed value"},
    };
    for (const Case& c : cases) {
        RkTestConfig object;
        object.ClearChangedAll();
        m_reports.Clear();
        EXPECT_EQ(Parse(object, c.bytes), kParseRejected) << c.name;
        EXPECT_EQ(object.M_un32Rate.GetValue(), 1000u) << c.name;
        EXPECT_EQ(object.M_un32Rate.GetPendingMask(), 0) << c.name;
        EXPECT_EQ(object.M_un32Rate.GetChangedMask(), 0) << c.name;
        EXPECT_EQ(m_reports.CountWarnings(c.warning), 1) << c.name;
    }
}

// An entry that names wire part 7 or no member ends the parse: the entries before it stay
// applied, the ones after it are not read, and the message still counts as its operation.
TEST_F(RkObjectCTest, EntryWithoutPartOrMemberEndsTheParse) {
    struct Case {
        const char* name;
        BYTE operation;
        std::vector<BYTE> bytes;
        const char* warning;
    };
    // The three entries are a good one for rate, one that cannot be resolved and a good one for
    // mode. The parser cannot know how long the value of the second is, so it has no way to find
    // the third.
    auto start = [](BYTE operation) {
        return MessageBytes(0, 0, operation).U16(3).Descriptor(3, 0, 2).U32(42);
    };
    auto request = [](BYTE operation) {
        return MessageBytes(0, 0, operation).U16(3).Descriptor(3, 0);
    };
    const Case cases[] = {
        {"wire part 7 in a reply", 201,
         start(201).Descriptor(1, 7, 2).Descriptor(1, 0, 2).U8(3).Bytes(),
         "Invalid value type for memberID #1"},
        {"unknown member in a reply", 201,
         start(201).Descriptor(77, 0, 2).U8(1).Descriptor(1, 0, 2).U8(3).Bytes(),
         "Invalid pointer for memberID #77"},
        {"unknown member in a commit reply", 203,
         start(203).Descriptor(77, 0, 2).U8(1).Descriptor(1, 0, 2).U8(3).Bytes(),
         "Invalid pointer for memberID #77"},
        {"wire part 7 in a commit", 200,
         start(200).Descriptor(1, 7, 2).Descriptor(1, 0, 2).U8(3).Bytes(),
         "Invalid value type for memberID #1"},
        {"wire part 7 in a request", 204, request(204).Descriptor(3, 7).Descriptor(1, 0).Bytes(),
         "Invalid value type for memberID #3"},
        {"unknown member in a poll", 206, request(206).Descriptor(77, 0).Descriptor(1, 0).Bytes(),
         "Invalid pointer for memberID #77"},
    };
    for (const Case& c : cases) {
        RkTestConfig object;
        object.ClearChangedAll();
        m_reports.Clear();
        EXPECT_EQ(Parse(object, c.bytes), c.operation) << c.name;
        // Codes from kOpRequest up, 204 and 206 here, carry no values and show their effect in the
        // changed mask. The lower ones, 200, 201 and 203, store 42 and mark it pending.
        if (c.operation >= kOpRequest) {
            EXPECT_EQ(object.M_un32Rate.GetChangedMask(), kBitCurrent) << c.name;
        } else {
            EXPECT_EQ(object.M_un32Rate.GetValue(), 42u) << c.name;
            EXPECT_EQ(object.M_un32Rate.GetPendingMask(), kBitCurrent) << c.name;
        }
        // Mode must keep its default 1. Reading on would have set it to 3, or marked it changed in
        // the request and poll cases.
        EXPECT_EQ(object.M_un8Mode.GetValue(), 1) << c.name;
        EXPECT_EQ(object.M_un8Mode.GetPendingMask(), 0) << c.name;
        EXPECT_EQ(object.M_un8Mode.GetChangedMask(), 0) << c.name;
        EXPECT_EQ(m_reports.CountWarnings(c.warning), 1) << c.name;
    }
}

// The list alone takes 200 bytes, 100 words of two bytes, against a limit of 64. The stream
// records the overflow, and the build reports it by answering false.
TEST_F(RkObjectCTest, MessageThatDoesNotFitIsNotComplete) {
    RkTestConfig object;
    object.ClearChangedAll();
    object.M_un16Framing.SetList(std::vector<WORD>(100, 1));
    EXPECT_FALSE(Build(object, kOpReply, 64));
    EXPECT_TRUE(m_out.IsOverflowed());
}

// Strides of 3 and 1 with six instances mean dimensions of 2 and 3. Indexes {1, 2} give 1 * 3 + 2
// * 1 = 5, and no indexes give instance 0. Too many indexes fail and leave the output untouched,
// hence the preset 99. An object without dimensions still counts as one instance.
TEST_F(RkObjectCTest, DimensionsAndListIndexes) {
    RkTestConfig object;
    EXPECT_EQ(object.GetDimensionCount(), 2);
    EXPECT_EQ(object.GetInstanceCount(), 6u);
    EXPECT_EQ(object.GetStride(0), 3u);
    EXPECT_EQ(object.GetStride(1), 1u);
    ObjectManagerC::SetInstance(object, 5);
    ASSERT_TRUE(object.FillListIndexes());
    EXPECT_EQ(object.M_un8MacAddress.GetElementCount(0), 6);
    WORD instance = 99;
    EXPECT_TRUE(object.ComputeInstance(instance, {1, 2}));
    EXPECT_EQ(instance, 5);
    EXPECT_TRUE(object.ComputeInstance(instance, {}));
    EXPECT_EQ(instance, 0);
    instance = 99;
    EXPECT_FALSE(object.ComputeInstance(instance, {0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(instance, 99);

    object.SetDimensions({});
    EXPECT_EQ(object.GetInstanceCount(), 1u);
}

// This is the reverse of ComputeInstance: 5 splits into 5 / 3 = 1 and remainder 2, and 3 into 1
// and 0. The second fill replaces the first list instead of adding to it. Probe exists to reach
// the index member from a derived class.
TEST_F(RkObjectCTest, ListIndexesGoToTheDefaultList) {
    class Probe : public RkTestConfig {
    public:
        const std::vector<BYTE>& Indexes() const { return M_un8ListIndexes.GetDefaultList(); }
    };
    Probe object;
    ObjectManagerC::SetInstance(object, 5);
    object.FillListIndexes();
    EXPECT_EQ(object.Indexes(), (std::vector<BYTE>{1, 2}));
    ObjectManagerC::SetInstance(object, 3);
    object.FillListIndexes();
    EXPECT_EQ(object.Indexes(), (std::vector<BYTE>{1, 0}));
}

// State 1 makes ordinary members read-only, so a later SetRequested is refused, while version and
// last error keep their access of 3. The new access also marks mode's current part changed.
TEST_F(RkObjectCTest, StateSetsAccessOfEveryMember) {
    RkTestConfig object;
    object.ClearChangedAll();
    object.SetState(1);
    EXPECT_EQ(object.GetState(), 1);
    EXPECT_EQ(object.M_un8Mode.GetAccess(), 1);
    EXPECT_EQ(object.GetMemberAccess(kMemberVersion), 3);
    EXPECT_EQ(object.GetMemberAccess(kMemberLastError), 3);
    EXPECT_EQ(object.M_un8Mode.GetChangedMask(), kBitCurrent);
    EXPECT_FALSE(object.M_un8Mode.SetRequested(1));
}

// RestoreDefaults writes the default to both the current and the requested part. Staged values
// stay apart until ApplyStaged copies them and clears their pending mark; StageDefaults takes the
// same route, so rate returns to 1000 after the second apply.
TEST_F(RkObjectCTest, DefaultsAndStaging) {
    RkTestConfig object;
    EXPECT_EQ(object.M_un8Mode.GetValue(), 1);
    EXPECT_EQ(object.M_un16Framing.GetList(), (std::vector<WORD>{1, 2}));
    EXPECT_EQ(object.M_un8MacAddress.GetElement(5), 5);
    object.M_un8Mode.SetValue(3);
    object.RestoreDefaults();
    EXPECT_EQ(object.M_un8Mode.GetValue(), 1);
    EXPECT_EQ(object.M_un8Mode.GetRequested(), 1);
    object.M_un32Rate.SetStaged(7);
    object.ApplyStaged(false);
    EXPECT_EQ(object.M_un32Rate.GetValue(), 7u);
    EXPECT_FALSE(object.M_un32Rate.IsPending(kBitStaged));
    object.StageDefaults();
    object.ApplyStaged(false);
    EXPECT_EQ(object.M_un32Rate.GetValue(), 1000u);
}

// One info object is filled twice, so the second GetClassInfo must replace the first result. List
// elements are printed as index:value pairs, and an info that was never filled dumps as an empty
// string.
TEST(RkClassInfoTest, DumpOfAnObject) {
    RkTestConfig object;
    RkClassInfoH info;
    object.GetClassInfo(info, 5);
    EXPECT_EQ(info.GetHeader(), "RkTestConfig On: USER  Instance ID:0");
    const auto entries = info.GetEntries();
    ASSERT_EQ(entries.size(), 13u);
    EXPECT_EQ(entries[0].name, "M_un8Mode");
    object.GetClassInfo(info, 0);
    const std::string dump = info.Dump(0);
    EXPECT_NE(dump.find("M_un8Mode:1;  \n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("M_un16Framing:0:1;  1:2;  \n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("M_un8ListIndexes:NO Member\n"), std::string::npos) << dump;
    EXPECT_EQ(RkClassInfoH().Dump(0), "");
}

// A width of -1 ends the row, even if it has text of its own or more fields follow, so "ignored"
// and "x" are not printed. The same widths pad with "|" as separator but not with ",".
TEST(JoinPaddedFieldsTest, PadsToColumns) {
    EXPECT_EQ(JoinPaddedFields("|", {{5, "ab"}, {3, "cd"}, {-1, {}}}), "     ab| cd|\n");
    EXPECT_EQ(JoinPaddedFields(",", {{5, "ab"}, {3, "cd"}, {-1, "ignored"}, {2, "x"}}), "ab,cd,\n");
}

} // namespace rk_object_c_test
