// The mailbox callbacks, the drain timers and the dispatcher of the main window.

#include "platform/ui/MessageBox.h"
#include "src/app/MainWindow.h"
#include "src/app/PageClasses.h"
#include "src/app/ToolsPageHooks.h"
#include "src/app/Travik200App.h"
#include "src/data/SmartMode.h"
#include "src/link/RkConnection.h"

#include <cstdio>
#include <cstring>

namespace main_window_mailbox {

// The callbacks post this message with a timer id as its wParam; OnMessage starts that timer when
// the message reaches the window.
constexpr UINT kStartTimerMessage = WM_USER + 600;

// A row with fewer than three fields leaves the rest zero-initialised, and CompareAndRebuild skips
// an entry whose width is 0.
struct Field {
    BYTE offset;
    BYTE width; // bytes
};

// Records whose change rebuilds the status line: the item, the record read, the fields compared.
struct CompareRow {
    WORD itemId;
    WORD recordId;
    Field fields[3];
};

// Example: item 33 compares byte 5 and bytes 6 to 7 of record 33. The highest byte named here is
// 81, which must stay below the 96-byte minimum buffer of CompareAndRebuild. An item listed here
// is finished before the switch in DispatchDataItem, so giving it a case there would have no
// effect. Items 37 and 197 both read record 37.
constexpr CompareRow kCompareRows[] = {
    {1, 1, {{6, 1}, {8, 1}}},      {3, 3, {{8, 4}, {81, 1}}},
    {11, 11, {{4, 1}, {57, 1}}},   {32, 32, {{5, 1}, {6, 1}}},
    {33, 33, {{5, 1}, {6, 2}}},    {34, 34, {{5, 1}, {6, 2}}},
    {35, 35, {{5, 1}, {6, 2}}},    {36, 36, {{24, 1}, {23, 1}}},
    {37, 37, {{8, 4}, {7, 1}}},    {197, 37, {{8, 4}, {7, 1}}},
    {68, 68, {{5, 1}, {78, 1}}},   {72, 72, {{6, 1}, {8, 1}}},
    {78, 78, {{9, 4}, {8, 1}}},    {92, 92, {{8, 4}, {7, 1}}},
    {93, 93, {{8, 4}, {7, 1}}},    {94, 94, {{10, 1}, {9, 1}, {8, 1}}},
    {95, 95, {{11, 1}, {9, 1}}},   {96, 96, {{10, 1}, {9, 1}, {8, 1}}},
    {97, 97, {{11, 1}, {9, 1}}},   {98, 98, {{10, 1}, {9, 1}, {8, 1}}},
    {99, 99, {{11, 1}, {9, 1}}},   {119, 119, {{10, 1}, {9, 1}, {8, 1}}},
    {120, 120, {{11, 1}, {9, 1}}}, {183, 183, {{20, 1}, {19, 1}}},
    {184, 184, {{5, 1}, {78, 1}}}, {189, 189, {{24, 1}, {23, 1}}},
    {190, 190, {{8, 2}}},
};

const CompareRow* FindRow(DWORD itemId) {
    for (const auto& row : kCompareRows) {
        if (row.itemId == itemId) {
            return &row;
        }
    }
    return nullptr;
}

// Null user data or a window without its handle gives null; the callbacks then return 0 and store
// nothing.
CTravik200Dlg* WindowOf(void* userData) {
    auto* window = static_cast<CTravik200Dlg*>(userData);
    return window != nullptr && window->IsWindow() ? window : nullptr;
}

// Both bounds are inclusive. The size test comes first, so a record not read yet (an empty vector)
// answers false instead of being indexed.
bool InRange(const std::vector<BYTE>& record, std::size_t offset, BYTE low, BYTE high) {
    return record.size() > offset && record[offset] >= low && record[offset] <= high;
}

// A found path is an entry of the data layer's result queue: the mailbox holds a share of it
// until the GUI thread has taken the event, whatever the queue does with it meanwhile.
std::shared_ptr<const void> HoldEntry(DWORD itemId, const void* data) {
    if (itemId == 167 || itemId == 168) {
        return uds::HoldPathEntry(data);
    }
    return {};
}

} // namespace main_window_mailbox

