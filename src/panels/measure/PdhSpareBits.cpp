#include "src/panels/measure/PdhSpareBits.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/opcodes/records/RoundTripDelayRecords.h"
#include "src/panels/measure/PdhSpareBitsResource.h"
#include "src/text/E1Texts.h"
#include "src/text/MeasurementTexts.h"
#include "src/text/PanelTitleTexts.h"
#include "src/text/TextTable.h"

#include <cstring>
#include <string>

namespace pdh_spare_bits_dlg {

using namespace pdh_spare_bits;
using ui::ControlTemplate;
using ui::Ctl;

constexpr ControlTemplate Label(int id, const char* text, int x, int y, int cx) {
    return {id, Ctl::TvkLabel, text, 0, false, {x, y, cx, 10}};
}
constexpr ControlTemplate Small(int n, const char* text, int x, int y, int cx) {
    return {IDC_SMALL_FIRST + n, Ctl::Static, text, 0, false, {x, y, cx, 9}};
}
constexpr ControlTemplate List(int id, int x, int y, int cx) {
    return {id, Ctl::Combo, "", 0, false, {x, y, cx, 12}};
}
constexpr ControlTemplate Text(int id, int x, int y, int cx) {
    return {id,    Ctl::Edit,     "", ui::style::kEditReadOnly | ui::style::kAlignCenter,
            false, {x, y, cx, 12}};
}

constexpr int kRx = 264;  // the receive side starts here
constexpr int kBits = 12; // first bit column after the "S"
constexpr int kStep = 34;
constexpr int kBitWidth = 32;

// In dialog units; the panel fits the upper half (774 x 249 pixels).
constexpr ControlTemplate kControls[] = {
    {IDC_TITLE, Ctl::TvkLabel, "PDH Spare Bits", 0, false, {4, 2, 200, 12}},
    {IDC_PANEL_CONFIG, Ctl::TvkButton, "Panel Config.", 0, false, {440, 2, 72, 12}},
    Label(IDC_TRANSMIT, "Transmit", 4, 16, 100),
    Label(IDC_RECEIVE, "Receive", kRx, 16, 100),
    // E1 additional bits.
    Label(IDC_TX_E1_LABEL, "", 4, 28, 240),
    Label(IDC_RX_E1_LABEL, "", kRx, 28, 240),
    Small(0, "S", 4, 40, 8),
    Small(1, "i0", kBits, 40, 20),
    Small(2, "i1", kBits + kStep, 40, 20),
    Small(3, "a4", kBits + 2 * kStep, 40, 20),
    Small(4, "a5", kBits + 3 * kStep, 40, 20),
    Small(5, "a6", kBits + 4 * kStep, 40, 20),
    Small(6, "a7", kBits + 5 * kStep, 40, 20),
    Small(7, "a8", kBits + 6 * kStep, 40, 20),
    Small(8, "S", kRx, 40, 8),
    Small(9, "i0", kRx + kBits, 40, 20),
    Small(10, "i1", kRx + kBits + kStep, 40, 20),
    Small(11, "a4", kRx + kBits + 2 * kStep, 40, 20),
    Small(12, "a5", kRx + kBits + 3 * kStep, 40, 20),
    Small(13, "a6", kRx + kBits + 4 * kStep, 40, 20),
    Small(14, "a7", kRx + kBits + 5 * kStep, 40, 20),
    Small(15, "a8", kRx + kBits + 6 * kStep, 40, 20),
    List(IDC_TX_SI0, kBits, 50, kBitWidth),
    List(IDC_TX_SI1, kBits + kStep, 50, kBitWidth),
    List(IDC_TX_SA4, kBits + 2 * kStep, 50, kBitWidth),
    List(IDC_TX_SA5, kBits + 3 * kStep, 50, kBitWidth),
    List(IDC_TX_SA6, kBits + 4 * kStep, 50, kBitWidth),
    List(IDC_TX_SA7, kBits + 5 * kStep, 50, kBitWidth),
    List(IDC_TX_SA8, kBits + 6 * kStep, 50, kBitWidth),
    Text(IDC_RX_SI0, kRx + kBits, 50, kBitWidth),
    Text(IDC_RX_SI1, kRx + kBits + kStep, 50, kBitWidth),
    Text(IDC_RX_SA4, kRx + kBits + 2 * kStep, 50, kBitWidth),
    Text(IDC_RX_SA5, kRx + kBits + 3 * kStep, 50, kBitWidth),
    Text(IDC_RX_SA6, kRx + kBits + 4 * kStep, 50, kBitWidth),
    Text(IDC_RX_SA7, kRx + kBits + 5 * kStep, 50, kBitWidth),
    Text(IDC_RX_SA8, kRx + kBits + 6 * kStep, 50, kBitWidth),
    // TS16 frame 0.
    Label(IDC_TX_TS16_LABEL, "", 4, 67, 150),
    List(IDC_TX_TS16, 160, 66, 50),
    Label(IDC_RX_TS16_LABEL, "", kRx, 67, 150),
    Text(IDC_RX_TS16, kRx + 156, 66, 50),
    // E2 in E3: bit 12 of each tributary.
    Label(IDC_TX_E2_LABEL, "", 4, 82, 240),
    Label(IDC_RX_E2_LABEL, "", kRx, 82, 240),
    Small(16, "TS1", 4, 96, 16),
    List(IDC_TX_E2_TS1, 22, 94, 36),
    Small(17, "TS2", 66, 96, 16),
    List(IDC_TX_E2_TS2, 84, 94, 36),
    Small(18, "TS3", 128, 96, 16),
    List(IDC_TX_E2_TS3, 146, 94, 36),
    Small(19, "TS4", 190, 96, 16),
    List(IDC_TX_E2_TS4, 208, 94, 36),
    Small(20, "TS1", kRx, 96, 16),
    Text(IDC_RX_E2_TS1, kRx + 18, 94, 36),
    Small(21, "TS2", kRx + 62, 96, 16),
    Text(IDC_RX_E2_TS2, kRx + 80, 94, 36),
    Small(22, "TS3", kRx + 124, 96, 16),
    Text(IDC_RX_E2_TS3, kRx + 142, 94, 36),
    Small(23, "TS4", kRx + 186, 96, 16),
    Text(IDC_RX_E2_TS4, kRx + 204, 94, 36),
    // E3 and E4.
    Label(IDC_TX_E3_LABEL, "", 4, 111, 150),
    List(IDC_TX_E3, 160, 110, 50),
    Label(IDC_RX_E3_LABEL, "", kRx, 111, 150),
    Text(IDC_RX_E3, kRx + 156, 110, 50),
    Label(IDC_TX_E4_LABEL, "", 4, 125, 150),
    List(IDC_TX_E4, 160, 124, 50),
    Label(IDC_RX_E4_LABEL, "", kRx, 125, 150),
    Text(IDC_RX_E4, kRx + 156, 124, 50),
    {IDC_UPDATE_TX, Ctl::TvkButton, "Update Tx", 0, false, {4, 139, 60, 13}},
    {IDC_DEFAULT, Ctl::TvkButton, "Default", 0, false, {68, 139, 60, 13}},
};
constexpr ui::DialogTemplate kTemplate{IDD, 516, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr int kHelpControls[] = {
    IDC_TX_SI0,    IDC_TX_SI1,  IDC_TX_SA4,    IDC_TX_SA5,    IDC_TX_SA6,       IDC_TX_SA7,
    IDC_TX_SA8,    IDC_TX_TS16, IDC_TX_E2_TS1, IDC_TX_E2_TS2, IDC_TX_E2_TS3,    IDC_TX_E2_TS4,
    IDC_TX_E3,     IDC_RX_SI0,  IDC_RX_SI1,    IDC_RX_SA4,    IDC_RX_SA5,       IDC_RX_SA6,
    IDC_RX_SA7,    IDC_RX_SA8,  IDC_RX_TS16,   IDC_RX_E2_TS1, IDC_RX_E2_TS2,    IDC_RX_E2_TS3,
    IDC_RX_E2_TS4, IDC_RX_E3,   IDC_DEFAULT,   IDC_UPDATE_TX, IDC_PANEL_CONFIG, IDC_TX_E4,
    IDC_RX_E4,
};
constexpr std::array<ui::HelpRow, std::size(kHelpControls)> HelpTable() {
    std::array<ui::HelpRow, std::size(kHelpControls)> rows{};
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const DWORD id = 0x6D001 + static_cast<DWORD>(n);
        rows[n] = {kHelpControls[n], id, id};
    }
    return rows;
}
constexpr auto kHelp = HelpTable();

constexpr DWORD kChannels[] = {73, 77, 69, 185};

constexpr int kTxSi[] = {IDC_TX_SI0, IDC_TX_SI1};
constexpr int kRxSi[] = {IDC_RX_SI0, IDC_RX_SI1};
constexpr int kTxSa[] = {IDC_TX_SA4, IDC_TX_SA5, IDC_TX_SA6, IDC_TX_SA7, IDC_TX_SA8};
constexpr int kRxSa[] = {IDC_RX_SA4, IDC_RX_SA5, IDC_RX_SA6, IDC_RX_SA7, IDC_RX_SA8};
// E2 tributary lists and texts by bit 1 to 4 of the record byte.
constexpr int kTxE2ByBit[] = {IDC_TX_E2_TS4, IDC_TX_E2_TS3, IDC_TX_E2_TS2, IDC_TX_E2_TS1};
constexpr int kRxE2ByBit[] = {IDC_RX_E2_TS4, IDC_RX_E2_TS3, IDC_RX_E2_TS2, IDC_RX_E2_TS1};

// Record offsets.
constexpr std::size_t kE1Framing = 5;
constexpr std::size_t kE1Code = 81;
constexpr std::size_t kE1Si = 85;
constexpr std::size_t kE1Ts16 = 86;
constexpr std::size_t kE1Sa = 87;
constexpr std::size_t kE1RxSi = 194;
constexpr std::size_t kE1RxTs16 = 195;
constexpr std::size_t kE1RxSa = 196;
constexpr std::size_t kE3Framing = 4;
constexpr std::size_t kE3Code = 79;
constexpr std::size_t kE3Bit = 85;
constexpr std::size_t kE3RxBit = 132;
constexpr std::size_t kE123Code = 34;
constexpr std::size_t kE123Bits = 38;
constexpr std::size_t kE123RxBits = 142;
constexpr std::size_t kE4Present = 4;
constexpr std::size_t kE4Code = 79;
constexpr std::size_t kE4Bits = 85;
constexpr std::size_t kE4RxBits = 212;

BYTE ByteAt(const std::vector<BYTE>& record, std::size_t at) {
    return at < record.size() ? record[at] : 0;
}
void PutWord(std::vector<BYTE>& record, std::size_t at, DWORD value) {
    if (at + sizeof value <= record.size()) {
        std::memcpy(record.data() + at, &value, sizeof value);
    }
}
DWORD WordAt(const std::vector<BYTE>& record, std::size_t at) {
    DWORD value = 0;
    if (at + sizeof value <= record.size()) {
        std::memcpy(&value, record.data() + at, sizeof value);
    }
    return value;
}

// TS16 frame 0 byte: bit 3 is bit 5, bit 1 is bit 7, bit 0 is bit 8.
int Ts16Value(BYTE byte) {
    return ((byte >> 3) & 1) * 4 + ((byte >> 1) & 1) * 2 + (byte & 1);
}
BYTE WithTs16(BYTE byte, int value) {
    byte = static_cast<BYTE>(byte & ~0x0B);
    return static_cast<BYTE>(byte | (((value >> 2) & 1) << 3) | (((value >> 1) & 1) << 1) |
                             (value & 1));
}

template <class Record>
std::vector<BYTE> ReadAs(BYTE (CUpdateDataStruct::*get)(Record&, BYTE), CUpdateDataStruct* data) {
    Record record{};
    if (data != nullptr) {
        (data->*get)(record, 0);
    }
    std::vector<BYTE> bytes(sizeof record);
    std::memcpy(bytes.data(), &record, sizeof record);
    return bytes;
}
template <class Record>
void SendAs(BYTE (CUpdateDataStruct::*set)(const Record&), CUpdateDataStruct* data,
            const std::vector<BYTE>& bytes) {
    Record record{};
    std::memcpy(&record, bytes.data(), std::min(sizeof record, bytes.size()));
    if (data != nullptr) {
        (data->*set)(record);
    }
}

std::vector<BYTE> E1Generator(CUpdateDataStruct* d) {
    return ReadAs(&CUpdateDataStruct::GetE1GeneratorConfig, d);
}
std::vector<BYTE> E1Analyser(CUpdateDataStruct* d) {
    return ReadAs(&CUpdateDataStruct::GetE1AnalyserConfig, d);
}
std::vector<BYTE> E3Generator(CUpdateDataStruct* d) {
    return ReadAs(&CUpdateDataStruct::GetE3GeneratorConfig, d);
}
std::vector<BYTE> E3Analyser(CUpdateDataStruct* d) {
    return ReadAs(&CUpdateDataStruct::GetE3AnalyserConfig, d);
}
std::vector<BYTE> E123Generator(CUpdateDataStruct* d) {
    return ReadAs(&CUpdateDataStruct::GetE123GeneratorConfig, d);
}
std::vector<BYTE> E123Analyser(CUpdateDataStruct* d) {
    return ReadAs(&CUpdateDataStruct::GetE123AnalyserConfig, d);
}
std::vector<BYTE> E4Generator(CUpdateDataStruct* d) {
    return ReadAs(&CUpdateDataStruct::GetE4GeneratorConfig, d);
}
std::vector<BYTE> E4Analyser(CUpdateDataStruct* d) {
    return ReadAs(&CUpdateDataStruct::GetE4AnalyserConfig, d);
}

panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtPDHSpareBits::kPanelId;
    params.channels = kChannels;
    params.windowHelpId = IDD;
    params.help = kHelp;
    params.helpDefault = 0x6D000;
    params.helpDefaultSdh = 0x6D000;
    params.helpShiftHalves = true;
    return params;
}

} // namespace pdh_spare_bits_dlg

