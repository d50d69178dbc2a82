// The Smart Mode page's path grids: the found paths as they arrive, the path selection that
// travels to the target and back, and the grids' life from one reset to the next.

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/TvkControls.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/SmartMode.h"
#include "src/panels/measure/SmartModeResource.h"
#include "src/panels/measure/TabSmartMode.h"

#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace tab_smart_mode_paths {

// Copies what a result-queue entry holds into `record`: as many bytes as its size word says, at
// most the record's size (the size word is target input). Answers false without an entry.
template <std::size_t N> bool CopyEntry(const void* entry, std::array<BYTE, N>& record) {
    if (entry == nullptr) {
        return false;
    }
    const auto& bytes = static_cast<const uds::PathEntry*>(entry)->record;
    if (bytes.size() < 4) {
        return false;
    }
    const std::size_t length =
        std::min<std::size_t>({uds::Word32(bytes.data(), 0), N, bytes.size()});
    std::memcpy(record.data(), bytes.data(), length);
    return true;
}

int Signed16(const BYTE* record, DWORD at) {
    return static_cast<std::int16_t>(uds::Word16(record, at));
}

// The high-order path whose tributaries the page keeps: the current one, or, until the page has
// taken one, the one its selection names (see OnLowOrderPathInfo).
int ParentOfTributaries(int currentHighOrder, const std::array<BYTE, 14>& selection) {
    return currentHighOrder >= 0 ? currentHighOrder : Signed16(selection.data(), 6);
}

} // namespace tab_smart_mode_paths

CCustomButtonSM* CTabSmartMode::CreateGrid(int gridId, int areaId, const std::string& caption) {
    CWnd* area = GetDlgItem(areaId);
    const QRect geometry = area->Widget()->geometry();
    const RECT rect{geometry.left(), geometry.top(), geometry.left() + geometry.width(),
                    geometry.top() + geometry.height()};
    CreateControl({gridId, ui::Ctl::OwnerDraw, "", 0, false, {}}, rect);
    auto& grid = Control<CCustomButtonSM>(gridId);
    grid.Create(caption, rect);
    area->ShowWindow(SW_HIDE);
    grid.EnableWindow(FALSE);
    return &grid;
}

void CTabSmartMode::DestroyHighOrderGrid() {
    if (m_highGrid != nullptr) {
        m_highGrid = nullptr;
        DestroyControl(smart_mode::IDC_HIGH_ORDER_GRID);
    }
}

void CTabSmartMode::DestroyLowOrderGrid() {
    if (m_lowGrid != nullptr) {
        m_lowGrid = nullptr;
        DestroyControl(smart_mode::IDC_LOW_ORDER_GRID);
    }
}

void CTabSmartMode::OnHighOrderPathInfo(const void* entry) {
    namespace paths = tab_smart_mode_paths;
    using namespace smart_mode;
    // The entry is released by the key it arrived with, whatever the page does with the path.
    smgrid::HighOrderRecord key{};
    const bool delivered = paths::CopyEntry(entry, key);
    const auto release = [&] {
        if (delivered) {
            m_pUDS->RemoveHOPEntry(reinterpret_cast<const HIGH_ORDER_PATH_INFO&>(key));
        }
    };
    if (delivered) {
        paths::CopyEntry(entry, m_highOrder);
    } else {
        m_pUDS->GetHighOrderPathInfo(reinterpret_cast<HIGH_ORDER_PATH_INFO&>(m_highOrder), 0);
    }
    if (m_rateIndex == 255) {
        std::array<BYTE, uds::kInterfacePortSize> port{};
        m_pUDS->GetInterfacePortInfo(reinterpret_cast<INTERFACE_PORT_INFO&>(port), 0);
        if (port[7] > 15) {
            m_pUDS->GetInterfacePortInfo(reinterpret_cast<INTERFACE_PORT_INFO&>(port), 1);
        }
        m_rateIndex = port[7];
        if (m_rateIndex == 255) {
            release();
            return;
        }
    }
    if (m_highGrid == nullptr) {
        const char* caption = m_rateIndex < kRateCount ? kRates[m_rateIndex].gridCaption : "";
        m_highGrid = CreateGrid(IDC_HIGH_ORDER_GRID, IDC_UPPER_AREA, caption);
        if (uds::Word16(m_highOrder.data(), uds::hop::kPosition) != 0 && ListsIdle()) {
            // The start of the list was missed: read it again from the first path.
            ResetScanView();
            m_pUDS->StartPathInfoTasks();
            release();
            return;
        }
    }
    m_highGrid->SetCell(m_highOrder);
    ShowHighOrderDetails(false);
    UpdateHighOrderGroups();
    release();
}