// Stores the item and leaves its handling to the drain timers, so no page or dialog code runs
// inside the data layer's call.
int CTravik200Dlg::DataItemCallback(void* userData, DWORD itemId, void* record) {
    CTravik200Dlg* window = main_window_mailbox::WindowOf(userData);
    if (window == nullptr) {
        return 0;
    }
    const auto start = window->m_mailbox.StoreDataItem(
        itemId, record, main_window_mailbox::HoldEntry(itemId, record));
    if (start != DataItemMailbox::TimerStart::None) {
        // Timers belong to the GUI thread: the start is posted there.
        window->PostMessage(main_window_mailbox::kStartTimerMessage,
                            start == DataItemMailbox::TimerStart::Timer200 ? kTimerSlots
                                                                           : kTimerConnector);
    }
    return 1;
}

// The state goes through the mailbox like an item. Whichever timer start the mailbox answers, the
// slots timer is the one requested, because DrainSlots is where the state is taken.
int CTravik200Dlg::ConnectionStateCallback(void* userData, DWORD state, void*) {
    CTravik200Dlg* window = main_window_mailbox::WindowOf(userData);
    if (window == nullptr) {
        return 0;
    }
    if (window->m_mailbox.StoreConnectionState(state) != DataItemMailbox::TimerStart::None) {
        window->PostMessage(main_window_mailbox::kStartTimerMessage, kTimerSlots);
    }
    return 1;
}

// Unlike the other two callbacks this one requests no timer: the event waits in the mailbox until
// a tick of kTimerEvents pops it.
int CTravik200Dlg::EventCallback(void* userData, DWORD itemId, void* data) {
    CTravik200Dlg* window = main_window_mailbox::WindowOf(userData);
    if (window == nullptr) {
        return 0;
    }
    window->m_mailbox.StoreSmartModeEvent(itemId, data,
                                          main_window_mailbox::HoldEntry(itemId, data));
    return 1;
}

LRESULT CTravik200Dlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == main_window_mailbox::kStartTimerMessage) {
        // The wParam serves as the timer id: the slots are drained every 500 ms, the connector
        // item every 150 ms.
        SetTimer(static_cast<UINT>(wParam), wParam == kTimerSlots ? 500u : 150u);
        return 0;
    }
    if (message == WM_USER + 11) {
        OnShellInfo(wParam, lParam);
        return 0;
    }
    if (message == kQuitRequestMessage) {
        return OnQuitRequest();
    }
    return CDialog::OnMessage(message, wParam, lParam);
}

void CTravik200Dlg::OnTimer(UINT id) {
    if (id == kTimerSlots) {
        DrainSlots();
    } else if (id == kTimerConnector) {
        DrainConnector();
    } else if (id == kTimerEvents) {
        DrainEvents();
    } else if (id == kTimerRestore) {
        FinishRestore();
    }
}

void CTravik200Dlg::DrainSlots() {
    int state = 0;
    // The link state is handled before the items, so these are dispatched against the current
    // state. An answer of 0 means an earlier change is still being handled further up the stack,
    // for example while its message box runs the event loop; the state is then marked in the
    // mailbox instead of counting as handled.
    if (m_mailbox.TakeConnectionState(state) && OnConnectionStateChanged(state) == 0) {
        m_mailbox.MarkConnectionState();
    }
    m_mailbox.DrainSlots([this](DWORD id, void* record) {
        // Decided before the dispatch, which may stay inside the modal detection dialog for a long
        // time. If this very dispatch opened the dialog, it has ended by the time of the refresh,
        // which then does nothing; the refresh reaches a dialog opened by an outer dispatch.
        const bool refresh = id == 203 && !IsIconicWindow();
        DispatchDataItem(id, record);
        if (refresh) {
            RefreshAutoDetection();
        }
    });
}

// Item 39 has this faster drain of its own. The record pointer is not passed on, since case 39
// reads the record from the data layer.
void CTravik200Dlg::DrainConnector() {
    if (!m_mailbox.IsPending(39)) {
        return;
    }
    std::shared_ptr<const void> keep;
    m_mailbox.TakeSlot(39, keep);
    DispatchDataItem(39, nullptr);
}

