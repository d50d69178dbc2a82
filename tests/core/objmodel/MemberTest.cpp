/*
 * Checks the scalar, list and array members of the object model: their setters, range and access
 * checks, change marks and byte form. A member holds several parts, such as current, requested and
 * default, and a selector picks the one that a call works on. Setters record what they touched in
 * a changed or a pending mask. WritePart and ReadPart move the part chosen by the stream's
 * selector to and from bytes, high byte first. The Wire helper supplies that stream and must be
 * set up again with ForWrite or Load before a new transfer.
 */
#include "src/core/objmodel/RkArrayData.h"
#include "src/core/objmodel/RkData.h"
#include "src/core/objmodel/RkListData.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace member_test {

// A stream over a local buffer, for writing a part and reading it back.
struct Wire {
    std::array<BYTE, 512> bytes{};
    RkStream stream;
    explicit Wire(WORD size = 512) { stream.Attach(bytes.data(), size); }
    // Returns the bytes up to the stream's position, which is what was written provided that
    // ForWrite came first.
    std::vector<BYTE> Written() const {
        return {bytes.begin(), bytes.begin() + stream.GetPosition()};
    }
    // Rewinds for reading `count` bytes that the test put into `bytes`.
    RkStream& Load(std::vector<BYTE> data, int selector) {
        std::copy(data.begin(), data.end(), bytes.begin());
        // The stream is limited to the loaded data, so a read past its end marks the stream bad
        // and does not pick up stale bytes from an earlier use. Setting it up anew also clears a
        // bad mark left by the previous read.
        stream.Attach(bytes.data(), static_cast<WORD>(data.size()));
        stream.Reset();
        stream.SetSelector(selector);
        return stream;
    }
    RkStream& ForWrite(int selector) {
        // A preceding Load may have narrowed the stream to a few bytes, so the full buffer is
        // attached again.
        stream.Attach(bytes.data(), 512);
        stream.Reset();
        stream.SetSelector(selector);
        return stream;
    }
};

// ---- base and range ----

TEST(RkBaseDataTest, FreshMemberState) {
    RkData<int> member;
    EXPECT_EQ(member.GetMemberId(), 0);
    EXPECT_EQ(member.GetChangedMask(), 0);
    EXPECT_EQ(member.GetQueryMask(), 0);
    EXPECT_EQ(member.GetPendingMask(), 0);
    EXPECT_EQ(member.GetFlags(), 0x100);
    // A new member starts writable with access 2. Access 0 and 1 make SetRequested fail.
    EXPECT_EQ(member.GetAccess(), 2);
    EXPECT_TRUE(member.IsWritable());
    EXPECT_EQ(member.GetValueSize(), 4);
    EXPECT_EQ(RkData<std::int64_t>().GetValueSize(), 8);
}

TEST(RkBaseDataTest, MasksAndBoundsMarks) {
    RkData<short> member;
    // The attribute has no bit in the changed mask, unlike the two bounds set next.
    member.SetAttribute(0xABCD);
    EXPECT_EQ(member.GetChangedMask(), 0);
    member.SetMin(-1);
    EXPECT_EQ(member.GetChangedMask(), kBitMin);
    member.SetMax(5);
    EXPECT_EQ(member.GetChangedMask(), kBitMin | kBitMax);
    member.MarkPending(kBitRequested);
    // One pending bit among those asked for is enough: requested is pending and current is not,
    // yet the answer is true.
    EXPECT_TRUE(member.IsPending(kBitCurrent | kBitRequested));
    EXPECT_FALSE(member.IsPending(kBitCurrent | kBitDefault));
    member.ClearChanged(kBitMin);
    EXPECT_EQ(member.GetChangedMask(), kBitMax);
}

