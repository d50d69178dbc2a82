/*
 * Edits and sends the performance report settings, the report bits and a bit-oriented message.
 * User actions change the working copies m_prm, m_send and m_bom and pass whole records to the
 * data object; target events 100 to 102 bring the records back through the refresh methods. Echo
 * marks make the refreshes that follow the page's own sends pass without touching the controls.
 * Automatic, ANSI and continuous modes decide together which controls are usable, so the setting
 * has to be refreshed before the send record. Code that enables a group widely must run before the
 * code that narrows it again.
 */
#include "src/panels/tcarrier/Ds1FdlTx.h"

#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panel_base/PdhControls.h"
#include "src/panels/tcarrier/PrmReportBits.h"
#include "src/text/Ds1Texts.h"
#include "src/text/PanelTitleTexts.h"

#include <array>

namespace ds1_fdl_tx_page {

using namespace ds1_fdl_tx;
using namespace pdh_controls;
using ui::ControlTemplate;
using ui::Ctl;

constexpr UINT kToggle = ui::style::kTvkToggle;
constexpr int kBitWidth = 170;
constexpr int kS = 352; // the settings column
constexpr ControlTemplate kControls[] = {
    {IDC_TITLE, Ctl::TvkLabel, "FDL Tx Control", 0, false, {2, 1, 200, 10}},
    Button(IDC_PANEL_CONFIG, "Panel Config.", 440, 0, 70),
    FieldLabel(IDC_PRM_HEAD, "PRM Message", 2, 14, 100),
    Button(3170, "G1", 2, 28, kBitWidth, kToggle),
    Button(3171, "G2", 2, 42, kBitWidth, kToggle),
    Button(3172, "G3", 2, 56, kBitWidth, kToggle),
    Button(3173, "G4", 2, 70, kBitWidth, kToggle),
    Button(3174, "G5", 2, 84, kBitWidth, kToggle),
    Button(3175, "G6", 2, 98, kBitWidth, kToggle),
    Button(3184, "R", 2, 112, kBitWidth, kToggle),
    Button(3182, "SE", 176, 28, kBitWidth, kToggle),
    Button(3181, "FE", 176, 42, kBitWidth, kToggle),
    Button(3177, "LV", 176, 56, kBitWidth, kToggle),
    Button(3180, "SL", 176, 70, kBitWidth, kToggle),
    Button(3183, "LB", 176, 84, kBitWidth, kToggle),
    Button(3178, "U1", 176, 98, kBitWidth, kToggle),
    Button(3179, "U2", 176, 112, kBitWidth, kToggle),
    FieldLabel(IDC_SETTING_HEAD, "PRM Setting", kS, 14, 100),
    FieldLabel(IDC_CIRCUIT_LABEL, "Circuit", kS, 28, 50),
    Combo(IDC_CIRCUIT, kS + 52, 28, 90),
    FieldLabel(IDC_FREQUENCY_LABEL, "Frequency", kS, 42, 50),
    Combo(IDC_FREQUENCY, kS + 52, 42, 60),
    Button(IDC_ANSI, "ANSI T1.403 Complient", kS, 56, 142, kToggle),
    Button(IDC_AUTOMATIC, "Automatic PRM", kS, 70, 70, kToggle),
    FieldLabel(IDC_CONTINUOUS_LABEL, "Continuous PRM", kS, 84, 70),
    Button(IDC_CONTINUOUS, "On/Off", kS + 74, 84, 34, kToggle),
    Button(IDC_SEND, "Send", kS + 74, 70, 34),
    Button(IDC_DEFAULT, "Default", kS + 112, 70, 34),
    FieldLabel(IDC_BOM_LABEL, "Bit-Oriented ESF Message", 2, 130, 100),
    Combo(IDC_BOM, 104, 130, 220),
    Button(IDC_BOM_SEND, "Send", 330, 130, 40),
};
constexpr ui::DialogTemplate kTemplate{IDD, 516, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr DWORD kHelpBase = 0x55000;
constexpr ui::HelpRow Help(int id, DWORD n) {
    return {id, kHelpBase + n, kHelpBase + n};
}
// Help adds its number to the base, so 3170 gets 0x55002. The last row is written out because its
// topic lies outside that range.
constexpr ui::HelpRow kHelp[] = {
    Help(3197, 0x01), Help(3170, 0x02),         Help(3171, 0x03), Help(3172, 0x04),
    Help(3173, 0x05), Help(3174, 0x06),         Help(3175, 0x07), Help(3184, 0x08),
    Help(3182, 0x09), Help(3181, 0x0A),         Help(3177, 0x0B), Help(3180, 0x0C),
    Help(3183, 0x0D), Help(3178, 0x0E),         Help(3179, 0x0F), Help(3192, 0x10),
    Help(3195, 0x11), Help(1116, 0x12),         Help(3189, 0x13), Help(3185, 0x14),
    Help(3188, 0x15), Help(3198, 0x16),         Help(3186, 0x17), Help(3176, 0x18),
    Help(3194, 0x19), {3187, 0x25013, 0x25013},
};

panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtDS1FDLTxControl::kPanelId;
    params.ownershipSlot = panels::kSlotDs1Owner;
    params.rule = panels::TestCaseRule::Once;
    params.windowHelpId = IDD;
    params.help = kHelp;
    params.helpDefault = kHelpBase;
    params.helpDefaultSdh = kHelpBase;
    return params;
}

// Display order of the message list. Each code from 0 to 62 occurs once, and the row is not the
// code: the second row holds code 21. The code therefore travels as item data.
constexpr int kBomOrder[] = {0,  21, 31, 7,  28, 10, 25, 9,  18, 23, 16, 14, 33, 34, 35, 36,
                             37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52,
                             53, 54, 55, 56, 57, 58, 59, 12, 19, 24, 6,  17, 20, 2,  4,  8,
                             32, 60, 62, 22, 26, 11, 13, 15, 29, 3,  5,  1,  27, 30, 61};
constexpr int kCombos[] = {IDC_CIRCUIT, IDC_FREQUENCY, IDC_BOM};

// DS1_PRM_CONFIG bytes after the change code (bytes6[n] is byte 6 + n).
constexpr std::size_t kAutomatic = 0;
// Index 2 here is byte 8 of the record, since bytes6 begins at byte 6.
constexpr std::size_t kFrequency = 2;
constexpr std::size_t kCircuit = 3;
constexpr std::size_t kAnsi = 4;
// DS1_SEND_PRM_INFO bytes from 4 (prm4[n] is byte 4 + n).
constexpr std::size_t kFirstOctet = 0;
constexpr std::size_t kSecondOctet = 1;
constexpr std::size_t kContinuous = 2;
// Index 3 is byte 7 of the record. OnSend writes 0 here for its first send and 1 for its second,
// and a refresh loads the bit buttons only when it is not 0.
constexpr std::size_t kStep = 3;
constexpr std::size_t kSpare = 4;

// Relies on the G bits being the first entries of prm_report::kBits, with kG6 as the last of them.
// Inserting another bit before kG6 would pull it into this group.
bool IsGBit(std::size_t bit) {
    return bit <= static_cast<std::size_t>(prm_report::kG6);
}
bool IsFramingBit(std::size_t bit) {
    return bit == static_cast<std::size_t>(prm_report::kSe) ||
           bit == static_cast<std::size_t>(prm_report::kFe);
}

} // namespace ds1_fdl_tx_page

