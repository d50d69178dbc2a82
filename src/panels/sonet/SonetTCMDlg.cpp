#include "src/panels/sonet/SonetTCMDlg.h"

#include "platform/base/CodePage.h"
#include "platform/ui/TvkControls.h"
#include "src/app/Travik200App.h"
#include "src/controls/ChangeRateDlg.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/panel_base/PanelConventions.h"
#include "src/panel_base/TcmActivation.h"
#include "src/panels/sonet/SonetTcmTransmitResource.h"
#include "src/text/SonetSdhAlarmTexts.h"
#include "src/text/TextTable.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace sonet_tcm_dlg {

using namespace sonet_tcm_tx;
using ui::ControlTemplate;
using ui::Ctl;

// Offsets in SONET_SDH_TCM_INJECT.
constexpr std::size_t kChangeCode = 6;
constexpr std::size_t kAlarmType = 12;
constexpr std::size_t kAlarmOn = 13;
constexpr std::size_t kAlarmAvailability = 14;
constexpr std::size_t kManualType = 18;
constexpr std::size_t kManualAmounts = 19;
constexpr std::size_t kManualOffer = 43;
constexpr std::size_t kGenerationType = 47;
constexpr std::size_t kGenerationOn = 48;
constexpr std::size_t kRates = 49;
constexpr std::size_t kContinuous = 73;
constexpr std::size_t kLowestRates = 79;
constexpr std::size_t kHighestRates = 103;
constexpr std::size_t kGenerationOffer = 127;
constexpr std::size_t kCapabilityMask = 131;
constexpr std::size_t kEnableMask = 135;
constexpr int kTypes = 6; // the per-type arrays have six slots

// Function bits of the two masks.
constexpr unsigned kAlarmsBit = 1;
constexpr unsigned kManualTypeBit = 4;
constexpr unsigned kManualAmountBit = 5;
constexpr unsigned kGenerationTypeBit = 7;
constexpr unsigned kGenerationOnBit = 8;
constexpr unsigned kRateBit = 9;
// An offer word with only bit 0 set lists no error type.
constexpr DWORD kNoTypes = 1;

// Change codes.
constexpr DWORD kAlarmCode = 6;
constexpr DWORD kManualTypeCode = 16;
constexpr DWORD kManualAmountCode = 32;
constexpr DWORD kSendErrorCode = 48;
constexpr DWORD kGenerationTypeCode = 128;
constexpr DWORD kRateCode = 1536;
constexpr DWORD kGenerationOnCode = 1920;

// In the transmit overhead record: the APId text and the changed-field code.
constexpr std::size_t kOverheadSize = 343;
constexpr std::size_t kApIdOffset = 310;
constexpr std::size_t kApIdBytes = 16;
constexpr std::size_t kApIdChars = 15;
constexpr std::size_t kOverheadChangeCode = 213;
constexpr DWORD kApIdCode = 0x4000;

constexpr DWORD kSdhApIdItem = 5;

// The alarm buttons and their labels, by alarm code 1 to 4.
constexpr int kAlarmButtons[] = {IDC_TC_RDI, IDC_ODI, IDC_TC_IAIS, IDC_TC_LTC};
constexpr int kAlarmLabels[] = {IDC_TC_RDI_LABEL, IDC_ODI_LABEL, IDC_TC_IAIS_LABEL,
                                IDC_TC_LTC_LABEL};

// The error type list of the text table: type t with mask bit t.
constexpr TextIdMaskEntry kErrorTypes[] = {
    {1, 1u << 1, 0}, {2, 1u << 2, 0}, {3, 1u << 3, 0}, {4, 1u << 4, 0}, {5, 1u << 5, 0}, {0, 0, 0},
};

// The panel is 516 x 153 dialog units (774 x 249 pixels): it fits the upper half and so the
// lower one.
constexpr ControlTemplate Label(int id, const char* text, int x, int y, int cx) {
    return {id, Ctl::TvkLabel, text, 0, false, {x, y, cx, 11}};
}
constexpr ControlTemplate Button(int id, const char* text, int x, int y, int cx, UINT style = 0) {
    return {id, Ctl::TvkButton, text, style, false, {x, y, cx, 14}};
}
constexpr ControlTemplate Combo(int id, int x, int y, int cx) {
    return {id, Ctl::Combo, "", 0, false, {x, y, cx, 14}};
}

constexpr int kAlarmX[] = {12, 76, 140, 204};
constexpr int kAlarmWidth = 56;