namespace sb = pdh_spare_bits_dlg;

CzvtPDHSpareBits::CzvtPDHSpareBits(CWnd* host, CUpdateDataStruct* data)
    : CzvtPanelBase(sb::kTemplate, host, data, sb::Params()) {
    namespace ids = pdh_spare_bits;
    MapClick(ids::IDC_UPDATE_TX, [this] { OnUpdateTx(); });
    MapClick(ids::IDC_DEFAULT, [this] { OnDefault(); });
    MapClick(ids::IDC_PANEL_CONFIG, [this] { OpenPanelConfig(); });
    Create(host);
}

CzvtPDHSpareBits::~CzvtPDHSpareBits() {
    DestroyWindow();
}

BOOL CzvtPDHSpareBits::OnInitDialog() {
    namespace ids = pdh_spare_bits;
    CDialog::OnInitDialog();
    ApplyColourScheme();
    m_types = {0, 0};
    UpdateCaptions();
    SetWindowContextHelpId(ids::IDD);
    for (const ui::ControlTemplate& control : sb::kControls) {
        if (control.kind == ui::Ctl::Combo) {
            const int fontControls[] = {control.id};
            ApplyPageFont(fontControls);
            auto& combo = Control<CCustomComboBox>(control.id);
            combo.SetItemHeight(-1, 16);
            combo.SetItemHeight(0, CCustomComboBox::kItemHeight);
        }
    }
    // The E2, E3 and E4 lists keep the items of the dialog.
    for (int id : {ids::IDC_TX_E2_TS1, ids::IDC_TX_E2_TS2, ids::IDC_TX_E2_TS3, ids::IDC_TX_E2_TS4,
                   ids::IDC_TX_E3}) {
        auto& combo = Control<CCustomComboBox>(id);
        for (int bit = 0; bit < 2; ++bit) {
            combo.InsertString(bit, g_strOneBitCodes.Text(static_cast<std::size_t>(bit)));
            combo.SetItemData(bit, static_cast<std::uintptr_t>(bit));
        }
    }
    auto& e4 = Control<CCustomComboBox>(ids::IDC_TX_E4);
    for (int value = 0; value < 8; ++value) {
        e4.InsertString(value, g_strThreeBitCodes.Text(static_cast<std::size_t>(value)));
        e4.SetItemData(value, static_cast<std::uintptr_t>(value));
    }
    m_framing = -1;
    m_available = {2, 2, 2, 2};
    m_e1Generator = sb::E1Generator(nullptr);
    m_e3Generator = sb::E3Generator(nullptr);
    m_e123Generator = sb::E123Generator(nullptr);
    m_e4Generator = sb::E4Generator(nullptr);
    m_e1Analyser = sb::E1Analyser(nullptr);
    m_e3Generator[sb::kE3Framing] = 255;
    m_e4Generator[sb::kE4Present] = 255;
    SubscribeChannels();
    return TRUE;
}