void CTravik200Dlg::DrainEvents() {
    // One event is handled per tick. The entry is a local that lives until the dispatch returns,
    // so whatever it holds outlasts the use of its data pointer.
    PendingEvent entry = m_mailbox.PopEvent();
    if (entry.valid == 1) {
        DispatchDataItem(static_cast<DWORD>(entry.itemId), entry.data);
    }
}

// The result tells whether the item has a row, not whether anything changed: the dispatcher
// forwards the item to the pages in both cases and falls through to its switch on false.
bool CTravik200Dlg::CompareAndRebuild(DWORD itemId) {
    const auto* row = main_window_mailbox::FindRow(itemId);
    if (row == nullptr) {
        return false;
    }
    const DWORD size = m_data->RecordSize(row->recordId);
    // At least 96 zeroed bytes, so each field offset of the table lies inside the buffer even when
    // the record is shorter or its size is 0.
    std::vector<BYTE> current(std::max<DWORD>(size, 96));
    m_data->ReadRecord(row->recordId, current.data(), size, false);
    // The copy is the record the status line was last built from; a record no title has read
    // yet keeps the window's own copy.
    auto& copy = m_compareCopies[row->recordId];
    // The titles read the VT1.5 multiplexing through 197, which shares the record of 37.
    const DWORD titleId = row->recordId == 37 ? 197 : row->recordId;
    if (const std::vector<BYTE>* built = StatusLines().SnapshotRecord(titleId)) {
        copy = *built;
    }
    // Makes both buffers equally long for the memcmp below. A copy used for the first time becomes
    // all zeros, so a first record whose compared fields are zero counts as unchanged.
    copy.resize(current.size(), 0);
    bool differs = false;
    for (const auto& field : row->fields) {
        if (field.width != 0 && std::memcmp(current.data() + field.offset,
                                            copy.data() + field.offset, field.width) != 0) {
            differs = true;
        }
    }
    if (differs) {
        // The copy is stored before the rebuild and holds the whole record. It is kept by record
        // id, so a change seen through item 37 is not reported again by 197.
        copy = current;
        BuildTestStatusText(0);
    }
    return true;
}

// Reads both records whichever of the two items arrived, because case 174 judges a running test by
// one byte of each. The 32-byte minimum keeps bytes 6 and 7 present.
void CTravik200Dlg::ReadCopies() {
    auto read = [this](DWORD id, std::vector<BYTE>& copy) {
        copy.assign(std::max<DWORD>(m_data->RecordSize(id), 32), 0);
        m_data->ReadRecord(id, copy.data(), m_data->RecordSize(id), false);
    };
    read(174, m_sdsReport);
    read(178, m_sdsStatus);
}