constexpr ControlTemplate kControls[] = {
    Label(IDC_TITLE, "TCM Generator", 4, 2, 200),
    Button(IDC_PANEL_CONFIG, "Panel Config.", 432, 2, 80),
    // Alarms.
    {-1, Ctl::Frame, "", 0, false, {4, 16, 264, 50}},
    Label(IDC_ALARMS_LABEL, "Alarms", 8, 19, 60),
    Label(IDC_TC_RDI_LABEL, "TC-RDI", kAlarmX[0], 33, kAlarmWidth),
    Label(IDC_ODI_LABEL, "ODI", kAlarmX[1], 33, kAlarmWidth),
    Label(IDC_TC_IAIS_LABEL, "TC-IAIS", kAlarmX[2], 33, kAlarmWidth),
    Label(IDC_TC_LTC_LABEL, "TC-LTC", kAlarmX[3], 33, kAlarmWidth),
    Button(IDC_TC_RDI, "On/Off", kAlarmX[0], 47, kAlarmWidth, ui::style::kTvkToggle),
    Button(IDC_ODI, "On/Off", kAlarmX[1], 47, kAlarmWidth, ui::style::kTvkToggle),
    Button(IDC_TC_IAIS, "On/Off", kAlarmX[2], 47, kAlarmWidth, ui::style::kTvkToggle),
    Button(IDC_TC_LTC, "On/Off", kAlarmX[3], 47, kAlarmWidth, ui::style::kTvkToggle),
    // APId.
    {-1, Ctl::Frame, "", 0, false, {274, 16, 238, 50}},
    Label(IDC_APID_LABEL, "APId", 280, 21, 30),
    {IDC_APID, Ctl::Edit, "", 0, false, {314, 19, 190, 13}},
    Button(IDC_DEFAULT, "Default", 314, 47, 70),
    Button(IDC_UPDATE, "Update", 390, 47, 70),
    // Manual error.
    {-1, Ctl::Frame, "", 0, false, {4, 70, 508, 36}},
    Label(IDC_MANUAL_LABEL, "Manual Error", 8, 73, 120),
    Label(IDC_MANUAL_ERROR_LABEL, "Error", 12, 89, 30),
    Combo(IDC_MANUAL_ERROR, 44, 87, 84),
    Label(IDC_AMOUNT_LABEL, "Amount", 140, 89, 36),
    Combo(IDC_AMOUNT, 178, 87, 50),
    Button(IDC_SEND_ERROR, "Send Error", 240, 87, 70),
    // Error generation.
    {-1, Ctl::Frame, "", 0, false, {4, 110, 508, 36}},
    Label(IDC_GENERATION_LABEL, "Error Generation ", 8, 113, 120),
    Label(IDC_GENERATION_ERROR_LABEL, "Error", 12, 129, 30),
    Combo(IDC_GENERATION_ERROR, 44, 127, 84),
    Label(IDC_RATE_LABEL, "Rate", 140, 129, 36),
    {IDC_RATE,
     Ctl::Static,
     "",
     ui::style::kStaticNotify | ui::style::kSunken,
     false,
     {178, 127, 80, 13}},
    Button(IDC_GENERATION_ON, "On/Off", 270, 127, 56, ui::style::kTvkToggle),
    {IDC_RECORDER, Ctl::Edit, "", 0, true, {440, 129, 60, 12}},
};
constexpr ui::DialogTemplate kTemplate{IDD, 516, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr ui::HelpRow kHelp[] = {
    {IDC_ALARMS_LABEL, 0x8E00D, 0x8E01E},
    {IDC_ODI_LABEL, 0x8E001, 0x8E012},
    {IDC_ODI, 0x8E001, 0x8E012},
    {IDC_TC_RDI_LABEL, 0x8E002, 0x8E013},
    {IDC_TC_RDI, 0x8E002, 0x8E013},
    {IDC_TC_IAIS_LABEL, 0x8E003, 0x8E014},
    {IDC_TC_IAIS, 0x8E003, 0x8E014},
    {IDC_TC_LTC_LABEL, 0x8E004, 0x8E015},
    {IDC_TC_LTC, 0x8E004, 0x8E015},
    {IDC_APID_LABEL, 0x8E00E, 0x8E01F},
    {IDC_APID, 0x8E005, 0x8E016},
    {IDC_UPDATE, 0x8E006, 0x8E017},
    {IDC_MANUAL_LABEL, 0x8E010, 0x8E021},
    {IDC_MANUAL_ERROR_LABEL, 0x8E007, 0x8E018},
    {IDC_MANUAL_ERROR, 0x8E007, 0x8E018},
    {IDC_AMOUNT_LABEL, 0x8E008, 0x8E019},
    {IDC_AMOUNT, 0x8E008, 0x8E019},
    {IDC_SEND_ERROR, 0x8E009, 0x8E01A},
    {IDC_GENERATION_LABEL, 0x8E00F, 0x8E020},
    {IDC_GENERATION_ERROR_LABEL, 0x8E00A, 0x8E01B},
    {IDC_GENERATION_ERROR, 0x8E00A, 0x8E01B},
    {IDC_RATE_LABEL, 0x8E00B, 0x8E01C},
    {IDC_RATE, 0x8E00B, 0x8E01C},
    {IDC_GENERATION_ON, 0x8E00C, 0x8E01D},
    {IDC_DEFAULT, 0x8700D, 0x8700D},
    {IDC_PANEL_CONFIG, 0x8700C, 0x8700C},
};
constexpr DWORD kHelpDefault = 0x8E000;
constexpr DWORD kHelpDefaultSdh = 0x8E011;

constexpr DWORD kRecordItems[] = {214};

panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CZVTSonetTCMDlg::kPanelId;
    params.recordItems = kRecordItems;
    // The page takes no test-case update.
    params.rule = panels::TestCaseRule::Once;
    params.windowHelpId = IDD;
    params.help = kHelp;
    params.helpDefault = kHelpDefault;
    params.helpDefaultSdh = kHelpDefaultSdh;
    params.helpShiftHalves = true;
    return params;
}