uds::ResourceOwnership CzvtPDHSpareBits::Owners() const {
    uds::ResourceOwnership table{};
    table.fill(-1);
    if (m_pUDS != nullptr) {
        m_pUDS->GetResourceOwnership(table);
    }
    return table;
}

void CzvtPDHSpareBits::ApplyCaptions() {
    namespace ids = pdh_spare_bits;
    const bool sdh = m_pUDS != nullptr && m_pUDS->IsSdhNaming();
    const auto caption = [this](std::initializer_list<int> list, const std::string& text) {
        for (int id : list) {
            Control<CTvkStatic>(id).SetCaption(text);
        }
    };
    const TextTable& names = sdh ? g_strSpareBitCaptions : g_strSpareBitNamesSonet;
    caption({ids::IDC_TITLE}, g_strPanelTitles.Text(kPanelId));
    caption({ids::IDC_TX_E1_LABEL, ids::IDC_RX_E1_LABEL}, names.Text(0));
    caption({ids::IDC_TX_E2_LABEL, ids::IDC_RX_E2_LABEL}, names.Text(1));
    caption({ids::IDC_TX_E3_LABEL, ids::IDC_RX_E3_LABEL}, names.Text(2));
    caption({ids::IDC_TX_TS16_LABEL, ids::IDC_RX_TS16_LABEL}, g_strSpareBitCaptions.Text(3));
    caption({ids::IDC_TX_E4_LABEL, ids::IDC_RX_E4_LABEL}, g_strSpareBitCaptions.Text(sdh ? 10 : 9));
    caption({ids::IDC_TRANSMIT}, g_strSpareBitCaptions.Text(7));
    caption({ids::IDC_RECEIVE}, g_strSpareBitCaptions.Text(8));
    Control<CTvkBttn>(ids::IDC_UPDATE_TX).SetCaption(g_strSpareBitCaptions.Text(4));
    Control<CTvkBttn>(ids::IDC_DEFAULT).SetCaption(g_strSpareBitCaptions.Text(5));
    Control<CTvkBttn>(ids::IDC_PANEL_CONFIG).SetCaption(g_strSpareBitCaptions.Text(6));
}

