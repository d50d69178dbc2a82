// The labels of a path on the Connection page: receive modes, lasers, the rows that name the
// test, the channel labels, and the multiplex corrections a new test needs.

#include "src/setup/ConnectDlg.h"

#include "platform/ui/TvkControls.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/ReportWriterHook.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/setup/ChannelLabels.h"
#include "src/setup/DiagramCaptions.h"
#include "src/setup/TestPaths.h"
#include "src/text/TextTable.h"

#include <algorithm>
#include <cstring>

// --- Labels of a path

void CConnectDlg::RefreshPathLabels(const diagram::TestPathSlots& path, TestTypeCode code) {
    using namespace diagram;
    if (m_pUDS == nullptr) {
        return;
    }
    const int lang = g_nLanguage;
    // The record of a staged block's layer as the data layer holds it (at least 40 bytes, so
    // that every byte a label reads exists).
    const auto blockRecord = [this](int type, int variant) {
        std::vector<BYTE> bytes;
        ReadBlockRecord(type, variant, bytes);
        bytes.resize(std::max<std::size_t>(bytes.size(), 40), 0);
        return bytes;
    };
    const int interfaceSlot = path[0];
    if (interfaceSlot == kSlotDs1E1) {
        const auto r = blockRecord(0, m_choices.ds1e1 == 0 ? 0 : 1);
        Label(1147).SetCaption(
            RxModeText(m_choices.ds1e1 == 0 ? RxModeTable::Ds1 : RxModeTable::E1, r[6], lang));
        GetDlgItem(1136)->ShowWindow(r[5] == 0 ? SW_SHOW : SW_HIDE);
    } else if (interfaceSlot == kSlotDs3E3) {
        const bool e3 = m_choices.ds3e3 == 1;
        const auto r = blockRecord(1, e3 ? 1 : 0);
        Label(1200).SetCaption(
            RxModeText(e3 ? RxModeTable::E3 : RxModeTable::Ds3, e3 ? r[6] : r[12], lang));
        // DS3 keeps its loopback in a 32-bit word, E3 in a byte.
        DWORD loopback = 0;
        std::memcpy(&loopback, r.data() + 8, 4);
        const bool marker = e3 ? r[5] == 0 : loopback == 0;
        GetDlgItem(1138)->ShowWindow(marker ? SW_SHOW : SW_HIDE);
        // Offline no unit reports the connector it shares: a DS3 or E3 set on the electrical
        // connector takes it here. Written only when it changes, so that its own notification
        // ends the round.
        if (!m_pUDS->IsConnected() && r[e3 ? 14 : 20] == 1) {
            SetInterfaceChoice(e3 ? 1 : 0);
            const BYTE use = e3 ? 2 : 1;
            std::vector<BYTE> ec1;
            if (ReadBlockRecord(StagedBlocks::kElectrical, 2, ec1) && ec1[11] != use) {
                ec1[11] = use;
                WriteBlockRecord(StagedBlocks::kElectrical, 2, ec1);
            }
        }
    } else if (interfaceSlot == kSlotElectrical) {
        SetElectricalRxLabel();
    } else if (interfaceSlot == kSlotOptical) {
        const int rate = m_choices.opticalRate;
        if (rate >= 0 && rate <= 8 && rate != 4) {
            const auto r = blockRecord(3, rate);
            const LaserButtons lasers = LaserButtonsFrom(r.data());
            GetDlgItem(1160)->ShowWindow(lasers.arrowShown ? SW_SHOW : SW_HIDE);
            const std::pair<int, const LaserButton*> buttons[2] = {{IDC_LASER1, &lasers.laser1310},
                                                                   {IDC_LASER2, &lasers.laser1550}};
            for (const auto& [id, laser] : buttons) {
                CTvkBttn& button = Button(id);
                button.SetCaption(laser->caption);
                button.SetTextColor(laser->textColour);
                button.ShowWindow(laser->shown ? SW_SHOW : SW_HIDE);
            }
        }
    }
    // The rows that show the test's name.
    for (int test = 0; test < 2; ++test) {
        if (m_testTypes[static_cast<std::size_t>(test)] == 0) {
            continue;
        }
        SetTestName(test, ReadTestName(
                              reinterpret_cast<const TEST_CASE_CONFIG&>(*m_testCase.data()), test));
    }
    const auto has = [&](int slot) {
        return std::find(path.begin(), path.end(), slot) != path.end();
    };
    const bool hierarchical = IsHierarchicalNumbering(ChannelNumberingOf(m_pUDS));
    // While the wizard runs, the staged block of a layer that a path of the current column
    // holds goes to the unit first, so that the label shows what the unit holds.
    OwnershipTable owners{};
    m_pUDS->GetResourceOwnership(owners);
    if (has(kSlotTributary)) {
        UpdateTributaryLabel();
    }
    if (has(kSlotPdhMux)) {
        const bool sdh = m_nRateFamilyMode == kSdhWording;
        const int mux = std::clamp(m_choices.pdhMux, 0, 2);
        SendStagedBlockFirst(StagedBlocks::kPdhMux, mux,
                             m_nWizardRunning != 0 &&
                                 IsPdhMuxOwnedByCurrentColumn(owners, m_nCurrentColumn));
        const auto r = blockRecord(8, mux);
        std::string text;
        if (mux == 1) {
            // The tributary under test is the word at byte 9 (0 to 15: its low byte).
            text = FormatE13ChannelLabel(r[9], hierarchical, sdh);
        } else {
            text = m_choices.pdhMux == 0
                       ? FormatM13ChannelLabel(r[23], r[24], r[26], hierarchical, sdh)
                       : FormatM13E1ChannelLabel(r[23], r[24], hierarchical, sdh);
        }
        Label(1129).SetCaption(text);
        GetDlgItem(1129)->ShowWindow(SW_SHOW);
    }
    if (has(kSlotE34) && m_choices.e4Marker == 0) {
        // Only while the wizard stands on the electrical or optical column.
        SendStagedBlockFirst(StagedBlocks::kE34Mux, 0,
                             m_nWizardRunning != 0 &&
                                 (m_nCurrentColumn == 2 || m_nCurrentColumn == 3));
        const auto r = blockRecord(StagedBlocks::kE34Mux, 0);
        const std::string text = FormatE34ChannelLabel(r[8]);
        if (text != " ") {
            Label(1128).SetCaption(text);
            GetDlgItem(1128)->ShowWindow(SW_SHOW);
        }
    }
    if (has(kSlotStsAu)) {
        // An optical path reads its rate's multiplex; an STM-1e path the STM-1 multiplex, never
        // the record of whatever optical rate was chosen last.
        int rate = -1;
        if (interfaceSlot == kSlotOptical) {
            rate = m_choices.opticalRate;
        } else if (interfaceSlot == kSlotElectrical && m_choices.electrical == 4) {
            rate = 5;
        }
        std::string text = kNoChannelText;
        if (rate >= 5 && rate <= 8) {
            const bool au3 = m_choices.stsMux == 5;
            const int variant = 4 + (rate - 5) * 2 + (au3 ? 0 : 1);
            const auto r = blockRecord(7, variant);
            text =
                au3 ? FormatAu3ChannelLabel(r[9], r[11]) : FormatAu4ChannelLabel(r[8], r[9], r[10]);
            if (!au3) {
                CorrectAu4Mode(rate, variant, r, code);
            }
        } else if (rate >= 0 && rate <= 3) {
            const auto r = blockRecord(7, rate);
            WORD channel = r[6];
            if (rate > 0) {
                std::memcpy(&channel, r.data() + 6, 2);
            }
            text = FormatStsChannelLabel(rate, r[5], channel);
            // A multiplex in a concatenation the new test does not use goes back to STS-1; the
            // label keeps the text it was drawn with.
            if (const auto kind = code != 0 ? StsChannelReset(rate, r[5], code) : std::nullopt) {
                std::vector<BYTE> reset(r.begin(),
                                        r.begin() + static_cast<long>(StagedBlocks::BlockSize(
                                                        StagedBlocks::kSonetSdhMux, rate)));
                reset[5] = static_cast<BYTE>(*kind);
                reset[4] = 1;
                WriteBlockRecord(StagedBlocks::kSonetSdhMux, rate, reset);
            }
        }
        Label(1124).SetCaption(text);
        GetDlgItem(1124)->ShowWindow(text == kNoChannelText ? SW_HIDE : SW_SHOW);
    }
    UpdateData(FALSE);
}

