// The "About" tab: versions, boards, devices, packages, calibration date and the remote download
// permission.

#include "src/system/TabToolsVersions.h"

#include "platform/base/RegistryStore.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/Views.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/Inventory.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/system/InstguiDlg.h"
#include "src/system/TabTools.h"
#include "src/text/ConfigDialogTexts.h"
#include "src/text/DialogTexts.h"

#include <cstdio>
#include <cstring>

namespace tab_tools_versions {

using ui::ControlTemplate;
using ui::Ctl;
namespace st = ui::style;
using V = CTabToolsVersions;
// The list views carry no header row of their own: the headings above them are separate labels in
// the template, placed over the columns, so a change of column width needs the matching label
// moved as well.
constexpr UINT kList = st::kListNoHeader;

// Each control's kind here must agree with the class it is later fetched as, for instance ListView
// with Control<CListCtrl> and TvkButton with Control<CTvkBttn>. Each Frame stands two units
// outside its list on every side: the package frame starts at 9, 92 and the list at 11, 94, with
// 233 x 46 around 229 x 42. Value labels start empty and are filled in OnInitDialog.
constexpr ControlTemplate kControls[] = {
    {V::IDC_TITLE, Ctl::TvkLabel, "Versions", 0, false, {6, 1, 84, 8}},
    {V::IDC_BOOT_CAPTION, Ctl::TvkLabel, "Boot Version", 0, false, {44, 18, 92, 8}},
    {V::IDC_BOOT, Ctl::TvkLabel, "", 0, false, {146, 18, 64, 8}},
    {V::IDC_APPLICATION_CAPTION, Ctl::TvkLabel, "Application Version", 0, false, {44, 31, 92, 8}},
    {V::IDC_APPLICATION, Ctl::TvkLabel, "", 0, false, {146, 31, 64, 8}},
    {V::IDC_PROGRAM_CAPTION, Ctl::TvkLabel, "SUI Version", 0, false, {44, 44, 92, 8}},
    {V::IDC_PROGRAM, Ctl::TvkLabel, "", 0, false, {146, 44, 64, 8}},
    {V::IDC_SERIAL_CAPTION, Ctl::TvkLabel, "Assembly Serial Number: ", 0, false, {26, 56, 110, 8}},
    {V::IDC_SERIAL, Ctl::TvkLabel, "", 0, false, {146, 56, 64, 8}},
    {V::IDC_REMOTE_DOWNLOAD,
     Ctl::TvkButton,
     "Accept Remote Download",
     st::kTvkToggle,
     true,
     {40, 66, 144, 11}},
    {1056, Ctl::TvkLabel, "Package", 0, false, {19, 82, 60, 8}},
    {1054, Ctl::TvkLabel, "Version", 0, false, {81, 82, 60, 8}},
    {4863, Ctl::Frame, "", 0, false, {9, 92, 233, 46}},
    {V::IDC_PACKAGES, Ctl::ListView, "", kList, false, {11, 94, 229, 42}},
    {V::IDC_BOARD_HEADING, Ctl::TvkLabel, "Board", 0, false, {14, 146, 46, 8}},
    {V::IDC_SERIAL_HEADING, Ctl::TvkLabel, "Serial Number", 0, false, {63, 146, 64, 8}},
    {V::IDC_VERSION_HEADING, Ctl::TvkLabel, "Version", 0, false, {130, 146, 60, 8}},
    {4864, Ctl::Frame, "", 0, false, {9, 155, 233, 46}},
    {V::IDC_BOARDS, Ctl::ListView, "", kList, false, {11, 157, 229, 42}},
    {V::IDC_DEVICE_BOARD_HEADING, Ctl::TvkLabel, "Board", 0, false, {14, 211, 46, 8}},
    {V::IDC_DEVICE_HEADING, Ctl::TvkLabel, "Device", 0, false, {63, 211, 64, 8}},
    {V::IDC_DEVICE_VERSION_HEADING, Ctl::TvkLabel, "Version", 0, false, {129, 211, 60, 8}},
    {4866, Ctl::Frame, "", 0, false, {9, 221, 232, 44}},
    {V::IDC_DEVICES, Ctl::ListView, "", kList, false, {11, 223, 228, 40}},
    {V::IDC_CALIBRATION_CAPTION, Ctl::TvkLabel, "Calibration date", 0, false, {8, 277, 73, 8}},
    {V::IDC_CALIBRATION,
     Ctl::Edit,
     "",
     st::kEditReadOnly | st::kAlignCenter,
     false,
     {6, 287, 153, 13}},
    {V::IDC_STAT1, Ctl::TvkButton, "Stat1", 0, true, {243, 274, 60, 33}},
    {V::IDC_STAT2, Ctl::TvkButton, "Stat2", 0, true, {306, 274, 60, 33}},
    {V::IDC_STAT3, Ctl::TvkButton, "Stat3", 0, true, {366, 274, 60, 33}},
    {V::IDC_UPDATE, Ctl::TvkButton, "Update", 0, true, {430, 270, 81, 37}},
};
constexpr ui::DialogTemplate kTemplate{V::IDD, 514, 307, kControls, ui::DlgKind::Child, 0, ""};

// Captions set at run time: control, item of the configuration dialog captions.
struct Caption {
    int id;
    int item;
};
// One text item can serve several controls: item 19 names both board headings and item 20 both
// version headings. Controls left out of the table, such as the package headings, the serial
// number caption and the remote download button, keep their template text.
constexpr Caption kCaptions[] = {
    {V::IDC_TITLE, 12},           {V::IDC_BOOT_CAPTION, 13},    {V::IDC_APPLICATION_CAPTION, 14},
    {V::IDC_PROGRAM_CAPTION, 15}, {V::IDC_BOARD_HEADING, 19},   {V::IDC_DEVICE_BOARD_HEADING, 19},
    {V::IDC_SERIAL_HEADING, 21},  {V::IDC_VERSION_HEADING, 20}, {V::IDC_DEVICE_VERSION_HEADING, 20},
    {V::IDC_DEVICE_HEADING, 24},  {V::IDC_UPDATE, 22},
};

// Pairs of control id and help topic. The three frames repeat the topic of the list they surround,
// so 4863 and the package list 1924 both lead to 0x7A012, and a click on the border finds the same
// help.
constexpr ui::HelpRow kHelp[] = {
    {1045, 0x7A001}, {1919, 0x7A002}, {1918, 0x7A003}, {1921, 0x7A004}, {1920, 0x7A005},
    {1917, 0x7A006}, {1922, 0x7A007}, {1646, 0x7A008}, {1049, 0x7A009}, {1046, 0x7A00A},
    {1047, 0x7A00B}, {1923, 0x7A00C}, {1050, 0x7A00D}, {1051, 0x7A00E}, {1048, 0x7A00F},
    {1925, 0x7A010}, {3, 0x7A011},    {1924, 0x7A012}, {4220, 0x7A015}, {4219, 0x7A016},
    {1929, 0x7A017}, {1928, 0x7A018}, {4863, 0x7A012}, {4864, 0x7A00C}, {4866, 0x7A010},
};

// Stands in for a boot version, application version or serial number that the data source did not
// deliver. The program's own version uses "?.?.?" for the same case.
constexpr const char* kNotAvailable = "n/a";

// Makes a string from a fixed-size field that need not end in a null. strnlen stops at the field's
// size, so a full 8-byte field gives 8 characters instead of running into the next member, and
// "AB" followed by nulls gives 2.
std::string Field(const char* text, std::size_t size) {
    return std::string(text, strnlen(text, size));
}

// Leaves {0, 0} when there is no data source, because the record starts zeroed. OnInitDialog and
// OnTestCaseChanged both read through here, so their results can be compared directly.
void ReadTestTypes(CUpdateDataStruct* data, std::array<DWORD, 2>& types) {
    TEST_CASE_CONFIG record{};
    if (data != nullptr) {
        data->GetTestCaseConfig(record, 0);
    }
    types = {record.test1Type, record.test2Type};
}

} // namespace tab_tools_versions