void CzvtPDHSpareBits::OnShowWindow(BOOL show) {
    m_bShown = show ? 1 : 0;
    if (!show) {
        SetSubscriptionsActive(false);
        return;
    }
    SetFocus();
    UpdateTestCaseGroups();
    UpdateCaptions();
    if (IsShown()) {
        RefreshFromRecord();
    }
    ApplySpareBitsLock();
}

void CzvtPDHSpareBits::RefreshFromRecord() {
    RxE1();
    RxE3();
    RxE2();
    RxE4();
    TxE1();
    TxE3();
    TxE2();
    TxE4();
}

void CzvtPDHSpareBits::OnTargetEvent(DWORD itemId, void* data) {
    (void)data;
    switch (itemId) {
    case kTestCaseItem:
        UpdateTestCaseGroups();
        break;
    case 72:
        TxE1();
        break;
    case 73:
        RxE1();
        break;
    case 68:
        TxE3();
        break;
    case 69:
        RxE3();
        break;
    case 76:
        TxE2();
        break;
    case 77:
        RxE2();
        break;
    case 184:
        TxE4();
        break;
    case 185:
        RxE4();
        break;
    case kRoundTripDelayItem:
        ApplySpareBitsLock();
        break;
    default:
        break;
    }
}

void CzvtPDHSpareBits::EnableIds(std::initializer_list<int> ids, bool enable) {
    for (int id : ids) {
        if (CWnd* control = GetDlgItem(id)) {
            control->EnableWindow(enable);
        }
    }
}

void CzvtPDHSpareBits::EnableGroup(Group group, bool enable) {
    namespace ids = pdh_spare_bits;
    switch (group) {
    case kE1:
        for (std::size_t i = 0; i < 2; ++i) {
            EnableIds({sb::kTxSi[i], sb::kRxSi[i]}, enable);
        }
        for (std::size_t i = 0; i < 5; ++i) {
            EnableIds({sb::kTxSa[i], sb::kRxSa[i]}, enable);
        }
        EnableIds({ids::IDC_TX_TS16, ids::IDC_RX_TS16}, enable);
        break;
    case kE3:
        EnableIds({ids::IDC_TX_E3, ids::IDC_RX_E3}, enable);
        break;
    case kE2InE3:
        EnableIds({ids::IDC_TX_E3, ids::IDC_RX_E3}, enable);
        for (std::size_t i = 0; i < 4; ++i) {
            EnableIds({sb::kTxE2ByBit[i], sb::kRxE2ByBit[i]}, enable);
        }
        break;
    case kE4:
        EnableIds({ids::IDC_TX_E4, ids::IDC_RX_E4}, enable);
        break;
    default:
        break;
    }
}

void CzvtPDHSpareBits::SetDataControlsEnabled(bool enable) {
    for (std::size_t g = 0; g < kGroupCount; ++g) {
        EnableGroup(static_cast<Group>(g), enable);
    }
}