namespace ds1_fdl_tx {

// The span refers to a constant array with static storage, so callers may keep it.
std::span<const int> BomOrder() {
    return ds1_fdl_tx_page::kBomOrder;
}

} // namespace ds1_fdl_tx

CzvtDS1FDLTxControl::CzvtDS1FDLTxControl(CWnd* host, CUpdateDataStruct* data)
    : CzvtPanelBase(ds1_fdl_tx_page::kTemplate, host, data, ds1_fdl_tx_page::Params()) {
    using namespace ds1_fdl_tx;
    for (std::size_t bit = 0; bit < std::size(prm_report::kBits); ++bit) {
        // The index is captured by value, so each button keeps its own bit number after the loop
        // ends.
        MapClick(prm_report::kBits[bit].button, [this, bit] { OnBit(bit); });
    }
    MapClick(IDC_AUTOMATIC, [this] { OnAutomatic(); });
    MapClick(IDC_ANSI, [this] { OnAnsi(); });
    MapCommand(IDC_FREQUENCY, CBN_SELCHANGE, [this] { OnFrequency(); });
    MapCommand(IDC_CIRCUIT, CBN_SELCHANGE, [this] { OnCircuit(); });
    MapClick(IDC_SEND, [this] { OnSend(); });
    MapClick(IDC_CONTINUOUS, [this] { OnContinuous(); });
    MapClick(IDC_BOM_SEND, [this] { OnBomSend(); });
    MapClick(IDC_DEFAULT, [this] { OnDefault(); });
    MapClick(IDC_PANEL_CONFIG, [this] { OpenPanelConfig(); });
    Create(host);
}

