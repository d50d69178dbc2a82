// The options tab: initialisation, captions, user information, the management port, the LAN port
// display, the communication group, help, the keyboard and the settings files.

#include "src/system/TabOptions.h"

#include "platform/base/CodePage.h"
#include "platform/base/Errors.h"
#include "platform/base/NetInfo.h"
#include "platform/base/Process.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Font.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/controls/EditFields.h"
#include "src/controls/LanguageDlg.h"
#include "src/controls/PopupFileDialog.h"
#include "src/controls/PopupKeyboard.h"
#include "src/controls/RecordText.h"
#include "src/core/Trace.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/Inventory.h"
#include "src/opcodes/records/SystemRecords.h"
#include "src/opcodes/records/TargetInfoRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/settings/PresetFile.h"
#include "src/system/SetTimeDlg.h"
#include "src/system/TabTools.h"
#include "src/text/ConfigDialogTexts.h"

#include <QFont>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace tab_options {

using ui::ControlTemplate;
using ui::Ctl;
namespace st = ui::style;
using T = CTabOptions;

constexpr UINT kRead = st::kEditReadOnly;
constexpr UINT kToggle = st::kTvkToggle;

// Rows place controls by left, top, width and height. The labels with bare numbers are addressed
// by the same numbers in kCaptions and in the lists of OnInitDialog that show or hide a group, so
// renumbering a row here means changing it there too. The two LAN address edits share one
// rectangle.
constexpr ControlTemplate kControls[] = {
    // User information.
    {-1, Ctl::Frame, "", 0, false, {5, 11, 245, 139}},
    {T::IDC_INFO_TITLE, Ctl::TvkLabel, "User Informations", 0, false, {10, 14, 235, 12}},
    {1908, Ctl::TvkLabel, "Name :", 0, false, {10, 30, 74, 12}},
    {T::IDC_CONTACT, Ctl::Edit, "", 0, false, {88, 30, 156, 13}},
    {1909, Ctl::TvkLabel, "Company :", 0, false, {10, 47, 74, 12}},
    {T::IDC_COMPANY, Ctl::Edit, "", 0, false, {88, 47, 156, 13}},
    {1910, Ctl::TvkLabel, "Phone :", 0, false, {10, 64, 74, 12}},
    {T::IDC_PHONE, Ctl::Edit, "", 0, false, {88, 64, 156, 13}},
    {1911, Ctl::TvkLabel, "Site :", 0, false, {10, 81, 74, 12}},
    {T::IDC_LOCATION, Ctl::Edit, "", 0, false, {88, 81, 156, 13}},
    {1933, Ctl::TvkLabel, "Site Name:", 0, false, {10, 98, 74, 12}},
    {T::IDC_UNIT_NAME, Ctl::Edit, "", 0, false, {88, 98, 156, 13}},
    {1912, Ctl::TvkLabel, "User Field :", 0, false, {10, 115, 74, 12}},
    {T::IDC_USER_FIELD, Ctl::Edit, "", 0, false, {88, 115, 156, 13}},
    {T::IDC_INFO_UPDATE, Ctl::TvkButton, "Update", 0, false, {184, 132, 60, 15}},
    // Management port (upper half) and LAN port (lower half).
    {T::IDC_MANAGEMENT_FRAME, Ctl::Frame, "", 0, false, {253, 11, 244, 154}},
    {T::IDC_MANAGEMENT_TITLE, Ctl::TvkLabel, "Management Port", 0, false, {258, 14, 234, 12}},
    {1930, Ctl::TvkLabel, "IP Address", 0, false, {258, 29, 62, 12}},
    {T::IDC_MGMT_ADDRESS, Ctl::Edit, "", 0, false, {322, 29, 112, 13}},
    {1931, Ctl::TvkLabel, "Subnet Mask", 0, false, {258, 44, 62, 12}},
    {T::IDC_MGMT_MASK, Ctl::Edit, "", 0, false, {322, 44, 112, 13}},
    {1934, Ctl::TvkLabel, "Gateway", 0, false, {258, 59, 62, 12}},
    {T::IDC_MGMT_GATEWAY, Ctl::Edit, "", 0, false, {322, 59, 112, 13}},
    {1935, Ctl::TvkLabel, "MAC Address", 0, false, {258, 74, 62, 12}},
    {T::IDC_MGMT_MAC, Ctl::Edit, "", st::kDisabled | kRead, false, {322, 74, 112, 13}},
    {T::IDC_MGMT_DHCP, Ctl::TvkButton, "DHCP", kToggle, false, {440, 29, 52, 15}},
    {T::IDC_MGMT_UPDATE, Ctl::TvkButton, "Update", 0, false, {440, 72, 52, 15}},
    {T::IDC_LAN_TITLE, Ctl::TvkLabel, "Lan Port", 0, false, {258, 92, 234, 12}},
    {1913, Ctl::TvkLabel, "Host Name :", 0, false, {258, 107, 62, 12}},
    {T::IDC_HOST_NAME, Ctl::Edit, "", st::kAlignCenter, false, {322, 107, 112, 13}},
    {1914, Ctl::TvkLabel, "IP Address", 0, false, {258, 122, 62, 12}},
    {T::IDC_LAN_ADDRESS, Ctl::Edit, "", 0, false, {322, 122, 112, 13}},
    {T::IDC_LAN_HIDDEN_ADDRESS, Ctl::Edit, "", 0, true, {322, 122, 112, 13}},
    {1924, Ctl::TvkLabel, "Subnet Mask", 0, false, {258, 137, 62, 12}},
    {T::IDC_LAN_MASK, Ctl::Edit, "", 0, false, {322, 137, 112, 13}},
    {1936, Ctl::TvkLabel, "MAC Address", 0, false, {258, 151, 62, 12}},
    {T::IDC_LAN_MAC, Ctl::Edit, "", st::kDisabled | kRead, false, {322, 151, 112, 12}},
    {T::IDC_LAN_DHCP, Ctl::TvkButton, "DHCP", kToggle, false, {440, 107, 52, 15}},
    {T::IDC_LAN_UPDATE, Ctl::TvkButton, "Update", 0, false, {440, 148, 52, 15}},
    // Lock source.
    {T::IDC_LOCK_FRAME, Ctl::Frame, "", 0, true, {5, 155, 245, 113}},
    {T::IDC_LOCK_TITLE, Ctl::TvkLabel, "Lock Source Informations", 0, true, {10, 158, 235, 12}},
    {1918, Ctl::TvkLabel, "Contact Name :", 0, true, {10, 173, 74, 12}},
    {T::IDC_LOCK_CONTACT, Ctl::Edit, "", kRead, true, {88, 173, 156, 13}},
    {1919, Ctl::TvkLabel, "Company :", 0, true, {10, 188, 74, 12}},
    {T::IDC_LOCK_COMPANY, Ctl::Edit, "", kRead, true, {88, 188, 156, 13}},
    {1920, Ctl::TvkLabel, "Phone :", 0, true, {10, 203, 74, 12}},
    {T::IDC_LOCK_PHONE, Ctl::Edit, "", kRead, true, {88, 203, 156, 13}},
    {1921, Ctl::TvkLabel, "Host Name :", 0, true, {10, 218, 74, 12}},
    {T::IDC_LOCK_HOST, Ctl::Edit, "", kRead, true, {88, 218, 156, 13}},
    {1941, Ctl::TvkLabel, "IP Address :", 0, true, {10, 233, 74, 12}},
    {T::IDC_LOCK_ADDRESS, Ctl::Edit, "", kRead, true, {88, 233, 156, 13}},
    {1922, Ctl::TvkLabel, "Message :", 0, true, {10, 248, 74, 12}},
    {T::IDC_LOCK_MESSAGE, Ctl::Edit, "", kRead, true, {88, 248, 156, 13}},
    // Communication.
    {T::IDC_COMM_FRAME, Ctl::Frame, "", 0, true, {254, 226, 244, 42}},
    {T::IDC_COMM_TITLE, Ctl::TvkLabel, "Communication Config.", 0, true, {258, 228, 234, 10}},
    {T::IDC_ENCRYPTION_LABEL, Ctl::TvkLabel, "Encryption Keys", 0, true, {258, 239, 76, 11}},
    {T::IDC_RETRY_COUNT_LABEL, Ctl::TvkLabel, "Retry Count", 0, true, {337, 239, 76, 11}},
    {T::IDC_RETRY_TIMEOUT_LABEL, Ctl::TvkLabel, "Retry Timeout", 0, true, {416, 239, 76, 11}},
    {T::IDC_ENCRYPTION, Ctl::Edit, "", kRead | st::kAlignCenter, true, {258, 252, 76, 12}},
    {T::IDC_RETRY_COUNT, Ctl::Edit, "", kRead | st::kAlignCenter, true, {337, 252, 76, 12}},
    {T::IDC_RETRY_TIMEOUT, Ctl::Edit, "", kRead | st::kAlignCenter, true, {416, 252, 76, 12}},
    // Buttons.
    {T::IDC_LANGUAGE, Ctl::TvkButton, "Language", 0, true, {5, 271, 81, 35}},
    {T::IDC_LOCK, Ctl::TvkButton, "Lock", 0, false, {90, 271, 81, 35}},
    {T::IDC_CONFIGURATION, Ctl::TvkButton, "Configuration", 0, false, {175, 271, 81, 35}},
    {T::IDC_SET_TIME, Ctl::TvkButton, "Set Time", 0, false, {260, 271, 81, 35}},
    {T::IDC_SAVE, Ctl::TvkButton, "Save", 0, true, {345, 271, 81, 35}},
    {T::IDC_LOAD, Ctl::TvkButton, "Load", 0, true, {430, 271, 81, 35}},
};
// The size just encloses the bottom row of buttons: the last one ends at 430 + 81 = 511 across and
// 271 + 35 = 306 down. A row added below needs a taller template.
constexpr ui::DialogTemplate kTemplate{CTabOptions::IDD,   514, 307, kControls,
                                       ui::DlgKind::Child, 0,   ""};