void CTabSmartMode::OnLowOrderPathInfo(const void* entry) {
    namespace paths = tab_smart_mode_paths;
    using namespace smart_mode;
    smgrid::LowOrderRecord key{};
    const bool delivered = paths::CopyEntry(entry, key);
    const auto release = [&] {
        if (delivered) {
            m_pUDS->RemoveLOPEntry(reinterpret_cast<const LOW_ORDER_PATH_INFO&>(key));
        }
    };
    if (delivered) {
        paths::CopyEntry(entry, m_lowOrder);
    } else {
        m_pUDS->GetLowOrderPathInfo(reinterpret_cast<LOW_ORDER_PATH_INFO&>(m_lowOrder), 0);
    }
    // The two path lists are read side by side: the low-order list tells the target's selection
    // (item 170) before its first path, and that can reach the page before the high-order list
    // has made the grid, so the page has taken no current high-order path yet. Until it has,
    // the selection it holds names the parent, else the first tributaries (VT 1,1 on) would be
    // dropped and missing from the map for good.
    const int parent = paths::ParentOfTributaries(m_currentHighOrder, m_pathSelection);
    if (paths::Signed16(m_lowOrder.data(), uds::lop::kHopPosition) != parent) {
        release();
        return;
    }
    if (m_highGrid != nullptr) {
        m_highGrid->AddLowOrderPath(m_lowOrder);
    }
    if (m_lowGrid == nullptr) {
        m_lowGrid = CreateGrid(IDC_LOW_ORDER_GRID, IDC_LOWER_AREA, "LOP_VT");
        GetDlgItem(IDC_LOWER_FRAME)->ShowWindow(SW_SHOW);
        if (m_highGrid != nullptr) {
            m_highGrid->EnableWindow(FALSE);
        }
        const WORD group = uds::Word16(m_lowOrder.data(), uds::lop::kNumber + 2);
        const WORD member = uds::Word16(m_lowOrder.data(), uds::lop::kNumber + 4);
        if ((group > 1 || member > 1) && ListsIdle() && !delivered) {
            ResetScanView();
            m_pUDS->StartPathInfoTasks();
            release();
            return;
        }
    } else if (m_scanStatus[6] == 5) {
        m_lowGrid->EnableWindow(TRUE);
        if (m_highGrid != nullptr) {
            m_highGrid->EnableWindow(TRUE);
        }
    }
    m_lowGrid->UpdatePath(m_lowOrder, m_highOrder);
    ShowLowOrderDetails(false);
    UpdateLowOrderGroups();
    release();
}