CzvtDS1FDLTxControl::~CzvtDS1FDLTxControl() {
    DestroyWindow();
}

BOOL CzvtDS1FDLTxControl::OnInitDialog() {
    using namespace ds1_fdl_tx;
    using namespace ds1_fdl_tx_page;
    CDialog::OnInitDialog();
    ApplyColourScheme();
    ReadTestAndWording();
    ReadTestCaseCopy();
    ApplyPageFont(kCombos);
    pdh_controls::StyleCombos(*this, kCombos);
    auto& frequency = Control<CCustomComboBox>(IDC_FREQUENCY);
    auto& circuit = Control<CCustomComboBox>(IDC_CIRCUIT);
    for (std::size_t code = 0; code < 2; ++code) {
        // Item data carries the code to be stored in the record. SelectByData and the selection
        // handlers work with it, so they do not depend on list positions.
        frequency.SetItemData(frequency.AddString(g_strPrmRates.Text(code)), code);
        circuit.SetItemData(circuit.AddString(g_strFdlDirections.Text(code)), code);
    }
    auto& bom = Control<CCustomComboBox>(IDC_BOM);
    for (int code : kBomOrder) {
        bom.SetItemData(
            bom.AddString(g_strFdlBitOrientedMessages.Text(static_cast<std::size_t>(code))),
            static_cast<std::uintptr_t>(code));
    }
    // The working copies start from the cache: a send before any refresh carries what the target
    // holds, and the first refresh still applies the automatic-PRM state.
    if (m_pUDS != nullptr) {
        m_pUDS->GetPRMSetting(m_prm, 0);
        m_pUDS->GetSendPRMInfo(m_send, 0);
        m_pUDS->GetLastBOMSent(m_bom, 0);
    }
    // 255 differs from the 0 and 1 that OnAutomatic stores, so the comparison in RefreshPrmSetting
    // sees a change.
    m_shownAutomatic = 255;
    UpdateCaptions();
    return TRUE;
}

void CzvtDS1FDLTxControl::ApplyCaptions() {
    using namespace ds1_fdl_tx;
    const auto label = [this](int id, const char* text) {
        Control<CTvkStatic>(id).SetCaption(text);
    };
    const auto button = [this](int id, const char* text) {
        Control<CTvkBttn>(id).SetCaption(text);
    };
    // The data link pages keep the SONET title whatever the naming.
    label(IDC_TITLE, g_strPanelTitles.Text(kPanelId));
    label(IDC_SETTING_HEAD, g_strFdlCaptions.Text(0));
    label(IDC_PRM_HEAD, g_strFdlCaptions.Text(1));
    label(IDC_CIRCUIT_LABEL, g_strFdlCaptions.Text(2));
    label(IDC_FREQUENCY_LABEL, g_strFdlCaptions.Text(3));
    label(IDC_BOM_LABEL, g_strFdlCaptions.Text(4));
    button(IDC_ANSI, g_strFdlCaptions.Text(5));
    label(IDC_CONTINUOUS_LABEL, g_strFdlCaptions.Text(6));
    button(IDC_AUTOMATIC, g_strFdlCaptions.Text(7));
    button(IDC_SEND, g_strFdlCaptions.Text(8));
    button(IDC_BOM_SEND, g_strFdlCaptions.Text(8));
    button(IDC_PANEL_CONFIG, g_strFdlCaptions.Text(9));
    for (const prm_report::Bit& bit : prm_report::kBits) {
        button(bit.button, g_strPrmBitCaptions.Text(static_cast<std::size_t>(bit.caption)));
    }
}