namespace system_pages {

// Works in three steps: read, store as 0 or 1, read again. The answer therefore reflects what the
// registry holds after the write. A stored 5 becomes 1 and gives true, a stored 0 stays 0 and
// gives false, and an absent key is created with 1 and gives true.
bool NormaliseRemoteAuthorisation() {
    platform::RegistryStore& registry = platform::CurrentRegistry();
    DWORD value = 1;
    platform::RegKey key = platform::kRegNoKey;
    const bool opened = registry.OpenKey(platform::kRegCurrentUser, kRemoteAuthorisationKey,
                                         platform::kRegRead, &key) == 0;
    if (opened) {
        // A value that is missing or cannot be read counts as 1, whatever the failed call left in
        // the variable.
        if (registry.GetDword(key, kRemoteAuthorisationValue, value) != 0) {
            value = 1;
        }
        registry.CloseKey(key);
    }
    // Runs even if the key could not be opened, which is how the key and its value come into being
    // on first use.
    StoreRemoteAuthorisation(value != 0);
    DWORD again = 1;
    key = platform::kRegNoKey;
    if (registry.OpenKey(platform::kRegCurrentUser, kRemoteAuthorisationKey, platform::kRegRead,
                         &key) != 0) {
        return true;
    }
    const bool read = registry.GetDword(key, kRemoteAuthorisationValue, again) == 0;
    registry.CloseKey(key);
    // Only a value that was read and is 0 answers false; a failed read counts as given.
    return !read || again != 0;
}

// Called by NormaliseRemoteAuthorisation and by each click on the toggle. If the key can be
// neither created nor opened, nothing is written and the caller is not told, so a caller that
// needs certainty must read the value back.
void StoreRemoteAuthorisation(bool given) {
    platform::RegistryStore& registry = platform::CurrentRegistry();
    platform::RegKey key = platform::kRegNoKey;
    if (registry.CreateKey(platform::kRegCurrentUser, kRemoteAuthorisationKey,
                           platform::RegKeyKind::Persistent, platform::kRegAllAccess, &key) == 0) {
        registry.SetDword(key, kRemoteAuthorisationValue, given ? 1 : 0);
        registry.CloseKey(key);
    }
}

// Byte 5 is the state and decides how the rest is read. In state 0, byte 0 counts years from 2000,
// bytes 1 and 2 are the first two date fields, byte 3 is the hour on a 24-hour clock and byte 4
// the minutes: {9, 3, 14, 15, 7, 0} gives "03/14/2009 03:07 PM". States 1 to 3 give a message from
// the text table, and any higher state an empty string.
std::string CalibrationText(const BYTE stamp[6]) {
    const BYTE state = stamp[5];
    if (state == 0) {
        const int hour = stamp[3];
        char text[64];
        std::snprintf(text, sizeof text, "%02d/%02d/%4d %02d:%02d %s", stamp[1], stamp[2],
                      2000 + stamp[0], hour % 12, stamp[4], hour >= 12 ? "PM" : "AM");
        return text;
    }
    if (state >= 1 && state <= 3) {
        return g_strCalibrationStatus.Text(state);
    }
    return {};
}

} // namespace system_pages

