#include "src/opcodes/firmware/AppImageHeader.h"

#include "src/core/Crc32.h"
#include "tests/opcodes/firmware/FirmwareImages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace app_image_header_test {

using firmware_images::GetBig32;
using firmware_images::MakeHeader;
using firmware_images::PutBig32;

DWORD Crc(const BYTE* bytes, std::size_t n) {
    return Crc32Final(Crc32Update(Crc32Init(), bytes, n));
}

TEST(AppImageHeaderTest, SoundHeaderValidatesAndReadsInHostOrder) {
    auto bytes = MakeHeader(4, 0x01A00000, 5000);
    AppImageHeader header(bytes.data(), 0);
    EXPECT_TRUE(header.Validate());
    EXPECT_EQ(header.GetAppType(), 4u);
    EXPECT_EQ(header.GetLoadOffset(), 0x200000u) << "only the low 23 bits";
    EXPECT_EQ(header.GetAppSize(), 5000u);
    EXPECT_STREQ(header.GetAppTypeName(), "FPGA load 1");
    EXPECT_STREQ(header.GetErrorText(), "No error");
}

struct Broken {
    const char* what;
    std::size_t at;
    DWORD value;
    bool fixCrc;
    int result;
    const char* text;
};

TEST(AppImageHeaderTest, ValidationResultsInOrder) {
    const Broken cases[] = {
        {"first magic", 0, 0xF0A1F0A2u, true, 1, "Invalid Magic 1"},
        {"second magic", 4, 0, true, 2, "Invalid Magic 2"},
        {"length 241 even with a CRC over 241 bytes", 8, 241, true, 3, "Invalid length"},
        {"a changed byte", 20, 1, false, 4, "Invalid CRC"},
        {"type 10 with a right CRC", 12, 10, true, 5, "Invalid apptype"},
    };
    for (const Broken& c : cases) {
        auto bytes = MakeHeader(1, 0, 100);
        PutBig32(&bytes[c.at], c.value);
        if (c.fixCrc) {
            const DWORD length = c.at == 8 ? c.value : 240;
            PutBig32(&bytes[252], Crc(bytes.data(), length));
        }
        AppImageHeader header(bytes.data(), 0);
        EXPECT_FALSE(header.Validate()) << c.what;
        EXPECT_EQ(header.LastResult(), c.result) << c.what;
        EXPECT_STREQ(header.GetErrorText(), c.text) << c.what;
    }
}

TEST(AppImageHeaderTest, ChangingTheTypeRewritesTheImageBytesAndTheCrc) {
    auto bytes = MakeHeader(1, 0x1000, 100);
    const auto before = bytes;
    AppImageHeader header(bytes.data(), 0);
    ASSERT_TRUE(header.SetAppType(2));
    EXPECT_EQ(GetBig32(&bytes[12]), 2u);
    EXPECT_EQ(GetBig32(&bytes[252]), Crc(bytes.data(), 240));
    EXPECT_NE(GetBig32(&bytes[252]), GetBig32(&before[252]));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if ((i < 12 || i > 15) && (i < 252)) {
            ASSERT_EQ(bytes[i], before[i]) << "byte " << i;
        }
    }
    EXPECT_TRUE(header.Validate());
    ASSERT_TRUE(header.SetLoadOffset(0x00812345));
    EXPECT_EQ(GetBig32(&bytes[16]), 0x00812345u);
    EXPECT_EQ(header.GetLoadOffset(), 0x012345u);
    EXPECT_TRUE(AppImageHeader(bytes.data(), 0).Validate());
}

TEST(AppImageHeaderTest, HostOrderTableIsReadAndWrittenWithoutConversion) {
    auto bytes = MakeHeader(3, 0x40000, 77);
    AppImageHeader::Convert(bytes.data());
    DWORD raw;
    std::memcpy(&raw, &bytes[12], 4);
    EXPECT_EQ(raw, 3u);
    AppImageHeader header(bytes.data(), AppImageHeader::kHostOrder);
    EXPECT_EQ(header.GetAppType(), 3u);
    EXPECT_EQ(header.GetLoadOffset(), 0x40000u);
    ASSERT_TRUE(header.SetAppSize(99));
    std::memcpy(&raw, &bytes[20], 4);
    EXPECT_EQ(raw, 99u);
}

TEST(AppImageHeaderTest, ExtensionIsReadOnlyWithItsFlag) {
    auto plain = MakeHeader(1, 0, 10);
    plain.resize(324, 0xEE); // whatever follows the header in the image
    AppImageHeader header(plain.data(), 0);
    for (std::size_t i = 256; i < 324; ++i) {
        ASSERT_EQ(header.Working()[i], 0) << i;
    }
    EXPECT_FALSE(header.SetExtensionText("x")) << "no extension to write into";
    auto extended = MakeHeader(1, 0, 10, true);
    AppImageHeader withExtension(extended.data(), 0);
    DWORD first;
    std::memcpy(&first, withExtension.Working() + 256, 4);
    EXPECT_EQ(first, 0x11223344u);
    EXPECT_TRUE(withExtension.SetExtensionValue2(7));
    EXPECT_EQ(GetBig32(&extended[260]), 7u);
}

TEST(AppImageHeaderTest, FitsNeedsTheWholeHeader) {
    auto plain = MakeHeader(1, 0, 10);
    auto extended = MakeHeader(1, 0, 10, true);
    EXPECT_TRUE(AppImageHeader::Fits(plain.data(), 256));
    EXPECT_FALSE(AppImageHeader::Fits(plain.data(), 255));
    EXPECT_FALSE(AppImageHeader::Fits(extended.data(), 256));
    EXPECT_TRUE(AppImageHeader::Fits(extended.data(), 324));
    EXPECT_FALSE(AppImageHeader::Fits(nullptr, 400));
}

TEST(AppImageHeaderTest, TextSettersAlwaysEndTheField) {
    auto bytes = MakeHeader(1, 0, 10, true);
    AppImageHeader header(bytes.data(), 0);
    const std::string longText(150, 'a');
    ASSERT_TRUE(header.SetText1(longText.c_str()));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[44])), std::string(99, 'a'));
    ASSERT_TRUE(header.SetText2("second"));
    EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[144]), "second");
    ASSERT_TRUE(header.SetExtensionText(longText.c_str()));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[264])), std::string(59, 'a'));
    EXPECT_TRUE(AppImageHeader(bytes.data(), 0).Validate());
}

TEST(AppImageHeaderTest, TypeNames) {
    const char* names[] = {"Boot",        "Application 1",     "Application 2", "Application 3",
                           "FPGA load 1", "Permanent storage", "Logger",        "FPGA load 2",
                           "FPGA load 3", "FPGA load 4"};
    for (DWORD t = 0; t < 10; ++t) {
        EXPECT_STREQ(AppImageHeader::AppTypeName(t), names[t]);
    }
}

} // namespace app_image_header_test