// Items 100 to 102 are signals only; each refresh fetches its record from the data object. Of the
// remaining items only round trip delay is passed to the base class.
void CzvtDS1FDLTxControl::OnTargetEvent(DWORD itemId, void* data) {
    switch (itemId) {
    case 100:
        RefreshSendPrmInfo();
        return;
    case 101:
        RefreshPrmSetting();
        return;
    case 102:
        RefreshLastBomSent();
        return;
    case kRoundTripDelayItem:
        CzvtPanelBase::OnTargetEvent(itemId, data);
        return;
    default:
        return;
    }
}

void CzvtDS1FDLTxControl::OnShowWindow(BOOL show) {
    if (show && m_pUDS != nullptr) {
        // RefreshSendPrmInfo does not read while the page is hidden, so m_send may be old by now.
        // It is renewed before the base class handles the show, because ApplyAnsiMode tests its
        // continuous byte.
        m_pUDS->GetSendPRMInfo(m_send, 0);
    }
    CzvtPanelBase::OnShowWindow(show);
}

void CzvtDS1FDLTxControl::RefreshFromRecord() {
    // The setting goes first: RefreshSendPrmInfo depends on the automatic byte in m_prm and on
    // m_ansi, which this call brings up to date.
    RefreshPrmSetting();
    RefreshLastBomSent();
    RefreshSendPrmInfo();
}

bool CzvtDS1FDLTxControl::Latched(int id) {
    return Control<CTvkBttn>(id).GetValue() != 0;
}

void CzvtDS1FDLTxControl::SetLatched(int id, bool latched) {
    Control<CTvkBttn>(id).SetValue(latched ? 1 : 0);
}

void CzvtDS1FDLTxControl::SelectByData(int comboId, int data) {
    // A value the list does not hold leaves the selection as it is.
    Control<CCustomComboBox>(comboId).SelectByItemDataOr(data, data);
}

void CzvtDS1FDLTxControl::EnablePrmBits(bool enable) {
    for (const prm_report::Bit& bit : prm_report::kBits) {
        EnableControl(bit.button, enable);
    }
}

// The code tells which fields changed, and codes can be combined with OR, but the whole of m_prm
// is sent. Callers must therefore update m_prm first. The echo flag is cleared before the call, so
// a refresh raised during it is already skipped. Without a data object the change stays in m_prm
// only.
void CzvtDS1FDLTxControl::SendSetting(std::uint16_t code) {
    if (m_pUDS == nullptr) {
        return;
    }
    m_prm.field4 = code;
    m_settingEcho = false;
    m_pUDS->SetPRMSetting(m_prm);
}

void CzvtDS1FDLTxControl::RefreshPrmSetting() {
    using namespace ds1_fdl_tx;
    using namespace ds1_fdl_tx_page;
    if (!HasTest() || !IsPanelEnabled()) {
        return;
    }
    // After a send the flag is false: the next refresh sets it to true and returns, and the one
    // after that reads the record. A refresh on a hidden page also sets it again, without reading.
    if (!IsShown() || !m_settingEcho) {
        m_settingEcho = true;
        return;
    }
    // Starting from m_prm means that without a data object the page simply shows its own copy
    // again.
    DS1_PRM_CONFIG record = m_prm;
    if (m_pUDS != nullptr) {
        m_pUDS->GetPRMSetting(record, 0);
    }
    SetLatched(IDC_ANSI, record.bytes6[kAnsi] != 0);
    // Applied only on a change, because UpdateAutomaticPrmControls clears every bit button and
    // would otherwise wipe the user's choice at each refresh.
    if (record.bytes6[kAutomatic] != m_shownAutomatic) {
        m_shownAutomatic = record.bytes6[kAutomatic];
        SetLatched(IDC_AUTOMATIC, record.bytes6[kAutomatic] != 0);
        // The copy must be made before the call below, which reaches ApplyAnsiMode, and that reads
        // the automatic and frequency bytes from m_prm.
        m_prm = record;
        UpdateAutomaticPrmControls();
    }
    m_prm = record;
    SelectByData(IDC_FREQUENCY, record.bytes6[kFrequency]);
    SelectByData(IDC_CIRCUIT, record.bytes6[kCircuit]);
    ApplyAnsiMode(record.bytes6[kAnsi] != 0);
}