// The tributary label: the channel of the chosen tributary's record (VT1.5, VC-12, VC-11, VT2).
// A change of one of those records shows it also beside a tributary button no test uses.
void CConnectDlg::UpdateTributaryLabel() {
    using namespace diagram;
    if (m_pUDS == nullptr) {
        return;
    }
    OwnershipTable owners{};
    m_pUDS->GetResourceOwnership(owners);
    const int trib = std::clamp(m_choices.tributary, 0, 3);
    SendStagedBlockFirst(StagedBlocks::kTributaryMux, trib,
                         m_nWizardRunning != 0 &&
                             IsTributaryOwnedByCurrentColumn(owners, m_nCurrentColumn));
    std::vector<BYTE> r;
    ReadBlockRecord(StagedBlocks::kTributaryMux, trib, r);
    r.resize(std::max<std::size_t>(r.size(), 40), 0);
    const std::string text = FormatTributaryChannelLabel(
        trib, r[19], r[20], IsHierarchicalNumbering(ChannelNumberingOf(m_pUDS)));
    if (text != " ") {
        Label(1127).SetCaption(text);
        GetDlgItem(1127)->ShowWindow(SW_SHOW);
    }
}

// The electrical row: the receive mode of the connector the electrical interface uses, and its
// arrow marker.
void CConnectDlg::SetElectricalRxLabel() {
    using namespace diagram;
    const int lang = g_nLanguage;
    const auto blockRecord = [this](int type, int variant) {
        std::vector<BYTE> bytes;
        ReadBlockRecord(type, variant, bytes);
        bytes.resize(std::max<std::size_t>(bytes.size(), 40), 0);
        return bytes;
    };
    static constexpr RxModeTable kTables[6] = {RxModeTable::Ds3,   RxModeTable::E3,
                                               RxModeTable::Ec1,   RxModeTable::Stm0e,
                                               RxModeTable::Stm1e, RxModeTable::E4};
    static constexpr int kVariants[6] = {2, 2, 2, 3, 4, 5};
    const int e = std::clamp(m_choices.electrical, 0, 5);
    const auto r = blockRecord(2, kVariants[e]);
    int markerByte = -1;
    if (e == 5) {
        // The E4 record offers each setting by the mask of its two row words: a setting the
        // unit does not offer leaves the row as it is.
        DWORD low = 0;
        DWORD high = 0;
        std::memcpy(&low, r.data() + 10, 4);
        std::memcpy(&high, r.data() + 14, 4);
        if ((low & high & 0x4u) != 0) {
            m_rowTexts[6] = RxModeText(kTables[e], r[32], lang);
        }
        if ((low & high & 0x2u) != 0) {
            markerByte = r[27];
        }
    } else {
        m_rowTexts[6] = RxModeText(kTables[e], r[6], lang);
        if (e >= 2) {
            markerByte = r[5];
        }
    }
    // With DS3 or E3 on the electrical connector the DS3/E3 row owns the marker.
    if (markerByte >= 0 && m_choices.sharedConnector != 1) {
        GetDlgItem(1141)->ShowWindow(markerByte == 0 ? SW_SHOW : SW_HIDE);
    }
}