DWORD Word(const CZVTSonetTCMDlg::Record& record, std::size_t offset) {
    DWORD value = 0;
    std::memcpy(&value, record.data() + offset, sizeof value);
    return value;
}
void SetWord(CZVTSonetTCMDlg::Record& record, std::size_t offset, DWORD value) {
    std::memcpy(record.data() + offset, &value, sizeof value);
}
bool Available(const CZVTSonetTCMDlg::Record& record, unsigned bit) {
    return panels::IsAvailableInBoth(Word(record, kCapabilityMask), Word(record, kEnableMask), bit);
}
bool IsMuxItem(DWORD item) {
    return panels::TcmActivationOffsetOf(item).has_value();
}

} // namespace sonet_tcm_dlg

CZVTSonetTCMDlg::CZVTSonetTCMDlg(CWnd* host, CUpdateDataStruct* data)
    : CzvtPanelBase(sonet_tcm_dlg::kTemplate, host, data, sonet_tcm_dlg::Params()) {
    namespace ids = sonet_tcm_tx;
    ResetCopy();
    for (int code = 1; code <= 4; ++code) {
        MapClick(sonet_tcm_dlg::kAlarmButtons[code - 1], [this, code] { OnAlarm(code); });
    }
    MapCommand(ids::IDC_MANUAL_ERROR, CBN_SELCHANGE, [this] { OnManualType(); });
    MapCommand(ids::IDC_AMOUNT, CBN_SELCHANGE, [this] { OnAmount(); });
    MapClick(ids::IDC_SEND_ERROR, [this] { OnSendError(); });
    MapCommand(ids::IDC_GENERATION_ERROR, CBN_SELCHANGE, [this] { OnGenerationType(); });
    MapCommand(ids::IDC_RATE, STN_CLICKED, [this] { OnRateClick(); });
    MapClick(ids::IDC_GENERATION_ON, [this] { OnGenerationOnOff(); });
    MapClick(ids::IDC_UPDATE, [this] { OnUpdate(); });
    MapClick(ids::IDC_DEFAULT, [this] { OnDefault(); });
    MapClick(ids::IDC_PANEL_CONFIG, [this] { OpenPanelConfig(); });
    Create(host);
}

CZVTSonetTCMDlg::~CZVTSonetTCMDlg() {
    CloseChildDialog();
    DestroyWindow();
}

void CZVTSonetTCMDlg::ResetCopy() {
    m_record.fill(0);
    sonet_tcm_dlg::SetWord(m_record, sonet_tcm_dlg::kCapabilityMask, 0xFFFFFFFFu);
    sonet_tcm_dlg::SetWord(m_record, sonet_tcm_dlg::kEnableMask, 0xFFFFFFFFu);
}

