// The panel id table, its factory and the placeholder panel.

#include "src/app/HalfPageFactory.h"

#include "platform/ui/TvkControls.h"
#include "src/text/PanelTitleTexts.h"

#include <array>

namespace half_page_factory {

using telecom::HalfPageEntry;
using A = telecom::PanelArgument;

// HalfPageEntryOf indexes this table with the id itself, so each row must stand at the position
// its id gives. An id without a class keeps its row, with a null class name, because removing it
// would shift the later ones. Several ids may share a class and dialog and differ only in the
// value: 52 to 55 all use dialog 400, with 2, 4, 73 and 69.
constexpr HalfPageEntry kTable[telecom::kPanelTableSize] = {
    {0, "CzvtHalfEmptyPage", 389, A::OwnerKind, 0},
    {1, "CzvtSonetTransmitDlg", 152, A::TxOverhead, 0},
    {2, "CzvtSonetReceiveDlg", 154, A::RxOverhead, 0},
    {3, "CzvtSonetPOHTransmitDlg", 321, A::None, 0},
    {4, "CzvtSonetPOHReceiveDlg", 319, A::None, 0},
    {5, "CzvtSonetInjectDlg", 184, A::None, 0},
    {6, "CzvtSonetAnalyseDlg", 153, A::OwnBuffer, 0},
    {7, "CzvtDS3Generator", 128, A::OwnBuffer, 0},
    {8, "CzvtDS3Analyser", 132, A::OwnBuffer, 0},
    {9, "CzvtE3Generator", 294, A::OwnBuffer, 0},
    {10, "CzvtE3Analyzer", 295, A::None, 0},
    {11, "CzvtM13Generator", 280, A::None, 0},
    {12, "CzvtM13Analyser", 281, A::None, 0},
    {13, "CzvtE13Generator", 300, A::None, 0},
    {14, "CzvtE13Analyser", 301, A::None, 0},
    {15, "CzvtDS1Generator", 123, A::None, 0},
    {16, "CzvtDS1Analyser", 125, A::OwnBuffer, 0},
    {17, "CzvtE1Generator", 297, A::None, 0},
    {18, "CzvtE1Analyser", 299, A::None, 0},
    {19, "CzvtDS0Generator", 289, A::None, 0},
    {20, "CzvtDS0Analyzer", 286, A::None, 0},
    {21, "CzvtE0Generator", 305, A::None, 0},
    {22, "CzvtE0Analyzer", 306, A::None, 0},
    {23, "CzvtSonetTransmitCmdDlg", 274, A::TxOverhead, 0},
    {24, "CzvtSonetReceiveCmdDlg", 283, A::RxOverhead, 0},
    {25, nullptr, 0, A::None, 0},
    {26, "CzvtSonetPatternDlg", 284, A::None, 0},
    {27, "CzvtDS0TransmitSig", 288, A::None, 0},
    {28, "CzvtDS0ReceiveSig", 290, A::None, 0},
    {29, "CzvtDS0ReceiveData", 292, A::None, 0},
    {30, "CzvtDS1PRMRxDisplay", 339, A::None, 0},
    {31, "CzvtDS1FDLTxControl", 335, A::None, 0},
    {32, "CzvtDS1FDLRxControl", 337, A::None, 0},
    {33, nullptr, 0, A::None, 0},
    {34, nullptr, 0, A::None, 0},
    {35, "CzvtE0TransmitSig", 311, A::None, 0},
    {36, "CzvtE0ReceiveSig", 310, A::None, 0},
    {37, "CzvtE0ReceiveData", 308, A::None, 0},
    {38, "CzvtDS3FEAC", 291, A::FeacOwnerType, 0},
    {39, "CzvtPDHSpareBits", 382, A::None, 0},
    {40, "CzvtDS1PowerScreen", 275, A::None, 0},
    {41, "CzvtDS3PowerScreen", 277, A::None, 0},
    {42, "CzvtEC1PowerScreen", 282, A::Value, 0},
    {43, "CzvtE1PowerScreen", 350, A::None, 0},
    {44, "CzvtE3PowerScreen", 351, A::None, 0},
    {45, "CzvtOpticPowerScreen", 381, A::None, 0},
    {46, "CPulseMask", 285, A::None, 0},
    {47, "CzvtOHGenerator", 387, A::None, 0},
    {48, "CzvtOHCapture", 108, A::None, 0},
    {49, nullptr, 0, A::None, 0},
    {50, nullptr, 0, A::None, 0},
    {51, nullptr, 0, A::None, 0},
    {52, "CzvtTimingSlipsDlg", 400, A::Value, 2},
    {53, "CzvtTimingSlipsDlg", 400, A::Value, 4},
    {54, "CzvtTimingSlipsDlg", 400, A::Value, 73},
    {55, "CzvtTimingSlipsDlg", 400, A::Value, 69},
    {56, "CzvtErrorAnalysisDlg", 402, A::Value, 0},
    {57, "CzvtErrorAnalysisDlg", 402, A::Value, 1},
    {58, "CzvtE4_E34Generator", 407, A::Value, 58},
    {59, "CzvtE4_E34Analyzer", 408, A::Value, 59},
    {60, "CzvtE4_E34Generator", 407, A::Value, 60},
    {61, "CzvtE4_E34Analyzer", 408, A::Value, 61},
    {62, "CzvtRoundTripDelayDlg", 414, A::Value, 0},
    {63, "CzvtRoundTripDelayDlg", 414, A::Value, 1},
    {64, "CzvtFrequencyEngineDlg", 415, A::Value, 0},
    {65, "CzvtFrequencyEngineDlg", 415, A::Value, 1},
    {66, "CzvtAPSMeasure", 111, A::Value, 0},
    {67, "CzvtAPSMeasure", 111, A::Value, 1},
    {68, "CzvtEC1PowerScreen", 282, A::Value, 1},
    {69, "CZVTSonetTCMDlg", 417, A::None, 0},
    {70, "CzvtTCMAnalyserDlg", 418, A::None, 0},
};

// The registered classes, by id; the empty panel is built here.
std::array<telecom::HalfPageMaker, telecom::kPanelTableSize>& Makers() {
    // A function-local static is built on the first call, so a panel library may register from its
    // own static initialiser without depending on the order in which source files are initialised.
    static std::array<telecom::HalfPageMaker, telecom::kPanelTableSize> makers = [] {
        std::array<telecom::HalfPageMaker, telecom::kPanelTableSize> m;
        // The empty panel's constructor takes only a host and an owner kind, so the other
        // arguments are dropped here; kind 0 matches the value in row 0 of the table.
        m[0] = [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
            return std::make_unique<CzvtHalfEmptyPage>(args.host, 0);
        };
        return m;
    }();
    return makers;
}

using ui::ControlTemplate;
using ui::Ctl;

// The two empty captions are filled by ApplyTexts, which also replaces the button's text with the
// one for the current language.
constexpr ControlTemplate kPlaceholderControls[] = {
    {CzvtPlaceholderHalfPage::IDC_NAME, Ctl::TvkLabel, "", 0, false, {12, 10, 300, 14}},
    {CzvtPlaceholderHalfPage::IDC_NOTICE, Ctl::Static, "", 0, false, {12, 40, 480, 14}},
    {CzvtPlaceholderHalfPage::IDC_CONFIG,
     Ctl::TvkButton,
     "Panel Config.",
     0,
     false,
     {420, 124, 84, 18}},
};

} // namespace half_page_factory