void CzvtPDHSpareBits::UpdateTestCaseGroups() {
    namespace ids = pdh_spare_bits;
    std::array<std::uint8_t, panels::kTestCaseSize> fresh{};
    if (m_pUDS != nullptr) {
        m_pUDS->GetTestCaseConfig(reinterpret_cast<TEST_CASE_CONFIG&>(fresh), 0);
    }
    const std::array<DWORD, 2> types{panels::TestTypeCodeOf(fresh, 0),
                                     panels::TestTypeCodeOf(fresh, 1)};
    if (types == m_types) {
        return;
    }
    m_types = types;
    const uds::ResourceOwnership owners = Owners();
    // E1.
    const BYTE e1 = owners[2] != -1 ? 1 : 0;
    if (e1 != m_available[kE1]) {
        m_available[kE1] = e1;
        EnableGroup(kE1, e1 != 0);
        TxE1();
        RxE1();
    }
    // E3.
    const BYTE e3 = owners[3] != -1 ? 1 : 0;
    if (e3 != m_available[kE3] && m_e3Generator[sb::kE3Framing] != 0) {
        m_available[kE3] = e3;
        if (owners[6] == -1) {
            EnableIds({ids::IDC_TX_E3, ids::IDC_RX_E3}, e3 != 0);
        }
        TxE3();
        RxE3();
    }
    // E2 in E3.
    const BYTE e2 = owners[6] != -1 ? 1 : 0;
    if (e2 != m_available[kE2InE3]) {
        m_available[kE2InE3] = e2;
        if (m_available[kE3] == 0) {
            EnableIds({ids::IDC_TX_E3, ids::IDC_RX_E3}, e2 != 0);
        }
        for (std::size_t i = 0; i < 4; ++i) {
            EnableIds({sb::kTxE2ByBit[i], sb::kRxE2ByBit[i]}, e2 != 0);
        }
        TxE2();
        RxE2();
    }
    // E4.
    const BYTE wanted = owners[4] != -1 || owners[7] != -1 ? 1 : 0;
    if (wanted != m_available[kE4] && m_e4Generator[sb::kE4Present] != 0) {
        const std::vector<BYTE> generator = sb::E4Generator(m_pUDS);
        const BYTE e4 = wanted != 0 && sb::ByteAt(generator, sb::kE4Present) != 0 ? 1 : 0;
        m_available[kE4] = e4;
        EnableIds({ids::IDC_TX_E4, ids::IDC_RX_E4}, e4 != 0);
        TxE4();
        if (e4 != 0) {
            ShowE4Received(sb::E4Analyser(m_pUDS));
        } else {
            SetDlgItemText(ids::IDC_RX_E4, "n/a");
            Control<CCustomComboBox>(ids::IDC_TX_E4).SetCurSel(-1);
        }
    }
}

void CzvtPDHSpareBits::TxE1() {
    namespace ids = pdh_spare_bits;
    if (m_available[kE1] == 0) {
        for (int id : {ids::IDC_TX_SI0, ids::IDC_TX_SI1, ids::IDC_TX_SA4, ids::IDC_TX_SA5,
                       ids::IDC_TX_SA6, ids::IDC_TX_SA7, ids::IDC_TX_SA8, ids::IDC_TX_TS16}) {
            Control<CCustomComboBox>(id).SetCurSel(-1);
        }
        ButtonsAfterTransmit(kE1);
        return;
    }
    m_e1Generator = sb::E1Generator(m_pUDS);
    const int framing = sb::ByteAt(m_e1Generator, sb::kE1Framing);
    if (framing != m_framing) {
        LayOutE1(framing);
    }
    if (framing >= 1 && framing <= 4) {
        const BYTE si = sb::ByteAt(m_e1Generator, sb::kE1Si);
        if (framing <= 2) {
            Control<CCustomComboBox>(ids::IDC_TX_SI0).SetCurSel((si >> 6) & 1);
            Control<CCustomComboBox>(ids::IDC_TX_SI1).SetCurSel((si >> 7) & 1);
        }
        for (std::size_t i = 0; i < 5; ++i) {
            Control<CCustomComboBox>(sb::kTxSa[i])
                .SelectByItemData(sb::ByteAt(m_e1Generator, sb::kE1Sa + i) & 0x0F);
        }
        if (framing == 1 || framing == 3) {
            Control<CCustomComboBox>(ids::IDC_TX_TS16)
                .SetCurSel(sb::Ts16Value(sb::ByteAt(m_e1Generator, sb::kE1Ts16)));
        }
    }
    m_framing = framing;
    ButtonsAfterTransmit(kE1);
}