// Captions set at run time: control, item of the information captions.
struct Caption {
    int id;
    int item;
};
// These items replace the English texts of the template when SetCaptions runs. The LAN title is
// left out because its item depends on the connection: SetCaptions picks item 26 for a remote one
// and item 25 otherwise.
constexpr Caption kCaptions[] = {
    {T::IDC_INFO_TITLE, 0},
    {1908, 1},
    {1909, 2},
    {1910, 3},
    {1911, 4},
    {1933, 28},
    {1912, 5},
    {1913, 6},
    {T::IDC_COMM_TITLE, 32},
};
constexpr int kLanPortItem = 25;
constexpr int kWorkstationItem = 26;

// Pairs of control number and help number. Two rows lead to 0x33029, and OnHelp compares with that
// very value to treat the lock controls apart, so a change here has to be made there as well.
constexpr ui::HelpRow kHelp[] = {
    {1915, 0x33001}, {1457, 0x33002}, {1458, 0x33003}, {1459, 0x33004}, {1460, 0x33005},
    {1461, 0x33006}, {1430, 0x33007}, {1581, 0x33008}, {1311, 0x33009}, {1932, 0x3300A},
    {1434, 0x3300B}, {1580, 0x3300C}, {1310, 0x3300D}, {1927, 0x3300E}, {1431, 0x3300F},
    {1433, 0x33020}, {1432, 0x33021}, {1645, 0x33022}, {1741, 0x33023}, {1762, 0x33024},
    {1585, 0x33025}, {1586, 0x33026}, {1587, 0x33027}, {4272, 0x33029}, {1435, 0x33029},
    {1937, 0x3302A},
};

// Entry i of this list belongs to entry i of the offsets below; both must keep the same order. The
// record begins with a 4-byte size, followed by six fields of 80 bytes: the last starts at 4 + 5 *
// 80 = 404 and ends at 484.
constexpr int kProfileFields[6] = {T::IDC_CONTACT,  T::IDC_COMPANY,   T::IDC_PHONE,
                                   T::IDC_LOCATION, T::IDC_UNIT_NAME, T::IDC_USER_FIELD};
