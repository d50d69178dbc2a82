/*
 * Maps each test type to the slots, kind, line standard and mapping it claims, and applies type
 * changes of the two tests to a shared ownership table. The rows are built once in a static table
 * indexed by type, and OwnershipRowOf is the way in for the functions of namespace uds.
 * ApplyOwnership rewrites the caller's table; its result tells whether the row belongs to the E4
 * range, and ApplyE4Defaults then reads slots 7 and 4 of that table, so it depends on ownership
 * having been applied first.
 */
#include "src/data/UdsOwnership.h"

#include "src/opcodes/E4Capabilities.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <iterator>

namespace uds_ownership {

using uds::OwnershipRow;

// One more than the highest type, 226, so that a type indexes its row directly.
inline constexpr DWORD kTypeCount = 227;

// Slots of the nine positions of an SDH group (mapping, then the slots after the line).
struct Position {
    signed char mapping;
    BYTE count;
    std::array<BYTE, 3> slots;
};

// A row holds at most four claimed slots, so a longer list would write past the array.
OwnershipRow Row(BYTE kind, signed char standard, signed char mapping,
                 std::initializer_list<BYTE> slots) {
    OwnershipRow row;
    row.listed = true;
    row.kind = kind;
    row.standard = standard;
    row.mapping = mapping;
    for (BYTE slot : slots) {
        row.claimed[row.slotCount++] = slot;
    }
    return row;
}

using Table = std::array<OwnershipRow, kTypeCount>;

// Replaces whole rows, so a flag set earlier on one of these types would be lost.
void Set(Table& table, std::initializer_list<DWORD> types, const OwnershipRow& row) {
    for (DWORD type : types) {
        table[type] = row;
    }
}

// The four SONET groups of four types (7 to 23): mappings 0, 4, 2, 7 with their slots.
void SonetGroup(Table& table, DWORD first, BYTE kind) {
    table[first] = Row(kind, 1, 0, {8, 1});
    table[first + 1] = Row(kind, 1, 4, {8, 0});
    table[first + 2] = Row(kind, 1, 2, {8, 5, 0});
    table[first + 3] = Row(kind, 1, 7, {8});
}

// An SDH group of nine positions (the STM-0e group has the first eight).
void SdhGroup(Table& table, DWORD first, DWORD count, BYTE kind) {
    static constexpr Position kPositions[] = {
        {0, 2, {8, 1}}, {1, 2, {8, 3}}, {2, 3, {8, 5, 0}}, {2, 3, {8, 5, 2}}, {3, 3, {8, 6, 2}},
        {5, 2, {8, 0}}, {5, 2, {8, 2}}, {6, 2, {8, 0}},    {7, 1, {8}},
    };
    for (DWORD i = 0; i < count; ++i) {
        // With first at 83, i = 3 gives type 86 mapping 2 and slots 8, 5 and 2. Count must not
        // exceed the nine positions.
        const Position& position = kPositions[i];
        OwnershipRow row = Row(kind, 2, position.mapping, {});
        for (BYTE k = 0; k < position.count; ++k) {
            row.claimed[row.slotCount++] = position.slots[k];
        }
        table[first + i] = row;
    }
}

// Five types of kinds first, first + 1, ... with the same line and slots.
void KindRun(Table& table, DWORD firstType, DWORD count, BYTE firstKind, signed char standard,
             signed char mapping, std::initializer_list<BYTE> slots) {
    // The kind rises with the type: firstType 28, count 6 and firstKind 5 give types 28 to 33 the
    // kinds 5 to 10.
    for (DWORD i = 0; i < count; ++i) {
        table[firstType + i] = Row(static_cast<BYTE>(firstKind + i), standard, mapping, slots);
    }
}

// Types that no line here sets, such as 0 or 155 to 172, keep the default row with listed false.
Table Build() {
    Table table{};
    Set(table, {1, 50}, Row(1, -1, -1, {0}));
    Set(table, {2, 51}, Row(3, -1, -1, {1}));
    Set(table, {3}, Row(3, -1, -1, {5, 0}));
    Set(table, {53, 70}, Row(2, -1, -1, {2}));
    Set(table, {54, 71}, Row(4, -1, -1, {3}));
    Set(table, {72}, Row(4, -1, -1, {6, 2}));
    Set(table, {73}, Row(3, -1, -1, {5, 2}));
    Set(table, {4}, Row(5, 1, 0, {8, 1}));
    Set(table, {5}, Row(5, 1, 2, {8, 5, 0}));
    Set(table, {6}, Row(5, 1, 4, {8, 0}));
    Set(table, {11, 52}, Row(5, 1, 7, {8}));
    SonetGroup(table, 7, 6);
    SonetGroup(table, 12, 7);
    SonetGroup(table, 16, 8);
    SonetGroup(table, 20, 9);
    KindRun(table, 28, 6, 5, 1, 9, {8, 2});
    KindRun(table, 34, 6, 5, 1, 2, {8, 5, 2});
    Set(table, {55, 82}, Row(11, 2, 7, {8}));
    OwnershipRow own = Row(17, -1, -1, {});
    // These types have no fixed slot; the port follows from the test at the time the row is
    // applied.
    own.ownPort = true;
    own.ethernet = true;
    Set(table, {61, 62, 63}, own);
    OwnershipRow port = Row(18, -1, -1, {11});
    port.ethernet = true;
    table[64] = port;
    port = Row(18, -1, -1, {12});
    port.ethernet = true;
    table[65] = port;
    port = Row(18, -1, -1, {11, 12});
    port.ethernet = true;
    table[66] = port;
    SdhGroup(table, 74, 8, 11);
    // Each kind takes two groups of nine in a row, so 83 covers types 83 to 100.
    for (auto [first, kind] :
         {std::pair<DWORD, BYTE>{83, 12}, {101, 13}, {119, 14}, {137, 15}, {173, 20}}) {
        SdhGroup(table, first, 9, kind);
        SdhGroup(table, first + 9, 9, kind);
    }
    // The E4 rows: direct E4, then E4 in a line, E3 in E4, E1 in E3 in E4.
    table[191] = Row(19, 2, -1, {4});
    table[192] = Row(20, 2, 8, {8, 4});
    KindRun(table, 193, 5, 6, 1, 8, {8, 4});
    KindRun(table, 198, 5, 12, 2, 8, {8, 4});
    table[203] = Row(19, 2, -1, {3, 4, 7});
    table[204] = Row(20, 2, 10, {8, 3, 7});
    KindRun(table, 205, 5, 6, 1, 10, {8, 3, 7});
    KindRun(table, 210, 5, 12, 2, 10, {8, 3, 7});
    table[215] = Row(19, 2, -1, {6, 2, 7, 4});
    table[216] = Row(20, 2, 12, {8, 6, 2, 7});
    KindRun(table, 217, 5, 6, 1, 12, {8, 6, 2, 7});
    KindRun(table, 222, 5, 12, 2, 12, {8, 6, 2, 7});
    // Done last, because the calls above assign complete rows whose e4 flag is false.
    for (DWORD type = 191; type <= 226; ++type) {
        table[type].e4 = true;
    }
    return table;
}

const Table& Rows() {
    static const Table table = Build();
    return table;
}

// The slots a row gives to a test.
template <class Visit> void ForEachSlot(const OwnershipRow& row, int test, Visit visit) {
    for (BYTE i = 0; i < row.slotCount; ++i) {
        visit(row.claimed[i]);
    }
    if (row.ownPort) {
        // Test 0 gets slot 11 and test 1 gets slot 12.
        visit(static_cast<BYTE>(11 + test));
    }
}

// An inclusive range of types with the masks they share.
struct MaskRow {
    DWORD first;
    DWORD last;
    DWORD low;
    DWORD high;
};

// Checked in order; the first row that holds the type gives its masks.
constexpr MaskRow kMasks[] = {
    {1, 1, 1, 0},      {70, 70, 2, 0},    {2, 3, 4, 0},      {73, 73, 4, 0},    {71, 72, 8, 0},
    {191, 191, 16, 0}, {203, 203, 16, 0}, {215, 215, 16, 0}, {4, 6, 256, 0},    {11, 11, 256, 0},
    {7, 10, 512, 0},   {12, 15, 1024, 0}, {16, 19, 2048, 0}, {20, 23, 4096, 0}, {74, 82, 0, 1},
    {83, 100, 0, 2},   {173, 190, 0, 2},  {192, 192, 0, 2},  {198, 198, 0, 2},  {204, 204, 0, 2},
    {210, 210, 0, 2},  {216, 216, 0, 2},  {222, 222, 0, 2},  {101, 118, 0, 4},  {199, 199, 0, 4},
    {211, 211, 0, 4},  {223, 223, 0, 4},  {119, 136, 0, 8},  {200, 200, 0, 8},  {212, 212, 0, 8},
    {224, 224, 0, 8},  {137, 154, 0, 16}, {201, 201, 0, 16}, {213, 213, 0, 16}, {225, 225, 0, 16},
};

bool IsE4Type(DWORD type) {
    return type == 191 || type == 203 || type == 215;
}

} // namespace uds_ownership