void CzvtPDHSpareBits::LayOutE1(int framing) {
    namespace ids = pdh_spare_bits;
    const bool si = framing == 1 || framing == 2;
    const bool sa = framing >= 1 && framing <= 4;
    const bool crc = framing == 3 || framing == 4;
    const bool ts16 = framing == 1 || framing == 3;
    const auto fill = [this](int id, const TextTable* table, int count, bool binarySa) {
        auto& combo = Control<CCustomComboBox>(id);
        combo.ResetContent();
        if (table == nullptr) {
            return;
        }
        for (int n = 0; n < count; ++n) {
            combo.InsertString(n, table->Text(static_cast<std::size_t>(n)));
            // Without CRC-4 a national bit is all zeros or all ones.
            combo.SetItemData(n, static_cast<std::uintptr_t>(binarySa ? n * 15 : n));
        }
    };
    for (int id : sb::kTxSi) {
        fill(id, si ? &g_strOneBitCodes : nullptr, 2, false);
        GetDlgItem(id)->EnableWindow(si);
    }
    for (int id : sb::kRxSi) {
        GetDlgItem(id)->EnableWindow(si);
    }
    for (int id : sb::kTxSa) {
        fill(id, !sa ? nullptr : crc ? &g_strFourBitCodes : &g_strOneBitCodes, crc ? 16 : 2, !crc);
        GetDlgItem(id)->EnableWindow(sa);
    }
    for (int id : sb::kRxSa) {
        GetDlgItem(id)->EnableWindow(sa);
    }
    fill(ids::IDC_TX_TS16, ts16 ? &g_strThreeBitCodes : nullptr, 8, false);
    GetDlgItem(ids::IDC_TX_TS16)->EnableWindow(ts16);
    GetDlgItem(ids::IDC_RX_TS16)->EnableWindow(ts16);
    m_framing = framing;
    WriteE1Received();
}

void CzvtPDHSpareBits::WriteE1Received() {
    namespace ids = pdh_spare_bits;
    const int f = m_framing;
    const bool si = f == 1 || f == 2;
    const bool sa = f >= 1 && f <= 4;
    const bool crc = f == 3 || f == 4;
    const bool ts16 = f == 1 || f == 3;
    if (f < 0) {
        return;
    }
    const BYTE siByte = sb::ByteAt(m_e1Analyser, sb::kE1RxSi);
    for (std::size_t i = 0; i < 2; ++i) {
        SetDlgItemText(sb::kRxSi[i], si ? std::to_string((siByte >> (6 + i)) & 1) : "n/a");
    }
    for (std::size_t i = 0; i < 5; ++i) {
        const BYTE value = sb::ByteAt(m_e1Analyser, sb::kE1RxSa + i);
        std::string text = "n/a";
        if (sa) {
            text = crc ? g_strFourBitCodes.Text(value & 0x0F) : g_strOneBitCodes.Text(value & 1);
        }
        SetDlgItemText(sb::kRxSa[i], text);
    }
    SetDlgItemText(ids::IDC_RX_TS16,
                   ts16 ? g_strThreeBitCodes.Text(static_cast<std::size_t>(
                              sb::Ts16Value(sb::ByteAt(m_e1Analyser, sb::kE1RxTs16))))
                        : "n/a");
}

void CzvtPDHSpareBits::RxE1() {
    namespace ids = pdh_spare_bits;
    if (m_available[kE1] == 0) {
        for (std::size_t i = 0; i < 2; ++i) {
            SetDlgItemText(sb::kRxSi[i], "n/a");
        }
        for (std::size_t i = 0; i < 5; ++i) {
            SetDlgItemText(sb::kRxSa[i], "n/a");
        }
        SetDlgItemText(ids::IDC_RX_TS16, "n/a");
        return;
    }
    m_e1Analyser = sb::E1Analyser(m_pUDS);
    if (m_framing > 0) {
        WriteE1Received();
    }
}

void CzvtPDHSpareBits::TxE3() {
    namespace ids = pdh_spare_bits;
    const int owner = Owners()[3];
    if (owner != 0 && owner != 1) {
        return;
    }
    const std::vector<BYTE> record = sb::E3Generator(m_pUDS);
    if (sb::ByteAt(record, sb::kE3Framing) != sb::ByteAt(m_e3Generator, sb::kE3Framing)) {
        const bool present = sb::ByteAt(record, sb::kE3Framing) != 0;
        m_available[kE3] = present ? 1 : 0;
        EnableIds({ids::IDC_TX_E3, ids::IDC_RX_E3}, present);
        RxE3();
    }
    m_e3Generator = record;
    Control<CCustomComboBox>(ids::IDC_TX_E3)
        .SetCurSel(m_available[kE3] != 0 ? sb::ByteAt(record, sb::kE3Bit) & 1 : -1);
    ButtonsAfterTransmit(kE3);
}

void CzvtPDHSpareBits::RxE3() {
    namespace ids = pdh_spare_bits;
    if (m_available[kE3] == 0) {
        SetDlgItemText(ids::IDC_RX_E3, "n/a");
        return;
    }
    const std::vector<BYTE> record = sb::E3Analyser(m_pUDS);
    SetDlgItemText(ids::IDC_RX_E3, std::to_string(sb::ByteAt(record, sb::kE3RxBit) & 1));
}

void CzvtPDHSpareBits::TxE2() {
    namespace ids = pdh_spare_bits;
    if (m_available[kE2InE3] == 0) {
        for (int id : sb::kTxE2ByBit) {
            Control<CCustomComboBox>(id).SetCurSel(-1);
        }
        if (m_available[kE3] == 0) {
            Control<CCustomComboBox>(ids::IDC_TX_E3).SetCurSel(-1);
        }
        ButtonsAfterTransmit(kE2InE3);
        return;
    }
    m_e123Generator = sb::E123Generator(m_pUDS);
    const BYTE bits = sb::ByteAt(m_e123Generator, sb::kE123Bits);
    for (std::size_t i = 0; i < 4; ++i) {
        Control<CCustomComboBox>(sb::kTxE2ByBit[i]).SetCurSel((bits >> (i + 1)) & 1);
    }
    Control<CCustomComboBox>(ids::IDC_TX_E3).SetCurSel(bits & 1);
    ButtonsAfterTransmit(kE2InE3);
}