constexpr std::size_t kProfileOffsets[6] = {4, 84, 164, 244, 324, 404};
constexpr std::size_t kProfileFieldSize = 80;
// The index in this list does triple duty: it selects the offset of the address in the network
// record, the error text for a bad entry, and the bit that marks the address as changed in
// OnManagementUpdate. Reordering the fields alone would report and flag the wrong address.
constexpr int kAddressFields[3] = {T::IDC_MGMT_ADDRESS, T::IDC_MGMT_MASK, T::IDC_MGMT_GATEWAY};
constexpr std::size_t kAddressOffsets[3] = {8, 12, 16};
constexpr int kIpFields[] = {T::IDC_LAN_ADDRESS, T::IDC_LAN_MASK,     T::IDC_MGMT_ADDRESS,
                             T::IDC_MGMT_MASK,   T::IDC_MGMT_GATEWAY, T::IDC_LOCK_ADDRESS};

// The records are held as plain bytes, so values are copied in and out with memcpy, which puts no
// demand on alignment. The byte order is the host's.
DWORD Read32(const BYTE* p) {
    DWORD v = 0;
    std::memcpy(&v, p, 4);
    return v;
}
void Write32(BYTE* p, DWORD v) {
    std::memcpy(p, &v, 4);
}

bool IsIn(int id, std::initializer_list<int> ids) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Needs six readable bytes. 00 1A 2B 3C 4D 5E becomes " 00 . 1A . 2B . 3C . 4D . 5E", 28
// characters and the terminator, which fits the buffer of 40.
std::string MacText(const std::uint8_t* mac) {
    char text[40];
    std::snprintf(text, sizeof text, " %02X . %02X . %02X . %02X . %02X . %02X", mac[0], mac[1],
                  mac[2], mac[3], mac[4], mac[5]);
    return text;
}

} // namespace tab_options

// This table and s_dhcpLook below are static: one copy serves the whole program, and what is
// stored in them outlives the tab. Creating the tab again does not bring back the starting values.
std::array<CTabOptions::LockEntry, CTabOptions::kLockTableSize> CTabOptions::s_lockTable{{
    {1430, 1}, {1431, 1}, {1432, 1}, {1433, 1}, {1434, 1}, {1457, 1}, {1458, 1},
    {1459, 1}, {1460, 1}, {1461, 1}, {1462, 1}, {1463, 1}, {1464, 1}, {1465, 1},
    {1466, 1}, {1467, 1}, {1580, 1}, {1581, 1}, {1582, 1}, {1583, 1}, {1584, 1},
    {1585, 1}, {1586, 1}, {1587, 1}, {1310, 1}, {1311, 1}, {1645, 1}, {1741, 1},
    {1762, 1}, {1915, 1}, {1917, 1}, {1927, 1}, {1932, 1},
}};
std::array<BYTE, 2> CTabOptions::s_dhcpLook{1, 1};

// The members and the click handlers are set before Create, because OnInitDialog already reads
// m_host and m_pUDS, and a window that exists could receive a click.
CTabOptions::CTabOptions(CTabTools& page, system_pages::ToolsPageHost& host,
                         CUpdateDataStruct* data)
    : ToolsTab(tab_options::kTemplate, &page), m_page(page), m_host(host), m_pUDS(data) {
    MapHandlers();
    Create(&page);
}

// The window is destroyed here while the object is still a CTabOptions. Left to a base destructor,
// the virtual OnDestroy of this class could no longer be reached, and its open dialogs would not
// be ended.
CTabOptions::~CTabOptions() {
    DestroyWindow();
}

void CTabOptions::MapHandlers() {
    MapClick(IDC_INFO_UPDATE, [this] { OnInfoUpdate(); });
    MapClick(IDC_MGMT_DHCP, [this] { OnManagementDhcp(); });
    MapClick(IDC_MGMT_UPDATE, [this] { OnManagementUpdate(); });
    MapClick(IDC_LOCK, [this] { OnLockClicked(); });
    MapClick(IDC_CONFIGURATION, [this] { OnConfiguration(); });
    MapClick(IDC_SET_TIME, [this] { OnSetTime(); });
    MapClick(IDC_LANGUAGE, [this] { OnLanguage(); });
    MapClick(IDC_SAVE, [this] { OnSave(); });
    MapClick(IDC_LOAD, [this] { OnLoad(); });
}