// Takes the mode from the Automatic button, so callers must latch or release it first. Automatic
// mode greys manual sending, ANSI, frequency and the bits. Both directions release all the bit
// buttons.
void CzvtDS1FDLTxControl::UpdateAutomaticPrmControls() {
    using namespace ds1_fdl_tx;
    using namespace ds1_fdl_tx_page;
    const bool manual = !Latched(IDC_AUTOMATIC);
    for (int id : {IDC_ANSI, IDC_CONTINUOUS, IDC_SEND}) {
        EnableControl(id, manual);
    }
    GetDlgItem(IDC_FREQUENCY)->EnableWindow(manual ? TRUE : FALSE);
    EnablePrmBits(manual);
    for (const prm_report::Bit& bit : prm_report::kBits) {
        SetLatched(bit.button, false);
    }
    if (manual) {
        // Must follow EnablePrmBits, since ANSI mode greys some of the bits that were just
        // enabled.
        ApplyAnsiMode(m_prm.bytes6[kAnsi] != 0);
    } else {
        // The Automatic button stays usable, as it is the way back to manual mode.
        EnableControl(IDC_AUTOMATIC, true);
        SetLatched(IDC_CONTINUOUS, false);
    }
}

// Applies the ANSI restrictions to the controls and may send a setting as a side effect. It also
// runs on refreshes, so it has to be harmless when repeated with the same mode.
void CzvtDS1FDLTxControl::ApplyAnsiMode(bool ansi) {
    using namespace ds1_fdl_tx;
    using namespace ds1_fdl_tx_page;
    // In automatic or continuous mode the controls are governed elsewhere, so nothing changes
    // here, not even m_ansi.
    if (m_prm.bytes6[kAutomatic] != 0 || m_send.prm4[kContinuous] != 0) {
        return;
    }
    m_ansi = ansi;
    GetDlgItem(IDC_FREQUENCY)->EnableWindow(ansi ? FALSE : TRUE);
    for (int bit : {prm_report::kU1, prm_report::kU2, prm_report::kR}) {
        const int id = prm_report::kBits[static_cast<std::size_t>(bit)].button;
        EnableControl(id, !ansi);
        // U1, U2 and R are released in both modes; leaving ANSI mode enables them but does not
        // bring back an earlier latch.
        SetLatched(id, false);
    }
    for (std::size_t bit = 0; bit < std::size(prm_report::kBits); ++bit) {
        if (!IsGBit(bit) && !IsFramingBit(bit)) {
            continue;
        }
        if (ansi) {
            // Entering ANSI mode releases the G, SE and FE bits, so neither group can start with
            // two latched. Without ANSI they are only enabled and keep their state.
            SetLatched(prm_report::kBits[bit].button, false);
        } else {
            EnableControl(prm_report::kBits[bit].button, true);
        }
    }
    // ANSI mode works with frequency code 0 only. If the record holds 1, it is set to 0, shown and
    // sent once; a repeated call finds 0 and sends nothing.
    if (ansi && m_prm.bytes6[kFrequency] != 0) {
        m_prm.bytes6[kFrequency] = 0;
        SelectByData(IDC_FREQUENCY, 0);
        SendSetting(kFrequencyCode);
    }
}