BOOL CZVTSonetTCMDlg::OnInitDialog() {
    namespace ids = sonet_tcm_tx;
    CDialog::OnInitDialog();
    ApplyColourScheme();
    ResetCopy();
    Control<CEdit>(ids::IDC_APID);
    ReadTestCaseCopy();
    ReadTestAndWording();
    for (int id : {ids::IDC_MANUAL_ERROR, ids::IDC_AMOUNT, ids::IDC_GENERATION_ERROR}) {
        auto& combo = Control<CCustomComboBox>(id);
        combo.SetItemHeight(-1, 16);
        combo.SetItemHeight(0, CCustomComboBox::kItemHeight);
    }
    const int apIdField[] = {ids::IDC_APID};
    ApplyEditFont(apIdField);
    if (HasTest()) {
        if (m_pUDS != nullptr) {
            const int type = static_cast<int>(panels::TestTypeCodeOf(TestCaseCopy(), TestIndex()));
            m_tcmActivated = panels::ReadTcmActivation(*m_pUDS, type, 1).value_or(0);
        }
        ApplyActivation();
        const int fontControls[] = {ids::IDC_MANUAL_ERROR, ids::IDC_AMOUNT,
                                    ids::IDC_GENERATION_ERROR, ids::IDC_RATE};
        ApplyPageFont(fontControls);
        auto& amount = Control<CCustomComboBox>(ids::IDC_AMOUNT);
        for (int value = 1; value <= 20; ++value) {
            const int index = amount.AddString(std::to_string(value));
            amount.SetItemData(index, static_cast<std::uintptr_t>(value));
        }
        Control<CEdit>(ids::IDC_APID).SetLimitText(static_cast<int>(sonet_tcm_dlg::kApIdChars));
    } else {
        // Without a test the help speaks SONET; the controls keep the template's state, and
        // nothing is drawn from the generator record. The window help id goes with the test.
        SetWindowContextHelpId(0);
        SetHelpTable(sonet_tcm_dlg::kHelp, sonet_tcm_dlg::kHelpDefault,
                     sonet_tcm_dlg::kHelpDefaultSdh, {.halfShift = kLowerTop});
    }
    return TRUE;
}

// "Update", "Default" and the APId field with its label follow the activation (any value other
// than 0 counts here).
void CZVTSonetTCMDlg::ApplyActivation() {
    namespace ids = sonet_tcm_tx;
    const bool on = m_tcmActivated != 0;
    for (int id : {ids::IDC_UPDATE, ids::IDC_DEFAULT, ids::IDC_APID_LABEL, ids::IDC_APID}) {
        EnableControl(id, on, true);
    }
    if (!on) {
        SetDlgItemText(ids::IDC_APID, "n/a");
    }
}

void CZVTSonetTCMDlg::OnTargetEvent(DWORD itemId, void* data) {
    if (itemId == sonet_tcm_dlg::kSdhApIdItem) {
        RefreshApId();
        return;
    }
    if (sonet_tcm_dlg::IsMuxItem(itemId)) {
        OnMuxItem(itemId);
        return;
    }
    CzvtPanelBase::OnTargetEvent(itemId, data);
}

void CZVTSonetTCMDlg::OnMuxItem(DWORD structId) {
    if (m_pUDS == nullptr) {
        return;
    }
    // The SONET multiplex records are read from the cache, the STM ones from the target.
    const BYTE force = structId >= 32 && structId <= 35 ? 0 : 1;
    panels::MuxRecordBytes bytes{};
    panels::ReadMuxRecord(*m_pUDS, structId, bytes, force);
    const std::size_t offset = panels::TcmActivationOffsetOf(structId).value_or(0);
    m_tcmActivated = bytes[offset] == 1 ? 1 : 0;
    // A locked page keeps its controls disabled; the lock's release applies the activation.
    if (IsPanelEnabled()) {
        ApplyActivation();
    }
}

void CZVTSonetTCMDlg::OnShowWindow(BOOL show) {
    if (!show) {
        CzvtPanelBase::OnShowWindow(FALSE);
        CTravik200App* app = AfxGetTravikApp();
        if (app != nullptr && app->GetDisplayedKeyboard() != 0) {
            if (m_pHost != nullptr) {
                m_pHost->SetFocus();
            }
            DestroyDisplayedKeyboard();
        }
        return;
    }
    m_bShown = 1;
    SetFocus();
    RefreshApId();
    RefreshFromRecord();
    ApplyRoundTripDelayLock();
}

void CZVTSonetTCMDlg::RefreshApId() {
    namespace ids = sonet_tcm_tx;
    if (!HasTest() || !IsPanelEnabled() || m_pUDS == nullptr) {
        return;
    }
    Record local{};
    m_pUDS->GetSonetSdhTCMInject(0, reinterpret_cast<SONET_SDH_TCM_INJECT&>(local), 0);
    const bool offered = sonet_tcm_dlg::Word(local, sonet_tcm_dlg::kCapabilityMask) != 0 ||
                         sonet_tcm_dlg::Word(local, sonet_tcm_dlg::kEnableMask) != 0;
    if (offered) {
        std::array<BYTE, sonet_tcm_dlg::kOverheadSize> tx{};
        m_pUDS->GetSonetTxOverheadConfig(reinterpret_cast<SONET_OVERHEAD_STRUCT&>(tx), 0);
        std::string text;
        for (std::size_t i = 0; i < sonet_tcm_dlg::kApIdChars; ++i) {
            const BYTE byte = tx[sonet_tcm_dlg::kApIdOffset + i];
            if (byte == 0) {
                break;
            }
            text.push_back(static_cast<char>(byte));
        }
        SetDlgItemText(ids::IDC_APID, platform::Cp1252ToUtf8(text));
    } else {
        SetDlgItemText(ids::IDC_APID, "n/a");
    }
    for (int id : {ids::IDC_APID, ids::IDC_APID_LABEL, ids::IDC_UPDATE, ids::IDC_DEFAULT}) {
        EnableControl(id, offered, true);
    }
}

