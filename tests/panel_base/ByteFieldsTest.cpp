#include "src/panel_base/ByteFields.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/EditFields.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace byte_fields_test {

using panels::ByteDisplayMode;

constexpr int kA1 = 201;
constexpr int kE1 = 202;
constexpr int kK1 = 203;
constexpr int kHex = 210;
constexpr int kBinary = 211;
constexpr ui::ControlTemplate kControls[] = {
    {kA1, ui::Ctl::Edit, "", 0, false, {10, 10, 40, 12}},
    {kE1, ui::Ctl::Edit, "", 0, false, {60, 10, 40, 12}},
    {kK1, ui::Ctl::Edit, "", 0, false, {110, 10, 40, 12}},
    {kHex, ui::Ctl::TvkButton, "Hex Display", 0, false, {10, 40, 60, 14}},
    {kBinary, ui::Ctl::TvkButton, "Binary Display", 0, false, {80, 40, 60, 14}},
};
constexpr ui::DialogTemplate kTemplate{9201, 516, 153, kControls, ui::DlgKind::Popup, 0, ""};
constexpr panels::ByteFieldSpec kFields[] = {{kA1, 4}, {kE1, 8}, {kK1, 17}};
constexpr int kAll[] = {kA1, kE1, kK1};

class ByteFieldsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        page.Create();
        fields.ApplyMasks();
    }
    CDialog page{kTemplate};
    panels::ByteFieldSet fields{page, kFields};
};

TEST_F(ByteFieldsTest, RefreshSwitchAndApplyKeepTheBytes) {
    std::array<std::uint8_t, 64> record{};
    record[4] = 0xF6;
    record[8] = 0x01;
    record[17] = 0x80;
    fields.ShowAll(record, kAll);
    EXPECT_EQ(page.GetDlgItemText(kA1), "F6");
    EXPECT_EQ(page.Control<CMaskEdit>(kA1).Mask(), "&&");
    EXPECT_EQ(page.Control<CMaskEdit>(kE1).DisplayText(), "01");

    EXPECT_TRUE(fields.SwitchMode(ByteDisplayMode::Binary, kAll));
    EXPECT_FALSE(fields.SwitchMode(ByteDisplayMode::Binary, kAll)); // already binary
    EXPECT_EQ(page.GetDlgItemText(kA1), "11110110");
    EXPECT_EQ(page.GetDlgItemText(kE1), "00000001");
    EXPECT_EQ(page.GetDlgItemText(kK1), "10000000");
    EXPECT_EQ(page.Control<CMaskEdit>(kK1).Mask(), "########");
    EXPECT_EQ(page.Control<CMaskEdit>(kK1).DisplayText(), "10000000");

    std::array<std::uint8_t, 64> applied{};
    fields.ApplyAll(applied, kAll);
    EXPECT_EQ(applied, record);

    EXPECT_TRUE(fields.SwitchMode(ByteDisplayMode::Hex, kAll));
    EXPECT_EQ(page.GetDlgItemText(kE1), "01");
    EXPECT_EQ(page.GetDlgItemText(kK1), "80");
    EXPECT_EQ(page.GetDlgItemText(kA1), "F6");
}

TEST_F(ByteFieldsTest, AnEmptyFieldAppliesZeroAndUnlistedFieldsStay) {
    std::array<std::uint8_t, 64> record{};
    record.fill(0x55);
    page.SetDlgItemText(kA1, "");
    page.SetDlgItemText(kE1, "07");
    const int some[] = {kA1, kE1};
    fields.ApplyAll(record, some);
    EXPECT_EQ(record[4], 0);
    EXPECT_EQ(record[8], 7);
    EXPECT_EQ(record[17], 0x55);
}

TEST_F(ByteFieldsTest, DisplayButtonsLatchTheMode) {
    auto& hex = page.Control<CTvkBttn>(kHex);
    auto& binary = page.Control<CTvkBttn>(kBinary);
    panels::LatchDisplayButtons(hex, binary, ByteDisplayMode::Hex);
    EXPECT_EQ(hex.GetValue(), 1);
    EXPECT_EQ(binary.GetValue(), 0);
    panels::LatchDisplayButtons(hex, binary, ByteDisplayMode::Binary);
    panels::LatchDisplayButtons(hex, binary, ByteDisplayMode::Binary); // clicked again
    EXPECT_EQ(hex.GetValue(), 0);
    EXPECT_EQ(binary.GetValue(), 1);
}

} // namespace byte_fields_test