TEST(RkRangeDataTest, RangeTest) {
    struct Case {
        int min, max, value;
        bool passes;
    };
    // With both bounds 0 there is no range check, so -1000 passes. Otherwise both ends are
    // included: 0..5 takes 0 and 5 but refuses 6. Reversed bounds such as 5..2 accept neither 3
    // nor 5.
    const Case cases[] = {
        {0, 0, -1000, true}, {0, 0, 1000, true}, {0, 5, 0, true},
        {0, 5, 5, true},     {0, 5, 6, false},   {0, 5, -1, false},
        {5, 2, 3, false},    {5, 2, 5, false},   {-3, 3, -3, true},
    };
    for (const Case& c : cases) {
        RkData<int> member;
        member.SetMin(c.min);
        member.SetMax(c.max);
        EXPECT_EQ(member.SetRequested(c.value), c.passes)
            << c.min << ".." << c.max << " " << c.value;
    }
    RkData<double> real;
    // NaN passes while both bounds are 0. Once a bound is set it must be refused, although every
    // ordering comparison with NaN is false: a check that looked just for "below min or above max"
    // would let it through.
    EXPECT_TRUE(real.SetRequested(std::nan("")));
    real.SetMax(1.0);
    EXPECT_FALSE(real.SetRequested(std::nan("")));
    EXPECT_TRUE(real.SetRequested(0.5));
    RkData<BYTE> unsignedByte;
    unsignedByte.SetMin(10);
    unsignedByte.SetMax(200);
    // As a signed byte, 200 would be -56 and fall below the minimum of 10, so the comparison has
    // to stay unsigned.
    EXPECT_TRUE(unsignedByte.SetRequested(200));
    EXPECT_FALSE(unsignedByte.SetRequested(201));
}

// ---- scalars ----

TEST(RkDataTest, SettersAndMarks) {
    RkData<WORD> member;
    EXPECT_TRUE(member.SetValue(1));
    EXPECT_EQ(member.GetChangedMask(), kBitCurrent);
    EXPECT_TRUE(member.SetRequested(2));
    EXPECT_TRUE(member.SetUserDefault(3));
    EXPECT_TRUE(member.SetDefault(4));
    EXPECT_EQ(member.GetChangedMask(), kBitCurrent | kBitRequested | kBitUserDefault | kBitDefault);
    // Staging a value marks it pending, not changed. The four setters above mark the changed mask
    // instead.
    EXPECT_TRUE(member.SetStaged(5));
    EXPECT_EQ(member.GetPendingMask(), kBitStaged);
    // Selectors 0 to 4 name the current, requested, user default, default and staged parts, in
    // that order. The differing values 1 to 5 would expose a mix-up.
    EXPECT_EQ(member.GetPart(0, 0), 1);
    EXPECT_EQ(member.GetPart(1, 0), 2);
    EXPECT_EQ(member.GetPart(2, 0), 3);
    EXPECT_EQ(member.GetPart(3, 0), 4);
    EXPECT_EQ(member.GetPart(4, 0), 5);
    // The copies run one after another: staged 5, then requested 2 reach the current value. The
    // default 4 goes to the staged part first and to the current one last.
    member.CopyStagedToCurrent();
    EXPECT_EQ(member.GetValue(), 5);
    member.CopyRequestedToCurrent();
    EXPECT_EQ(member.GetValue(), 2);
    member.CopyDefaultToStaged();
    EXPECT_EQ(member.GetStaged(), 4);
    member.CopyDefaultToCurrent();
    EXPECT_EQ(member.GetValue(), 4);
    EXPECT_EQ(member.GetElementCount(0), 1);
}

TEST(RkDataTest, NonWritableMemberRefusesRequestedValues) {
    for (int access : {0, 1}) {
        RkData<int> member;
        member.SetAccess(access);
        member.SetDefault(9);
        EXPECT_FALSE(member.SetRequested(1));
        EXPECT_FALSE(member.SetPart(1, kPartRequested, 0));
        Wire wire;
        // The refused value is still consumed, all four bytes of it, so whatever follows in the
        // stream would be read from the right place.
        member.ReadPart(wire.Load({0, 0, 0, 7}, kPartRequested));
        EXPECT_EQ(wire.stream.GetPosition(), 4);
        EXPECT_EQ(member.GetRequested(), 0);
        // SetDefault has marked its own bit, so the mask is cleared to show what ApplyDefault adds
        // by itself.
        member.ClearChanged(0xFF);
        member.ApplyDefault();
        EXPECT_EQ(member.GetValue(), 9);
        EXPECT_EQ(member.GetRequested(), 0);
        EXPECT_EQ(member.GetChangedMask(), kBitCurrent);
    }
}

