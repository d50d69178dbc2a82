#include "src/panels/tcarrier/Ds0ReceiveData.h"

#include "platform/ui/TvkControls.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panels/common/ChannelGrid.h"
#include "src/panels/common/ChannelSignaling.h"
#include "src/panels/common/PdhControls.h"
#include "src/text/PanelTitleTexts.h"

#include <array>
#include <cstdio>
#include <string>

namespace ds0_receive_data_page {

using namespace ds0_receive_data;
using namespace pdh_controls;
using ui::ControlTemplate;
using ui::Ctl;

constexpr int kColumnWidth = 170;
constexpr int kTop = 30;
constexpr int kPitch = 13;
constexpr int kFixed = 11;
constexpr std::size_t kCount = kFixed + 3 * kChannels;
constexpr int kHeadHex[] = {2236, 2238, 2240};
constexpr int kHeadBinary[] = {2237, 2239, 2241};

constexpr std::array<ControlTemplate, kCount> MakeControls() {
    std::array<ControlTemplate, kCount> t{};
    std::size_t i = 0;
    t[i++] = {IDC_TITLE, Ctl::TvkLabel, "DS0 Receive Data", 0, false, {2, 1, 150, 10}};
    t[i++] = Button(IDC_PANEL_CONFIG, "Panel Config.", 440, 0, 70);
    for (int col = 0; col < 3; ++col) {
        const int x = 2 + kColumnWidth * col;
        t[i++] = Label(kHeadHex[col], "Hex", x + 16, 18, 24);
        t[i++] = Label(kHeadBinary[col], "Binary", x + 44, 18, 40);
    }
    // Column heads over the third column's binary edits, and the fractional state: not shown.
    t[i++] = Label(2242, "Binary", 2 + 2 * kColumnWidth + 44, 18, 40, true);
    t[i++] = Label(2297, "Fractional T1:", 160, 1, 60, true);
    t[i++] = Label(2298, "Enabled", 222, 1, 40, true);
    for (int c = 1; c <= kChannels; ++c) {
        const int x = 2 + kColumnWidth * panels::ChannelColumn(c);
        const int y = kTop + kPitch * panels::ChannelRow(c);
        t[i++] = FieldLabel(2400 + c, "", x, y, 14);
        t[i++] = Value(HexId(c), x + 16, y, 24);
        t[i++] = Value(BinaryId(c), x + 44, y, 50);
    }
    return t;
}
constexpr std::array<ControlTemplate, kCount> kControls = MakeControls();
constexpr ui::DialogTemplate kTemplate{IDD, 511, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr std::size_t kHelpCount = 2 * kChannels + 1;
constexpr std::array<int, kHelpCount> HelpControls() {
    std::array<int, kHelpCount> ids{};
    std::size_t i = 0;
    i = panels::PutColumnIds(ids, i, kChannels, {HexId, BinaryId});
    ids[i++] = IDC_PANEL_CONFIG;
    return ids;
}
constexpr std::array<int, kHelpCount> kHelpControls = HelpControls();
constexpr DWORD kHelpBase = 0x52000;
constexpr std::array<ui::HelpRow, kHelpCount> kHelp =
    panels::NumberedHelp(kHelpControls, kHelpBase);
constexpr DWORD kChannels16[] = {16};

panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtDS0ReceiveData::kPanelId;
    params.ownershipSlot = panels::kSlotDs1Owner;
    params.channels = kChannels16;
    params.rule = panels::TestCaseRule::Once;
    params.windowHelpId = IDD;
    params.help = kHelp;
    params.helpDefault = kHelpBase;
    params.helpDefaultSdh = kHelpBase;
    params.colours = panels::ColourScheme::Reduced;
    return params;
}

} // namespace ds0_receive_data_page

CzvtDS0ReceiveData::CzvtDS0ReceiveData(CWnd* host, CUpdateDataStruct* data)
    : CzvtPanelBase(ds0_receive_data_page::kTemplate, host, data, ds0_receive_data_page::Params()) {
    using namespace ds0_receive_data;
    MapClick(IDC_PANEL_CONFIG, [this] { OpenPanelConfig(); });
    Create(host);
}

CzvtDS0ReceiveData::~CzvtDS0ReceiveData() {
    DestroyWindow();
}

