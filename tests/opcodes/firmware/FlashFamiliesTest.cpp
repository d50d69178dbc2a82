// The Flash, FlashInfo and AppInfo requests against the simulated flash over UDP.

#include "src/link/COpcodeManager.h"
#include "src/opcodes/CAppInfoOpcode.h"
#include "src/opcodes/CFlashInfoOpcode.h"
#include "src/opcodes/CFlashOpcode.h"
#include "src/opcodes/SystemRequestApi_Firmware.h"
#include "src/opcodes/firmware/AppImageHeader.h"
#include "tests/opcodes/firmware/FlashLinkFixture.h"

#include <cstring>

namespace flash_families_test {

using flash_link_fixture::FlashLinkTest;

class FlashFamiliesTest : public FlashLinkTest {};

TEST_F(FlashFamiliesTest, FlashInformationByVersionAndResultWord) {
    struct Case {
        const char* what;
        std::optional<DWORD> version;
        std::optional<DWORD> result;
        BYTE status;
        DWORD sectorSize;
    };
    const Case cases[] = {
        {"version 16 accepted", 16, {}, 1, 0x10000},
        {"version 0 accepted", 0, {}, 1, 0x10000},
        {"version 17 is incompatible and zeroes the record", 17, {}, 7, 0},
        {"result word 12 fails whatever the record holds", 3, 12, 0, 0xAAAA},
    };
    for (const Case& c : cases) {
        WithFlash([&](sim::SimFlash& flash) {
            flash.faults.informationVersion = c.version;
            flash.faults.informationResult = c.result;
        });
        FLASH_INFORMATION info{};
        info.sectorSize = 0xAAAA;
        EXPECT_EQ(GetFlashInformationAPI(Session(), &info), c.status) << c.what;
        EXPECT_EQ(info.sectorSize, c.sectorSize) << c.what;
        if (c.status == 1) {
            EXPECT_EQ(info.flashBase, 0x01000000u) << c.what;
            EXPECT_EQ(info.version, *c.version) << c.what;
        }
    }
}

TEST_F(FlashFamiliesTest, BlankCheckAndSectorErase) {
    const DWORD sector = 0x01010000;
    BYTE blank = 9;
    EXPECT_EQ(CheckFlashSectorAPI(Session(), sector, &blank), 1);
    EXPECT_EQ(blank, 1);
    WithFlash([&](sim::SimFlash& flash) { flash.At(sector + 5)[0] = 0; });
    EXPECT_EQ(CheckFlashSectorAPI(Session(), sector, &blank), 1);
    EXPECT_EQ(blank, 0) << "result word 6: not blank";
    EXPECT_EQ(EraseFlashSectorAPI(Session(), sector), 1) << "result word 3";
    EXPECT_EQ(CheckFlashSectorAPI(Session(), sector, &blank), 1);
    EXPECT_EQ(blank, 1);
    WithFlash([](sim::SimFlash& flash) { flash.faults.sectorEraseFails = true; });
    EXPECT_EQ(EraseFlashSectorAPI(Session(), sector), 0) << "any other result word";
    EXPECT_EQ(EraseFlashAPI(Session()), 1) << "result word 0 is not 8";
}

TEST_F(FlashFamiliesTest, StatusByteOfTheAnswerIsPassedOnWhereTheFamilyLooksAtIt) {
    WithFlash([](sim::SimFlash& flash) { flash.faults.statusByte = 6; });
    FLASH_INFORMATION info{};
    BYTE blank = 0;
    BYTE found = 0;
    BYTE table[324] = {};
    DWORD type = 0;
    DWORD second = 0;
    EXPECT_EQ(GetFlashInformationAPI(Session(), &info), 6);
    EXPECT_EQ(CheckFlashSectorAPI(Session(), 0x01000000, &blank), 6);
    EXPECT_EQ(GetFromTargetAppInfoTableAPI(Session(), 1, table, &found), 6);
    EXPECT_EQ(SendToTargetAppInfoTableAPI(Session(), 1), 6);
    // FlashInfo commands 0 and 1 read only the result word.
    EXPECT_EQ(GetFromTargetFlashInfoAPI(Session()), 1);
    EXPECT_EQ(TargetFlashInfoCmd1API(Session(), 0x01000000, &type, &second), 1);
}

TEST_F(FlashFamiliesTest, AppInfoTableCopiesTheExtensionOnlyWithItsFlag) {
    WithFlash([](sim::SimFlash& flash) {
        flash.PlaceApplication(1, 0x20000, 1000, 0);
        flash.PlaceApplication(2, 0x40000, 1000, 2);
    });
    struct Case {
        BYTE type;
        std::size_t copied;
    };
    for (const Case c : {Case{1, 256}, Case{2, 324}}) {
        BYTE table[400];
        std::memset(table, 0xEE, sizeof table);
        BYTE found = 0;
        ASSERT_EQ(GetFromTargetAppInfoTableAPI(Session(), c.type, table, &found), 1);
        EXPECT_EQ(found, 1);
        EXPECT_EQ(table[c.copied - 1] == 0xEE, false);
        EXPECT_EQ(table[c.copied], 0xEE) << "nothing beyond " << c.copied;
        AppImageHeader header(table, AppImageHeader::kHostOrder);
        DWORD magic = 0;
        std::memcpy(&magic, table, 4);
        EXPECT_EQ(magic, AppImageHeader::kMagic1) << "converted to host order";
        EXPECT_EQ(header.GetAppType(), c.type);
        EXPECT_EQ(header.GetAppSize(), 1000u);
    }
    BYTE table[324] = {};
    BYTE found = 7;
    EXPECT_EQ(GetFromTargetAppInfoTableAPI(Session(), 3, table, &found), 1);
    EXPECT_EQ(found, 0);
}

TEST_F(FlashFamiliesTest, CrcCheckResultWords) {
    struct Case {
        DWORD result;
        BYTE answer;
    };
    for (const Case c : {Case{3, 0}, Case{0, 0}, Case{2, 1}, Case{1, 1}}) {
        WithFlash([&](sim::SimFlash& flash) { flash.faults.crcResult = c.result; });
        EXPECT_EQ(SendToTargetAppInfoTableAPI(Session(), 1), c.answer) << c.result;
    }
    WithFlash([](sim::SimFlash& flash) { flash.faults.crcUnanswered = true; });
    EXPECT_EQ(SendToTargetAppInfoTableAPI(Session(), 1), 2);
}

TEST_F(FlashFamiliesTest, FlashInfoTypeAtAddressAndText) {
    WithFlash([](sim::SimFlash& flash) { flash.PlaceApplication(5, 0x30000, 0x18000); });
    DWORD type = 77;
    DWORD second = 77;
    EXPECT_EQ(TargetFlashInfoCmd1API(Session(), 0x01040000, &type, &second), 1);
    EXPECT_EQ(type, 5u) << "the second sector of the application";
    EXPECT_EQ(TargetFlashInfoCmd1API(Session(), 0x01200000, &type, &second), 1);
    EXPECT_EQ(type, CFlashInfoOpcode::kNoApplication);

    char text[11] = {};
    DWORD number = 0;
    EXPECT_EQ(TargetFlashInfoCmd2API(Session(), text, &number), 1);
    EXPECT_EQ(std::string(text, 10), "SIM-FLASH1");
    EXPECT_EQ(number, 0x00020003u);
    EXPECT_EQ(GetFromTargetFlashInfoAPI(Session()), 1);
    DWORD refreshes = 0;
    WithFlash([&](sim::SimFlash& flash) { refreshes = flash.refreshes; });
    EXPECT_EQ(refreshes, 1u);
}

// A target that answers a FlashInfo command 1 with result word 0.
class RefusingFlashInfo final : public sim::FamilyModel {
public:
    std::vector<sim::ModelOut> Handle(const sim::OpcodeMessage& request) override {
        std::vector<BYTE> answer = request.payload;
        answer.resize(24);
        answer[8] = answer[9] = answer[10] = answer[11] = 0;
        answer[19] = 3;
        return {{sim::ReplyHeaderTo(request.header, 1), answer}};
    }
};

// A target whose answers stop after `keep` payload bytes.
class ShortAnswers final : public sim::FamilyModel {
public:
    explicit ShortAnswers(std::size_t keep) : m_keep(keep) {}
    std::vector<sim::ModelOut> Handle(const sim::OpcodeMessage& request) override {
        std::vector<BYTE> answer(request.payload.begin(),
                                 request.payload.begin() +
                                     std::min(m_keep, request.payload.size()));
        if (answer.size() > 11) {
            answer[11] = 1; // a result word that would mean success
        }
        return {{sim::ReplyHeaderTo(request.header, 1), answer}};
    }

private:
    std::size_t m_keep;
};

TEST_F(FlashFamiliesTest, FlashInfoCmd1WithResultZeroLeavesTheOutputs) {
    target.AddModel(23, std::make_unique<RefusingFlashInfo>());
    DWORD type = 77;
    DWORD second = 78;
    EXPECT_EQ(TargetFlashInfoCmd1API(Session(), 0x01000000, &type, &second), 0);
    EXPECT_EQ(type, 77u);
    EXPECT_EQ(second, 78u);
}

TEST_F(FlashFamiliesTest, ShortAnswersAreFailuresAndWriteNothing) {
    target.AddModel(20, std::make_unique<ShortAnswers>(100)); // a table cut short
    target.AddModel(23, std::make_unique<ShortAnswers>(12));  // a head cut short
    BYTE table[324];
    std::memset(table, 0xEE, sizeof table);
    BYTE found = 9;
    EXPECT_EQ(GetFromTargetAppInfoTableAPI(Session(), 1, table, &found), 0);
    EXPECT_EQ(found, 9);
    EXPECT_EQ(table[0], 0xEE);
    DWORD type = 77;
    DWORD second = 78;
    EXPECT_EQ(TargetFlashInfoCmd1API(Session(), 0, &type, &second), 0);
    EXPECT_EQ(type, 77u);
}

TEST_F(FlashFamiliesTest, UnansweredRequestsGiveTwoAndUnregisteredFamiliesFour) {
    EXPECT_TRUE(TargetFlashCmd5API(Session()) == 1) << "handed to the link, not waited for";
    target.SetAnswering(false);
    FLASH_INFORMATION info{};
    EXPECT_EQ(GetFlashInformationAPI(Session(), &info), 2);
    EXPECT_EQ(GetFromTargetFlashInfoAPI(Session()), 2);
    target.SetAnswering(true);
    ShutdownOpcodeManager();
    EXPECT_EQ(GetFlashInformationAPI(Session(), &info), 4);
    EXPECT_EQ(SendToTargetAppInfoTableAPI(Session(), 1), 4);
    EXPECT_EQ(GetFromTargetFlashInfoAPI(Session()), 4);
}

TEST(FlashFamilyRegistrationTest, NamesNumbersAndEventAnswers) {
    EXPECT_EQ(RegisterFlashOpcodeAPI(), 1);
    EXPECT_EQ(RegisterFlashOpcodeAPI(), 0) << "the slot is held by the first object";
    EXPECT_EQ(RegisterAppInfoOpcodeAPI(), 1);
    EXPECT_EQ(RegisterFlashInfoOpcodeAPI(), 1);
    COpcodeManager& manager = COpcodeManager::Instance();
    EXPECT_STREQ(manager.GetOpcodeName(2), "FlashOpcode");
    EXPECT_STREQ(manager.GetOpcodeName(20), "AppInfoOpcode");
    EXPECT_STREQ(manager.GetOpcodeName(23), "FlashInfoOpcode");
    const struct {
        DWORD opcode;
        int answer;
    } events[] = {{2, 0}, {20, 0}, {23, 1}};
    for (const auto& e : events) {
        CBaseOpcode* family = manager.GetOpcode(e.opcode);
        ASSERT_NE(family, nullptr);
        OpcodeHeader* message = family->NewMessage();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(family->HandleEvent(nullptr, message, nullptr, 18), e.answer) << e.opcode;
    }
    ShutdownOpcodeManager();
}

} // namespace flash_families_test