TEST(RkDataTest, ApplyDefaultOutOfRangeReachesCurrentOnly) {
    RkData<int> member;
    member.SetMin(1);
    member.SetMax(5);
    member.SetDefault(9);
    // The current value takes the default unchecked, while the requested value goes through the
    // range check: 9 lies outside 1..5, so it stays 0. The later default of 3 reaches both.
    member.ApplyDefault();
    EXPECT_EQ(member.GetValue(), 9);
    EXPECT_EQ(member.GetRequested(), 0);
    member.SetDefault(3);
    member.ApplyDefault();
    EXPECT_EQ(member.GetRequested(), 3);
}

TEST(RkDataTest, AttributeIsNotAPartOfSetPart) {
    RkData<BYTE> member;
    member.SetAttribute(5);
    // SetPart and GetPart leave the attribute out: the set is refused and the get gives 0,
    // although the attribute holds 5. The bounds, in contrast, can be set through SetPart.
    EXPECT_FALSE(member.SetPart(1, kPartAttribute, 0));
    EXPECT_EQ(member.GetAttribute(), 5u);
    EXPECT_EQ(member.GetPart(kPartAttribute, 0), 0);
    EXPECT_TRUE(member.SetPart(3, kPartMin, 0));
    EXPECT_EQ(member.GetMin(), 3);
}

// Stores the value in the part that the selector names in a fresh member, then returns the bytes
// WritePart makes of that part. The new member has no bounds and is writable, so a requested value
// is not refused.
template <typename T> std::vector<BYTE> WriteScalar(T value, int selector) {
    RkData<T> member;
    member.SetPart(value, selector, 0);
    Wire wire;
    member.WritePart(wire.ForWrite(selector));
    return wire.Written();
}