namespace telecom {

std::span<const HalfPageEntry> HalfPageTable() {
    return half_page_factory::kTable;
}

// The range test comes before the index: -1 and kPanelTableSize both give null. The pointer leads
// into the constant table, so it stays valid and must not be freed.
const HalfPageEntry* HalfPageEntryOf(int id) {
    return id >= 0 && id < kPanelTableSize ? &half_page_factory::kTable[id] : nullptr;
}

// Being in range is not enough: id 25 has an entry but no class name, so it answers false just as
// id 71 does.
bool HasPanelClass(int id) {
    const HalfPageEntry* entry = HalfPageEntryOf(id);
    return entry != nullptr && entry->className != nullptr;
}

// An empty maker is refused as well, so a slot that is not null can be called. Registering an id
// again replaces its earlier maker, and that includes the empty panel's at id 0.
bool RegisterHalfPageClass(int id, HalfPageMaker maker) {
    if (!HasPanelClass(id) || !maker) {
        return false;
    }
    half_page_factory::Makers()[static_cast<std::size_t>(id)] = std::move(maker);
    return true;
}

// HasPanelClass must be tested first, since it keeps a negative or too large id from reaching the
// array index.
bool IsHalfPageClassBuilt(int id) {
    return HasPanelClass(id) &&
           half_page_factory::Makers()[static_cast<std::size_t>(id)] != nullptr;
}

// Reads the registrations as they stand at the call. Before any library has registered, 65 of the
// 71 rows name a class and only id 0 is built, so the list holds 64 ids in table order.
std::vector<int> MissingHalfPageClasses() {
    std::vector<int> missing;
    for (const HalfPageEntry& entry : half_page_factory::kTable) {
        if (entry.className != nullptr && !IsHalfPageClassBuilt(entry.id)) {
            missing.push_back(entry.id);
        }
    }
    return missing;
}

// There are three outcomes: null for an id without a class, the registered maker's result, or a
// placeholder. For example, id 6 without a registration gives a placeholder, and after one it
// gives whatever that maker returns.
std::unique_ptr<CzvtHalfPageBase> MakeHalfPage(int id, const HalfPageArgs& args) {
    if (!HasPanelClass(id)) {
        return nullptr;
    }
    if (IsHalfPageClassBuilt(id)) {
        return half_page_factory::Makers()[static_cast<std::size_t>(id)](args);
    }
    // The placeholder takes the dialog id of the panel it stands for. The entry cannot be null
    // here, because HasPanelClass has already accepted the id.
    return std::make_unique<CzvtPlaceholderHalfPage>(id, HalfPageEntryOf(id)->dialogId, args.host,
                                                     args.data);
}

} // namespace telecom