void CZVTSonetTCMDlg::RefreshFromRecord() {
    if (!CanRefresh() || m_pUDS == nullptr) {
        return;
    }
    const Record previous = m_record;
    m_pUDS->GetSonetSdhTCMInject(0, reinterpret_cast<SONET_SDH_TCM_INJECT&>(m_record), 0);
    RefreshAlarms(previous);
    RefreshManual(previous);
    RefreshGeneration(previous);
}

void CZVTSonetTCMDlg::RefreshAlarms(const Record& previous) {
    namespace ids = sonet_tcm_tx;
    const bool available = sonet_tcm_dlg::Available(m_record, sonet_tcm_dlg::kAlarmsBit);
    if (available != sonet_tcm_dlg::Available(previous, sonet_tcm_dlg::kAlarmsBit)) {
        EnableControl(ids::IDC_ALARMS_LABEL, available, true);
        for (int id : sonet_tcm_dlg::kAlarmLabels) {
            EnableControl(id, available, true);
        }
    }
    const DWORD offered = sonet_tcm_dlg::Word(m_record, sonet_tcm_dlg::kAlarmAvailability);
    for (int code = 1; code <= 4; ++code) {
        const int id = sonet_tcm_dlg::kAlarmButtons[code - 1];
        if (!available) {
            EnableControl(id, false, true);
            continue;
        }
        EnableControl(id, (offered >> code & 1U) != 0, true);
        const bool on =
            m_record[sonet_tcm_dlg::kAlarmOn] != 0 && m_record[sonet_tcm_dlg::kAlarmType] == code;
        Control<CTvkBttn>(id).SetValue(on ? 1 : 0);
    }
}

void CZVTSonetTCMDlg::RefreshManual(const Record& previous) {
    namespace ids = sonet_tcm_tx;
    const DWORD offer = sonet_tcm_dlg::Word(m_record, sonet_tcm_dlg::kManualOffer);
    auto& types = Control<CCustomComboBox>(ids::IDC_MANUAL_ERROR);
    // Refilled first: the list's own rule (enabled when it has items) gives way to the masks.
    if (offer != sonet_tcm_dlg::Word(previous, sonet_tcm_dlg::kManualOffer)) {
        types.FillFromMaskedTable(sonet_tcm_dlg::kErrorTypes, g_strTcmErrorTypes,
                                  std::uint64_t{offer});
    }
    if (offer == sonet_tcm_dlg::kNoTypes) {
        for (int id : {ids::IDC_MANUAL_LABEL, ids::IDC_MANUAL_ERROR_LABEL, ids::IDC_AMOUNT_LABEL,
                       ids::IDC_SEND_ERROR, ids::IDC_MANUAL_ERROR, ids::IDC_AMOUNT}) {
            EnableControl(id, false, true);
        }
    } else {
        const bool type = sonet_tcm_dlg::Available(m_record, sonet_tcm_dlg::kManualTypeBit);
        const bool amount = sonet_tcm_dlg::Available(m_record, sonet_tcm_dlg::kManualAmountBit);
        EnableControl(ids::IDC_MANUAL_LABEL, type || amount, true);
        for (int id : {ids::IDC_SEND_ERROR, ids::IDC_MANUAL_ERROR, ids::IDC_MANUAL_ERROR_LABEL}) {
            EnableControl(id, type, true);
        }
        EnableControl(ids::IDC_AMOUNT, amount, true);
        EnableControl(ids::IDC_AMOUNT_LABEL, amount, true);
    }
    const BYTE selected = m_record[sonet_tcm_dlg::kManualType];
    types.SelectByItemData(selected);
    if (selected < sonet_tcm_dlg::kTypes) {
        Control<CCustomComboBox>(ids::IDC_AMOUNT)
            .SelectByItemData(static_cast<std::int32_t>(
                sonet_tcm_dlg::Word(m_record, sonet_tcm_dlg::kManualAmounts + 4 * selected)));
    }
}