void CzvtPDHSpareBits::RxE2() {
    namespace ids = pdh_spare_bits;
    if (m_available[kE2InE3] == 0) {
        for (int id : sb::kRxE2ByBit) {
            SetDlgItemText(id, "n/a");
        }
        if (m_available[kE3] == 0) {
            SetDlgItemText(ids::IDC_RX_E3, "n/a");
        }
        return;
    }
    const BYTE bits = sb::ByteAt(sb::E123Analyser(m_pUDS), sb::kE123RxBits);
    for (std::size_t i = 0; i < 4; ++i) {
        SetDlgItemText(sb::kRxE2ByBit[i], std::to_string((bits >> (i + 1)) & 1));
    }
    SetDlgItemText(ids::IDC_RX_E3, std::to_string(bits & 1));
}

void CzvtPDHSpareBits::ShowE4Received(const std::vector<BYTE>& analyser) {
    // A value outside the three bits has no text: it reads "n/a".
    const BYTE value = sb::ByteAt(analyser, sb::kE4RxBits);
    SetDlgItemText(pdh_spare_bits::IDC_RX_E4, value < 8 ? g_strThreeBitCodes.Text(value) : "n/a");
}

void CzvtPDHSpareBits::TxE4() {
    namespace ids = pdh_spare_bits;
    const uds::ResourceOwnership owners = Owners();
    const auto isTest = [](int word) { return word == 0 || word == 1; };
    if (!isTest(owners[4]) && !isTest(owners[7])) {
        return;
    }
    const std::vector<BYTE> record = sb::E4Generator(m_pUDS);
    if (sb::ByteAt(record, sb::kE4Present) != sb::ByteAt(m_e4Generator, sb::kE4Present)) {
        const bool present = sb::ByteAt(record, sb::kE4Present) != 0;
        m_available[kE4] = present ? 1 : 0;
        EnableIds({ids::IDC_TX_E4}, present);
        Control<CTvkStatic>(ids::IDC_TX_E4_LABEL).Enable(present);
        if (present) {
            ShowE4Received(sb::E4Analyser(m_pUDS));
        } else {
            SetDlgItemText(ids::IDC_RX_E4, "n/a");
            Control<CCustomComboBox>(ids::IDC_TX_E4).SetCurSel(-1);
        }
    }
    m_e4Generator = record;
    Control<CCustomComboBox>(ids::IDC_TX_E4)
        .SetCurSel(m_available[kE4] != 0 ? sb::ByteAt(record, sb::kE4Bits) & 7 : -1);
    ButtonsAfterTransmit(kE4);
}

void CzvtPDHSpareBits::RxE4() {
    namespace ids = pdh_spare_bits;
    if (m_available[kE4] == 0) {
        SetDlgItemText(ids::IDC_RX_E4, "n/a");
        Control<CCustomComboBox>(ids::IDC_TX_E4).SetCurSel(-1);
        return;
    }
    ShowE4Received(sb::E4Analyser(m_pUDS));
}

void CzvtPDHSpareBits::OnUpdateTx() {
    namespace ids = pdh_spare_bits;
    const auto selection = [this](int id) { return Control<CCustomComboBox>(id).GetCurSel(); };
    const auto data = [this](int id) { return Control<CCustomComboBox>(id).GetSelectedItemData(); };
    RunRequest([&] {
        if (m_available[kE1] != 0) {
            std::vector<BYTE>& r = m_e1Generator;
            if (data(ids::IDC_TX_TS16) >= 0) {
                r[sb::kE1Ts16] = sb::WithTs16(r[sb::kE1Ts16], data(ids::IDC_TX_TS16));
            }
            for (std::size_t i = 0; i < 2; ++i) {
                const int index = selection(sb::kTxSi[i]);
                if (index >= 0) {
                    const BYTE bit = static_cast<BYTE>(1u << (6 + i));
                    r[sb::kE1Si] =
                        static_cast<BYTE>((r[sb::kE1Si] & ~bit) | (index != 0 ? bit : 0));
                }
            }
            for (std::size_t i = 0; i < 5; ++i) {
                const std::int32_t value = data(sb::kTxSa[i]);
                if (value >= 0) {
                    r[sb::kE1Sa + i] =
                        static_cast<BYTE>((r[sb::kE1Sa + i] & 0xF0) | (value & 0x0F));
                }
            }
            sb::PutWord(r, sb::kE1Code, sb::WordAt(r, sb::kE1Code) | 0x10000);
            sb::SendAs(&CUpdateDataStruct::SetE1GeneratorConfig, m_pUDS, r);
        }
        if (m_available[kE3] != 0) {
            std::vector<BYTE>& r = m_e3Generator;
            const int index = selection(ids::IDC_TX_E3);
            if (index >= 0) {
                r[sb::kE3Bit] = static_cast<BYTE>((r[sb::kE3Bit] & ~1) | (index & 1));
            }
            sb::PutWord(r, sb::kE3Code, 0x4000);
            sb::SendAs(&CUpdateDataStruct::SetE3GeneratorConfig, m_pUDS, r);
        }
        if (m_available[kE2InE3] != 0) {
            std::vector<BYTE>& r = m_e123Generator;
            BYTE bits = r[sb::kE123Bits];
            for (std::size_t i = 0; i < 4; ++i) {
                const int index = selection(sb::kTxE2ByBit[i]);
                if (index >= 0) {
                    const BYTE bit = static_cast<BYTE>(1u << (i + 1));
                    bits = static_cast<BYTE>((bits & ~bit) | (index != 0 ? bit : 0));
                }
            }
            const int e3 = selection(ids::IDC_TX_E3);
            if (e3 >= 0) {
                bits = static_cast<BYTE>((bits & ~1) | (e3 & 1));
            }
            r[sb::kE123Bits] = bits;
            sb::PutWord(r, sb::kE123Code, 0x100);
            sb::SendAs(&CUpdateDataStruct::SetE123GeneratorConfig, m_pUDS, r);
        }
        if (m_available[kE4] != 0) {
            m_e4Generator = sb::E4Generator(m_pUDS);
            std::vector<BYTE>& r = m_e4Generator;
            const int index = selection(ids::IDC_TX_E4);
            if (index >= 0) {
                r[sb::kE4Bits] = static_cast<BYTE>(index);
            }
            sb::PutWord(r, sb::kE4Code, 0x4000);
            sb::SendAs(&CUpdateDataStruct::SetE4GeneratorConfig, m_pUDS, r);
        }
    });
}