void CzvtDS1FDLTxControl::UpdateContinuousPrmControls() {
    using namespace ds1_fdl_tx;
    using namespace ds1_fdl_tx_page;
    // The Continuous button is not among the controls switched below, so a running transmission
    // can still be stopped. The bits are enabled without regard to ANSI mode, and
    // RefreshSendPrmInfo narrows them afterwards.
    const bool free = m_send.prm4[kContinuous] == 0;
    EnableControl(IDC_SEND, free);
    EnablePrmBits(free);
    EnableControl(IDC_ANSI, free);
    EnableControl(IDC_AUTOMATIC, free);
    GetDlgItem(IDC_FREQUENCY)->EnableWindow(free ? TRUE : FALSE);
    GetDlgItem(IDC_CIRCUIT)->EnableWindow(free ? TRUE : FALSE);
}

void CzvtDS1FDLTxControl::RefreshSendPrmInfo() {
    using namespace ds1_fdl_tx;
    using namespace ds1_fdl_tx_page;
    if (!HasTest() || !IsPanelEnabled()) {
        return;
    }
    // OnSend raises the counter by 2, so with no further send two refreshes are used up and the
    // third reads the record. Refreshes on a hidden page count down too, and the test for a
    // positive value stops them at 0.
    if (!IsShown() || m_sendEcho != 0) {
        if (m_sendEcho > 0) {
            --m_sendEcho;
        }
        return;
    }
    if (m_pUDS != nullptr) {
        m_pUDS->GetSendPRMInfo(m_send, 0);
    }
    // Automatic mode has its own control state, so m_send is renewed but the buttons stay as they
    // are.
    if (m_prm.bytes6[kAutomatic] != 0) {
        return;
    }
    SetLatched(IDC_CONTINUOUS, m_send.prm4[kContinuous] != 0);
    UpdateContinuousPrmControls();
    // The octets are turned back into latched buttons only for a record whose step byte is set;
    // otherwise the user's present choice stands.
    if (m_send.prm4[kStep] != 0) {
        const std::array<BYTE, 2> octets{m_send.prm4[kFirstOctet], m_send.prm4[kSecondOctet]};
        for (std::size_t bit = 0; bit < std::size(prm_report::kBits); ++bit) {
            SetLatched(prm_report::kBits[bit].button, prm_report::IsSet(octets, bit));
        }
    }
    if (m_send.prm4[kContinuous] != 0 || !m_ansi) {
        return;
    }
    // ANSI mode: a latched G bit (or FE/SE) keeps the others of its group greyed.
    const auto holdGroup = [this](bool (*inGroup)(std::size_t)) {
        bool any = false;
        for (std::size_t bit = 0; bit < std::size(prm_report::kBits); ++bit) {
            any = any || (inGroup(bit) && Latched(prm_report::kBits[bit].button));
        }
        // With nothing latched the group remains fully enabled, so that the user can pick a bit.
        if (!any) {
            return;
        }
        for (std::size_t bit = 0; bit < std::size(prm_report::kBits); ++bit) {
            if (inGroup(bit)) {
                // With G3 latched, G3 stays enabled so that it can be released, while G1, G2 and
                // G4 to G6 are greyed.
                EnableControl(prm_report::kBits[bit].button,
                              Latched(prm_report::kBits[bit].button));
            }
        }
    };
    holdGroup(&IsGBit);
    holdGroup(&IsFramingBit);
    // UpdateContinuousPrmControls has just enabled every bit and the frequency list, so the ANSI
    // restrictions must be put back here.
    for (int bit : {prm_report::kU1, prm_report::kU2, prm_report::kR}) {
        EnableControl(prm_report::kBits[static_cast<std::size_t>(bit)].button, false);
    }
    GetDlgItem(IDC_FREQUENCY)->EnableWindow(FALSE);
}

void CzvtDS1FDLTxControl::RefreshLastBomSent() {
    using namespace ds1_fdl_tx;
    if (!HasTest() || !IsPanelEnabled()) {
        return;
    }
    // One refresh is skipped after OnBomSend, so that it does not move the selection. A hidden
    // page sets the flag again without reading.
    if (!IsShown() || !m_bomEcho) {
        m_bomEcho = true;
        return;
    }
    if (m_pUDS != nullptr) {
        m_pUDS->GetLastBOMSent(m_bom, 0);
    }
    SelectByData(IDC_BOM, m_bom.message);
}