void CConnectDlg::UpdateElectricalRxLabel() {
    if (m_pUDS == nullptr) {
        return;
    }
    SetElectricalRxLabel();
    UpdateData(FALSE);
}

void CConnectDlg::SetTestName(int test, const std::string& text) {
    using namespace diagram;
    const std::string name = DoubleAmpersands(text);
    const NameRows rows = TestNameRows(m_testTypes[static_cast<std::size_t>(test & 1)]);
    for (int id : {rows.first, rows.second}) {
        switch (id) {
        case 1109:
            m_rowTexts[0] = name;
            break;
        case 1113:
            m_rowTexts[1] = name;
            break;
        case 1116:
            m_rowTexts[2] = name;
            break;
        case 1119:
            m_rowTexts[3] = name;
            break;
        case 1210:
        case 1214:
            Label(id).SetCaption(name);
            break;
        default:
            break;
        }
    }
}

void CConnectDlg::CorrectAu4Mode(int rate, int variant, const std::vector<BYTE>& received,
                                 TestTypeCode assigned) {
    uds::ResourceOwnership owners{};
    m_pUDS->GetResourceOwnership(owners);
    const int lineOwner = owners[8];
    const TestTypeCode ownerCode =
        lineOwner == 0 || lineOwner == 1 ? m_testTypes[static_cast<std::size_t>(lineOwner)] : 0;
    // A test being assigned sets the mode its path needs; a plain refresh follows the line's test.
    const auto mode =
        assigned != 0
            ? diagram::Au4ChannelResetForType(rate, received[8], assigned, owners[4] == -1)
            : diagram::Au4ChannelResetForOwner(rate, received[8], ownerCode);
    const std::size_t size = StagedBlocks::BlockSize(StagedBlocks::kSonetSdhMux, variant);
    if (!mode || size == 0 || received.size() < size) {
        return;
    }
    std::vector<BYTE> corrected(received.begin(), received.begin() + static_cast<long>(size));
    corrected[8] = static_cast<BYTE>(*mode);
    const DWORD modeOnly = 1;
    std::memcpy(corrected.data() + 4, &modeOnly, 4);
    // A target that keeps its mode echoes the same record: it is corrected once.
    if (m_au4Correction.ShouldWrite(received.data(), size, corrected.data(), size)) {
        WriteBlockRecord(StagedBlocks::kSonetSdhMux, variant, corrected);
    }
}