// The click handlers are mapped before Create, so they are in place once the window exists. Create
// is called in this constructor's body because a virtual call made from a base constructor would
// not reach this class's OnInitDialog.
CTabToolsVersions::CTabToolsVersions(CTabTools& page, system_pages::ToolsPageHost& host,
                                     CUpdateDataStruct* data)
    : ToolsTab(tab_tools_versions::kTemplate, &page), m_page(page), m_host(host), m_pUDS(data) {
    MapClick(IDC_REMOTE_DOWNLOAD, [this] { OnRemoteDownload(); });
    MapClick(IDC_UPDATE, [this] { OnUpdate(); });
    Create(&page);
}

// The package dialog goes first: it was built with references to this tab and the host, and must
// not outlive them. The window is destroyed here, while virtual calls still reach this class.
CTabToolsVersions::~CTabToolsVersions() {
    DestroyPackageDialog();
    DestroyWindow();
}

BOOL CTabToolsVersions::OnInitDialog() {
    CDialog::OnInitDialog();
    using namespace tab_tools_versions;
    // 2: the remote download permission (hidden for a remote or demo connection).
    if (m_host.Kinds().remote) {
        // On this path the registry is neither read nor written; the permission belongs to the
        // machine this program runs on.
        GetDlgItem(IDC_REMOTE_DOWNLOAD)->ShowWindow(SW_HIDE);
    } else {
        const bool given = system_pages::NormaliseRemoteAuthorisation();
        GetDlgItem(IDC_REMOTE_DOWNLOAD)->ShowWindow(SW_SHOW);
        Control<CTvkBttn>(IDC_REMOTE_DOWNLOAD).SetValue(given ? 1 : 0);
    }
    // 3-5
    m_bShown = FALSE;
    // Remembered before the lists are filled, so that a later test case notice with the same types
    // leaves the device list alone.
    ReadTestTypes(m_pUDS, m_testTypes);
    SetCaptions();
    // 6
    auto& packages = Control<CListCtrl>(IDC_PACKAGES);
    // Columns come before any rows, since SetItemText for columns 1 and 2 needs them to exist. The
    // names given here stay unseen because the lists have no header.
    packages.InsertColumn(0, "Package", 100);
    packages.InsertColumn(1, "Version", 280);
    auto& devices = Control<CListCtrl>(IDC_DEVICES);
    devices.InsertColumn(0, "Board", 60);
    devices.InsertColumn(1, "Device", 115);
    devices.InsertColumn(2, "Version", 162);
    devices.DeleteAllItems();
    auto& boards = Control<CListCtrl>(IDC_BOARDS);
    boards.InsertColumn(0, "Board", 60);
    boards.InsertColumn(1, "Serial Number", 115);
    boards.InsertColumn(2, "Version", 162);
    // 7-9
    FillBoards(true);
    FillPackages();
    ShowVersions();
    // 10: this program's version.
    const std::string version = m_host.ProgramVersion(m_host.VersionSwitch());
    SetDlgItemText(IDC_PROGRAM, version.empty() ? "?.?.?" : version);
    // 11: the calibration date.
    BYTE stamp[6] = {0, 0, 0, 0, 0, 3};
    if (m_pUDS != nullptr) {
        m_pUDS->GetCalibrationDate(stamp);
    }
    SetDlgItemText(IDC_CALIBRATION, system_pages::CalibrationText(stamp));
    // 12: the assembly serial number.
    char serial[64] = {};
    const bool known = m_pUDS != nullptr && m_pUDS->GetVersionInfo(serial, sizeof serial) != 0;
    SetDlgItemText(IDC_SERIAL, known ? Field(serial, sizeof serial) : kNotAvailable);
    SetHelpTable(kHelp, kHelpDefault);
    return TRUE;
}