BOOL CTabOptions::OnInitDialog() {
    CDialog::OnInitDialog();
    using namespace tab_options;
    const system_pages::ConnectionKinds kinds = m_host.Kinds();
    // 1
    m_bShown = 0;
    // As the tab also counts as not shown at this point, OnProfileInfo reads nothing during
    // set-up. The user information is fetched when OnShowWindow reports the tab visible.
    m_bProfileRefresh = 1;
    const QFont ipFont = ui::MakeFont("MS Sans Serif", -11);
    const QFont boldFont = ui::MakeFont("Tahoma", -11, true);
    for (int id :
         {IDC_LAN_ADDRESS, IDC_LAN_MASK, IDC_MGMT_ADDRESS, IDC_MGMT_MASK, IDC_MGMT_GATEWAY}) {
        GetDlgItem(id)->SetFont(ipFont);
    }
    for (int id :
         {IDC_LAN_HIDDEN_ADDRESS, IDC_MGMT_MAC, IDC_LAN_MAC, IDC_LOCK_CONTACT, IDC_LOCK_COMPANY,
          IDC_LOCK_PHONE, IDC_LOCK_HOST, IDC_LOCK_ADDRESS, IDC_LOCK_MESSAGE}) {
        GetDlgItem(id)->SetFont(boldFont);
    }
    for (int id : {IDC_LOCK_CONTACT, IDC_LOCK_COMPANY, IDC_LOCK_PHONE, IDC_LOCK_HOST,
                   IDC_LOCK_ADDRESS, IDC_LOCK_MESSAGE}) {
        Control<CEdit>(id).SetLimitText(60);
    }
    // 2-4: the host's family is neither of the two whose registry layouts the LAN group knew, so
    // the group only shows the host's settings.
    std::vector<std::string> arguments;
    const bool pointerProgram = !m_host.PointerProgram(arguments).empty();
    // Both host-side buttons need a local connection and a platform kind other than 1. The
    // configuration button needs a pointer program besides, so on a host without one just the time
    // button is shown.
    const bool hostSide = !kinds.remote && kinds.platformKind != 1;
    GetDlgItem(IDC_CONFIGURATION)->ShowWindow(hostSide && pointerProgram ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_SET_TIME)->ShowWindow(hostSide ? SW_SHOW : SW_HIDE);
    // These buttons have two separate states: the look, which handlers query with IsEnabledLook,
    // and the window's own enabled state. Both are switched off so that they agree.
    for (int id : {IDC_LAN_DHCP, IDC_LAN_UPDATE}) {
        Control<CTvkBttn>(id).Enable(false);
        GetDlgItem(id)->EnableWindow(FALSE);
    }
    for (int id : {IDC_HOST_NAME, IDC_LAN_ADDRESS, IDC_LAN_MASK}) {
        GetDlgItem(id)->EnableWindow(FALSE);
    }
    const bool lockShown = kinds.platformKind != 1 && kinds.transportType != 5;
    GetDlgItem(IDC_LOCK)->ShowWindow(lockShown ? SW_SHOW : SW_HIDE);
    // 5
    m_bScreenLock = 0;
    // Comes before the groups are shown or hidden further down; captions are set on hidden labels
    // too, so a later change of visibility needs no new texts.
    SetCaptions();
    // 6
    m_managementMac.fill(0);
    // Finds the MAC address of the management port. Without a data object, or when no entry has
    // kind 0, 7 or 8, the address keeps the zeros set above and is shown as such.
    if (m_pUDS != nullptr) {
        DWORD count = 0;
        m_pUDS->GetVersionEntryCount(count, 0);
        DWORD index = 0;
        uds::BoardEntry board;
        // The loop does not advance the index itself; it depends on the call to move it and to
        // return 0 at the end. The first entry of kind 0, 7 or 8 decides, and later ones are not
        // looked at.
        while (m_pUDS->GetNextVersionEntry(index, board) != 0) {
            // A fresh zeroed buffer for each entry, so a call that fills in nothing yields a zero
            // address and not bytes of an earlier board. The three record types are written
            // through casts and therefore must fit in 512 bytes.
            std::array<BYTE, 512> record{};
            if (board.kind == 0) {
                m_pUDS->GetVelkoraManufacturingInfo(
                    reinterpret_cast<VELKORA_MANUFACTURING_INFO&>(record));
                std::memcpy(m_managementMac.data(), record.data() + 38, 6);
                break;
            }
            if (board.kind == 7 || board.kind == 8) {
                if (board.kind == 7) {
                    m_pUDS->GetOdrenXManufacturingInfo(
                        reinterpret_cast<ODRENX_MANUFACTURING_INFO&>(record));
                } else {
                    m_pUDS->GetFaskXManufacturingInfo(
                        reinterpret_cast<FASKX_MANUFACTURING_INFO&>(record));
                }
                // The six address bytes sit at offset 40 in the records of kinds 7 and 8, but at
                // 38 in that of kind 0; the branches cannot share one offset.
                std::memcpy(m_managementMac.data(), record.data() + 40, 6);
                break;
            }
        }
    }
    // 7
    for (int id : kAddressFields) {
        Control<CMaskEdit>(id).SetMask("### . ### . ### . ###", '0', CMaskEdit::kAddress,
                                       "255 . 255 . 255 . 255");
    }
    // Has to follow the board search, because showing the network record also writes the MAC
    // address found there into its field.
    OnNetworkInfo();
    // 8-9
    const bool bothHidden = kinds.platformKind == 1;
    GetDlgItem(IDC_MANAGEMENT_FRAME)->ShowWindow(bothHidden ? SW_HIDE : SW_SHOW);
    for (int id : {IDC_MANAGEMENT_TITLE, 1930, 1931, 1934, 1935, IDC_MGMT_ADDRESS, IDC_MGMT_MASK,
                   IDC_MGMT_GATEWAY, IDC_MGMT_MAC, IDC_MGMT_DHCP, IDC_MGMT_UPDATE}) {
        GetDlgItem(id)->ShowWindow(bothHidden ? SW_HIDE : SW_SHOW);
    }
    const bool lanShown = !kinds.remote && !bothHidden;
    for (int id : {IDC_LAN_TITLE, 1913, 1914, 1924, 1936, IDC_HOST_NAME, IDC_LAN_ADDRESS,
                   IDC_LAN_MASK, IDC_LAN_MAC, IDC_LAN_DHCP, IDC_LAN_UPDATE}) {
        GetDlgItem(id)->ShowWindow(lanShown ? SW_SHOW : SW_HIDE);
    }
    // The retry values belong to a remote connection whose platform kind is neither 1 nor 2. A
    // remote one of kind 1 or 2 therefore gets neither these values nor the LAN texts, which are
    // for local connections.
    const bool retryShown = kinds.remote && kinds.platformKind != 1 && kinds.platformKind != 2;
    for (int id :
         {IDC_RETRY_COUNT, IDC_RETRY_TIMEOUT, IDC_RETRY_COUNT_LABEL, IDC_RETRY_TIMEOUT_LABEL}) {
        GetDlgItem(id)->ShowWindow(retryShown ? SW_SHOW : SW_HIDE);
    }
    if (!kinds.remote) {
        ShowLanPort();
        OnProfileInfo();
    } else if (retryShown) {
        BYTE ack = 0;
        DWORD retries = 0;
        DWORD timeout = 0;
        // The acknowledge value is fetched because the call delivers it, but it is not shown. On
        // failure both numbers are set back to 0, so that a half-filled answer does not reach the
        // screen.
        if (m_pUDS == nullptr || !m_pUDS->GetConnectionInfo(ack, retries, timeout)) {
            retries = 0;
            timeout = 0;
        }
        SetDlgItemText(IDC_RETRY_COUNT, std::to_string(retries));
        SetDlgItemText(IDC_RETRY_TIMEOUT, std::to_string(timeout));
    }
    // 10
    for (int id : {IDC_COMM_FRAME, IDC_COMM_TITLE, IDC_ENCRYPTION_LABEL, IDC_ENCRYPTION}) {
        GetDlgItem(id)->ShowWindow(SW_SHOW);
    }
    // The flag counts for a remote connection alone: a local one leaves the field empty even if
    // encryption is marked as on.
    SetDlgItemText(IDC_ENCRYPTION, kinds.remote && kinds.encryptionOn ? "On" : "");
    ui::HelpLookup lookup;
    lookup.visibleOnly = true;
    SetHelpTable(kHelp, kHelpDefault, 0, lookup);
    return TRUE;
}