void CZVTSonetTCMDlg::RefreshGeneration(const Record& previous) {
    namespace ids = sonet_tcm_tx;
    const DWORD offer = sonet_tcm_dlg::Word(m_record, sonet_tcm_dlg::kGenerationOffer);
    auto& types = Control<CCustomComboBox>(ids::IDC_GENERATION_ERROR);
    const bool type = sonet_tcm_dlg::Available(m_record, sonet_tcm_dlg::kGenerationTypeBit);
    const bool onOff = sonet_tcm_dlg::Available(m_record, sonet_tcm_dlg::kGenerationOnBit);
    const bool rateOffered = sonet_tcm_dlg::Available(m_record, sonet_tcm_dlg::kRateBit);
    if (offer != sonet_tcm_dlg::Word(previous, sonet_tcm_dlg::kGenerationOffer)) {
        if (type || onOff || rateOffered) {
            types.FillFromMaskedTable(sonet_tcm_dlg::kErrorTypes, g_strTcmErrorTypes,
                                      std::uint64_t{offer});
        } else {
            types.ResetContent();
        }
    }
    if (offer == sonet_tcm_dlg::kNoTypes) {
        for (int id :
             {ids::IDC_GENERATION_LABEL, ids::IDC_GENERATION_ERROR_LABEL, ids::IDC_RATE_LABEL,
              ids::IDC_GENERATION_ON, ids::IDC_RATE, ids::IDC_GENERATION_ERROR}) {
            EnableControl(id, false, true);
        }
    } else {
        EnableControl(ids::IDC_GENERATION_LABEL, type || onOff || rateOffered, true);
        EnableControl(ids::IDC_GENERATION_ON, onOff, true);
        EnableControl(ids::IDC_RATE, rateOffered, true);
        EnableControl(ids::IDC_RATE_LABEL, rateOffered, true);
        EnableControl(ids::IDC_GENERATION_ERROR, type, true);
        EnableControl(ids::IDC_GENERATION_ERROR_LABEL, type, true);
    }
    Control<CTvkBttn>(ids::IDC_GENERATION_ON)
        .SetValue(m_record[sonet_tcm_dlg::kGenerationOn] != 0 ? 1 : 0);
    const BYTE selected = m_record[sonet_tcm_dlg::kGenerationType];
    types.SelectByItemData(selected);
    if (selected < sonet_tcm_dlg::kTypes) {
        TakeRateOf(selected);
    }
}

// The displayed rate and the rate field from the record's rate of a type.
void CZVTSonetTCMDlg::TakeRateOf(int type) {
    const DWORD code =
        sonet_tcm_dlg::Word(m_record, sonet_tcm_dlg::kRates + 4 * static_cast<std::size_t>(type));
    m_rateDigit = code >> 24 & 0xFF;
    m_rateTenths = code >> 16 & 0xFF;
    m_rateExponent = code & 0x7FFF;
    m_rateContinuous = m_record[sonet_tcm_dlg::kContinuous + static_cast<std::size_t>(type)] != 0;
    SetDlgItemText(sonet_tcm_tx::IDC_RATE, RateText());
}

std::string CZVTSonetTCMDlg::RateText() const {
    if (m_rateContinuous) {
        return "Continuous";
    }
    return rate::TextOf(m_rateDigit, m_rateTenths, m_rateExponent);
}

int CZVTSonetTCMDlg::SelectedType(int comboId) const {
    const auto& combo = const_cast<CZVTSonetTCMDlg*>(this)->Control<CCustomComboBox>(comboId);
    const std::int32_t type = combo.GetSelectedItemData();
    return type >= 0 && type < sonet_tcm_dlg::kTypes ? type : -1;
}

void CZVTSonetTCMDlg::Send(DWORD changeCode) {
    sonet_tcm_dlg::SetWord(m_record, sonet_tcm_dlg::kChangeCode, changeCode);
    if (m_pUDS != nullptr) {
        m_pUDS->SetSonetSdhTCMInject(0, reinterpret_cast<const SONET_SDH_TCM_INJECT&>(m_record));
    }
}

void CZVTSonetTCMDlg::OnAlarm(int code) {
    if (m_pUDS == nullptr) {
        return;
    }
    auto& button = Control<CTvkBttn>(sonet_tcm_dlg::kAlarmButtons[code - 1]);
    const bool on = button.GetValue() != 0;
    if (!HasTest()) {
        // A page without a test never reads the generator record, and the unit takes the whole
        // record of a set: the alarm goes out on the record as held, not on a zeroed copy that
        // would wipe its rates, limits and offers.
        m_pUDS->GetSonetSdhTCMInject(0, reinterpret_cast<SONET_SDH_TCM_INJECT&>(m_record), 0);
    }
    m_record[sonet_tcm_dlg::kAlarmType] = static_cast<BYTE>(code);
    m_record[sonet_tcm_dlg::kAlarmOn] = on ? 1 : 0;
    sonet_tcm_dlg::SetWord(m_record, sonet_tcm_dlg::kChangeCode, sonet_tcm_dlg::kAlarmCode);
    BYTE status = 0;
    RunRequest([&] {
        status = m_pUDS->SetSonetSdhTCMInject(
            0, reinterpret_cast<const SONET_SDH_TCM_INJECT&>(m_record));
    });
    if (status == 1) {
        // One alarm at a time.
        for (int other = 1; other <= 4; ++other) {
            if (other != code) {
                EnableControl(sonet_tcm_dlg::kAlarmButtons[other - 1], !on, true);
            }
        }
        return;
    }
    m_pUDS->GetSonetSdhTCMInject(0, reinterpret_cast<SONET_SDH_TCM_INJECT&>(m_record), 0);
    button.SetValue(
        m_record[sonet_tcm_dlg::kAlarmOn] != 0 && m_record[sonet_tcm_dlg::kAlarmType] == code ? 1
                                                                                              : 0);
}

