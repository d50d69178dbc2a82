// Telecom sub-page: its two halves and the panel factory at work.

#include "src/app/TelecomPageOne.h"

#include "platform/ui/Font.h"
#include "src/app/HalfPageFactory.h"
#include "src/text/TextTable.h"

#include <QFont>

namespace telecom_page_one {

using ui::ControlTemplate;
using ui::Ctl;

// The sub-page area of the telecom page: 774 x 530 pixels.
constexpr ControlTemplate kControls[] = {
    {CTelecomPageOneDlg::IDC_SEPARATOR,
     Ctl::Frame,
     "",
     ui::style::kFrameHorizontal,
     false,
     {0, 154, 516, 2}},
};
constexpr ui::DialogTemplate kTemplate{CTelecomPageOneDlg::IDD, 516, 326, kControls,
                                       ui::DlgKind::Child,      0,   ""};

} // namespace telecom_page_one

CTelecomPageOneDlg::CTelecomPageOneDlg(CWnd* parent, telecom::TelecomLayoutOwner& owner,
                                       int pageNumber, CUpdateDataStruct* data)
    : CDialog(telecom_page_one::kTemplate, parent), m_owner(owner), m_pUDS(data),
      m_pageNumber(pageNumber), m_bitBase(static_cast<BYTE>(2 * (pageNumber - 1))),
      m_txOverhead(kBufferSize), m_rxOverhead(kBufferSize) {
    for (int id : {6, 7, 8, 9, 16}) {
        m_ownBuffers[static_cast<std::size_t>(id)].resize(kBufferSize);
    }
    Create(parent);
}

CTelecomPageOneDlg::~CTelecomPageOneDlg() {
    DropPanel(m_upper);
    DropPanel(m_lower);
    DestroyWindow();
}

BOOL CTelecomPageOneDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_pageFont = std::make_unique<QFont>(ui::MakeFont("Tahoma", -11, true));
    SetWindowContextHelpId(IDD);
    m_language = -1;
    m_bShown = 0;
    m_owner.GetPanelTableAndPairs(m_table, m_pairs);
    m_upperId = 0;
    m_lowerId = 0;
    CreateHalfPage(0, 1);
    CreateHalfPage(0, 2);
    m_language = g_nLanguage;
    return TRUE;
}

BYTE* CTelecomPageOneDlg::Buffer(int panelId) {
    switch (panelId) {
    case 1:
    case 23:
        return m_txOverhead.data();
    case 2:
    case 24:
        return m_rxOverhead.data();
    default: {
        if (panelId < 0 || panelId >= telecom::kPanelTableSize) {
            return nullptr;
        }
        auto& buffer = m_ownBuffers[static_cast<std::size_t>(panelId)];
        return buffer.empty() ? nullptr : buffer.data();
    }
    }
}

void CTelecomPageOneDlg::DropPanel(std::unique_ptr<CzvtHalfPageBase>& panel) {
    if (panel) {
        m_owner.UnregisterChildWindow(panel.get());
        panel.reset();
    }
}

void CTelecomPageOneDlg::CreateHalfPage(int id, BYTE position) {
    const telecom::HalfPageEntry* entry = telecom::HalfPageEntryOf(id);
    if (entry == nullptr || entry->className == nullptr) {
        return;
    }
    telecom::HalfPageArgs args{this, m_pUDS};
    switch (entry->argument) {
    case telecom::PanelArgument::TxOverhead:
    case telecom::PanelArgument::RxOverhead:
    case telecom::PanelArgument::OwnBuffer:
        args.buffer = Buffer(id);
        break;
    case telecom::PanelArgument::FeacOwnerType:
        args.value = m_table[38].owner;
        break;
    default:
        args.value = entry->value;
        break;
    }
    std::unique_ptr<CzvtHalfPageBase> panel = telecom::MakeHalfPage(id, args);
    if (!panel) {
        return;
    }
    if (id == kPulseMask) {
        DropPanel(m_upper);
        DropPanel(m_lower);
        m_upper = std::move(panel);
        m_owner.RegisterChildWindow(m_upper->TemplateId(), m_upper.get());
        return;
    }
    std::unique_ptr<CzvtHalfPageBase>& half = Half(position == 2 ? 2 : 1);
    DropPanel(half);
    half = std::move(panel);
    m_owner.RegisterChildWindow(half->TemplateId(), half.get());
    half->SetHalf(position);
}

bool CTelecomPageOneDlg::RebuildHalves() {
    bool changed = false;
    const std::size_t page = static_cast<std::size_t>(m_pageNumber - 1);
    for (int h = 1; h <= 2; ++h) {
        const int wanted = h == 1 ? m_pairs[page].upper : m_pairs[page].lower;
        const int current = CurrentId(h);
        if (current == wanted && m_table[static_cast<std::size_t>(current)].available != 0) {
            continue;
        }
        if (m_table[static_cast<std::size_t>(current)].lowerAllowed == 0) {
            // The whole-page panel goes: both halves become empty.
            m_table[static_cast<std::size_t>(m_upperId)].placement &= ~Bit(1);
            m_table[static_cast<std::size_t>(m_lowerId)].placement &= ~Bit(2);
            DropPanel(m_upper);
            DropPanel(m_lower);
            m_upperId = 0;
            m_lowerId = 0;
            CreateHalfPage(0, 1);
            CreateHalfPage(0, 2);
            changed = true;
        } else if (current != 0) {
            m_table[static_cast<std::size_t>(current)].placement &= ~Bit(h);
            DropPanel(Half(h));
            CurrentId(h) = 0;
            CreateHalfPage(0, static_cast<BYTE>(h));
            changed = true;
        }
        if (wanted != 0 && wanted < telecom::kPanelTableSize &&
            m_table[static_cast<std::size_t>(wanted)].available != 0) {
            m_table[static_cast<std::size_t>(wanted)].placement |= Bit(h);
            if (m_table[static_cast<std::size_t>(wanted)].lowerAllowed == 0) {
                PlaceFullPagePanel(wanted);
                CreateHalfPage(wanted, 2);
            } else {
                DropPanel(Half(h));
                CurrentId(h) = wanted;
                CreateHalfPage(wanted, static_cast<BYTE>(h));
            }
            changed = true;
        }
    }
    return changed;
}