// Looks the texts up at each run and stores none of them, which lets OnLanguageChanged simply run
// it again.
void CTabOptions::SetCaptions() {
    for (const tab_options::Caption& caption : tab_options::kCaptions) {
        Control<CTvkStatic>(caption.id)
            .SetCaption(g_strInformationCaptions.Text(static_cast<std::size_t>(caption.item)));
    }
    Control<CTvkStatic>(IDC_LAN_TITLE)
        .SetCaption(g_strInformationCaptions.Text(
            m_host.Kinds().remote ? tab_options::kWorkstationItem : tab_options::kLanPortItem));
}

void CTabOptions::OnLanguageChanged() {
    m_page.RelabelTabs();
    SetCaptions();
}

void CTabOptions::ShowLanPort() {
    // This host keeps its network settings to itself: the group shows them and changes nothing.
    platform::Ipv4Interface lan;
    platform::FirstLanInterface(lan);
    BYTE address[4];
    BYTE mask[4];
    // The bytes are taken in memory order, the first one being printed first, unlike
    // FormatAddress, which starts from the highest byte of a number. The bytes 192, 168, 1, 20
    // give "192 . 168 . 001 . 020".
    std::memcpy(address, &lan.address, 4);
    std::memcpy(mask, &lan.netmask, 4);
    auto dotted = [](const BYTE* b) {
        char text[24];
        std::snprintf(text, sizeof text, "%03d . %03d . %03d . %03d", b[0], b[1], b[2], b[3]);
        return std::string(text);
    };
    SetDlgItemText(IDC_LAN_ADDRESS, dotted(address));
    SetDlgItemText(IDC_LAN_MASK, dotted(mask));
    SetDlgItemText(IDC_LAN_MAC, platform::FormatMac(lan.mac));
    SetDlgItemText(IDC_HOST_NAME, platform::HostName());
    // Down when the host's LAN address was leased by a DHCP client.
    Control<CTvkBttn>(IDC_LAN_DHCP).SetValue(lan.dhcp ? 1 : 0);
}

// --- User information ------------------------------------------------------------------------

void CTabOptions::OnProfileInfo() {
    if (m_bShown == 0 || m_bProfileRefresh == 0) {
        m_bProfileRefresh = 1;
        return;
    }
    if (m_pUDS != nullptr) {
        m_pUDS->GetProfileInfo(reinterpret_cast<PROFILE_INFO&>(m_profile), 0);
    }
    for (int i = 0; i < 6; ++i) {
        SetDlgItemText(tab_options::kProfileFields[i],
                       platform::Cp1252FieldToUtf8(reinterpret_cast<const char*>(m_profile.data()) +
                                                       tab_options::kProfileOffsets[i],
                                                   tab_options::kProfileFieldSize));
    }
}

void CTabOptions::OnInfoUpdate() {
    if (!Control<CTvkBttn>(IDC_INFO_UPDATE).IsEnabledLook()) {
        return;
    }
    // All six texts are checked before the first byte of the record changes. A refused text thus
    // leaves the record and the refresh flag as they were, and nothing is sent.
    for (int id : tab_options::kProfileFields) {
        if (!record_text::AcceptForRecord(this, GetDlgItemText(id))) {
            return;
        }
    }
    // Lowered before the record is sent, so that a profile notification caused by the sending
    // finds it down and does not reload the fields.
    m_bProfileRefresh = 0;
    for (int i = 0; i < 6; ++i) {
        char* field = reinterpret_cast<char*>(m_profile.data()) + tab_options::kProfileOffsets[i];
        // The whole 80 bytes are cleared first; otherwise the tail of a longer old text would stay
        // behind a shorter new one. The limit given to the conversion, kProfileTextMax + 1, must
        // not exceed those 80 bytes.
        std::memset(field, 0, tab_options::kProfileFieldSize);
        platform::Utf8ToCp1252Field(GetDlgItemText(tab_options::kProfileFields[i]), field,
                                    kProfileTextMax + 1);
    }
    const DWORD size = static_cast<DWORD>(m_profile.size());
    // The first four bytes of the record carry its total size.
    tab_options::Write32(m_profile.data(), size);
    if (m_pUDS != nullptr) {
        m_pUDS->SetProfileInfo(reinterpret_cast<const PROFILE_INFO&>(m_profile));
    }
    // The fields are filled again from the record, not left as typed, so the user sees what
    // remains after the conversion to code page 1252 and the length limit.
    for (int i = 0; i < 6; ++i) {
        SetDlgItemText(tab_options::kProfileFields[i],
                       platform::Cp1252FieldToUtf8(reinterpret_cast<const char*>(m_profile.data()) +
                                                       tab_options::kProfileOffsets[i],
                                                   tab_options::kProfileFieldSize));
    }
}

// --- Management port -------------------------------------------------------------------------

std::string CTabOptions::FormatAddress(std::uint32_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "%03u . %03u . %03u . %03u", value >> 24, (value >> 16) & 0xFF,
                  (value >> 8) & 0xFF, value & 0xFF);
    return text;
}