// --- BITS reference

namespace connect_dlg_labels {
// The byte of the DS1 and E1 connector records (16 bytes each, the same layout up to the end) that
// is 1 while the connector serves as the BITS reference: the last byte, which the DS1 record
// uses for its timing-slip measurement against that reference.
constexpr std::size_t kBitsReferenceByte = 15;
constexpr int kBitsDialog = 264;
} // namespace connect_dlg_labels

void CConnectDlg::UpdateBitsCaption() {
    using connect_dlg_labels::kBitsReferenceByte;
    if (m_pUDS == nullptr) {
        return;
    }
    std::vector<BYTE> ds1;
    std::vector<BYTE> e1;
    const bool ds1Reference = ReadBlockRecord(StagedBlocks::kDs1E1Connector, 0, ds1) &&
                              ds1.size() > kBitsReferenceByte && ds1[kBitsReferenceByte] == 1;
    const bool e1Reference = ReadBlockRecord(StagedBlocks::kDs1E1Connector, 1, e1) &&
                             e1.size() > kBitsReferenceByte && e1[kBitsReferenceByte] == 1;
    const int reference = diagram::BitsReferenceFor(m_testTypes, ds1Reference, e1Reference);
    const bool sdh = m_nRateFamilyMode == diagram::kSdhWording;
    CTvkBttn& button = SlotButton(diagram::kSlotBits);
    button.SetCaption(diagram::DiagramCaption(diagram::DiagramChoice::BitsReference, reference, sdh,
                                              button.GetDown(), g_nLanguage));
    // The dialog draws its title in its own label, which the window title never reaches.
    if (auto* bits = dynamic_cast<SetupStep*>(ChildDialog(connect_dlg_labels::kBitsDialog))) {
        bits->SetTitleText(diagram::BitsTitle(reference, sdh, g_nLanguage));
    }
}