// Ids outside 1 to 203 go straight to the pages, items of the compare table come next, and the
// switch takes the rest. A case that returns without ForwardEventToPages keeps the item from the
// other pages. FinishRestore calls this with a null record for 165 and 174, so those cases must
// work without one.
void CTravik200Dlg::DispatchDataItem(DWORD itemId, void* record) {
    using main_window_mailbox::InRange;
    if (itemId == 0 || itemId > 203) {
        ForwardEventToPages(itemId, record);
        return;
    }
    if (CompareAndRebuild(itemId)) {
        ForwardEventToPages(itemId, record);
        return;
    }
    switch (itemId) {
    case 2:
    case 4:
    case 69:
    case 73:
    case 185:
        // While the detection dialog is open these items are dropped, not kept for later.
        if (!m_autoDetectionOpen) {
            ForwardEventToPages(itemId, record);
        }
        return;
    case 38: {
        // Judged by the report last stored by ReadCopies; nothing is read from the data layer
        // here.
        const bool selfDiagnostic = InRange(m_sdsReport, 6, 1, 3);
        if (selfDiagnostic || ScanHoldsWindow() || m_autoDetectionOpen) {
            return;
        }
        BuildTestStatusText(1);
        ForwardEventToPages(itemId, record);
        return;
    }
    case 39: {
        // The activity word occupies bytes 24 to 27, hence the minimum of 28.
        std::vector<BYTE> activity(std::max<DWORD>(m_data->RecordSize(39), 28));
        m_data->ReadRecord(39, activity.data(), m_data->RecordSize(39), false);
        std::memcpy(&m_connectorActivity, activity.data() + 24, 4);
        ForwardEventToPages(39, nullptr);
        return;
    }
    case 40:
    case 41: {
        // Both items read record 40, but the pages receive the id that arrived.
        std::vector<BYTE> setup(std::max<DWORD>(m_data->RecordSize(40), 70));
        m_data->ReadRecord(40, setup.data(), m_data->RecordSize(40), false);
        if (m_interfaceSetup.size() < 70) {
            m_interfaceSetup.assign(70, 0);
        }
        if (app::EthernetTitleFieldsDiffer(setup, m_interfaceSetup)) {
            BuildTestStatusText(0);
        }
        ForwardEventToPages(itemId, record);
        // Copied last: the comparison above needs the previous setup, and storing the new one
        // earlier would hide every change from it.
        std::memcpy(m_interfaceSetup.data(), setup.data(), 70);
        return;
    }
    case 129:
    case 130: {
        // Item 129 uses copy 0 and item 130 copy 1. Byte 11 alone decides whether the status line
        // is rebuilt.
        auto& copy = m_gigaBert[itemId - 129];
        std::vector<BYTE> bert(std::max<DWORD>(m_data->RecordSize(itemId), 76));
        m_data->ReadRecord(itemId, bert.data(), m_data->RecordSize(itemId), false);
        if (copy.size() < 76) {
            copy.assign(76, 0);
        }
        if (bert[11] != copy[11]) {
            BuildTestStatusText(0);
        }
        ForwardEventToPages(itemId, record);
        std::memcpy(copy.data(), bert.data(), 76);
        return;
    }
    case 139: {
        std::vector<BYTE> info(std::max<DWORD>(m_data->RecordSize(139), 31));
        m_data->ReadRecord(139, info.data(), m_data->RecordSize(139), false);
        // Must run before m_networkInfo is replaced: the message to a remote user takes the
        // previous IP address from it. Byte 30 is the last one the messages read, hence 31 bytes.
        NetworkInfoMessages(info.data());
        m_networkInfo.assign(info.begin(), info.begin() + 31);
        if (auto* tools = Page(kTools)) {
            tools->OnTargetEvent(139, nullptr);
        }
        return;
    }
    case 165: {
        std::vector<BYTE> scan(std::max<DWORD>(m_data->RecordSize(165), 16));
        if (record != nullptr) {
            std::memcpy(scan.data(), record, 16);
        } else {
            m_data->ReadRecord(165, scan.data(), m_data->RecordSize(165), false);
        }
        // ScanHoldsWindow reads byte 6 of this copy, so the copy has to be stored before the call.
        m_scanStatus.assign(scan.begin(), scan.begin() + 16);
        if (ScanHoldsWindow()) {
            BuildWaitingPages();
            for (int kind = 0; kind < kKindCount; ++kind) {
                if (kind != kSmartMode && m_pages[kind]) {
                    m_pages[kind]->CloseChildDialogs();
                }
            }
            // ShowPage does nothing once switching is 0, so the page is shown before the freeze. A
            // later report of the same scan finds 0 here and leaves the saved value alone; without
            // this test it would overwrite a saved 1 with 0.
            if (m_nPageSwitching == 1) {
                for (int slot = 0; slot < m_nPageCount; ++slot) {
                    // A slot holds the page kind plus one, with 0 for empty, and ShowPage counts
                    // slots from 1.
                    if (m_slots[slot] == kSmartMode + 1) {
                        ShowPage(slot + 1);
                    }
                }
                // SetPagesEnabled holds the state while the scan runs, and the copy already
                // says it does: freeze here, as for a self-diagnostic.
                m_nSavedPageSwitching = m_nPageSwitching;
                m_nPageSwitching = 0;
            }
        }
        if (auto* smart = Page(kSmartMode)) {
            smart->OnTargetEvent(165, m_scanStatus.data());
        }
        return;
    }
    case 166:
    case 167:
    case 168:
    case 170:
        if (auto* smart = Page(kSmartMode)) {
            smart->OnTargetEvent(itemId, record);
        }
        return;
    case 171: {
        if (auto* smart = Page(kSmartMode)) {
            smart->OnTargetEvent(171, record);
        }
        std::vector<BYTE> config(std::max<DWORD>(m_data->RecordSize(171), 8));
        m_data->ReadRecord(171, config.data(), m_data->RecordSize(171), false);
        // Switching is set to 1 first because ShowPage returns at once while it is 0. Slot 1 is
        // the connection page in each page set.
        if (config[6] == 5) {
            CloseAllChildDialogs();
            m_nPageSwitching = 1;
            ShowPage(1);
        }
        return;
    }
    case 174: {
        ReadCopies();
        // Running needs both a report state of 1 to 3 and a status byte 7 that is not 0. As with
        // the scan, the tools page is shown before switching is frozen, and the test for 1
        // protects the saved value from repeated reports.
        const bool running =
            InRange(m_sdsReport, 6, 1, 3) && m_sdsStatus.size() > 7 && m_sdsStatus[7] != 0;
        if (running) {
            CloseAllChildDialogs();
            if (m_nPageSwitching == 1) {
                for (int slot = 0; slot < m_nPageCount; ++slot) {
                    if (m_slots[slot] == kTools + 1) {
                        ShowPage(slot + 1);
                    }
                }
                if (app::ToolsPageHooks* hooks = ToolsHooks()) {
                    hooks->EnableTabSwitching(FALSE);
                }
                m_nSavedPageSwitching = m_nPageSwitching;
                m_nPageSwitching = 0;
            }
        }
        if (auto* tools = Page(kTools)) {
            tools->OnTargetEvent(174, nullptr);
        }
        return;
    }
    case 176:
        if (auto* tools = Page(kTools)) {
            tools->OnTargetEvent(176, nullptr);
        }
        return;
    case 178:
        ReadCopies();
        return;
    case 181:
        if (RokentaMessageBox(this,
                              "All SUI applications connected to this target will be closed. Do "
                              "you want to reboot now?",
                              "", MB_YESNO | MB_ICONQUESTION) == IDYES) {
            m_data->RebootTarget();
        }
        return;
    case 182:
        CloseAllChildDialogs();
        // A question of the window's own (the quit question) ends first: the program ends
        // after the notice, not after its answer.
        m_popup.CloseChildDialog();
        // So does every box still waiting for its answer (a reboot question another client
        // answered first): its late answer must not reach the rebooting unit.
        ui::EndOpenMessageBoxes();
        ShowMessage("\n The target unit is rebooting...      \r\nAll connected applications will "
                    "be closed in a few seconds.",
                    3);
        // The program ends here without the quit sequence: that sequence tells a unit behind a
        // remote session to shut down, and a unit that has just announced its reboot would then
        // power off instead of coming back, out of reach of whoever works on it from afar.
        EndProgram();
        return;
    case 198:
        RefreshAutoDetection();
        return;
    case 201:
    case 202:
        // No comparison here: each of these items rebuilds the status line.
        BuildTestStatusText(0);
        ForwardEventToPages(itemId, record);
        return;
    case 203: {
        std::vector<BYTE> result(std::max<DWORD>(m_data->RecordSize(203), 16));
        m_data->ReadRecord(203, result.data(), m_data->RecordSize(203), false);
        // Byte 14 steers the dialog: 1 opens it, 2 or 3 closes it, and other values do nothing.
        // Bytes 6 to 9 and 10 to 13 hold the two words, copied out because offset 6 is not aligned
        // for a DWORD.
        if (result[14] == 1) {
            // A further report of 1 that arrives while the dialog runs comes through a nested
            // dispatch; it opens no second dialog and goes straight on to the telecom page.
            if (!m_autoDetectionOpen) {
                DWORD word = 0;
                DWORD test = 0;
                std::memcpy(&word, result.data() + 6, 4);
                std::memcpy(&test, result.data() + 10, 4);
                RunAutoDetection(word, test);
            }
            // After the dialog has ended: the panels then read the detection's final state.
            if (auto* telecom = Page(kTelecom)) {
                telecom->OnTargetEvent(203, record);
            }
        } else if (result[14] == 2 || result[14] == 3) {
            // This runs nested inside RunModal; the outer RunAutoDetection clears the pointer once
            // the dialog has ended.
            if (m_pAutoDetection != nullptr) {
                m_pAutoDetection->CloseDetection();
            }
        }
        return;
    }
    default:
        ForwardEventToPages(itemId, record);
        return;
    }
}