// Reads three characters at positions 0, 6, 12 and 18 and skips the separators without checking
// them. "192 . 168 . 001 . 020" gives 0xC0A80114. A group above 255 or a character other than a
// digit or blank returns false, with a partial result in value that the caller must not use.
bool CTabOptions::ParseAddressText(const std::string& text, std::uint32_t& value) {
    value = 0;
    for (int group = 0; group < 4; ++group) {
        const std::size_t at = static_cast<std::size_t>(group) * 6;
        unsigned number = 0;
        for (std::size_t i = at; i < at + 3; ++i) {
            // Text that ends early is read as zeros, so an empty string is accepted as 0.0.0.0.
            const char c = i < text.size() ? text[i] : '0';
            if (c >= '0' && c <= '9') {
                number = number * 10 + static_cast<unsigned>(c - '0');
            } else if (c != ' ') {
                return false;
            } else {
                // A blank holds its place like a zero: " 10" is 10, but "1  " is 100.
                number = number * 10;
            }
        }
        if (number > 255) {
            return false;
        }
        value = value << 8 | number;
    }
    return true;
}

void CTabOptions::EnableManagementFields(bool enable) {
    for (int id : tab_options::kAddressFields) {
        GetDlgItem(id)->EnableWindow(enable ? TRUE : FALSE);
    }
}

void CTabOptions::ShowManagement() {
    // Byte 30 of the network record is the DHCP flag; OnManagementUpdate writes it as 1 or 0.
    // While it is set the three address fields are disabled, but they still show the addresses in
    // the record.
    const bool dhcp = m_network[30] != 0;
    Control<CTvkBttn>(IDC_MGMT_DHCP).SetValue(dhcp ? 1 : 0);
    EnableManagementFields(!dhcp);
    for (int i = 0; i < 3; ++i) {
        SetDlgItemText(
            tab_options::kAddressFields[i],
            FormatAddress(tab_options::Read32(m_network.data() + tab_options::kAddressOffsets[i])));
    }
    SetDlgItemText(IDC_MGMT_MAC, tab_options::MacText(m_managementMac.data()));
}

// Whatever was typed but not yet sent is replaced by the record's values. Without a data object
// the current record is simply shown again.
void CTabOptions::OnNetworkInfo() {
    if (m_pUDS != nullptr) {
        m_pUDS->GetNetworkInfo(reinterpret_cast<NETWORK_INFO&>(m_network), 0);
    }
    ShowManagement();
}

// Just opens or closes the address fields to match the button. The record stays unchanged and
// nothing is sent until Update is pressed.
void CTabOptions::OnManagementDhcp() {
    if (!Control<CTvkBttn>(IDC_MGMT_DHCP).IsEnabledLook()) {
        return;
    }
    // The toggle has flipped already.
    EnableManagementFields(Control<CTvkBttn>(IDC_MGMT_DHCP).GetValue() == 0);
}

void CTabOptions::OnManagementUpdate() {
    if (!Control<CTvkBttn>(IDC_MGMT_UPDATE).IsEnabledLook()) {
        return;
    }
    // The texts are saved before anything is parsed. If an address is refused they are put back,
    // so the user can correct the entry instead of typing it again.
    std::array<std::string, 3> kept;
    for (int i = 0; i < 3; ++i) {
        kept[static_cast<std::size_t>(i)] = GetDlgItemText(tab_options::kAddressFields[i]);
    }
    ui::CWaitCursor wait;
    DWORD mask = tab_options::Read32(m_network.data() + 4);
    if (Control<CTvkBttn>(IDC_MGMT_DHCP).GetValue() != 0) {
        mask |= 0x20;
        tab_options::Write32(m_network.data() + 4, mask);
        m_network[30] = 1;
    } else {
        std::array<std::uint32_t, 3> values{};
        bool valid = true;
        // Goes through all three addresses even after a bad one, so each bad entry gets its own
        // message. The record is not touched before the whole set is valid.
        for (int i = 0; i < 3; ++i) {
            if (!ParseAddressText(kept[static_cast<std::size_t>(i)],
                                  values[static_cast<std::size_t>(i)])) {
                Message(g_strAddressErrors.Text(static_cast<std::size_t>(i)), 16);
                valid = false;
            }
        }
        if (!valid) {
            for (int i = 0; i < 3; ++i) {
                SetDlgItemText(tab_options::kAddressFields[i], kept[static_cast<std::size_t>(i)]);
            }
            return;
        }
        // Built anew: 0x20 goes with every update, and bits 0, 1 and 2 mark a changed address,
        // subnet mask and gateway. If just the gateway differs, the result is 0x20 + 4 = 0x24; if
        // nothing differs, 0x20 is still sent.
        mask = 0x20;
        for (int i = 0; i < 3; ++i) {
            BYTE* field = m_network.data() + tab_options::kAddressOffsets[i];
            // The comparison needs the old value, so it has to come before the write below; the
            // other way round no address would ever count as changed.
            if (tab_options::Read32(field) != values[static_cast<std::size_t>(i)]) {
                mask |= 1u << i;
            }
            tab_options::Write32(field, values[static_cast<std::size_t>(i)]);
        }
        tab_options::Write32(m_network.data() + 4, mask);
        m_network[30] = 0;
    }
    if (m_pUDS != nullptr) {
        m_pUDS->SetNetworkInfo(reinterpret_cast<const NETWORK_INFO&>(m_network));
    }
}

// Messages go through one member object, so that CloseChildDialogs and OnDestroy can close a
// message that is still open.
INT_PTR CTabOptions::Message(const std::string& text, UINT style) {
    return m_message.ShowMessage(this, text, style);
}

// --- Buttons ---------------------------------------------------------------------------------

void CTabOptions::OnConfiguration() {
    std::vector<std::string> arguments;
    const std::string program = m_host.PointerProgram(arguments);
    if (program.empty()) {
        return;
    }
    // The program runs on its own and is not waited for. A failed start is written to the trace
    // and no message appears.
    const DWORD status = platform::StartDetachedProcess(program, arguments);
    if (status != platform::kErrorSuccess) {
        TraceMsg("options: the pointer settings program did not start: %s",
                 platform::ErrorText(status));
    }
}