void CzvtDS1FDLTxControl::SetDataControlsEnabled(bool enable) {
    using namespace ds1_fdl_tx;
    EnableControl(IDC_DEFAULT, enable);
    EnableControl(IDC_BOM_SEND, enable);
    GetDlgItem(IDC_CIRCUIT)->EnableWindow(enable ? TRUE : FALSE);
    GetDlgItem(IDC_BOM)->EnableWindow(enable ? TRUE : FALSE);
    // On enabling, only the four controls above come back at once. The others depend on the
    // automatic, ANSI and continuous states and are left to the next refreshes.
    if (enable) {
        return;
    }
    EnablePrmBits(false);
    for (int id : {IDC_ANSI, IDC_AUTOMATIC, IDC_CONTINUOUS, IDC_SEND}) {
        EnableControl(id, false);
    }
    GetDlgItem(IDC_FREQUENCY)->EnableWindow(FALSE);
    // The next setting refresh applies the automatic-PRM state again.
    m_shownAutomatic = 255;
}

// Nothing is done or sent from this hook.
void CzvtDS1FDLTxControl::OnLockReleased() {}

// In ANSI mode at most one G bit and one of SE and FE can be picked. Latching FE greys SE, and
// releasing FE enables it again. Bits outside the two groups, and all bits without ANSI mode,
// combine freely.
void CzvtDS1FDLTxControl::OnBit(std::size_t bit) {
    using namespace ds1_fdl_tx_page;
    if (!m_ansi) {
        return;
    }
    bool (*group)(std::size_t) = IsGBit(bit)         ? &IsGBit
                                 : IsFramingBit(bit) ? &IsFramingBit
                                                     : nullptr;
    if (group == nullptr) {
        return;
    }
    const bool latched = Latched(prm_report::kBits[bit].button);
    for (std::size_t other = 0; other < std::size(prm_report::kBits); ++other) {
        if (other != bit && group(other)) {
            EnableControl(prm_report::kBits[other].button, !latched);
        }
    }
}

void CzvtDS1FDLTxControl::OnAutomatic() {
    using namespace ds1_fdl_tx;
    using namespace ds1_fdl_tx_page;
    const bool on = Latched(IDC_AUTOMATIC);
    m_prm.bytes6[kAutomatic] = on ? 1 : 0;
    // Recording the new state here keeps the next refresh from treating it as a change and
    // clearing the bit buttons again.
    m_shownAutomatic = m_prm.bytes6[kAutomatic];
    m_prm.bytes6[kFrequency] = 0;
    SelectByData(IDC_FREQUENCY, 0);
    // Switching on sends three change codes in one setting: automatic, frequency and ANSI.
    // Switching off sends the first two and leaves the ANSI byte as it was.
    std::uint16_t code = kAutomaticCode | kFrequencyCode;
    if (on) {
        m_prm.bytes6[kAnsi] = 1;
        code |= kAnsiCode;
        SetLatched(IDC_ANSI, true);
    }
    SendSetting(code);
    // The frequency byte is already 0 here, so ApplyAnsiMode finds nothing to correct and sends no
    // second setting.
    UpdateAutomaticPrmControls();
}

void CzvtDS1FDLTxControl::OnAnsi() {
    using namespace ds1_fdl_tx;
    using namespace ds1_fdl_tx_page;
    const bool on = Latched(IDC_ANSI);
    m_prm.bytes6[kAnsi] = on ? 1 : 0;
    m_settingEcho = false;
    // Switching ANSI on while the frequency code is 1 sends two settings: the frequency from
    // inside this call, then the ANSI code below. The first one already carries the new ANSI byte,
    // because m_prm was updated beforehand.
    ApplyAnsiMode(on);
    SendSetting(kAnsiCode);
}

void CzvtDS1FDLTxControl::OnFrequency() {
    using namespace ds1_fdl_tx;
    using namespace ds1_fdl_tx_page;
    const int selected = Control<CCustomComboBox>(IDC_FREQUENCY).GetSelectedItemData();
    // A negative value means that no item is selected, and it must not be cast into the record
    // byte.
    if (selected < 0) {
        return;
    }
    m_prm.bytes6[kFrequency] = static_cast<BYTE>(selected);
    SendSetting(kFrequencyCode);
}