void CTelecomPageOneDlg::RememberFocus() {
    if (m_bShown != 0) {
        m_focus.Remember();
    }
}

void CTelecomPageOneDlg::ShowHalves() {
    if (m_bShown == 0) {
        return;
    }
    for (auto* panel : {m_upper.get(), m_lower.get()}) {
        if (panel) {
            panel->ShowWindow(SW_SHOW);
        }
    }
    m_focus.Restore();
}

void CTelecomPageOneDlg::ApplyPair() {
    RememberFocus();
    m_owner.GetPanelTableAndPairs(m_table, m_pairs);
    RebuildHalves();
    m_pairs[static_cast<std::size_t>(m_pageNumber - 1)] = {static_cast<BYTE>(m_upperId),
                                                           static_cast<BYTE>(m_lowerId)};
    ShowHalves();
    m_owner.SetPanelTableAndPairs(m_table, m_pairs);
}

void CTelecomPageOneDlg::RefreshHalves() {
    RememberFocus();
    m_owner.GetPageLayout(m_table, m_pairs, m_titles);
    const std::size_t page = static_cast<std::size_t>(m_pageNumber - 1);
    const std::string numbered = "Page " + std::to_string(m_pageNumber);
    if (RebuildHalves()) {
        m_titles[page] = numbered;
    }
    for (int id = 1; id < telecom::kPanelTableSize && (m_upperId == 0 || m_lowerId == 0); ++id) {
        telecom::PanelEntry& entry = m_table[static_cast<std::size_t>(id)];
        if (entry.available == 0 || entry.placement != 0) {
            continue;
        }
        const bool wholePage = entry.lowerAllowed == 0;
        if (m_upperId == 0) {
            if (wholePage) {
                entry.placement |= Bit(1) | Bit(2);
                PlaceFullPagePanel(id);
                CreateHalfPage(id, 2);
            } else {
                DropPanel(m_upper);
                entry.placement |= Bit(1);
                m_upperId = id;
                CreateHalfPage(id, 1);
            }
            m_titles[page] = numbered;
        } else if (m_lowerId == 0 && !wholePage) {
            DropPanel(m_lower);
            entry.placement |= Bit(2);
            m_lowerId = id;
            CreateHalfPage(id, 2);
            m_titles[page] = numbered;
        }
    }
    m_pairs[page] = {static_cast<BYTE>(m_upperId), static_cast<BYTE>(m_lowerId)};
    if (m_upperId == 0 && m_lowerId == 0) {
        m_titles[page].clear();
    }
    ShowHalves();
    m_owner.ApplyPageLayout(m_table, m_pairs, 0, m_titles);
}

void CTelecomPageOneDlg::PlaceFullPagePanel(int id) {
    for (int h = 1; h <= 2; ++h) {
        const int current = CurrentId(h);
        if (current != 0 && current != id) {
            m_table[static_cast<std::size_t>(current)].placement &= ~Bit(h);
            DropPanel(Half(h));
            CurrentId(h) = 0;
            CreateHalfPage(0, static_cast<BYTE>(h));
        }
    }
    DropPanel(m_upper);
    DropPanel(m_lower);
    m_table[static_cast<std::size_t>(id)].placement |= Bit(1) | Bit(2);
    m_upperId = id;
    m_lowerId = id;
    m_pairs[static_cast<std::size_t>(m_pageNumber - 1)] = {static_cast<BYTE>(id),
                                                           static_cast<BYTE>(id)};
}

void CTelecomPageOneDlg::ForwardEventToHalves(DWORD itemId, void* data) {
    if (m_upper) {
        m_upper->OnTargetEvent(itemId, data);
    }
    if (m_lower) {
        m_lower->OnTargetEvent(itemId, data);
    }
}

void CTelecomPageOneDlg::EnableHalves(BOOL enable) {
    for (auto* panel : {m_upper.get(), m_lower.get()}) {
        if (panel) {
            panel->EnableWindow(enable);
        }
    }
}

void CTelecomPageOneDlg::ReshowHalves() {
    if (m_bShown == 0) {
        return;
    }
    SetFocus();
    for (auto* panel : {m_upper.get(), m_lower.get()}) {
        if (panel) {
            panel->ShowWindow(SW_HIDE);
            panel->ShowWindow(SW_SHOW);
        }
    }
}

void CTelecomPageOneDlg::CloseChildDialogs() {
    for (auto* panel : {m_upper.get(), m_lower.get()}) {
        if (panel) {
            panel->CloseChildDialog();
        }
    }
}

void CTelecomPageOneDlg::OpenPageConfig(int reserved, BYTE half) {
    (void)reserved;
    m_owner.OpenPageConfigDialog(half);
}

void CTelecomPageOneDlg::OnShowWindow(BOOL show) {
    m_bShown = show ? 1 : 0;
    if (show) {
        SetFocus();
        if (m_language != g_nLanguage) {
            m_language = g_nLanguage;
        }
    }
    for (auto* panel : {m_upper.get(), m_lower.get()}) {
        if (panel) {
            panel->ShowWindow(show ? SW_SHOW : SW_HIDE);
        }
    }
}