BOOL CzvtDS0ReceiveData::OnInitDialog() {
    using namespace ds0_receive_data;
    CDialog::OnInitDialog();
    ApplyColourScheme();
    m_lastFraming = 255;
    ReadTestAndWording();
    for (int c = 1; c <= kChannels; ++c) {
        Control<CTvkStatic>(2400 + c).SetCaption(panels::ChannelNumberText(c));
    }
    SubscribeChannels();
    return TRUE;
}

void CzvtDS0ReceiveData::ApplyCaptions() {
    using namespace ds0_receive_data;
    Control<CTvkStatic>(IDC_TITLE).SetCaption(
        (IsSdh() ? g_strPanelTitlesSdh : g_strPanelTitles).Text(kPanelId));
    Control<CTvkBttn>(IDC_PANEL_CONFIG).SetCaption(g_strAnalyzerPanelCaptions.Text(20));
}

void CzvtDS0ReceiveData::OnShowWindow(BOOL show) {
    using namespace ds0_receive_data;
    m_bShown = show ? 1 : 0;
    if (!show) {
        SetSubscriptionsActive(false);
        return;
    }
    SetFocus();
    UpdateCaptions();
    DS1_GENERATOR_CONFIG generator{};
    if (m_pUDS != nullptr) {
        m_pUDS->GetDS1GeneratorConfig(generator, 0);
    }
    ApplyFractionalRule(generator);
    ApplySignalingLock();
}

void CzvtDS0ReceiveData::OnTargetEvent(DWORD itemId, void* data) {
    using namespace ds0_receive_data;
    (void)data;
    switch (itemId) {
    case 1: {
        DS1_GENERATOR_CONFIG generator{};
        if (m_pUDS != nullptr) {
            m_pUDS->GetDS1GeneratorConfig(generator, 0);
        }
        if (IsShown()) {
            ApplyFractionalRule(generator);
        }
        break;
    }
    case 16:
        RefreshFromRecord();
        break;
    case kRoundTripDelayItem:
        ApplySignalingLock();
        break;
    default:
        break;
    }
}

// Fractional T1 off takes the channels away; a new framing value while it is on reads them again.
void CzvtDS0ReceiveData::ApplyFractionalRule(const DS1_GENERATOR_CONFIG& generator) {
    using namespace ds0_receive_data;
    if (generator.fractionalT1 == 0) {
        m_lastFraming = 255;
        SetChannelsActive(false);
    } else if (generator.framing != m_lastFraming) {
        m_lastFraming = generator.framing;
        SetChannelsActive(true);
    }
}

void CzvtDS0ReceiveData::EnableEdits(bool enable) {
    using namespace ds0_receive_data;
    for (int c = 1; c <= kChannels; ++c) {
        EnableControl(HexId(c), enable);
        EnableControl(BinaryId(c), enable);
    }
}

void CzvtDS0ReceiveData::SetChannelsActive(bool on) {
    using namespace ds0_receive_data;
    m_active = on;
    EnableEdits(on);
    if (!on) {
        for (int c = 1; c <= kChannels; ++c) {
            SetDlgItemText(HexId(c), panels::kNotApplicable);
            SetDlgItemText(BinaryId(c), panels::kNotApplicable);
        }
        return;
    }
    RefreshFromRecord();
}

void CzvtDS0ReceiveData::RefreshFromRecord() {
    using namespace ds0_receive_data;
    if (!IsShown() || !m_active || m_pUDS == nullptr) {
        return;
    }
    m_pUDS->GetDS0RxData(m_record, 0);
    for (int c = 1; c <= kChannels; ++c) {
        const BYTE value = m_record.received[static_cast<std::size_t>(c - 1)];
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X", value);
        SetDlgItemText(HexId(c), hex);
        SetDlgItemText(BinaryId(c), panels::BinaryDigits(value, 8));
    }
}

void CzvtDS0ReceiveData::ApplySignalingLock() {
    using namespace ds0_receive_data;
    if (!HasTest() || !IsShown()) {
        return;
    }
    bool on = true;
    const panels::LockDecision decision = ReadRoundTripDelayLock();
    if (decision != panels::LockDecision::Undecided) {
        const bool free = decision == panels::LockDecision::Released;
        EnableEdits(free);
        DS1_GENERATOR_CONFIG generator{};
        if (free && m_pUDS != nullptr) {
            m_pUDS->GetDS1GeneratorConfig(generator, 0);
        }
        on = free && generator.fractionalT1 != 0;
    }
    SetSubscriptionsActive(on);
}