TEST(RkDataTest, WireFormOfEveryType) {
    EXPECT_EQ(WriteScalar<BYTE>(0xFE, 0), (std::vector<BYTE>{0xFE}));
    EXPECT_EQ(WriteScalar<char>(-1, 0), (std::vector<BYTE>{0xFF}));
    // Values go out high byte first at the width of their type: 0x1234 becomes 12 34, and the
    // short -2 becomes FF FE.
    EXPECT_EQ(WriteScalar<WORD>(0x1234, 0), (std::vector<BYTE>{0x12, 0x34}));
    EXPECT_EQ(WriteScalar<short>(-2, 2), (std::vector<BYTE>{0xFF, 0xFE}));
    EXPECT_EQ(WriteScalar<unsigned>(0x01020304, 3), (std::vector<BYTE>{1, 2, 3, 4}));
    EXPECT_EQ(WriteScalar<int>(-1, 6), (std::vector<BYTE>{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(WriteScalar<std::uint64_t>(1, 7), (std::vector<BYTE>{0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(WriteScalar<std::int64_t>(-1, 1), std::vector<BYTE>(8, 0xFF));
    EXPECT_EQ(WriteScalar<double>(1.0, 0), (std::vector<BYTE>{0x3F, 0xF0, 0, 0, 0, 0, 0, 0}));
    // Selector 5 names no part that can be written, so not a single byte goes out.
    EXPECT_TRUE(WriteScalar<int>(1, 5).empty());

    RkData<BYTE> byte;
    // The attribute takes four bytes on the wire even when the member's value is a single byte.
    byte.SetAttribute(0x01020304);
    Wire wire;
    byte.WritePart(wire.ForWrite(kPartAttribute));
    EXPECT_EQ(wire.Written(), (std::vector<BYTE>{1, 2, 3, 4}));
}

TEST(RkDataTest, ReadPartByType) {
    RkData<WORD> word;
    Wire wire;
    // The same two bytes give 65534 in an unsigned member and -2 in a signed one.
    word.ReadPart(wire.Load({0xFF, 0xFE}, 0));
    EXPECT_EQ(word.GetValue(), 65534);
    RkData<short> signedWord;
    signedWord.ReadPart(wire.Load({0xFF, 0xFE}, 0));
    EXPECT_EQ(signedWord.GetValue(), -2);
    RkData<double> real;
    // C0 04 holds the sign, an exponent of 1 and a fraction of 0.25, so the value is -(1.25 * 2) =
    // -2.5.
    real.ReadPart(wire.Load({0xC0, 0x04, 0, 0, 0, 0, 0, 0}, 3));
    EXPECT_EQ(real.GetDefault(), -2.5);
    // The attribute is four bytes whatever the type.
    RkData<BYTE> byte;
    byte.ReadPart(wire.Load({0, 0, 1, 2}, kPartAttribute));
    EXPECT_EQ(byte.GetAttribute(), 0x102u);
    EXPECT_EQ(wire.stream.GetPosition(), 4);
    // Selector 5 reads nothing.
    byte.ReadPart(wire.Load({9}, 5));
    EXPECT_EQ(wire.stream.GetPosition(), 0);
    // A short value changes nothing and marks the stream bad.
    RkData<int> integer;
    integer.SetValue(5);
    // An int needs four bytes and two are there, so the old value 5 has to survive.
    integer.ReadPart(wire.Load({1, 2}, 0));
    EXPECT_TRUE(wire.stream.IsBad());
    EXPECT_EQ(integer.GetValue(), 5);
}

// A bound read from the wire is set as by SetMin / SetMax, and marked changed.
TEST(RkDataTest, ReadPartOfABoundMarksIt) {
    Wire wire;
    RkData<short> scalar;
    scalar.ReadPart(wire.Load({0xFF, 0xFE}, kPartMin));
    EXPECT_EQ(scalar.GetMin(), -2);
    EXPECT_EQ(scalar.GetChangedMask(), kBitMin);
    scalar.ReadPart(wire.Load({0, 9}, kPartMax));
    EXPECT_EQ(scalar.GetMax(), 9);
    EXPECT_EQ(scalar.GetChangedMask(), kBitMin | kBitMax);
    RkListData<BYTE> list;
    // A bound of a list is one bare element without a leading count, so a single byte is enough
    // here. The array below reads its minimum in the same way: 0, 1 is the WORD 1, not a count.
    list.ReadPart(wire.Load({3}, kPartMax));
    EXPECT_EQ(list.GetMax(), 3);
    EXPECT_EQ(list.GetChangedMask(), kBitMax);
    RkArrayData<WORD, 4> array;
    array.ReadPart(wire.Load({0, 1}, kPartMin));
    EXPECT_EQ(array.GetMin(), 1);
    EXPECT_EQ(array.GetChangedMask(), kBitMin);
    // The attribute has no changed bit.
    scalar.ClearChanged(0xFF);
    scalar.ReadPart(wire.Load({0, 0, 0, 1}, kPartAttribute));
    EXPECT_EQ(scalar.GetChangedMask(), 0);
}

TEST(RkDataTest, SkipPartConsumesTheSelectedWireForm) {
    RkData<BYTE> byte;
    Wire wire;
    // The selector decides the length: four bytes for the attribute, one for a BYTE value.
    // Skipping a double with four bytes left runs past the end and marks the stream bad.
    byte.SkipPart(wire.Load({1, 2, 3, 4}, kPartAttribute));
    EXPECT_EQ(wire.stream.GetPosition(), 4);
    byte.SkipPart(wire.Load({1, 2, 3, 4}, kPartCurrent));
    EXPECT_EQ(wire.stream.GetPosition(), 1);
    RkData<double> real;
    real.SkipPart(wire.Load({1, 2, 3, 4}, kPartMax));
    EXPECT_TRUE(wire.stream.IsBad());
}

// ---- lists ----

TEST(RkListDataTest, SettersRefuseEmptyListsAndMarkTheirPart) {
    RkListData<WORD> member;
    // The setters refuse an empty list, whereas a received list with a count of 0 is accepted and
    // empties the member.
    EXPECT_FALSE(member.SetList({}));
    EXPECT_FALSE(member.SetRequestedList({}));
    EXPECT_TRUE(member.SetList({1}));
    EXPECT_EQ(member.GetChangedMask(), kBitCurrent);
    // The requested and user-default lists mark their bits, so the object layer sends them.
    EXPECT_TRUE(member.SetRequestedList({2, 3}));
    EXPECT_EQ(member.GetChangedMask(), kBitCurrent | kBitRequested);
    EXPECT_TRUE(member.SetUserDefaultList({4}));
    EXPECT_TRUE(member.SetDefaultList({5}));
    EXPECT_EQ(member.GetChangedMask(), kBitCurrent | kBitRequested | kBitUserDefault | kBitDefault);
    EXPECT_TRUE(member.SetStagedList({6}));
    EXPECT_EQ(member.GetPendingMask(), kBitStaged);
    EXPECT_EQ(member.GetRequestedList(), (std::vector<WORD>{2, 3}));
}

TEST(RkListDataTest, RequestedListChecks) {
    RkListData<int> member;
    member.SetMin(0);
    member.SetMax(5);
    member.SetRequestedList({1, 2});
    // One element out of range, here 6, refuses the whole list, and the earlier {1, 2} stays
    // untouched.
    EXPECT_FALSE(member.SetRequestedList({1, 6, 2}));
    EXPECT_EQ(member.GetRequestedList(), (std::vector<int>{1, 2}));
    member.SetAccess(1);
    EXPECT_FALSE(member.SetRequestedList({1}));
    // For a list, access 1 stops SetRequestedList but not a single element set through SetPart: 4
    // replaces element 0 and gives {4, 2}. A scalar member refuses that call.
    EXPECT_TRUE(member.SetPart(4, kPartRequested, 0));
    EXPECT_EQ(member.GetRequestedList(), (std::vector<int>{4, 2}));
}

TEST(RkListDataTest, ElementAccess) {
    RkListData<BYTE> member;
    // The arguments are value, selector and index. An index at or beyond the end appends one
    // element and leaves no gap, so index 40 on an empty list gives {7}.
    EXPECT_TRUE(member.SetPart(7, 0, 40));
    EXPECT_EQ(member.GetList(), (std::vector<BYTE>{7}));
    member.SetList({1, 2, 3});
    member.SetPart(9, 0, 2);
    EXPECT_EQ(member.GetList(), (std::vector<BYTE>{1, 2, 9}));
    member.SetPart(4, 0, 3);
    member.SetPart(5, 0, 40);
    EXPECT_EQ(member.GetList(), (std::vector<BYTE>{1, 2, 9, 4, 5}));
    EXPECT_EQ(member.GetPart(0, 1), 2);
    // Reading beyond the end gives 0 and does not extend the list.
    EXPECT_EQ(member.GetPart(0, 5), 0);
    EXPECT_EQ(member.GetElementCount(0), 5);
    EXPECT_EQ(member.GetElementCount(1), 0);
}

TEST(RkListDataTest, DefaultsAndCopies) {
    RkListData<int> member;
    member.AddDefaultElement(1);
    member.AddDefaultElement(2);
    EXPECT_EQ(member.GetChangedMask(), kBitDefault);
    // For a list, ApplyDefault does not fill the current part. That takes CopyDefaultToCurrent.
    member.ApplyDefault();
    EXPECT_TRUE(member.GetList().empty());
    member.CopyDefaultToCurrent();
    EXPECT_EQ(member.GetList(), (std::vector<int>{1, 2}));
    member.CopyDefaultToStaged();
    EXPECT_TRUE(member.IsPending(kBitStaged));
    EXPECT_EQ(member.GetStagedList(), (std::vector<int>{1, 2}));
}

TEST(RkListDataTest, WireForm) {
    RkListData<WORD> member;
    member.SetList({1, 2});
    Wire wire;
    member.WritePart(wire.ForWrite(0));
    // A two-byte element count comes first, then the elements: 0 2, then 0 1 and 0 2. The empty
    // requested list below is just its count, 0 0.
    EXPECT_EQ(wire.Written(), (std::vector<BYTE>{0, 2, 0, 1, 0, 2}));
    member.WritePart(wire.ForWrite(1));
    EXPECT_EQ(wire.Written(), (std::vector<BYTE>{0, 0}));

    member.SetList({1, 2, 3, 4, 5});
    // A received list replaces the old one whole: five elements become {7, 8}, with nothing left
    // of 3, 4 and 5.
    member.ReadPart(wire.Load({0, 2, 0, 7, 0, 8}, 0));
    EXPECT_EQ(member.GetList(), (std::vector<WORD>{7, 8}));
    member.ReadPart(wire.Load({0, 0}, 0));
    EXPECT_TRUE(member.GetList().empty());
}

TEST(RkListDataTest, CountBeyondTheMessageChangesNothing) {
    RkListData<DWORD> member;
    member.SetList({1, 2});
    Wire wire;
    // The count claims 65535 elements but four bytes follow, so the read must fail before the old
    // list is touched.
    member.ReadPart(wire.Load({0xFF, 0xFF, 0, 0, 0, 1}, 0));
    EXPECT_TRUE(wire.stream.IsBad());
    EXPECT_EQ(member.GetList(), (std::vector<DWORD>{1, 2}));
    // Two DWORDs would need eight bytes after the count and four are there. With a count of 1 the
    // skip ends at 2 + 4 = 6.
    member.SkipPart(wire.Load({0, 2, 0, 0, 0, 1}, 0));
    EXPECT_TRUE(wire.stream.IsBad());
    member.SkipPart(wire.Load({0, 1, 0, 0, 0, 1}, 0));
    EXPECT_FALSE(wire.stream.IsBad());
    EXPECT_EQ(wire.stream.GetPosition(), 6);
}

// ---- arrays ----

TEST(RkArrayDataTest, StartsAtZeroAndRejectsIndexesBeyondTheSize) {
    RkArrayData<BYTE, 6> member;
    for (int part = 0; part <= 4; ++part) {
        for (WORD i = 0; i < 6; ++i) {
            EXPECT_EQ(member.GetPart(part, i), 0);
        }
    }
    member.SetElement(5, 0);
    EXPECT_EQ(member.GetElement(6), 0);
    EXPECT_FALSE(member.SetDefaultElement(9, 9));
    EXPECT_EQ(member.GetDefaultElement(0), 0);
    // An array has a fixed size, so index 6 is refused where a list would have appended. Reading
    // past the end gives 0 here too.
    EXPECT_FALSE(member.SetPart(9, 0, 6));
    EXPECT_EQ(member.GetElement(0), 5);
    EXPECT_EQ(member.GetElementCount(8), 6);
}

TEST(RkArrayDataTest, SettersAndMarks) {
    RkArrayData<int, 3> member;
    member.SetMin(0);
    member.SetMax(10);
    // Setting the bounds marked their bits, so they are cleared to let the mask show the requested
    // bit by itself.
    member.ClearChanged(0xFF);
    const int good[3] = {1, 2, 3};
    const int bad[3] = {1, 11, 3};
    EXPECT_TRUE(member.SetRequestedArray(good));
    EXPECT_EQ(member.GetChangedMask(), kBitRequested);
    // 11 exceeds the maximum of 10, so the whole array is refused and element 1 keeps its 2.
    EXPECT_FALSE(member.SetRequestedArray(bad));
    EXPECT_EQ(member.GetRequestedElement(1), 2);
    EXPECT_FALSE(member.SetRequestedElement(11, 0));
    EXPECT_TRUE(member.SetRequestedElement(10, 0));
    EXPECT_FALSE(member.SetArray(nullptr));
    EXPECT_TRUE(member.SetStagedArray(good));
    EXPECT_EQ(member.GetPendingMask(), kBitStaged);
    member.CopyStagedToCurrent();
    EXPECT_EQ(member.GetArray()[2], 3);
    member.SetAccess(0);
    EXPECT_FALSE(member.SetRequestedArray(good));
}

TEST(RkArrayDataTest, ApplyDefault) {
    RkArrayData<int, 3> member;
    member.SetMax(5);
    const int defaults[3] = {1, 9, 2};
    member.SetDefaultArray(defaults);
    // The requested part is checked against 0..5, so the default 9 reaches the current element 1
    // but not the requested one. With 4 in its place both take it.
    member.ApplyDefault();
    EXPECT_EQ(member.GetElement(1), 9);
    EXPECT_EQ(member.GetRequestedElement(1), 0);
    member.SetDefaultElement(4, 1);
    member.ApplyDefault();
    EXPECT_EQ(member.GetRequestedElement(1), 4);
}

TEST(RkArrayDataTest, WireForm) {
    RkArrayData<BYTE, 6> mac;
    const BYTE address[6] = {1, 2, 3, 4, 5, 6};
    mac.SetArray(address);
    Wire wire;
    mac.WritePart(wire.ForWrite(0));
    // The count is sent although the size is fixed, again as two bytes. It counts elements, not
    // bytes, as the three unsigned values below show: 0 3, then twelve bytes.
    EXPECT_EQ(wire.Written(), (std::vector<BYTE>{0, 6, 1, 2, 3, 4, 5, 6}));
    RkArrayData<unsigned, 3> counters;
    const unsigned values[3] = {1, 2, 3};
    counters.SetArray(values);
    counters.WritePart(wire.ForWrite(0));
    EXPECT_EQ(wire.Written(), (std::vector<BYTE>{0, 3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3}));
}

TEST(RkArrayDataTest, ReceivedCounts) {
    RkArrayData<BYTE, 6> member;
    const BYTE start[6] = {1, 2, 3, 4, 5, 6};
    member.SetArray(start);
    Wire wire;
    // A count below the size is allowed: it overwrites the first two elements and leaves the other
    // four as they were.
    member.ReadPart(wire.Load({0, 2, 9, 8}, 0));
    EXPECT_FALSE(wire.stream.IsBad());
    EXPECT_EQ(std::vector<BYTE>(member.GetArray(), member.GetArray() + 6),
              (std::vector<BYTE>{9, 8, 3, 4, 5, 6}));
    // A count above the size is refused whole: element 0 is not overwritten.
    member.ReadPart(wire.Load({0, 8, 1, 1, 1, 1, 1, 1, 7, 7}, 0));
    EXPECT_TRUE(wire.stream.IsBad());
    EXPECT_EQ(member.GetElement(0), 9);
    // Skipping applies the same limit: a count of 8 is refused for six elements, even though all
    // eight bytes are present.
    member.SkipPart(wire.Load({0, 8, 1, 1, 1, 1, 1, 1, 7, 7}, 0));
    EXPECT_TRUE(wire.stream.IsBad());
    // A received requested element takes the setter's checks.
    member.SetMax(5);
    // The check works element by element here: 4 is stored, while 6 exceeds the maximum and leaves
    // element 1 at 0. SetRequestedArray would have refused both.
    member.ReadPart(wire.Load({0, 2, 4, 6}, kPartRequested));
    EXPECT_EQ(member.GetRequestedElement(0), 4);
    EXPECT_EQ(member.GetRequestedElement(1), 0);
}

} // namespace member_test