void CZVTSonetTCMDlg::OnManualType() {
    const int type = SelectedType(sonet_tcm_tx::IDC_MANUAL_ERROR);
    if (type < 0) {
        return;
    }
    m_record[sonet_tcm_dlg::kManualType] = static_cast<BYTE>(type);
    Control<CCustomComboBox>(sonet_tcm_tx::IDC_AMOUNT)
        .SelectByItemData(static_cast<std::int32_t>(sonet_tcm_dlg::Word(
            m_record, sonet_tcm_dlg::kManualAmounts + 4 * static_cast<std::size_t>(type))));
    Send(sonet_tcm_dlg::kManualTypeCode);
}

void CZVTSonetTCMDlg::OnAmount() {
    const int type = SelectedType(sonet_tcm_tx::IDC_MANUAL_ERROR);
    const std::int32_t amount =
        Control<CCustomComboBox>(sonet_tcm_tx::IDC_AMOUNT).GetSelectedItemData();
    if (type < 0 || amount < 1) {
        return;
    }
    sonet_tcm_dlg::SetWord(m_record,
                           sonet_tcm_dlg::kManualAmounts + 4 * static_cast<std::size_t>(type),
                           static_cast<DWORD>(amount));
    Send(sonet_tcm_dlg::kManualAmountCode);
}

void CZVTSonetTCMDlg::OnSendError() {
    const int type = SelectedType(sonet_tcm_tx::IDC_MANUAL_ERROR);
    if (type >= 0) {
        m_record[sonet_tcm_dlg::kManualType] = static_cast<BYTE>(type);
        RunRequest([&] { Send(sonet_tcm_dlg::kSendErrorCode); });
    }
    Control<CTvkBttn>(sonet_tcm_tx::IDC_SEND_ERROR).SetValue(0);
}

void CZVTSonetTCMDlg::OnGenerationType() {
    const int type = SelectedType(sonet_tcm_tx::IDC_GENERATION_ERROR);
    if (type >= 0) {
        m_record[sonet_tcm_dlg::kGenerationType] = static_cast<BYTE>(type);
        TakeRateOf(type);
    }
    Send(sonet_tcm_dlg::kGenerationTypeCode);
}

void CZVTSonetTCMDlg::OnRateClick() {
    const int type = SelectedType(sonet_tcm_tx::IDC_GENERATION_ERROR);
    if (type < 0 || m_pRateDlg != nullptr) {
        return;
    }
    const auto t = static_cast<std::size_t>(type);
    // The picker works on copies: it clamps them while open, and Cancel must change nothing.
    unsigned digit = m_rateDigit;
    unsigned tenths = m_rateTenths;
    unsigned exponent = m_rateExponent;
    BOOL continuous = m_rateContinuous ? TRUE : FALSE;
    CChangeRateDlg dialog(this, &digit, &tenths, &exponent, &continuous);
    dialog.SetMaxRate(sonet_tcm_dlg::Word(m_record, sonet_tcm_dlg::kHighestRates + 4 * t));
    dialog.SetMinRate(sonet_tcm_dlg::Word(m_record, sonet_tcm_dlg::kLowestRates + 4 * t));
    m_pRateDlg = &dialog;
    const INT_PTR result = dialog.DoModal();
    m_pRateDlg = nullptr;
    if (result == IDOK) {
        m_rateDigit = digit;
        m_rateTenths = tenths;
        m_rateExponent = exponent;
        m_rateContinuous = continuous != FALSE;
        SetDlgItemText(sonet_tcm_tx::IDC_RATE, RateText());
        m_record[sonet_tcm_dlg::kGenerationType] = static_cast<BYTE>(type);
        sonet_tcm_dlg::SetWord(m_record, sonet_tcm_dlg::kRates + 4 * t,
                               rate::Pack(digit, tenths, exponent & 0x7FFF));
        m_record[sonet_tcm_dlg::kContinuous + t] = m_rateContinuous ? 1 : 0;
        Send(sonet_tcm_dlg::kRateCode);
    }
    ReportValue(sonet_tcm_tx::IDC_RECORDER, RateText());
}