// Runs at creation and again each time the tab is shown, so captions follow the text table if its
// language changed while the tab was hidden.
void CTabToolsVersions::SetCaptions() {
    for (const tab_tools_versions::Caption& caption : tab_tools_versions::kCaptions) {
        SetDlgItemText(caption.id, g_strInformationCaptions.Text(caption.item));
    }
}

// With boardList true both lists are filled and the host learns which boards are present; with
// false only device rows are added. The device list is not cleared here: the caller empties it
// first, or the rows would appear twice.
void CTabToolsVersions::FillBoards(bool boardList) {
    if (m_pUDS == nullptr) {
        return;
    }
    auto& boards = Control<CListCtrl>(IDC_BOARDS);
    auto& devices = Control<CListCtrl>(IDC_DEVICES);
    DWORD count = 0;
    m_pUDS->GetVersionEntryCount(count, 0);
    DWORD next = 0;
    for (DWORD i = 0; i < count; ++i) {
        uds::BoardEntry board;
        // Fewer entries than the announced count end the loop quietly, keeping the rows already
        // added.
        if (m_pUDS->GetNextVersionEntry(next, board) == 0) {
            break;
        }
        const std::string name = tab_tools_versions::Field(board.shortName, sizeof board.shortName);
        if (boardList) {
            const int row = boards.InsertItem(static_cast<int>(i), name);
            boards.SetItemText(row, 1,
                               tab_tools_versions::Field(board.serial, sizeof board.serial));
            boards.SetItemText(row, 2,
                               tab_tools_versions::Field(board.version, sizeof board.version));
            m_host.SetBoardPresent(static_cast<int>(board.kind));
        }
        DWORD device = 0;
        uds::FpgaEntry fpga;
        // The loop has no step of its own: GetVersionEntry moves the index on and answers 0 after
        // the board's last device. The index restarts at 0 for each board. A board with three
        // devices gives three rows, all beginning with that board's short name.
        while (m_pUDS->GetVersionEntry(device, board.kind, fpga) != 0) {
            const int row = devices.InsertItem(devices.GetItemCount(), name);
            devices.SetItemText(row, 1, tab_tools_versions::Field(fpga.name, sizeof fpga.name));
            devices.SetItemText(row, 2,
                                tab_tools_versions::Field(fpga.version, sizeof fpga.version));
        }
    }
}

