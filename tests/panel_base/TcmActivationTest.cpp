/*
 * Checks the lookups that locate an activation byte, by test type code and by struct id, against
 * one shared table of rows. It then reads the byte through a CUpdateDataStruct that has a fake
 * link and a recording request table. That last test first stores a record with the link offline
 * and reads it back, then goes online and counts the request that a forced read sends.
 */
#include "src/panel_base/TcmActivation.h"

#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/MuxRecords.h"
#include "tests/data/UdsTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace tcm_activation_test {

// The record and byte of the activation flag by test type, one or more codes of every row.
struct Case {
    int code;
    DWORD structId;
    std::size_t offset;
};
constexpr Case kCases[] = {
    {7, 32, 14},     {10, 32, 14},    {29, 32, 14},    {35, 32, 14},    {193, 32, 14},
    {205, 32, 14},   {217, 32, 14},   {12, 33, 18},    {30, 33, 18},    {218, 33, 18},
    {16, 34, 27},    {19, 34, 27},    {37, 34, 27},    {219, 34, 27},   {20, 35, 165},
    {23, 35, 165},   {38, 35, 165},   {220, 35, 165},  {83, 95, 166},   {91, 95, 166},
    {173, 95, 166},  {181, 95, 166},  {92, 94, 166},   {100, 94, 166},  {182, 94, 166},
    {190, 94, 166},  {192, 94, 166},  {222, 94, 166},  {101, 97, 166},  {109, 97, 166},
    {110, 96, 166},  {118, 96, 166},  {199, 96, 166},  {223, 96, 166},  {119, 99, 166},
    {127, 99, 166},  {128, 98, 166},  {136, 98, 166},  {200, 98, 166},  {224, 98, 166},
    {137, 120, 166}, {145, 120, 166}, {146, 119, 166}, {154, 119, 166}, {201, 119, 166},
    {225, 119, 166},
};

TEST(TcmActivationTable, RecordAndByteByTestType) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.code);
        const auto source = panels::TcmActivationSourceOf(c.code);
        // Stops the test at the first code without a source, because the next lines dereference
        // it.
        ASSERT_TRUE(source.has_value());
        EXPECT_EQ(source->structId, c.structId);
        EXPECT_EQ(source->offset, c.offset);
    }
    // Rates without a multiplex: no activation byte.
    for (int code : {4, 5, 6, 11, 24, 50, 155, 191, 197, 226}) {
        EXPECT_FALSE(panels::TcmActivationSourceOf(code).has_value()) << code;
    }
}

// The multiplex items: the byte of the record named by a struct id.
TEST(TcmActivationTable, ByteByStructId) {
    for (const Case& c : kCases) {
        EXPECT_EQ(panels::TcmActivationOffsetOf(c.structId), c.offset) << c.structId;
    }
    // The ids sit just outside the table's runs: 31 and 36 around 32 to 35, 93 and 100 around 94
    // to 99, and 121 after 120.
    for (DWORD id : {DWORD{0}, DWORD{31}, DWORD{36}, DWORD{93}, DWORD{100}, DWORD{121}}) {
        EXPECT_FALSE(panels::TcmActivationOffsetOf(id).has_value()) << id;
    }
}

TEST(TcmActivationTable, ReadsTheByteOfTheRateForcedWhenConnected) {
    uds_test::FakeLink link;
    uds_test::RecordingRequests requests;
    CUpdateDataStruct uds;
    link.online = false;
    uds.SetLink(&link);
    uds.SetRequestTable(requests.Table());
    ASSERT_EQ(uds.OpenConnection(), 1);
    std::array<BYTE, 167> stm{};
    const DWORD size = 167;
    // The record starts with its own size in four bytes. At 167 bytes its last index is 166, the
    // flag's offset for struct 98.
    std::memcpy(stm.data(), &size, 4);
    stm[166] = 1;
    ASSERT_EQ(uds.SetSTM16AU4MuxConfig(reinterpret_cast<const STM_MUX_CONFIG&>(stm)), 1);
    // Code 130 has no row in kCases but reads the stored record, as 128 and 136 would. Code 127
    // belongs to struct 99, which this test does not store, so it reads 0.
    EXPECT_EQ(panels::ReadTcmActivation(uds, 130, 0), BYTE{1});
    EXPECT_EQ(panels::ReadTcmActivation(uds, 127, 0), BYTE{0});
    EXPECT_FALSE(panels::ReadTcmActivation(uds, 4, 0).has_value());
    link.online = true;
    // Drops the requests of the steps before, so that the count of one belongs to the forced read
    // alone.
    requests.Clear();
    panels::ReadTcmActivation(uds, 130, 1);
    EXPECT_EQ(requests.Count(uds::Request::GetFromTargetSTM16AU4MuxConfigAPI), 1U);
    panels::MuxRecordBytes bytes{};
    EXPECT_EQ(panels::ReadMuxRecord(uds, 5, bytes, 0), 0);
}

} // namespace tcm_activation_test