namespace uds {

const OwnershipRow& OwnershipRowOf(DWORD type) {
    // Unknown types get a reference to this static empty row, so the result stays valid and
    // callers need only look at listed.
    static const OwnershipRow kNone{};
    const auto& rows = uds_ownership::Rows();
    return type < rows.size() ? rows[type] : kNone;
}

bool IsDs3AnalysisType(DWORD type) {
    // Each of these types claims slot 1 in its ownership row, alone for type 2 and together with
    // slot 8 for the others.
    constexpr DWORD kTypes[] = {2,   4,   7,   12,  16,  20,  74,  83, 92,
                                101, 110, 119, 128, 137, 146, 173, 182};
    return std::find(std::begin(kTypes), std::end(kTypes), type) != std::end(kTypes);
}

int NextDs3AnalysisTest(int current, DWORD newType, int test) {
    if (test < 0 || test > 1) {
        return current;
    }
    // The latest test to take such a type wins. From current 0, test 1 changing to type 2 gives 1;
    // a later change of test 0 to type 1 keeps 1, and clearing test 1 gives -1.
    if (newType != 0 && IsDs3AnalysisType(newType)) {
        return test;
    }
    return current == test ? -1 : current;
}

bool ApplyOwnership(ResourceOwnership& table, DWORD newType, int test, DWORD oldType) {
    if (test < 0 || test > 1) {
        return false;
    }
    const int kindSlot = kSlotKind + test;
    // A test that changes its type gives back what the old type held: left claimed, an
    // interface the test no longer uses would stay its own, and the other test's pages would
    // take it for busy.
    if (newType != 0 && oldType != 0 && newType != oldType) {
        // This must come before the new claims, since both types may share slots: going from 4 to
        // 5 frees 8 and 1, then claims 8, 5 and 0. In the reverse order slot 8 would end up free.
        // The owner check spares a slot that the other test has taken meanwhile.
        uds_ownership::ForEachSlot(OwnershipRowOf(oldType), test, [&](BYTE slot) {
            if (table[slot] == test) {
                table[slot] = -1;
            }
        });
    }
    const int owner = newType != 0 ? test : -1;
    // On a release newType is 0 and has no row, so the old type's row tells which slots to set to
    // -1.
    const OwnershipRow& row = OwnershipRowOf(newType != 0 ? newType : oldType);
    bool e4 = false;
    if (row.listed) {
        uds_ownership::ForEachSlot(row, test, [&](BYTE slot) { table[slot] = owner; });
        table[kindSlot] = row.kind;
        // An Ethernet release has no line or E4 settings to follow.
        if (row.ethernet && newType == 0) {
            table[kindSlot] = 0;
            return false;
        }
        if (row.standard >= 0) {
            table[kSlotLineStandard] = row.standard;
        }
        if (row.mapping >= 0) {
            table[kSlotMapping] = row.mapping;
        }
        e4 = row.e4;
    }
    // Outside the listed branch, so that releasing a type without a row clears the kind too.
    if (newType == 0) {
        table[kindSlot] = 0;
    }
    return e4;
}

SignalMasks SignalMasksOf(DWORD type) {
    // Type 85 falls in the range 83 to 100 and gives low 0 and high 2, while type 28 is in no
    // range and gives listed false.
    for (const auto& row : uds_ownership::kMasks) {
        if (type >= row.first && type <= row.last) {
            return {true, row.low, row.high};
        }
    }
    return {};
}

bool ApplyE4Defaults(const ResourceOwnership& table, const std::array<DWORD, 2>& ownerTypes,
                     BYTE* generator, DWORD generatorSize, BYTE* analyser, DWORD analyserSize) {
    const auto isTest = [](int owner) { return owner == 0 || owner == 1; };
    int e4Test = -1;
    // Slot 7 takes precedence over slot 4. Type 216 claims 7 but not 4, and type 191 claims 4 but
    // not 7, so both slots have to be looked at.
    if (isTest(table[7])) {
        e4Test = table[7];
    } else if (isTest(table[4])) {
        e4Test = table[4];
    } else {
        return false;
    }
    // The two flags can come from different tests: direct looks at the test chosen above, e4Type
    // at the owner of slot 4. A test alone on type 191 gives true for both, on 203 false and true,
    // on 192 false for both.
    const bool direct = ownerTypes[static_cast<std::size_t>(e4Test)] == 191;
    const DWORD ownerType = isTest(table[4]) ? ownerTypes[static_cast<std::size_t>(table[4])] : 0;
    const bool e4Type = uds_ownership::IsE4Type(ownerType);

    // A missing record is passed with size 0, whatever size the caller gave.
    e4_capabilities::Apply(generator, generator != nullptr ? generatorSize : 0, analyser,
                           analyser != nullptr ? analyserSize : 0, direct, e4Type);
    return true;
}

} // namespace uds