void CzvtPDHSpareBits::OnDefault() {
    if (m_pUDS == nullptr) {
        return;
    }
    RunRequest([this] {
        if (m_available[kE1] != 0) {
            m_pUDS->RestoreDefaultE1SpareBits();
        }
        if (m_available[kE3] != 0) {
            m_pUDS->RestoreDefaultE3SpareBits();
        }
        if (m_available[kE2InE3] != 0) {
            m_pUDS->RestoreDefaultE123SpareBits();
        }
        if (m_available[kE4] != 0) {
            m_pUDS->RestoreDefaultE4SpareBits();
        }
    });
}

bool CzvtPDHSpareBits::ButtonRule(Group group, bool lifted) const {
    const bool noE34 = Owners()[7] == -1;
    switch (group) {
    case kE1:
        return lifted || m_available[kE3] == 1 || (m_available[kE4] == 1 && noE34);
    case kE3:
        return lifted || m_available[kE1] == 1 || m_available[kE4] == 1;
    case kE2InE3:
        return lifted || (m_available[kE4] == 1 && noE34);
    case kE4:
        return noE34 ? lifted || m_available[kE1] == 1 || m_available[kE2InE3] == 1 ||
                           m_available[kE3] == 1
                     : lifted;
    default:
        return lifted;
    }
}

void CzvtPDHSpareBits::SetButtonsLook(bool enabled) {
    Control<CTvkBttn>(pdh_spare_bits::IDC_UPDATE_TX).Enable(enabled);
    Control<CTvkBttn>(pdh_spare_bits::IDC_DEFAULT).Enable(enabled);
}

void CzvtPDHSpareBits::ButtonsAfterTransmit(Group group) {
    if (m_pUDS == nullptr) {
        return;
    }
    int enable = -1; // of the last test whose measurement has control
    for (DWORD test = 0; test < 2; ++test) {
        ROUND_TRIP_DELAY_CONFIG config{};
        config.connectionId = test;
        if (m_pUDS->GetRoundTripDelayConfig(config, 0) == 1 && config.capabilityMask != 0) {
            enable = config.enabled;
        }
    }
    if (enable != 1) {
        return;
    }
    const uds::ResourceOwnership owners = Owners();
    switch (group) {
    case kE1:
        SetButtonsLook(m_available[kE3] == 1 || (m_available[kE4] == 1 && owners[7] == -1));
        break;
    case kE3:
        SetButtonsLook(m_available[kE1] == 1 || m_available[kE4] == 1);
        break;
    case kE2InE3:
        SetButtonsLook(m_available[kE4] == 1 && owners[7] == -1);
        break;
    case kE4:
        SetButtonsLook(owners[7] == -1 && owners[4] != -1);
        break;
    default:
        break;
    }
}

void CzvtPDHSpareBits::ApplySpareBitsLock() {
    if (m_pUDS == nullptr) {
        return;
    }
    const uds::ResourceOwnership owners = Owners();
    const int testOf[kGroupCount] = {owners[2], owners[3], owners[6],
                                     owners[7] != -1 ? owners[7] : owners[4]};
    for (std::size_t g = 0; g < kGroupCount; ++g) {
        const auto group = static_cast<Group>(g);
        if (m_available[g] != 1) {
            continue;
        }
        const DWORD channel = sb::kChannels[g == kE1 ? 0 : g == kE3 ? 2 : g == kE2InE3 ? 1 : 3];
        ROUND_TRIP_DELAY_CONFIG config{};
        config.connectionId = static_cast<DWORD>(testOf[g]);
        const BYTE status = m_pUDS->GetRoundTripDelayConfig(config, 0);
        std::array<std::uint8_t, panels::kRoundTripDelaySize> bytes{};
        std::memcpy(bytes.data(), &config, bytes.size());
        const panels::LockDecision decision = panels::RoundTripDelayLock(status, bytes);
        if (decision == panels::LockDecision::Undecided) {
            SetChannelActive(channel, IsShown());
            continue;
        }
        const bool lifted = decision == panels::LockDecision::Released;
        if (!lifted) {
            EnableGroup(group, false);
            SetChannelActive(channel, false);
        } else {
            m_available[g] = 2;
            if (group == kE1) {
                m_framing = -1;
            } else if (group == kE3) {
                m_e3Generator[sb::kE3Framing] = 255;
            } else if (group == kE4) {
                m_e4Generator[sb::kE4Present] = 255;
            }
            if (testOf[g] == 0 || testOf[g] == 1) {
                m_types[static_cast<std::size_t>(testOf[g])] = 0;
            }
            UpdateTestCaseGroups();
            SetChannelActive(channel, true);
        }
        SetButtonsLook(ButtonRule(group, lifted));
    }
}