void CTabSmartMode::OnPathEvent(DWORD itemId, const void* record) {
    namespace paths = tab_smart_mode_paths;
    using namespace smart_mode;
    if (itemId == 167) {
        OnHighOrderPathInfo(record);
        return;
    }
    if (itemId == 168) {
        OnLowOrderPathInfo(record);
        return;
    }
    if (itemId != 170) {
        return;
    }
    if (record != nullptr) {
        std::memcpy(m_pathSelection.data(), record, m_pathSelection.size());
    } else {
        m_pUDS->GetPathSelectionConfig(reinterpret_cast<PATH_SELECTION_CONFIG&>(m_pathSelection),
                                       0);
    }
    const int selected = paths::Signed16(m_pathSelection.data(), 6);
    if (m_highGrid != nullptr && selected != m_currentHighOrder) {
        m_highGrid->FocusCell(selected);
        m_currentHighOrder = selected;
        m_highOrder = m_highGrid->GetFocusedCellInfo();
        if (record == nullptr && ListsIdle()) {
            ClearLowOrderView(false);
        }
        ShowHighOrderDetails(false);
        m_highGrid->EnableWindow(TRUE);
    }
    const std::array<WORD, 3> id{uds::Word16(m_pathSelection.data(), 8),
                                 uds::Word16(m_pathSelection.data(), 10),
                                 uds::Word16(m_pathSelection.data(), 12)};
    bool goOn = m_highGrid != nullptr;
    if (m_lowGrid != nullptr) {
        m_lowGrid->SelectPath(id[0], id[1], id[2]);
        if (id[2] != uds::kNoNumber) {
            m_selectedLowOrder = id;
            m_lowOrder = m_lowGrid->GetSelectedPathInfo();
            ShowLowOrderDetails(false);
        }
        if (m_scanStatus[6] <= 1) {
            m_lowGrid->EnableWindow(TRUE);
            if (m_highGrid != nullptr) {
                m_highGrid->EnableWindow(TRUE);
            }
        }
        goOn = true;
    }
    if (m_highGrid != nullptr) {
        if (paths::Signed16(m_highOrder.data(), uds::hop::kPosition) != m_currentHighOrder) {
            uds::PutWord16(m_highOrder.data(), uds::hop::kPosition,
                           static_cast<WORD>(m_currentHighOrder));
            m_pUDS->GetHighOrderPathInfo(reinterpret_cast<HIGH_ORDER_PATH_INFO&>(m_highOrder), 1);
            ShowHighOrderDetails(false);
        }
        if (m_lowGrid == nullptr) {
            const bool tributaries = m_highOrder[uds::hop::kStructured] == 1 &&
                                     (m_host.BoardPresent(1) || m_host.BoardPresent(9));
            GetDlgItem(IDC_LOWER_FRAME)->ShowWindow(tributaries ? SW_SHOW : SW_HIDE);
            GetDlgItem(IDC_LOWER_AREA)->ShowWindow(tributaries ? SW_SHOW : SW_HIDE);
        }
    }
    if (!goOn) {
        return;
    }
    if (m_highGrid != nullptr) {
        m_highGrid->FocusCell(selected);
    }
    UpdateScanButtons();
    OnInterfacePortInfo();
    UpdateHighOrderGroups();
    UpdateLowOrderGroups();
}

void CTabSmartMode::OnGridClick(int gridId, POINT point) {
    using namespace smart_mode;
    std::array<BYTE, uds::kPathSelectionSize> selection{};
    if (gridId == IDC_HIGH_ORDER_GRID && m_highGrid != nullptr) {
        const int index = m_highGrid->HitTest(point.x, point.y);
        if (index < 0) {
            return;
        }
        uds::PutWord16(selection.data(), 6, static_cast<WORD>(index));
        for (DWORD at : {8u, 10u, 12u}) {
            uds::PutWord16(selection.data(), at, uds::kNoNumber);
        }
    } else if (gridId == IDC_LOW_ORDER_GRID && m_lowGrid != nullptr) {
        std::array<std::uint16_t, 3> id{};
        m_lowGrid->GetPathIdAt(point.x, point.y, id[0], id[1], id[2]);
        if (id[2] == uds::kNoNumber || id == m_selectedLowOrder) {
            return;
        }
        // The tributaries on show may have been kept before the page took a current
        // high-order path: the request names their parent, never the index -1.
        const int parent =
            tab_smart_mode_paths::ParentOfTributaries(m_currentHighOrder, m_pathSelection);
        uds::PutWord16(selection.data(), 6, static_cast<WORD>(parent));
        for (std::size_t i = 0; i < 3; ++i) {
            uds::PutWord16(selection.data(), static_cast<DWORD>(8 + 2 * i), id[i]);
        }
    } else {
        return;
    }
    m_pUDS->SetPathSelectionConfig(reinterpret_cast<const PATH_SELECTION_CONFIG&>(selection));
}

void CTabSmartMode::OnSequential() {
    m_sequential = Button(smart_mode::IDC_SEQUENTIAL).GetValue() != 0;
    ShowHighOrderDetails(false);
}

void CTabSmartMode::RestoreSelection() {
    namespace paths = tab_smart_mode_paths;
    if (m_highGrid != nullptr) {
        m_currentHighOrder = paths::Signed16(m_pathSelection.data(), 6);
        m_highOrder = m_highGrid->GetFocusedCellInfo();
        m_highGrid->FocusCell(m_currentHighOrder);
        m_highGrid->Invalidate();
    }
    if (m_lowGrid != nullptr) {
        m_selectedLowOrder = {uds::Word16(m_pathSelection.data(), 8),
                              uds::Word16(m_pathSelection.data(), 10),
                              uds::Word16(m_pathSelection.data(), 12)};
        m_lowOrder = m_lowGrid->GetSelectedPathInfo();
        m_lowGrid->SelectPath(m_selectedLowOrder[0], m_selectedLowOrder[1], m_selectedLowOrder[2]);
        m_lowGrid->Invalidate();
    }
}