// Runs the detection dialog modally for the detection the target reports; the reports that
// arrive meanwhile refresh it and the end of the detection closes it.
void CTravik200Dlg::RunAutoDetection(DWORD interfaceWord, DWORD test) {
    const app::AutoDetectionMaker* maker = app::AutoDetectionDialogClass();
    if (maker == nullptr) {
        return;
    }
    std::unique_ptr<app::AutoDetectionDialog> dialog =
        (*maker)(this, interfaceWord, test, m_uds.get());
    if (!dialog) {
        return;
    }
    // Flag and pointer are set before RunModal, since dispatches from the timers read them while
    // it blocks. Both are cleared before the dialog is destroyed at the end of the function, so no
    // later dispatch finds a stale pointer.
    m_autoDetectionOpen = true;
    ++m_autoDetectionRuns;
    m_pAutoDetection = dialog.get();
    dialog->RunModal();
    m_pAutoDetection = nullptr;
    m_autoDetectionOpen = false;
}

void CTravik200Dlg::RefreshAutoDetection() {
    if (m_pAutoDetection == nullptr) {
        return;
    }
    ++m_autoDetectionRefreshes;
    m_pAutoDetection->RefreshDetectionStatus();
}

// Nothing is shown unless bit 0 of byte 4 is set. A remote user is told to reconnect, or that the
// address changes at the reboot when byte 30 is set; a local user is asked to reboot when byte 30
// is set and otherwise sees nothing.
void CTravik200Dlg::NetworkInfoMessages(const BYTE* record) {
    const bool remote = App().Remote() != 0;
    const bool newSettings = (record[4] & 1) != 0;
    const bool afterReboot = record[30] != 0;
    if (!newSettings) {
        return;
    }
    auto address = [](const BYTE* bytes, const char* format) {
        // The highest byte of the word is printed first: on a little-endian host the stored bytes
        // 4, 3, 2, 1 appear as 001, 002, 003, 004.
        DWORD value = 0;
        std::memcpy(&value, bytes, 4);
        char text[40];
        std::snprintf(text, sizeof text, format, (value >> 24) & 0xFF, (value >> 16) & 0xFF,
                      (value >> 8) & 0xFF, value & 0xFF);
        return std::string(text);
    };
    if (remote && !afterReboot) {
        std::vector<BYTE> previous = m_networkInfo;
        // Before any record has been stored this gives 31 zeros, and the previous address prints
        // as zeros.
        previous.resize(31, 0);
        const std::string text =
            "Please close the SUI application with IP Address = " +
            address(previous.data() + 8, "%03u.%03u.%03u.%03u") +
            " and reconnect with the new network settings. \n\r IP Address = " +
            address(record + 8, "%03u . %03u . %03u . %03u") +
            " \n\r SubnetMask = " + address(record + 12, "%03u . %03u . %03u . %03u") + " \n\r";
        RokentaMessageBox(this, text, "", MB_OK | MB_ICONEXCLAMATION);
    } else if (remote) {
        RokentaMessageBox(this, "New IP Address will only we assigned when unit is rebooted.", "",
                          MB_OK | MB_ICONEXCLAMATION);
    } else if (afterReboot) {
        RokentaMessageBox(this, "Please reboot the unit to obtain a new IP address.", "",
                          MB_OK | MB_ICONEXCLAMATION);
    }
}

void CTravik200Dlg::ForwardEventToPages(DWORD itemId, void* record) {
    // The connection, tools and Smart Mode pages take the id only.
    const std::pair<PageKind, bool> order[] = {{kConnection, false}, {kTelecom, true},
                                               {kEthernet, true},    {kLogger, true},
                                               {kTools, false},      {kSmartMode, false}};
    // Every page keeps up with the unit from the first item on.
    BuildWaitingPages();
    // Pages are told in this fixed order, and kinds the model lacks have no page and are skipped.
    for (const auto& [kind, withRecord] : order) {
        if (m_pages[kind]) {
            m_pages[kind]->OnTargetEvent(itemId, withRecord ? record : nullptr);
        }
    }
}
