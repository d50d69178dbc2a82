/*
 * Gives the path overhead panel tests a data layer that runs with no target. The fixture hands the
 * offline link and a recording request table to the data layer, opens the connection and has each
 * notified structure id appended to a list. Its writers build records as plain byte arrays, zero
 * except for the offsets a panel reads, put the size in the first four bytes and pass them through
 * the data layer's setters. Receive records go in by the update callback instead. A separate check
 * walks a page's template and compares the geometry of its visible controls.
 */
#pragma once
// What the path overhead panel tests share: an offline data layer whose notifications are
// recorded, a sub-page that hosts the panel, and writers of the records the panels read.

#include "platform/ui/Dialog.h"
#include "platform/ui/TestSeam.h"
#include "src/app/HalfPageBase.h"
#include "src/app/Travik200App.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/text/TextTable.h"
#include "tests/data/UdsTestSupport.h"
#include "tests/support/ScreenClicks.h"

#include <QRect>
#include <QWidget>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace poh_test_support {

inline constexpr ui::DialogTemplate kHostTemplate{9301, 516, 360, {}, ui::DlgKind::Popup, 0, ""};

class SubPage : public CDialog, public HalfPageHost {
public:
    SubPage() : CDialog(kHostTemplate) {
        Create();
        ShowWindow(SW_SHOW);
    }
    void OpenPageConfig(int panelId, BYTE half) override { requests.push_back({panelId, half}); }
    std::vector<std::pair<int, BYTE>> requests;
};

using Overhead = std::array<BYTE, 343>;

// Copies four bytes in host byte order, so the offset needs no alignment. Nothing checks the
// range: offset + 4 must not pass the end of the array.
inline void PutWord(BYTE* bytes, std::size_t offset, DWORD value) {
    std::memcpy(bytes + offset, &value, sizeof value);
}

class PohFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        link.online = false;
        uds.SetLink(&link);
        uds.SetRequestTable(requests.Table());
        // The link and the request table are handed over before the connection opens, and the
        // client id is read only after it has opened.
        ASSERT_EQ(uds.OpenConnection(), 1);
        app.m_dwClientId = uds.GetClientID();
        uds.SetUpdateCallback(&PohFixture::Notified, this);
        g_nLanguage = 0;
    }
    void TearDown() override {
        // The callback is cleared while the fixture is still whole. Members are destroyed in
        // reverse order, so items goes before uds, and a late notification would append to a dead
        // vector.
        uds.SetUpdateCallback(nullptr, nullptr);
        g_nLanguage = 0;
    }

    // Static because the data layer takes a plain function and a context pointer; self is the
    // fixture that SetUp registered.
    static int Notified(void* self, DWORD structId, void*) {
        static_cast<PohFixture*>(self)->items.push_back(structId);
        return 1;
    }

    // Test 1 of `type` (Test 2 unused), with Test 1's started flag.
    void SetTestCase(DWORD type, BYTE started = 0) {
        std::array<BYTE, 98> record{};
        PutWord(record.data(), 0, 98);
        PutWord(record.data(), 4, type);
        record[16] = started;
        ASSERT_EQ(uds.SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(record)), 1);
        // Reading slot 8 back as 0 proves that the data layer gave the type to Test 1. A fatal
        // assertion leaves only this helper, so the calling test runs on after a failure here.
        uds::ResourceOwnership table{};
        uds.GetResourceOwnership(table);
        ASSERT_EQ(table[8], 0) << "type " << type;
    }
    int ResourceWord(std::size_t slot) {
        uds::ResourceOwnership table{};
        uds.GetResourceOwnership(table);
        return table[slot];
    }

    // A multiplex record with an AU level (STM records) and a TCM activation byte.
    void SetMux(DWORD structId, BYTE level, BYTE tcm) {
        // Id 32 has its own 15-byte layout with the TCM byte last and no AU level, so level is
        // ignored on this path.
        if (structId == 32) {
            std::array<BYTE, 15> record{};
            PutWord(record.data(), 0, 15);
            record[14] = tcm;
            ASSERT_EQ(uds.SetSTS3MuxConfig(reinterpret_cast<const OC3_MUX_CONFIG&>(record)), 1);
            return;
        }
        std::array<BYTE, 167> record{};
        PutWord(record.data(), 0, 167);
        record[8] = level;
        record[166] = tcm;
        const auto& mux = reinterpret_cast<const STM_MUX_CONFIG&>(record);
        BYTE status = 0;
        // The four STM ids share one 167-byte layout and differ only in the setter. FAIL returns
        // at once, so an unknown id never reaches the status check.
        switch (structId) {
        case 94:
            status = uds.SetSTM1AU4MuxConfig(mux);
            break;
        case 96:
            status = uds.SetSTM4AU4MuxConfig(mux);
            break;
        case 98:
            status = uds.SetSTM16AU4MuxConfig(mux);
            break;
        case 119:
            status = uds.SetSTM64AU4MuxConfig(mux);
            break;
        default:
            FAIL() << "no multiplex record " << structId;
        }
        ASSERT_EQ(status, 1);
    }

    // Taken by value, so stamping the size leaves the caller's array as it was.
    void SetTx(Overhead record) {
        PutWord(record.data(), 0, 343);
        ASSERT_EQ(
            uds.SetSonetTxOverheadConfig(reinterpret_cast<const SONET_OVERHEAD_STRUCT&>(record)),
            1);
    }
    Overhead Tx() {
        Overhead record{};
        uds.GetSonetTxOverheadConfig(reinterpret_cast<SONET_OVERHEAD_STRUCT&>(record), 0);
        return record;
    }
    // A receive record as the target pushes it.
    void PushRx(Overhead record) {
        PutWord(record.data(), 0, 343);
        // Written after the caller's bytes, so a value the test put at offset 221 is replaced.
        record[221] = 6;
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 6, record.data());
    }
    void SetInject(std::initializer_list<std::pair<std::size_t, BYTE>> bytes) {
        std::array<BYTE, 169> record{};
        PutWord(record.data(), 0, 169);
        // Offsets are not range checked and must stay below 169. An offset from 0 to 3 would
        // overwrite the size written just above.
        for (const auto& [offset, value] : bytes) {
            record[offset] = value;
        }
        ASSERT_EQ(uds.SetSonetOverheadInject(
                      reinterpret_cast<const SONET_OVERHEAD_INJECT_STRUCT&>(record)),
                  1);
    }
    void SetRoundTripDelay(BYTE enable) {
        std::array<BYTE, 30> record{};
        PutWord(record.data(), 0, 30);
        PutWord(record.data(), 18, 0);
        record[22] = enable;
        ASSERT_EQ(
            uds.SetRoundTripDelayConfig(reinterpret_cast<const ROUND_TRIP_DELAY_CONFIG&>(record)),
            1);
    }

    static std::string Text(CDialog& page, int id) { return page.GetDlgItemText(id); }
    static bool Enabled(CDialog& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled(); }
    static bool Visible(CDialog& page, int id) { return page.GetDlgItem(id)->IsWindowVisible(); }

    CTravik200App app{""};
    uds_test::FakeLink link;
    uds_test::RecordingRequests requests;
    CUpdateDataStruct uds;
    SubPage host;
    std::vector<DWORD> items;
};

// No two visible controls of the template overlap, each lies inside the half (774 x 249 upper,
// 774 x 277 lower), and a click at the centre of each control that takes clicks reaches it.
inline void ExpectLaidOutInside(CDialog& page, int height) {
    EXPECT_TRUE(sui::test::NothingCovers(page));
    struct Box {
        int id;
        QRect rect;
    };
    // Holds the controls accepted so far, so each pair is compared once.
    std::vector<Box> boxes;
    for (const ui::ControlTemplate& control : page.Template().controls) {
        if (control.id == -1 || !page.GetDlgItem(control.id)->IsWindowVisible()) {
            continue;
        }
        const QRect rect = page.GetDlgItem(control.id)->Widget()->geometry();
        // QRect works in whole pixels: at height 249 the last row inside is 248, so a control at y
        // 240 may be 9 high but not 10. Neighbours that only touch do not intersect.
        EXPECT_TRUE(QRect(0, 0, 774, height).contains(rect)) << control.id;
        for (const Box& other : boxes) {
            EXPECT_FALSE(rect.intersects(other.rect)) << control.id << " and " << other.id;
        }
        boxes.push_back({control.id, rect});
    }
    // Keeps the loop from passing on a page that shows next to nothing; at least 21 visible
    // controls are needed.
    EXPECT_GT(boxes.size(), 20U);
}

} // namespace poh_test_support