void CTabOptions::OnSetTime() {
    // The old dialog goes first. The assignment below would build the new one before releasing the
    // old, and for a moment two of them would exist.
    m_pTimeDlg.reset();
    m_pTimeDlg = std::make_unique<CzvtSetTimeDlg>(m_pUDS, this, m_page, m_host);
    m_pTimeDlg->ShowWindow(SW_SHOW);
}

void CTabOptions::OnLanguage() {
    m_pLanguageDlg.reset();
    m_pLanguageDlg = std::make_unique<CLanguageDlg>(this, *this, m_host);
    m_pLanguageDlg->ShowWindow(SW_SHOW);
}

// Saving and loading both get their file object here, so a maker that has been set replaces the
// standard PresetFile for both.
std::unique_ptr<IPresetFile> CTabOptions::MakePresetFile() {
    if (m_presetFileMaker) {
        return m_presetFileMaker(m_pUDS);
    }
    return std::make_unique<PresetFile>(m_pUDS);
}

// Runs the chooser and returns false on anything but OK, leaving path and made untouched.
bool CTabOptions::ChooseFile(const std::string& title, int mode, std::string& path,
                             std::string* made) {
    CPopupFileDialog dialog(this, title, mode, m_host.ConfigurationFolder() + "/", "",
                            "Setting Files (*.set)|*.set||", 0);
    // The dialog is a local object. The pointer lets EnableTab, CloseChildDialogs and OnDestroy
    // reach it while DoModal runs, and it is cleared straight afterwards so that it does not
    // outlive the dialog. The tab object itself must still exist when DoModal returns.
    m_pFileDlg = &dialog;
    const INT_PTR result = dialog.DoModal();
    m_pFileDlg = nullptr;
    if (result != IDOK) {
        return false;
    }
    path = dialog.GetPathName();
    if (made != nullptr) {
        *made = dialog.MadeFile();
    }
    return true;
}

void CTabOptions::OnSave() {
    TEST_CASE_CONFIG testCase{};
    if (m_pUDS != nullptr) {
        m_pUDS->GetTestCaseConfig(testCase, 0);
        // A settings file is a test setup: without one the chooser would only leave an empty
        // file behind.
        if (testCase.test1Type == 0 && testCase.test2Type == 0) {
            AfxMessageBox("No test is set up: the settings file was not saved.",
                          MB_OK | MB_ICONSTOP);
            return;
        }
    }
    std::string path;
    std::string made;
    if (!ChooseFile("Save", CPopupFileDialog::kSaveMode, path, &made)) {
        return;
    }
    std::unique_ptr<IPresetFile> file = MakePresetFile();
    ui::CWaitCursor wait;
    std::array<std::string, telecom::kPageCount> titles;
    telecom::PagePairs pairs{};
    m_page.GetTelecomPageLayout(titles, pairs);
    TelecomTabDisplay layout{};
    for (int page = 0; page < telecom::kPageCount; ++page) {
        const auto p = static_cast<std::size_t>(page);
        // The layout was zeroed and the last byte of each title is left out of the copy, so the
        // stored title stays terminated; a longer one is cut.
        std::strncpy(layout.titles[page], titles[p].c_str(), sizeof layout.titles[page] - 1);
        layout.panelIds[page][0] = pairs[p].upper;
        layout.panelIds[page][1] = pairs[p].lower;
    }
    // The layout comes from the tools page and not from the data object, so it is handed to the
    // file separately, ahead of Save.
    file->SetTelecomTabDisplay(layout);
    // The chooser's empty test file goes before the write: the settings reach a new name only
    // whole, so a failed save (the file says why) or a crash meanwhile leaves no empty file.
    CPopupFileDialog::RemoveMadeFile(made, path);
    file->Save(path, 0);
}

void CTabOptions::OnLoad() {
    std::string path;
    if (!ChooseFile("Load", 0, path)) {
        return;
    }
    std::unique_ptr<IPresetFile> file = MakePresetFile();
    // A failed load ends here, and the page keeps its layout. A load that succeeds may still have
    // left out parts; those are listed to the user below, and the layout is applied all the same
    // unless the test case is among them.
    if (!file->Load(path)) {
        return;
    }
    const std::vector<std::string>& notApplied = file->NotApplied();
    if (!notApplied.empty()) {
        std::string text = file->UnitLost() ? "The unit is not connected. " : "";
        text += "These parts of the settings file were not applied:";
        for (const std::string& part : notApplied) {
            text += "\n" + part;
        }
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    }
    // Without the test case the unit runs other tests than the file's: the page keeps its own.
    if (std::find(notApplied.begin(), notApplied.end(), "TEST_CASE_CONFIG") != notApplied.end()) {
        return;
    }
    TelecomTabDisplay layout{};
    TEST_CASE_CONFIG testCase{};
    file->GetTelecomTabDisplay(layout, testCase);
    std::array<std::string, telecom::kPageCount> titles;
    telecom::PagePairs pairs{};
    for (int page = 0; page < telecom::kPageCount; ++page) {
        const auto p = static_cast<std::size_t>(page);
        // At most 20 bytes are read, so a title that fills its place without a terminator does not
        // run on into the next data.
        titles[p].assign(layout.titles[page], strnlen(layout.titles[page], 20));
        pairs[p].upper = static_cast<BYTE>(layout.panelIds[page][0]);
        pairs[p].lower = static_cast<BYTE>(layout.panelIds[page][1]);
    }
    const auto* bytes = reinterpret_cast<const BYTE*>(&testCase);
    telecom::TestCaseTypes types;
    // The two test types are copied from byte offsets 4 and 21. The second is not a multiple of
    // four, which is why memcpy is used and not a cast to a 32-bit pointer.
    std::memcpy(&types.test1, bytes + 4, 4);
    std::memcpy(&types.test2, bytes + 21, 4);
    m_page.SetTelecomPageLayout(titles, pairs, types);
}

// --- Tab operations --------------------------------------------------------------------------

void CTabOptions::OnToolsItem(DWORD itemId) {
    switch (itemId) {
    case 38:
        OnTestCaseChanged();
        break;
    case 112:
        OnProfileInfo();
        break;
    case 139:
        OnNetworkInfo();
        break;
    case 157:
        ApplyLockState();
        break;
    default:
        break;
    }
}