void CzvtDS1FDLTxControl::OnCircuit() {
    using namespace ds1_fdl_tx;
    using namespace ds1_fdl_tx_page;
    const int selected = Control<CCustomComboBox>(IDC_CIRCUIT).GetSelectedItemData();
    if (selected < 0) {
        return;
    }
    m_prm.bytes6[kCircuit] = static_cast<BYTE>(selected);
    SendSetting(kCircuitCode);
}

void CzvtDS1FDLTxControl::OnSend() {
    using namespace ds1_fdl_tx;
    using namespace ds1_fdl_tx_page;
    if (m_pUDS == nullptr) {
        return;
    }
    std::array<bool, std::size(prm_report::kBits)> latched{};
    for (std::size_t bit = 0; bit < latched.size(); ++bit) {
        latched[bit] = Latched(prm_report::kBits[bit].button);
    }
    // Packs the latched buttons, in kBits order, into the two octets that prm_report::IsSet
    // unpacks again in RefreshSendPrmInfo.
    const std::array<BYTE, 2> octets = prm_report::Compose(latched);
    // The lambda holds references to locals, so it has to finish before OnSend returns.
    RunRequest([&] {
        m_send.prm4[kFirstOctet] = octets[0];
        m_send.prm4[kSecondOctet] = octets[1];
        m_prm.bytes6[kAnsi] = Latched(IDC_ANSI) ? 1 : 0;
        m_send.prm4[kContinuous] = Latched(IDC_CONTINUOUS) ? 1 : 0;
        m_send.prm4[kStep] = 0;
        m_send.prm4[kSpare] = 0;
        // The same record goes out twice, with step 0 and then step 1. Each send adds one refresh
        // to skip, and the count is raised before the call in case the refresh arrives during it.
        ++m_sendEcho;
        m_settingEcho = false;
        m_pUDS->SetSendPRMInfo(m_send);
        m_send.prm4[kStep] = 1;
        ++m_sendEcho;
        m_settingEcho = true;
        m_pUDS->SetSendPRMInfo(m_send);
    });
}

void CzvtDS1FDLTxControl::OnContinuous() {
    using namespace ds1_fdl_tx;
    using namespace ds1_fdl_tx_page;
    // Sending comes first because it also stores the new continuous byte in m_send. When
    // continuous mode is switched off, ApplyAnsiMode below would return early if that byte were
    // still 1.
    OnSend();
    const bool on = Latched(IDC_CONTINUOUS);
    EnableControl(IDC_SEND, !on);
    EnableControl(IDC_ANSI, !on);
    EnableControl(IDC_AUTOMATIC, !on);
    GetDlgItem(IDC_FREQUENCY)->EnableWindow(on ? FALSE : TRUE);
    GetDlgItem(IDC_CIRCUIT)->EnableWindow(on ? FALSE : TRUE);
    EnablePrmBits(!on);
    if (!on) {
        // EnablePrmBits has just enabled all the bits, so the ANSI restrictions are applied again.
        // In ANSI mode this also releases the G, SE and FE bits that were being sent.
        ApplyAnsiMode(m_prm.bytes6[kAnsi] != 0);
    }
}

void CzvtDS1FDLTxControl::OnBomSend() {
    using namespace ds1_fdl_tx;
    const int selected = Control<CCustomComboBox>(IDC_BOM).GetSelectedItemData();
    // Tested before m_bom changes, so without a selection or a data object the copy and the echo
    // flag stay as they were.
    if (selected < 0 || m_pUDS == nullptr) {
        return;
    }
    m_bom.message = static_cast<BYTE>(selected);
    m_bomEcho = false;
    m_pUDS->SetLastBOMSent(m_bom);
}

void CzvtDS1FDLTxControl::OnDefault() {
    if (m_pUDS != nullptr) {
        // No echo mark is set here, so this request does not cause a refresh to be skipped, and
        // restored values can reach the controls. The working copies change only when such a
        // refresh reads them.
        m_pUDS->RestoreDefaultPRMSetting();
    }
}
