// The optical (OC-n, STM-n) and electrical (EC-1/STM-0e/reference, STM-1e) interface steps:
// laser rules, the version rule, corrections of values a list does not offer, live and staged
// changes, the reference layout and the STM-1e row masks.

#include "tests/setup/SetupStepTestSupport.h"

#include "src/data/Inventory.h"
#include "src/setup/ElectricalSteps.h"
#include "src/setup/OpticalSteps.h"

#include <QWidget>

#include <cstring>

namespace interface_steps_test {

using setup::CzvtEC1Config;
using setup::CzvtOCNConfig;
using setup::CzvtSTM1eConfig;
using setup::CzvtSTMConfig;

struct Sent {
    static int Callback(void* self, DWORD id, void*) {
        static_cast<Sent*>(self)->ids.push_back(id);
        return 1;
    }
    std::size_t Of(DWORD id) const {
        return static_cast<std::size_t>(std::count(ids.begin(), ids.end(), id));
    }
    std::vector<DWORD> ids;
};

class InterfaceStepsTest : public setup_step_test_support::SetupStepFixture {
protected:
    void SetUp() override {
        SetupStepFixture::SetUp();
        uds.SetUpdateCallback(&Sent::Callback, &sent);
    }
    template <std::size_t N> std::array<BYTE, N> Read(uds::Accessor get) {
        std::array<BYTE, N> r{};
        uds::Args args;
        args.record = r.data();
        uds.RunAccessor(get, args);
        return r;
    }
    template <std::size_t N> void Write(uds::Accessor set, const std::array<BYTE, N>& r) {
        uds::Args args;
        args.source = r.data();
        uds.RunAccessor(set, args);
        sent.ids.clear();
    }
    std::array<BYTE, 20> Optical(uds::Accessor get) { return Read<20>(get); }
    std::array<BYTE, 36> Electrical(uds::Accessor get) { return Read<36>(get); }
    void Stage(int type, int variant, std::span<const BYTE> bytes) {
        host.blocks.SetWizardConfigBlock(type, bytes.data(), bytes.size(), variant);
        host.Take();
    }
    Sent sent;
};

using A = uds::Accessor;

TEST_F(InterfaceStepsTest, LaserControlsOlderThanVersionOneFourAreHidden) {
    struct Case {
        BYTE answer;
        const char* text;
        bool older;
    };
    const Case cases[] = {
        {1, "1.3.2", true},  {1, "1.3.9", true},  {1, "1.10.0", true}, {1, "1.4.0", false},
        {1, "1.5.0", false}, {1, "2.0.0", false}, {1, "n/a", false},   {0, "1.3.2", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(setup::IsModuleOlderThanLaserSetup(c.answer, c.text), c.older) << c.text;
    }
}

// The unit's inventory as the data layer reads it: the module's version words and the main
// board's serial number, which sorts by other rules.
class VersionSource final : public uds::InventorySource {
public:
    bool ReadVersions(uds::VersionQuadruples& out) override {
        out = {};
        out[0] = version;
        return true;
    }
    bool ReadBoards(std::vector<uds::BoardRecord>& out) override {
        out.clear();
        return true;
    }
    bool ReadFpgas(std::vector<uds::FpgaRecord>& out) override {
        out.clear();
        return true;
    }
    bool ReadManufacturing(DWORD, std::string& text, WORD& type) override {
        text = serial;
        type = 3;
        return true;
    }
    uds::Quadruple version{};
    std::string serial;
};

TEST_F(InterfaceStepsTest, TheWizardsLaserButtonsFollowTheModulesVersionNotItsSerialNumber) {
    struct Case {
        uds::Quadruple version;
        const char* serial;
        bool shown;
    };
    const Case cases[] = {
        {{1, 3, 2, 0}, "2A000001", false}, // older module, serial sorting above "1.4.0"
        {{1, 4, 0, 0}, "0A000001", true},  // current module, serial sorting below "1.4.0"
        {{2, 0, 0, 1}, "0A000001", true},  {{1, 10, 0, 0}, "9Z000001", false},
        {{0, 0, 0, 0}, "0A000001", true}, // "n/a"
    };
    // Kept to the end of the program: the data layer's inventory holds on to its source.
    static VersionSource source;
    uds.SetInventorySource(&source);
    for (const Case& c : cases) {
        source.version = c.version;
        source.serial = c.serial;
        uds.CreateInventory();
        char texts[48] = {};
        ASSERT_EQ(uds.GetVersionCount(texts), 1);
        auto record = Optical(A::GetOC12ConnectorConfig);
        record[19] = 3;
        Write(A::SetOC12ConnectorConfig, record);
        Stage(3, 1, record);
        auto& step = Open<CzvtOCNConfig>(112, 1, {29});
        EXPECT_EQ(Shown(step, 4271), c.shown) << texts << " / " << c.serial;
        EXPECT_EQ(Shown(step, 4272), c.shown) << texts << " / " << c.serial;
        EXPECT_EQ(Shown(step, 4808), c.shown) << texts << " / " << c.serial;
    }
    uds.DeleteInventory();
    uds.SetInventorySource(nullptr);
}

TEST_F(InterfaceStepsTest, OnlyFittedLasersAreShownInEitherMode) {
    struct Case {
        int mode;
        BYTE fitted;
        bool label1, onOff1, atSetup1, label2, onOff2, atSetup2;
    };
    const Case cases[] = {
        {0, 2, false, false, false, true, true, false},
        {1, 2, false, false, false, true, false, true},
        {0, 3, true, true, false, true, true, false},
        {1, 3, true, false, true, true, false, true},
        {1, 0, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        auto record = Optical(A::GetOC12ConnectorConfig);
        record[19] = c.fitted;
        Write(A::SetOC12ConnectorConfig, record);
        Stage(3, 1, record);
        auto& step = Open<CzvtOCNConfig>(112, c.mode, {29});
        EXPECT_EQ(Shown(step, 4808), c.label1) << c.mode << " " << int(c.fitted);
        EXPECT_EQ(Shown(step, 4807), c.onOff1) << c.mode << " " << int(c.fitted);
        EXPECT_EQ(Shown(step, 4271), c.atSetup1) << c.mode << " " << int(c.fitted);
        EXPECT_EQ(Shown(step, 4810), c.label2) << c.mode << " " << int(c.fitted);
        EXPECT_EQ(Shown(step, 4809), c.onOff2) << c.mode << " " << int(c.fitted);
        EXPECT_EQ(Shown(step, 4272), c.atSetup2) << c.mode << " " << int(c.fitted);
    }
}

TEST_F(InterfaceStepsTest, Oc192AndStm64HaveNoLoopbackRowButOcnStillCorrectsIt) {
    auto record = Optical(A::GetOC192ConnectorConfig);
    record[6] = 7; // not offered
    record[7] = 1;
    Write(A::SetOC192ConnectorConfig, record);
    auto& ocn = Open<CzvtOCNConfig>(112, 0, {31});
    EXPECT_FALSE(Shown(ocn, 4806));
    EXPECT_FALSE(Shown(ocn, 1611));
    EXPECT_EQ(Texts(ocn, 4806), (std::vector<std::string>{"On", "Off"}));
    const auto corrected = Optical(A::GetOC192ConnectorConfig);
    EXPECT_EQ(corrected[6], 0);
    EXPECT_EQ(corrected[7], 1);
    EXPECT_EQ(corrected[4], 6);

    auto& stm = Open<CzvtSTMConfig>(326, 0, {118});
    EXPECT_FALSE(Shown(stm, 3034));
    EXPECT_FALSE(Shown(stm, 3031));
    EXPECT_TRUE(Shown(stm, 3035));
}

TEST_F(InterfaceStepsTest, AClockModeNotOfferedIsShownAsInternalAndSentBack) {
    struct Case {
        int id;
        int kind;
        A get, set;
        BYTE code;
    };
    const Case cases[] = {
        {112, 28, A::GetOC3ConnectorConfig, A::SetOC3ConnectorConfig, 6},
        {326, 89, A::GetSTM1ConnectorConfig, A::SetSTM1ConnectorConfig, 4},
    };
    host.down[3] = true; // the STM-n step is live while the optical button is down
    for (const Case& c : cases) {
        auto record = Optical(c.get);
        record[7] = 3;
        Write(c.set, record);
        CDialog* step = c.id == 112 ? static_cast<CDialog*>(&Open<CzvtOCNConfig>(c.id, 0, {c.kind}))
                                    : &Open<CzvtSTMConfig>(c.id, 0, {c.kind});
        const int clock = c.id == 112 ? 2150 : 3035;
        auto& box = step->Control<CCustomComboBox>(clock);
        EXPECT_EQ(box.GetLBText(box.GetCurSel()), "Internal");
        const auto back = Optical(c.get);
        EXPECT_EQ(back[7], 0) << c.id;
        EXPECT_EQ(back[4], c.code) << c.id;
    }
}

TEST_F(InterfaceStepsTest, ASecondLaserClickBeforeTheEchoSendsNothing) {
    auto record = Optical(A::GetOC3ConnectorConfig);
    record[19] = 3;
    record[5] = 0;
    Write(A::SetOC3ConnectorConfig, record);
    auto& step = Open<CzvtOCNConfig>(112, 0, {28});
    Click(step, 4807);
    EXPECT_EQ(Optical(A::GetOC3ConnectorConfig)[5], 1);
    EXPECT_EQ(Optical(A::GetOC3ConnectorConfig)[4], 1);
    const std::size_t writes = sent.Of(28);
    Click(step, 4807);
    EXPECT_EQ(sent.Of(28), writes);
    EXPECT_EQ(Optical(A::GetOC3ConnectorConfig)[5], 1);
    EXPECT_EQ(step.Control<CTvkBttn>(4807).GetValue(), 0);
    EXPECT_EQ(step.WorkingRecord()[5], 0);
}

TEST_F(InterfaceStepsTest, StmStepInTheWizardIsLiveWhileTheOpticalButtonIsDown) {
    auto record = Optical(A::GetSTM4ConnectorConfig);
    record[7] = 2;
    Write(A::SetSTM4ConnectorConfig, record);
    auto staged = record;
    staged[7] = 1;
    for (bool down : {true, false}) {
        Stage(3, 6, staged);
        host.down[3] = down;
        auto& step = Open<CzvtSTMConfig>(326, 1, {90});
        EXPECT_EQ(step.WorkingRecord()[7], down ? 2 : 1);
        sent.ids.clear();
        Choose(step, 3034, 1);
        EXPECT_EQ(sent.Of(90), down ? 1u : 0u);
        EXPECT_EQ(Optical(A::GetSTM4ConnectorConfig)[6], down ? 1 : record[6]);
        // Wizard changes reach the staged block with Next.
        Click(step, 4240);
        BYTE block[20] = {};
        host.blocks.GetWizardConfigBlock(3, block, sizeof(block), 6);
        EXPECT_EQ(block[6], 1);
        EXPECT_EQ(block[4], 2);
        Write(A::SetSTM4ConnectorConfig, record);
    }
}

TEST_F(InterfaceStepsTest, LaserAtSetupOnlyEditsTheWorkingCopy) {
    auto record = Optical(A::GetOC48ConnectorConfig);
    record[19] = 3;
    record[10] = 0;
    Stage(3, 2, record);
    auto& step = Open<CzvtOCNConfig>(112, 1, {30});
    Click(step, 4272);
    EXPECT_EQ(step.WorkingRecord()[10], 1);
    EXPECT_EQ(sent.Of(30), 0u);
    Click(step, 1322);
    EXPECT_EQ(host.blocks.Byte(3, 2, 10), 1);
}

// --- Electrical ---------------------------------------------------------------------------------

TEST_F(InterfaceStepsTest, ReferenceInputStandAloneShowsOnlyTheTermination) {
    auto& sts1 = Open<CzvtEC1Config>(110, 0, {2});
    const int fullHeight = sts1.Widget()->height();
    auto& ds3 = Open<CzvtEC1Config>(110, 0, {0});
    EXPECT_EQ(Texts(ds3, CzvtEC1Config::IDC_TERM), (std::vector<std::string>{"Term", "DSX-MON"}));
    for (int id : {1051, 1599, 1054, 1601, 2148, 2147}) {
        EXPECT_FALSE(Shown(ds3, id)) << id;
    }
    EXPECT_TRUE(Shown(ds3, CzvtEC1Config::IDC_TERM));
    EXPECT_EQ(ds3.Widget()->height(), fullHeight - 75);
    EXPECT_EQ(ds3.Control<CTvkStatic>(1597).GetCaption(), "DS3 Ref. Interface Configuration");
    // Default in the left half, Close in the right half of the separator.
    const QRect line = ds3.GetDlgItem(4596)->Widget()->geometry();
    const QRect close = ds3.GetDlgItem(1322)->Widget()->geometry();
    const QRect defaults = ds3.GetDlgItem(1060)->Widget()->geometry();
    EXPECT_GE(close.left(), line.center().x());
    EXPECT_LE(defaults.right(), line.center().x());
    EXPECT_LE(close.bottom(), ds3.Widget()->height());
    // The electrical button is up, yet a termination change is sent at once.
    Choose(ds3, CzvtEC1Config::IDC_TERM, 1);
    EXPECT_EQ(Electrical(A::GetEC1ConnectorConfig)[6], 1);
    EXPECT_EQ(Electrical(A::GetEC1ConnectorConfig)[8], 4);
}

TEST_F(InterfaceStepsTest, Ec1ListsByInterface) {
    struct Case {
        int interface;
        std::vector<std::string> term, lbo;
        const char* title;
    };
    const Case cases[] = {
        {2, {"Term", "MON"}, {"HIGH", "DSX", "LOW"}, "STS-1 Interface Configuration"},
        {3, {"Term", "Monitor"}, {"HIGH", "NORMAL", "LOW"}, "STM-0e Interface Configuration"},
        {1, {"Term", "Monitor"}, {"HIGH", "NORMAL", "LOW"}, "E3 Ref. Interface Configuration"},
    };
    for (const Case& c : cases) {
        auto& step = Open<CzvtEC1Config>(110, 0, {c.interface});
        EXPECT_EQ(Texts(step, CzvtEC1Config::IDC_TERM), c.term) << c.interface;
        EXPECT_EQ(Texts(step, CzvtEC1Config::IDC_LBO), c.lbo) << c.interface;
        EXPECT_EQ(step.Control<CTvkStatic>(1597).GetCaption(), c.title);
    }
}

TEST_F(InterfaceStepsTest, Ec1InTheWizardKeepsChangesUntilItLeavesUnlessTheButtonIsDown) {
    for (bool down : {false, true}) {
        host.down[2] = down;
        auto& step = Open<CzvtEC1Config>(110, 1, {2});
        sent.ids.clear();
        Choose(step, CzvtEC1Config::IDC_LBO, 2);
        EXPECT_EQ(sent.Of(27), down ? 1u : 0u);
        EXPECT_TRUE(host.Take().empty());
        Click(step, 4240);
        EXPECT_EQ(host.blocks.Byte(2, 2, 4), 2);
        EXPECT_EQ(host.blocks.Byte(2, 2, 8), 1);
        EXPECT_EQ(Electrical(A::GetEC1ConnectorConfig)[4], down ? 2 : 0);
    }
}

TEST_F(InterfaceStepsTest, Stm1eRowsFollowTheTwoRowMasks) {
    struct Case {
        DWORD mask1, mask2;
        // Per row (LBO, loopback, termination, clock): shown, enabled.
        std::array<bool, 4> shown, enabled;
    };
    const Case cases[] = {
        {0x5, 0x1, {true, false, true, false}, {true, false, false, false}},
        {0x0, 0x8, {false, false, false, true}, {false, false, false, false}},
        {0xF, 0xF, {true, true, true, true}, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        auto record = Electrical(A::GetSTM1eConnectorConfig);
        std::memcpy(record.data() + 12, &c.mask1, 4);
        std::memcpy(record.data() + 16, &c.mask2, 4);
        const DWORD all = 0xF;
        for (int at : {20, 24, 28, 32}) {
            std::memcpy(record.data() + at, &all, 4);
        }
        Write(A::SetSTM1eConnectorConfig, record);
        auto& step = Open<CzvtSTM1eConfig>(409, 0, {});
        for (int row = 0; row < 4; ++row) {
            const int combo = CzvtSTM1eConfig::kRowCombo[row];
            const int label = CzvtSTM1eConfig::kRowLabel[row];
            EXPECT_EQ(Shown(step, combo), c.shown[row]) << c.mask1 << " row " << row;
            EXPECT_EQ(Shown(step, label), c.shown[row]) << c.mask1 << " row " << row;
            if (c.shown[row]) {
                EXPECT_EQ(step.GetDlgItem(combo)->IsWindowEnabled() != 0, c.enabled[row]) << row;
                EXPECT_EQ(step.Control<CTvkStatic>(label).IsEnabledLook(), c.enabled[row]) << row;
            }
        }
    }
}

TEST_F(InterfaceStepsTest, Stm1eListsHoldOnlyOfferedValues) {
    auto record = Electrical(A::GetSTM1eConnectorConfig);
    const DWORD all = 0xF, loop = 0x3, none = 0;
    std::memcpy(record.data() + 12, &all, 4);
    std::memcpy(record.data() + 16, &all, 4);
    std::memcpy(record.data() + 20, &all, 4);
    std::memcpy(record.data() + 24, &loop, 4);
    std::memcpy(record.data() + 28, &none, 4);
    std::memcpy(record.data() + 32, &all, 4);
    record[5] = 2;
    Write(A::SetSTM1eConnectorConfig, record);
    auto& step = Open<CzvtSTM1eConfig>(409, 0, {});
    EXPECT_EQ(Texts(step, 4724), (std::vector<std::string>{"On", "Off"}));
    auto& box = step.Control<CCustomComboBox>(4724);
    EXPECT_EQ(box.GetLBText(box.GetCurSel()), "On");
    // Not written back: only the clock mode is corrected.
    EXPECT_EQ(Electrical(A::GetSTM1eConnectorConfig)[5], 2);
    // An empty list stays empty and disabled.
    EXPECT_EQ(step.Control<CCustomComboBox>(4723).GetCount(), 0);
    EXPECT_FALSE(step.GetDlgItem(4723)->IsWindowEnabled());
}

TEST_F(InterfaceStepsTest, Stm1eStandAloneCloseSendsTheRecordOnceMore) {
    auto& step = Open<CzvtSTM1eConfig>(409, 0, {});
    sent.ids.clear();
    Click(step, 1322);
    EXPECT_EQ(sent.Of(194), 1u);
}

TEST_F(InterfaceStepsTest, Stm1eInTheWizardStagesEveryChangeAtOnce) {
    auto record = Electrical(A::GetSTM1eConnectorConfig);
    const DWORD all = 0xF;
    for (int at : {12, 16, 20, 24, 28, 32}) {
        std::memcpy(record.data() + at, &all, 4);
    }
    Stage(2, 4, record);
    auto& step = Open<CzvtSTM1eConfig>(409, 1, {});
    Choose(step, 4726, 2);
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"stage 2 4"}));
    EXPECT_EQ(host.blocks.Byte(2, 4, 7), 2);
    EXPECT_EQ(host.blocks.Byte(2, 4, 8), 8);
    EXPECT_EQ(sent.Of(194), 0u);
}

} // namespace interface_steps_test