// Open dialogs follow the tab's state, so they cannot be used while the tab is disabled. The time
// and language objects are also asked whether they still have a window, because the pointers stay
// set until the next reset.
void CTabOptions::EnableTab(BOOL enable) {
    EnableWindow(enable);
    if (m_pTimeDlg && m_pTimeDlg->IsWindow()) {
        m_pTimeDlg->EnableWindow(enable);
    }
    if (m_pFileDlg != nullptr) {
        m_pFileDlg->EnableWindow(enable);
    }
    if (m_pLanguageDlg && m_pLanguageDlg->IsWindow()) {
        m_pLanguageDlg->EnableWindow(enable);
    }
}

// Leaves the tab itself enabled and usable. The file chooser is a local of ChooseFile, so it can
// be ended but not deleted here: its own children are closed first, then its DoModal returns
// IDCANCEL and ChooseFile clears the pointer.
void CTabOptions::CloseChildDialogs() {
    EnableWindow(TRUE);
    m_pTimeDlg.reset();
    if (m_pFileDlg != nullptr) {
        m_pFileDlg->CloseChildDialog();
        m_pFileDlg->EndDialog(IDCANCEL);
    }
    m_message.CloseChildDialog();
    m_pLanguageDlg.reset();
}

// Ends whatever is still open on the tab's behalf. The time and language dialogs were given this
// tab as parent, so they are released now and not left to the member destructors.
void CTabOptions::OnDestroy() {
    if (m_pFileDlg != nullptr) {
        m_pFileDlg->CloseChildDialog();
        m_pFileDlg->EndDialog(IDCANCEL);
    }
    m_pTimeDlg.reset();
    m_pLanguageDlg.reset();
    if (m_pModal != nullptr) {
        m_pModal->EndDialog(IDCANCEL);
    }
    m_message.CloseChildDialog();
}

void CTabOptions::OnShowWindow(BOOL show) {
    // Has to be set before OnProfileInfo below, which returns without reading while it is 0. Each
    // time the tab is shown, the user information is thus read again, unless the refresh flag is
    // down.
    m_bShown = show ? 1 : 0;
    if (show) {
        SetFocus();
        OnProfileInfo();
    } else if (KB_GetDisplayedKeyboard() != 0) {
        SetFocus();
        DestroyDisplayedKeyboard();
    }
}

// The base handler is not called, so pressing Enter does not close the tab.
void CTabOptions::OnOK() {
    // Enter hands the focus to the tools page.
    m_page.SetFocus();
}

void CTabOptions::OnHelp(POINT cursor) {
    DWORD id = FindHelpId(cursor);
    // While the unit has no valid lock source, the lock help is replaced by the general one unless
    // the cursor is over the visible lock button. Without a data object the number found stands.
    if (id == 0x33029 && m_pUDS != nullptr && m_pUDS->IsLockSourceValid() == 0) {
        // The lock frame counts only while the unit is locked; the lock button has its own row.
        RECT lockButton{};
        GetDlgItem(IDC_LOCK)->GetWindowRect(&lockButton);
        const bool overButton = cursor.x >= lockButton.left && cursor.x <= lockButton.right &&
                                cursor.y >= lockButton.top && cursor.y <= lockButton.bottom &&
                                GetDlgItem(IDC_LOCK)->IsWindowVisible();
        if (!overButton) {
            id = kHelpDefault;
        }
    }
    m_host.ShowContextHelp(id);
}

// Shows the on-screen keyboard that suits the focused field: kind 4 for the user information, kind
// 2 for addresses. Going from the company to the subnet mask, the loss of focus leaves the
// keyboard up because the target is one of the tab's own fields; the gain then removes kind 4 and
// creates kind 2.
void CTabOptions::OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) {
    using tab_options::IsIn;
    const bool text = IsIn(controlId, {IDC_CONTACT, IDC_COMPANY, IDC_PHONE, IDC_LOCATION,
                                       IDC_USER_FIELD, IDC_UNIT_NAME});
    const bool ip = IsIn(controlId, {IDC_LAN_ADDRESS, IDC_LAN_MASK, IDC_MGMT_ADDRESS, IDC_MGMT_MASK,
                                     IDC_MGMT_GATEWAY, IDC_LOCK_ADDRESS});
    if ((text || ip) && gained) {
        RECT own{};
        GetWindowRect(&own);
        if (text) {
            DestroyKeyboardKinds(2 | 1);
            // A keyboard of the right kind is left standing, so stepping through fields of one
            // group does not rebuild it.
            if (!IsKeyboardShown(4)) {
                // The position is relative to the tab's corner on the screen: with the tab at 100,
                // 50 this keyboard opens at 116, 301 and the one for addresses at 501, 301.
                CreateAppKeyboard(4, own.left + 16, own.top + 251, 1);
            }
        } else {
            DestroyKeyboardKinds(4 | 1);
            if (KB_GetDisplayedKeyboard() != 2) {
                CreateAppKeyboard(2, own.left + 401, own.top + 251, 1);
            }
        }
    } else if ((text || (ip && controlId != IDC_LOCK_ADDRESS)) && !gained && other.sameThread) {
        const bool toOurs =
            other.sameDialog &&
            std::find(std::begin(tab_options::kIpFields), std::end(tab_options::kIpFields),
                      other.controlId) != std::end(tab_options::kIpFields);
        // The control number alone is not enough, since numbers repeat between dialogs: 1930 is a
        // label here and the title in the time dialog. Hence the test that the other control is in
        // this same dialog.
        const bool toText = other.sameDialog &&
                            IsIn(other.controlId, {IDC_CONTACT, IDC_COMPANY, IDC_PHONE,
                                                   IDC_LOCATION, IDC_USER_FIELD, IDC_UNIT_NAME});
        if (!toOurs && !toText) {
            DestroyDisplayedKeyboard();
        }
    }
    CDialog::OnFocusChange(controlId, gained, other);
}