// --- CzvtPlaceholderHalfPage ---------------------------------------------------------------------

CzvtPlaceholderHalfPage::CzvtPlaceholderHalfPage(int panelId, int dialogId, CWnd* host,
                                                 CUpdateDataStruct* data)
    : CzvtHalfPageBase(*new ui::DialogTemplate{dialogId, 516, 153,
                                               half_page_factory::kPlaceholderControls,
                                               ui::DlgKind::Child, 0, ""},
                       host, data),
      m_panelId(panelId) {
    // The base class needs its template before any member of this class exists, so the template is
    // allocated in the initialiser list and its ownership is taken over here. This relies on
    // Template() returning the very object passed to the base.
    m_template.reset(const_cast<ui::DialogTemplate*>(&Template()));
    // The host is examined at the click, and one that is not a HalfPageHost makes the click do
    // nothing. The half is also read then, so a SetHalf after construction counts. The id passed
    // is 0, not this panel's own.
    MapClick(IDC_CONFIG, [this] {
        if (auto* owner = dynamic_cast<HalfPageHost*>(m_pHost)) {
            owner->OpenPageConfig(0, m_nHalf);
        }
    });
    // Creation comes last, when the panel id, the template and the click handler are in place for
    // an OnInitDialog that runs during it.
    Create(host);
}

// The window goes while this class's overrides and m_template still exist; members are destroyed
// right after this body, before the base class.
CzvtPlaceholderHalfPage::~CzvtPlaceholderHalfPage() {
    DestroyWindow();
}

BOOL CzvtPlaceholderHalfPage::OnInitDialog() {
    CDialog::OnInitDialog();
    ApplyTexts();
    return TRUE;
}

void CzvtPlaceholderHalfPage::OnShowWindow(BOOL show) {
    m_bShown = show ? 1 : 0;
    // Texts are set again only if the language differs from the one ApplyTexts last recorded, so a
    // switch made while the panel was hidden is taken up when it is next shown.
    if (show && m_nLastLanguage != g_nLanguage) {
        ApplyTexts();
    }
}

std::string CzvtPlaceholderHalfPage::Notice() const {
    return std::string(g_strPanelTitles.Text(static_cast<std::size_t>(m_panelId))) +
           ": this panel is not available yet.";
}

void CzvtPlaceholderHalfPage::ApplyTexts() {
    m_nLastLanguage = static_cast<BYTE>(g_nLanguage);
    Control<CTvkStatic>(IDC_NAME).SetCaption(
        g_strPanelTitles.Text(static_cast<std::size_t>(m_panelId)));
    SetDlgItemText(IDC_NOTICE, Notice());
    Control<CTvkBttn>(IDC_CONFIG).SetCaption(g_strAnalyzerPanelCaptions.Text(20));
}

// Only the id is kept, since nothing here knows how long the record lives. Ids stay in order of
// arrival, repeats included.
void CzvtPlaceholderHalfPage::OnTargetEvent(DWORD itemId, void* data) {
    (void)data;
    m_events.push_back(itemId);
}