// Appends a row for each entry until GetNextPackageEntry, which moves the index on, answers 0. It
// does not clear the list, so it is meant to run once, from OnInitDialog. The version switch picks
// the long or the short version text.
void CTabToolsVersions::FillPackages() {
    if (m_pUDS == nullptr) {
        return;
    }
    auto& packages = Control<CListCtrl>(IDC_PACKAGES);
    const bool longForm = m_host.VersionSwitch();
    DWORD index = 0;
    uds::PackageEntry entry;
    while (m_pUDS->GetNextPackageEntry(index, entry) != 0) {
        const int row = packages.InsertItem(
            packages.GetItemCount(), tab_tools_versions::Field(entry.name, sizeof entry.name));
        packages.SetItemText(
            row, 1,
            longForm ? tab_tools_versions::Field(entry.longVersion, sizeof entry.longVersion)
                     : tab_tools_versions::Field(entry.shortVersion, sizeof entry.shortVersion));
    }
}

void CTabToolsVersions::ShowVersions() {
    const bool longForm = m_host.VersionSwitch();
    for (int id : {IDC_STAT1, IDC_STAT2, IDC_STAT3, IDC_UPDATE}) {
        GetDlgItem(id)->ShowWindow(longForm ? SW_SHOW : SW_HIDE);
    }
    // Both version calls share these two buffers. Each call runs while the arguments of show are
    // evaluated, so its text is in place before the lambda reads it, and is displayed before the
    // next call overwrites it. A result of 0 shows "n/a", never the previous text.
    char shortText[32] = {};
    char longText[32] = {};
    const auto show = [&](int id, BYTE result) {
        SetDlgItemText(id, result == 0 ? tab_tools_versions::kNotAvailable
                                       : (longForm ? longText : shortText));
    };
    show(IDC_BOOT, m_pUDS != nullptr ? m_pUDS->GetBootVersion(shortText, longText) : 0);
    show(IDC_APPLICATION,
         m_pUDS != nullptr ? m_pUDS->GetApplicationVersion(shortText, longText) : 0);
}