void CZVTSonetTCMDlg::OnGenerationOnOff() {
    const int type = SelectedType(sonet_tcm_tx::IDC_GENERATION_ERROR);
    if (type < 0) {
        // No type to run: the button shows the record again.
        Control<CTvkBttn>(sonet_tcm_tx::IDC_GENERATION_ON)
            .SetValue(m_record[sonet_tcm_dlg::kGenerationOn] != 0);
        return;
    }
    const auto t = static_cast<std::size_t>(type);
    m_record[sonet_tcm_dlg::kGenerationOn] =
        Control<CTvkBttn>(sonet_tcm_tx::IDC_GENERATION_ON).GetValue() != 0 ? 1 : 0;
    m_record[sonet_tcm_dlg::kGenerationType] = static_cast<BYTE>(type);
    sonet_tcm_dlg::SetWord(m_record, sonet_tcm_dlg::kRates + 4 * t,
                           rate::Pack(m_rateDigit, m_rateTenths, m_rateExponent));
    m_record[sonet_tcm_dlg::kContinuous + t] = m_rateContinuous ? 1 : 0;
    RunRequest([&] { Send(sonet_tcm_dlg::kGenerationOnCode); });
}

void CZVTSonetTCMDlg::OnUpdate() {
    if (m_pUDS == nullptr) {
        return;
    }
    const std::string text = platform::Utf8ToCp1252(GetDlgItemText(sonet_tcm_tx::IDC_APID));
    std::array<BYTE, sonet_tcm_dlg::kOverheadSize> tx{};
    m_pUDS->GetSonetTxOverheadConfig(reinterpret_cast<SONET_OVERHEAD_STRUCT&>(tx), 0);
    std::memset(tx.data() + sonet_tcm_dlg::kApIdOffset, 0, sonet_tcm_dlg::kApIdBytes);
    std::memcpy(tx.data() + sonet_tcm_dlg::kApIdOffset, text.data(),
                std::min(text.size(), sonet_tcm_dlg::kApIdChars));
    const DWORD code = sonet_tcm_dlg::kApIdCode;
    std::memcpy(tx.data() + sonet_tcm_dlg::kOverheadChangeCode, &code, sizeof code);
    // The APId goes out at once; only the generator's own sets wait under the wait cursor.
    m_pUDS->SetSonetTxOverheadConfig(reinterpret_cast<const SONET_OVERHEAD_STRUCT&>(tx));
}

void CZVTSonetTCMDlg::OnDefault() {
    if (m_pUDS != nullptr) {
        RunRequest([&] { m_pUDS->SendTCMCommand(0); });
    }
}

void CZVTSonetTCMDlg::SetDataControlsEnabled(bool enable) {
    namespace ids = sonet_tcm_tx;
    for (int id :
         {ids::IDC_GENERATION_ON, ids::IDC_TC_RDI, ids::IDC_ODI, ids::IDC_TC_IAIS, ids::IDC_TC_LTC,
          ids::IDC_SEND_ERROR, ids::IDC_UPDATE, ids::IDC_DEFAULT, ids::IDC_APID, ids::IDC_RATE,
          ids::IDC_MANUAL_ERROR, ids::IDC_AMOUNT, ids::IDC_GENERATION_ERROR}) {
        EnableControl(id, enable, true);
    }
}

void CZVTSonetTCMDlg::OnLockReleased() {
    ResetCopy();
    if (m_pUDS != nullptr) {
        const int type = static_cast<int>(panels::TestTypeCodeOf(TestCaseCopy(), TestIndex()));
        m_tcmActivated = panels::ReadTcmActivation(*m_pUDS, type, 1).value_or(0);
    }
    ApplyActivation();
    RefreshApId();
}

void CZVTSonetTCMDlg::CloseChildDialog() {
    if (m_pRateDlg != nullptr) {
        m_pRateDlg->EndDialog(IDCANCEL);
        m_pRateDlg = nullptr;
    }
}

void CZVTSonetTCMDlg::OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) {
    if (controlId == sonet_tcm_tx::IDC_APID) {
        CTravik200App* app = AfxGetTravikApp();
        const int displayed = app != nullptr ? app->GetDisplayedKeyboard() : 0;
        if (gained && (displayed & panels::kKeyboardText) == 0 && app != nullptr) {
            if (displayed != 0) {
                app->DestroyKeyboard(displayed);
            }
            RECT page{};
            GetWindowRect(&page);
            const int y = Half() == 2 ? page.top - 19 : page.top + 251;
            app->CreateKeyboard(panels::kKeyboardText, page.left + 16, y, 1);
        } else if (!gained && other.sameThread && !other.keyboard && displayed != 0 &&
                   app != nullptr) {
            app->DestroyKeyboard(displayed);
        }
    }
    CDialog::OnFocusChange(controlId, gained, other);
}