void CTabToolsVersions::OnToolsItem(DWORD itemId) {
    if (itemId == 38) {
        OnTestCaseChanged();
    }
}

// Only the device list is rebuilt, and only if a type differs: going from {1, 0} to {1, 2} refills
// it, while a second notice with {1, 2} returns early. Boards, packages and versions stay as
// filled at creation.
void CTabToolsVersions::OnTestCaseChanged() {
    std::array<DWORD, 2> types{};
    tab_tools_versions::ReadTestTypes(m_pUDS, types);
    if (types == m_testTypes) {
        return;
    }
    m_testTypes = types;
    Control<CListCtrl>(IDC_DEVICES).DeleteAllItems();
    FillBoards(false);
}

// The new state of the toggle is stored at once; there is no separate step to confirm it.
void CTabToolsVersions::OnRemoteDownload() {
    system_pages::StoreRemoteAuthorisation(Control<CTvkBttn>(IDC_REMOTE_DOWNLOAD).GetValue() != 0);
}

void CTabToolsVersions::OnUpdate() {
    ui::BeginWaitCursor();
    // A dialog that ended by its own buttons leaves the list before the new one comes.
    DestroyPackageDialog();
    // The tab and the other pages are disabled before the dialog appears. ShowWindow does not wait
    // for the dialog to end, so this method returns with it still open, and the pages stay
    // disabled until they are enabled elsewhere, as CloseChildDialogs does.
    EnableWindow(FALSE);
    m_host.SetPagesEnabled(FALSE);
    m_pInstallDlg = std::make_unique<CInstguiDlg>(*this, m_host, &m_page);
    m_host.RegisterChildWindow(kPackageDialogId, m_pInstallDlg.get());
    m_pInstallDlg->ShowWindow(SW_SHOW);
    ui::EndWaitCursor();
}

// The host drops its pointer before the window is destroyed, so its list does not hold a dead
// window. After PackageDialogEnded the same pointer is unregistered a second time here, which
// UnregisterChildWindow has to accept.
void CTabToolsVersions::DestroyPackageDialog() {
    if (m_pInstallDlg == nullptr) {
        return;
    }
    m_host.UnregisterChildWindow(m_pInstallDlg.get());
    m_pInstallDlg->DestroyWindow();
    m_pInstallDlg.reset();
}

// The object is kept until the next OnUpdate, CloseChildDialogs or the destructor. A dialog
// calling this from its own button handler would otherwise be deleted while its code is still
// running.
void CTabToolsVersions::PackageDialogEnded() {
    if (m_pInstallDlg != nullptr) {
        m_host.UnregisterChildWindow(m_pInstallDlg.get());
    }
}

void CTabToolsVersions::CloseChildDialogs() {
    if (m_pInstallDlg == nullptr) {
        return;
    }
    // The dialog disabled the tools page too when it was shown: it is enabled again with the tab,
    // or the page would stay frozen.
    m_page.EnableWindow(TRUE);
    EnableWindow(TRUE);
    m_host.SetPagesEnabled(TRUE);
    DestroyPackageDialog();
}

// True marks the key as used up; every key other than Enter returns false and takes its normal
// path.
bool CTabToolsVersions::PreTranslateKey(int virtualKey) {
    if (virtualKey != VK_RETURN) {
        return false;
    }
    // Enter hands the focus to the tools page and goes no further.
    m_page.SetFocus();
    return true;
}

void CTabToolsVersions::OnShowWindow(BOOL show) {
    m_bShown = show;
    if (show) {
        SetFocus();
        SetCaptions();
    } else if (KB_GetDisplayedKeyboard() != 0) {
        // The keyboard would keep typing into a hidden tab: the tools page takes the focus.
        m_page.SetFocus();
    }
}

void CTabToolsVersions::OnHelp(POINT cursor) {
    m_host.ShowContextHelp(FindHelpId(cursor));
}
