// The settings tab: user options, loading and saving the user configuration with its user file,
// and the time and timeslot display options.

#include "src/system/TabUserSettings.h"

#include "platform/base/Paths.h"
#include "platform/base/SafeFile.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Font.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/app/TelecomUserLayout.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/MessageBoxDlg.h"
#include "src/controls/PopupMessageErrorDlg.h"
#include "src/core/TimeStampValue.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/ReportWriterHook.h"
#include "src/opcodes/records/SystemRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/system/TabTools.h"
#include "src/text/ConfigDialogTexts.h"
#include "src/text/TextTable.h"

#include <QFont>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

namespace system_pages {

// Returns the standard offset and the daylight addition, both in minutes, east positive. For a
// host one hour east of UTC in summer, timezone is -3600 and tm_gmtoff 7200, giving 60 and 120 -
// 60 = 60. For one five hours west, they are 18000 and -14400, giving -300 and -240 + 300 = 60. It
// is empty if the time cannot be read or converted.
std::optional<std::pair<int, int>> HostTimeZone() {
    // Sets the global `timezone` used below; localtime_r is not required to do so.
    tzset();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &local) == nullptr) {
        return std::nullopt;
    }
    // `timezone`: seconds west of UTC outside daylight time; tm_gmtoff: east, daylight included.
    const int zone = static_cast<int>(-timezone / 60);
    // Zero means no daylight time and a negative tm_isdst means unknown; both give an addition of
    // 0.
    const int dst = local.tm_isdst > 0 ? static_cast<int>(local.tm_gmtoff / 60) - zone : 0;
    return std::make_pair(zone, dst);
}

} // namespace system_pages

namespace tab_user_settings {

using ui::ControlTemplate;
using ui::Ctl;
namespace st = ui::style;
using U = CTabUserSettings;

// The time title, the PRBS title and the PRBS toggle have empty texts here because SetCaptions
// supplies them. The other captions are fixed. The PRBS frame, title and toggle form one group,
// which OnInitDialog hides together.
constexpr ControlTemplate kControls[] = {
    {U::IDC_USER_OPTION, Ctl::TvkLabel, "User option", 0, false, {15, 8, 235, 12}},
    {U::IDC_DEFAULT_LABEL,
     Ctl::TvkLabel,
     "\"Default\" button behavior :",
     0,
     false,
     {20, 26, 118, 10}},
    {U::IDC_DEFAULT, Ctl::Combo, "", 0, false, {145, 24, 100, 13}},
    {U::IDC_POWER_UP_TITLE, Ctl::TvkLabel, "Power-up Option", 0, false, {15, 46, 235, 12}},
    {U::IDC_POWER_UP_LABEL, Ctl::TvkLabel, "Load configuration:", 0, false, {20, 64, 118, 10}},
    {U::IDC_POWER_UP, Ctl::Combo, "", 0, false, {145, 62, 100, 13}},
    {U::IDC_UPDATE, Ctl::TvkButton, "Update", 0, false, {185, 82, 60, 18}},
    {U::IDC_LOAD_SAVE_TITLE,
     Ctl::TvkLabel,
     "Loading and saving configurations",
     0,
     false,
     {15, 110, 235, 12}},
    {U::IDC_LOAD_LABEL, Ctl::TvkLabel, "Configuration:", 0, false, {20, 130, 62, 10}},
    {U::IDC_LOAD_CONFIG, Ctl::Combo, "", 0, false, {85, 128, 100, 13}},
    {U::IDC_LOAD, Ctl::TvkButton, "Load", 0, false, {190, 125, 55, 18}},
    {U::IDC_SAVE_LABEL, Ctl::TvkLabel, "Configuration:", 0, false, {20, 154, 62, 10}},
    {U::IDC_SAVE_CONFIG, Ctl::Combo, "", 0, false, {85, 152, 100, 13}},
    {U::IDC_SAVE, Ctl::TvkButton, "Save", 0, false, {190, 149, 55, 18}},
    {U::IDC_PRBS_FRAME, Ctl::Frame, "", 0, false, {10, 184, 240, 64}},
    {U::IDC_PRBS_TITLE, Ctl::TvkLabel, "", 0, false, {18, 192, 224, 10}},
    {U::IDC_PRBS, Ctl::TvkButton, "", st::kTvkToggle, false, {18, 210, 224, 22}},
    {U::IDC_TIME_TITLE, Ctl::TvkLabel, "", 0, false, {270, 8, 235, 12}},
    {U::IDC_LOGGER_LABEL, Ctl::TvkLabel, "Logger Display Mode", 0, false, {275, 26, 105, 10}},
    {U::IDC_LOGGER_MODE, Ctl::Combo, "", 0, false, {385, 24, 110, 13}},
    {U::IDC_FORMAT_LABEL, Ctl::TvkLabel, "Time Format", 0, false, {275, 46, 105, 10}},
    {U::IDC_TIME_FORMAT, Ctl::Combo, "", 0, false, {385, 44, 110, 13}},
    {U::IDC_ZONE_LABEL, Ctl::TvkLabel, "Time Zone", 0, false, {275, 66, 105, 10}},
    {U::IDC_TIME_ZONE, Ctl::Combo, "", 0, false, {385, 64, 110, 13}},
    {U::IDC_TIMESLOT_TITLE,
     Ctl::TvkLabel,
     "Timeslot Display Option",
     0,
     false,
     {270, 110, 235, 12}},
    {U::IDC_TIMESLOT_LABEL, Ctl::TvkLabel, "Type", 0, false, {275, 130, 105, 10}},
    {U::IDC_TIMESLOT, Ctl::Combo, "", 0, false, {385, 128, 110, 13}},
};
constexpr ui::DialogTemplate kTemplate{U::IDD, 514, 306, kControls, ui::DlgKind::Child, 0, ""};

// Pairs of control id and help topic. Two controls can share a topic, as 1004 and 1012 do with
// 0x8A013.
constexpr ui::HelpRow kHelp[] = {
    {1002, 0x8A001}, {1000, 0x8A002}, {4331, 0x8A003}, {1003, 0x8A005}, {1005, 0x8A006},
    {4332, 0x8A007}, {1742, 0x8A008}, {1010, 0x8A009}, {1001, 0x8A00A}, {4333, 0x8A00B},
    {1762, 0x8A00C}, {1009, 0x8A00D}, {4334, 0x8A00E}, {1741, 0x8A00F}, {1944, 0x8A012},
    {1004, 0x8A013}, {1012, 0x8A013}, {1945, 0x8A014}, {4330, 0x8A014}, {1947, 0x8A015},
    {4335, 0x8A015}, {4329, 0x8A016}, {1943, 0x8A017}, {1946, 0x8A018}, {1948, 0x8A019},
    {4336, 0x8A019},
};

// The captions set in code: control, item of the user option captions.
constexpr std::pair<int, int> kCaptions[] = {
    {U::IDC_TIME_TITLE, 10}, {U::IDC_PRBS_TITLE, 13}, {U::IDC_PRBS, 14}};

constexpr const char* kClearTestsForPrbs =
    "\n\n To change this setting, all tests must be cleared.  \n";
constexpr const char* kClearBeforeLoad = "\n\n Please clear all tests before loading. \n";
constexpr const char* kNotEnoughPower = "\n\n Not enough power to perform load operation. \n";
constexpr const char* kLoadFailed = "\n\n Load operation has failed. \n";
constexpr const char* kUserFileDamaged =
    "\n\n The user settings file cannot be read. \n The settings are kept as they were. \n";
constexpr const char* kStopBeforeSave = "\n\n Please stop all tests before saving. \n";
constexpr const char* kSaveFailed = "\n\n Save operation has failed. \n";

// Endings for the messages about a host file that was not written. They tell the operator which
// side changed: kUnitNotAsked goes with a failure before the save command, kUnitSaved with one
// after the unit accepted it.
constexpr const char* kUnitNotAsked = "The unit was not asked to save.";
constexpr const char* kReadOnlyFile =
    "This file is read-only, you must save to a different file name.";
constexpr const char* kUnitSaved =
    "The unit saved its settings; the language and page layout will not follow them.";

// The host's user file did not take the save: why, and what became of the unit's side.
std::string UserFileNotSaved(const platform::FileWriteResult& result, const char* unit) {
    return "\n\n " + platform::SaveFailedText("The user settings file", result) + " \n " + unit +
           " \n";
}

// Questions of the confirmation box.
constexpr int kLoadQuestion = 3;
constexpr int kSaveQuestion = 4;

// Values of requestCode, which tells the unit what to do with the profile it receives: OnUpdate
// sends 37, OnLoad 8 and OnSave 16. The same profile buffer serves all three, so each sets its
// code before sending.
constexpr DWORD kApplyOptions = 37;
constexpr DWORD kLoadCommand = 8;
constexpr DWORD kSaveCommand = 16;
// The two values OnUpdate writes to byte31. When the profile is displayed only 1 counts as on, so
// 2, 0 or anything else shows the toggle as off.
constexpr BYTE kPrbsOn = 1;
constexpr BYTE kPrbsOff = 2;

// The tools page's notices of the macro recorder (the recorder notes a load or a save).
constexpr int kRecorderDialog = CTabUserSettings::IDD;

// Each row carries its configuration number as item data, because row numbers differ between
// lists: "User Config." is row 1 where the factory row is present, but row 0 in the save list.
// Code that sends or looks up a configuration must use the item data, not the row.
void FillConfigurations(CCustomComboBox& combo, bool withFactory) {
    if (withFactory) {
        combo.SetItemData(combo.AddString("Factory"), static_cast<std::uintptr_t>(U::kFactory));
    }
    combo.SetItemData(combo.AddString("User Config."), static_cast<std::uintptr_t>(U::kUserConfig));
}

} // namespace tab_user_settings

// m_profile is a zeroed byte buffer that the methods view as a USER_PROFILE_INFO. It lives as long
// as the tab, so fields a command does not set go out as they were last read or sent. Create comes
// last, when the members and handlers that OnInitDialog may need are ready.
CTabUserSettings::CTabUserSettings(CTabTools& page, system_pages::ToolsPageHost& host,
                                   CUpdateDataStruct* data)
    : ToolsTab(tab_user_settings::kTemplate, &page), m_page(page), m_host(host), m_pUDS(data),
      m_profile(sizeof(USER_PROFILE_INFO), 0), m_clock([] { return std::time(nullptr); }) {
    MapClick(IDC_UPDATE, [this] { OnUpdate(); });
    MapClick(IDC_PRBS, [this] { OnPrbs(); });
    MapClick(IDC_LOAD, [this] { OnLoad(); });
    MapClick(IDC_SAVE, [this] { OnSave(); });
    // CBN_SELCHANGE reports a choice made by the user. A selection set with SetCurSel does not
    // send it, which is why RestoreTimeOptions calls these handlers itself after changing a row.
    MapCommand(IDC_LOGGER_MODE, CBN_SELCHANGE, [this] { OnLoggerMode(); });
    MapCommand(IDC_TIME_FORMAT, CBN_SELCHANGE, [this] { OnTimeFormat(); });
    MapCommand(IDC_TIME_ZONE, CBN_SELCHANGE, [this] { OnTimeZone(); });
    MapCommand(IDC_TIMESLOT, CBN_SELCHANGE, [this] { OnTimeslot(); });
    Create(&page);
}

CTabUserSettings::~CTabUserSettings() {
    DestroyWindow();
}

BOOL CTabUserSettings::OnInitDialog() {
    CDialog::OnInitDialog();
    using namespace tab_user_settings;
    SetCaptions();
    const QFont bold = ui::MakeFont("Tahoma", -11, true);
    for (int id : {IDC_DEFAULT, IDC_POWER_UP, IDC_LOAD_CONFIG, IDC_SAVE_CONFIG, IDC_LOGGER_MODE,
                   IDC_TIME_FORMAT, IDC_TIME_ZONE, IDC_TIMESLOT}) {
        auto& combo = Control<CCustomComboBox>(id);
        combo.SetFont(bold);
        combo.SetItemPainter(&CCustomComboBox::DrawItem);
        // Index -1 is the height of the closed selection field, index 0 that of the rows in the
        // dropped list.
        combo.SetItemHeight(-1, 16);
        combo.SetItemHeight(0, CCustomComboBox::kItemHeight);
    }
    // Where the factory row is present it comes first. RestoreTimeOptions relies on this: row 0
    // means factory defaults and any higher row means the user file.
    FillConfigurations(Control<CCustomComboBox>(IDC_DEFAULT), true);
    FillConfigurations(Control<CCustomComboBox>(IDC_POWER_UP), true);
    FillConfigurations(Control<CCustomComboBox>(IDC_LOAD_CONFIG), true);
    FillConfigurations(Control<CCustomComboBox>(IDC_SAVE_CONFIG), false);
    auto& logger = Control<CCustomComboBox>(IDC_LOGGER_MODE);
    logger.AddString("Relative");
    logger.AddString("Absolute");
    auto& format = Control<CCustomComboBox>(IDC_TIME_FORMAT);
    format.AddString("ISO");
    format.AddString("USA");
    auto& zone = Control<CCustomComboBox>(IDC_TIME_ZONE);
    // ApplyTimeZone switches on the row number, so the order of these rows has to stay in step
    // with the kZone constants.
    zone.AddString("UTC (GMT)");
    zone.AddString("Test-Gear");
    const system_pages::ConnectionKinds kinds = m_host.Kinds();
    // The third row exists only for some remote connections. A user file saved with that choice
    // may be read where the list has two rows; RestoreTimeOptions then drops it by comparing with
    // the row count.
    if (kinds.remote && kinds.platformKind != 1 && kinds.platformKind != 2) {
        zone.AddString("Remote SUI");
    }
    auto& timeslot = Control<CCustomComboBox>(IDC_TIMESLOT);
    timeslot.AddString("Sequential");
    timeslot.AddString("Group");
    for (int id : {IDC_DEFAULT, IDC_POWER_UP, IDC_LOAD_CONFIG, IDC_SAVE_CONFIG, IDC_LOGGER_MODE,
                   IDC_TIME_FORMAT}) {
        // Sets only what the lists show. Neither the logger mode nor the time format is applied at
        // this point.
        Control<CCustomComboBox>(id).SetCurSel(0);
    }
    zone.SetCurSel(kZoneTestGear);
    timeslot.SetCurSel(ChannelNumberingOf(m_pUDS) == 1 ? 1 : 0);
    // The group is only hidden. OnUpdate still reads the toggle, which RefreshUserProfile keeps in
    // step with the profile, so an update from here sends that state on.
    if (m_pUDS != nullptr && m_pUDS->IsSdhNaming()) {
        for (int id : {IDC_PRBS_FRAME, IDC_PRBS_TITLE, IDC_PRBS}) {
            GetDlgItem(id)->ShowWindow(SW_HIDE);
        }
    }
    SetHelpTable(kHelp, kHelpDefault);
    // The power-up restore: the target's stored configuration and the user file tied to it.
    if (kinds.platformKind == 1 || kinds.platformKind == 2) {
        auto& profile = reinterpret_cast<USER_PROFILE_INFO&>(*m_profile.data());
        if (m_pUDS != nullptr) {
            m_pUDS->GetUserProfileInfo(profile, 0);
        }
        const auto powerUp = static_cast<std::int32_t>(profile.profileSelection2);
        const std::optional<std::int32_t> stamp = TargetTimestamp(powerUp);
        if (powerUp == kUserConfig) {
            RestoreUserFile(stamp, kUserConfig, RestoreMode::PowerUp);
        }
    }
    return TRUE;
}

void CTabUserSettings::SetCaptions() {
    for (const auto& [id, item] : tab_user_settings::kCaptions) {
        SetDlgItemText(id, g_strUserOptionCaptions.Text(static_cast<std::size_t>(item)));
    }
    // Notes the language the captions were made in.
    m_captionLanguage = g_nLanguage;
}

std::string CTabUserSettings::UserFilePath() const {
    return telecom::UserSettingsPath(m_host.DataFolder(), kUserConfig);
}

// Item 177 brings the user profile up to date and item 176 the unit's clock settings; other items
// do not concern this tab.
void CTabUserSettings::OnToolsItem(DWORD itemId) {
    if (itemId == 177) {
        RefreshUserProfile();
    } else if (itemId == 176) {
        OnRealTimeChanged();
    }
}

// m_bRefreshArmed lets one refresh pass without effect after OnUpdate, which clears it: the next
// call only arms it again and the one after reads the profile. While the tab is hidden nothing is
// read either, and OnShowWindow calls this when the tab appears.
void CTabUserSettings::RefreshUserProfile() {
    if (!m_bVisible || !m_bRefreshArmed) {
        m_bRefreshArmed = true;
        return;
    }
    auto& profile = reinterpret_cast<USER_PROFILE_INFO&>(*m_profile.data());
    if (m_pUDS != nullptr) {
        m_pUDS->GetUserProfileInfo(profile, 0);
    }
    Control<CCustomComboBox>(IDC_DEFAULT)
        .SelectByItemData(static_cast<std::int32_t>(profile.profileSelection1));
    Control<CCustomComboBox>(IDC_POWER_UP)
        .SelectByItemData(static_cast<std::int32_t>(profile.profileSelection2));
    Control<CTvkBttn>(IDC_PRBS).SetValue(profile.byte31 == tab_user_settings::kPrbsOn ? 1 : 0);
}

// Only the unit's own zone depends on its clock record. With the other choices, a change on the
// unit must not replace the offsets set by ApplyTimeZone.
void CTabUserSettings::OnRealTimeChanged() {
    if (Control<CCustomComboBox>(IDC_TIME_ZONE).GetCurSel() == kZoneTestGear) {
        ApplyTargetZone();
    }
}

// Both pointers refer to dialogs on the stack of ShowMessage or Confirm, so they are ended but
// never deleted here. EndDialog lets the waiting DoModal return, and the dialog object goes when
// its function ends.
void CTabUserSettings::CloseChildDialogs() {
    if (m_pMessageDlg != nullptr) {
        m_pMessageDlg->EndDialog(IDCANCEL);
        m_pMessageDlg = nullptr;
    }
    if (m_pQuestionDlg != nullptr) {
        m_pQuestionDlg->EndDialog(IDCANCEL);
        m_pQuestionDlg = nullptr;
    }
}

void CTabUserSettings::OnShowWindow(BOOL show) {
    // Set before the refresh, because RefreshUserProfile does nothing while the tab counts as
    // hidden.
    m_bVisible = show;
    if (show) {
        RefreshUserProfile();
    }
}

// One non-zero type is enough: {0, 3} counts as set up. Without a data source the zeroed record
// answers false. OnLoad and OnSave both refuse to go on while this is true.
bool CTabUserSettings::TestSetUp() {
    TEST_CASE_CONFIG record{};
    if (m_pUDS != nullptr) {
        m_pUDS->GetTestCaseConfig(record, 0);
    }
    return record.test1Type != 0 || record.test2Type != 0;
}

// Returns only when the message has closed, either by the user or by its timeout. The pointer is
// set just for that time, so that CloseChildDialogs can end the message, and must be cleared
// before the local object goes.
void CTabUserSettings::ShowMessage(const std::string& text) {
    CPopupMessageErrorDlg message(this, text, 0x30, CPopupMessageErrorDlg::kDefaultTimeoutMs);
    m_pMessageDlg = &message;
    message.DoModal();
    m_pMessageDlg = nullptr;
}

// Only answer 1 confirms; any other way of ending the box counts as a refusal. The pointer is
// handled as in ShowMessage.
bool CTabUserSettings::Confirm(int question) {
    CMessageBox box(this, 1, question);
    m_pQuestionDlg = &box;
    box.DoModal();
    m_pQuestionDlg = nullptr;
    return box.m_nAnswer == 1;
}

// Reports a load or save to the observer as a click on the given label, with the label's text and
// class. OnLoad and OnSave call it after the user has confirmed and before the unit is asked, so a
// cancelled action is not reported, but one the unit then refuses is.
void CTabUserSettings::NotifyRecorder(int labelId) {
    ui::ControlNotice notice;
    notice.dialogId = tab_user_settings::kRecorderDialog;
    notice.controlId = labelId;
    notice.action = ui::ControlAction::Click;
    notice.text = GetDlgItemText(labelId);
    if (CWnd* label = GetDlgItem(labelId)) {
        notice.className = label->GetRuntimeClassName();
    }
    notice.page = this;
    ui::NotifyControlObserver(notice);
}

// Empty if there is no connection or the unit does not answer 1. RestoreUserFile then cannot tie
// the file to the unit's settings and leaves language and page layout alone.
std::optional<std::int32_t> CTabUserSettings::TargetTimestamp(std::int32_t configuration) {
    if (m_pUDS == nullptr || !m_pUDS->IsConnected()) {
        return std::nullopt;
    }
    USER_SETTING_TIMESTAMP record{};
    if (m_pUDS->GetUserSettingTimestamp(static_cast<DWORD>(configuration), &record) != 1) {
        return std::nullopt;
    }
    // The stamp is a signed 32-bit count of seconds carried in 64 bits.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(record.timeStamp));
}

void CTabUserSettings::TakeConfirmedPendingFile(const std::string& path, std::int32_t stamp) {
    // A save cut short between the unit's taking it and the host's putting its file in place
    // leaves the whole new file beside the old one: the unit holds its stamp, so it is the file
    // that belongs to the unit's settings and takes its place. Any other leftover goes.
    const std::size_t slash = path.rfind('/');
    // The search needs a folder, so a path without a slash is left alone.
    if (path.empty() || slash == std::string::npos) {
        return;
    }
    std::vector<std::string> pending;
    for (const platform::WriteLeftover& leftover :
         platform::FindWriteLeftovers(path.substr(0, slash), std::time(nullptr))) {
        // The folder can hold leftovers of other files; only those meant for this path are
        // considered.
        if (leftover.realPath == path) {
            pending.push_back(leftover.path);
        }
    }
    // Where an earlier version of the program kept it.
    struct stat info {};
    // lstat does not follow a symbolic link, so only a regular file of that name is taken up.
    if (::lstat((path + ".new").c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
        pending.push_back(path + ".new");
    }
    if (pending.empty()) {
        return;
    }
    const std::optional<telecom::UserFile> current = telecom::ReadUserFile(path);
    const bool currentMatches = current && current->whole && current->timeStamp &&
                                *current->timeStamp == static_cast<std::int64_t>(stamp);
    // If the file in place already carries the unit's stamp, no candidate can replace it and all
    // of them are removed. For example, with the unit at 200, the file at 100 and leftovers at 150
    // and 200, the first leftover is deleted and the second takes the file's place.
    bool taken = currentMatches;
    for (const std::string& candidate : pending) {
        const std::optional<telecom::UserFile> read = telecom::ReadUserFile(candidate);
        // The rename stands last in the condition, so it is tried only on a whole file whose stamp
        // matches. Once one candidate is taken, later ones are not renamed over it.
        if (!taken && read && read->whole && read->timeStamp &&
            *read->timeStamp == static_cast<std::int64_t>(stamp) &&
            platform::RenameDurably(candidate, path)) {
            taken = true;
            continue;
        }
        ::unlink(candidate.c_str());
    }
}

// Language and page layout are taken only from a whole file whose stamp equals the unit's; the
// layout also needs Load mode. The time and timeslot options do not depend on the stamp. With the
// unit at 500, a file at 500 restores everything in Load mode, while a whole file at 400 restores
// only the options.
void CTabUserSettings::RestoreUserFile(std::optional<std::int32_t> stamp,
                                       std::int32_t configuration, RestoreMode mode) {
    // Leftovers are settled before the file is read, so a save that was cut short is already in
    // place for the steps below. Without a stamp there is nothing to judge them by, and they stay.
    if (stamp) {
        TakeConfirmedPendingFile(telecom::UserSettingsPath(m_host.DataFolder(), configuration),
                                 *stamp);
    }
    const std::optional<telecom::UserFile> file =
        telecom::ReadUserFile(telecom::UserSettingsPath(m_host.DataFolder(), configuration));
    const bool opened = file.has_value();
    const telecom::UserFile read = opened ? *file : telecom::UserFile{};
    // A file that is there but cannot be read, does not begin as a settings file or is cut short
    // is damaged: nothing of it is taken (half a file would give half the settings), and the
    // user is told rather than left with a load that did nothing.
    if (opened && (!read.timeStamp || !read.whole) && mode == RestoreMode::Load) {
        ShowMessage(tab_user_settings::kUserFileDamaged);
        // The factory's options do not come from the file.
        if (Control<CCustomComboBox>(IDC_LOAD_CONFIG).GetCurSel() == 0) {
            RestoreTimeOptions(mode, configuration);
        }
        return;
    }
    if (opened && stamp && read.whole) {
        if (read.timeStamp && *read.timeStamp == static_cast<std::int64_t>(*stamp)) {
            if (read.language) {
                // The language is changed first, since RelabelTabs has to build its labels in the
                // new one.
                g_nLanguage = *read.language;
                m_page.RelabelTabs();
            }
            if (mode == RestoreMode::Load && read.layout) {
                // A page whose panel ids were unreadable keeps its current pair.
                std::array<std::string, telecom::kPageCount> titles;
                telecom::PagePairs pairs{};
                // Fetches the current layout as a starting point. Every title is then replaced,
                // but a pair only if the stored one is valid.
                m_page.GetTelecomPageLayout(titles, pairs);
                for (std::size_t page = 0; page < telecom::kPageCount; ++page) {
                    const telecom::StoredPage& stored = (*read.layout)[page];
                    titles[page] = stored.title;
                    if (stored.pairValid) {
                        pairs[page] = stored.pair;
                    }
                }
                TEST_CASE_CONFIG testCase{};
                if (m_pUDS != nullptr) {
                    m_pUDS->GetTestCaseConfig(testCase, 1);
                }
                m_page.SetTelecomPageLayout(
                    titles, pairs,
                    telecom::TestCaseTypes{static_cast<TestTypeCode>(testCase.test1Type),
                                           static_cast<TestTypeCode>(testCase.test2Type)});
            }
        }
    }
    // Reached for a missing file as well: a factory choice still needs its defaults, and for a
    // user configuration the method returns without changing an option.
    RestoreTimeOptions(mode, configuration);
}

// The selected row of one list decides the source: the load list in Load mode, the power-up list
// in PowerUp mode. Row 0 or no selection gives the defaults Relative, ISO and the unit's zone; a
// higher row takes the options from the user file, which is read again here.
void CTabUserSettings::RestoreTimeOptions(RestoreMode mode, std::int32_t configuration) {
    int comboId = IDC_LOAD_CONFIG;
    if (mode == RestoreMode::PowerUp) {
        auto& profile = reinterpret_cast<USER_PROFILE_INFO&>(*m_profile.data());
        if (m_pUDS != nullptr) {
            m_pUDS->GetUserProfileInfo(profile, 0);
        }
        // OnInitDialog left this list on row 0. The profile's choice has to be selected before the
        // test below, or a stored user configuration would be treated as factory.
        Control<CCustomComboBox>(IDC_POWER_UP)
            .SelectByItemData(static_cast<std::int32_t>(profile.profileSelection2));
        comboId = IDC_POWER_UP;
    }
    auto& logger = Control<CCustomComboBox>(IDC_LOGGER_MODE);
    auto& format = Control<CCustomComboBox>(IDC_TIME_FORMAT);
    auto& zone = Control<CCustomComboBox>(IDC_TIME_ZONE);
    auto& timeslot = Control<CCustomComboBox>(IDC_TIMESLOT);
    if (Control<CCustomComboBox>(comboId).GetCurSel() > 0) {
        const std::optional<telecom::UserFile> file =
            telecom::ReadUserFile(telecom::UserSettingsPath(m_host.DataFolder(), configuration));
        // Nothing is taken from a file cut short or unreadable: the options stay as they are.
        if (!file || !file->whole) {
            return;
        }
        const telecom::UserFile& read = *file;
        CCustomComboBox* combos[] = {&logger, &format, &zone};
        for (std::size_t i = 0; i < 3; ++i) {
            const std::optional<int> choice = read.timeOptions[i];
            // A choice beyond the end of its list is skipped and the current row stays: a stored 2
            // is accepted by a zone list of three rows but not by one of two. Each of the three
            // options is judged separately, so one missing value does not stop the others.
            if (choice && *choice < combos[i]->GetCount()) {
                combos[i]->SetCurSel(*choice);
                if (i == 0) {
                    OnLoggerMode();
                } else if (i == 1) {
                    OnTimeFormat();
                } else {
                    OnTimeZone();
                }
            }
        }
        if (read.timeslotOption) {
            timeslot.SetCurSel(*read.timeslotOption);
            OnTimeslot();
        }
        return;
    }
    logger.SetCurSel(0);
    OnLoggerMode();
    format.SetCurSel(0);
    OnTimeFormat();
    zone.SetCurSel(kZoneTestGear);
    OnTimeZone();
    // The row is taken from the channel numbering in force, so there is nothing to apply and
    // OnTimeslot is not called.
    timeslot.SetCurSel(ChannelNumberingOf(m_pUDS) == 1 ? 1 : 0);
}

void CTabUserSettings::OnUpdate() {
    ui::CWaitCursor wait;
    // Cleared before the profile is sent, so a profile notice arriving during the call is already
    // covered: it only arms the refresh again and does not overwrite the lists.
    m_bRefreshArmed = false;
    auto& profile = reinterpret_cast<USER_PROFILE_INFO&>(*m_profile.data());
    // Only the two selections, the PRBS byte and the request code are set; the rest of the profile
    // goes back as the buffer holds it.
    profile.profileSelection1 =
        static_cast<DWORD>(Control<CCustomComboBox>(IDC_DEFAULT).GetSelectedItemData());
    profile.profileSelection2 =
        static_cast<DWORD>(Control<CCustomComboBox>(IDC_POWER_UP).GetSelectedItemData());
    profile.byte31 = Control<CTvkBttn>(IDC_PRBS).GetValue() != 0 ? tab_user_settings::kPrbsOn
                                                                 : tab_user_settings::kPrbsOff;
    profile.requestCode = tab_user_settings::kApplyOptions;
    if (m_pUDS != nullptr) {
        m_pUDS->SetUserProfileInfo(profile);
    }
}

void CTabUserSettings::OnPrbs() {
    TEST_CASE_CONFIG record{};
    if (m_pUDS != nullptr) {
        m_pUDS->GetTestCaseConfig(record, 0);
    }
    if (record.test1Type == 0 && record.test2Type == 0) {
        return; // kept; Update sends it
    }
    // With a test set up the click is undone: the toggle returns to the state in the profile
    // buffer. The button has already changed by the time this handler runs.
    ShowMessage(tab_user_settings::kClearTestsForPrbs);
    const auto& profile = reinterpret_cast<const USER_PROFILE_INFO&>(*m_profile.data());
    Control<CTvkBttn>(IDC_PRBS).SetValue(profile.byte31 == tab_user_settings::kPrbsOn ? 1 : 0);
}

// Nothing on the host changes until the unit has accepted the load. A test in place, a refused
// question or any result other than 1 ends the method first, so the two sides keep matching
// settings.
void CTabUserSettings::OnLoad() {
    using namespace tab_user_settings;
    if (TestSetUp()) {
        ShowMessage(kClearBeforeLoad);
        return;
    }
    if (!Confirm(kLoadQuestion)) {
        return;
    }
    NotifyRecorder(IDC_LOAD_LABEL);
    BYTE result = 0;
    {
        // The inner block ends the wait cursor before any message appears.
        ui::CWaitCursor wait;
        auto& profile = reinterpret_cast<USER_PROFILE_INFO&>(*m_profile.data());
        profile.requestCode = kLoadCommand;
        profile.configurationSlot =
            static_cast<DWORD>(Control<CCustomComboBox>(IDC_LOAD_CONFIG).GetSelectedItemData());
        if (m_pUDS != nullptr) {
            result = m_pUDS->SetUserProfileInfo(profile);
            // Runs whatever the result was, so that later reads do not rely on records fetched
            // before the command.
            m_pUDS->InvalidateAllRecords();
        }
    }
    // 1 is success and 15 a lack of power; any other value is a general failure, including the 0
    // that remains when there is no data source.
    if (result == 15) {
        ShowMessage(kNotEnoughPower);
    } else if (result != 1) {
        ShowMessage(kLoadFailed);
    }
    if (result != 1) {
        // The unit kept its configuration: the host keeps its language, layout and options.
        return;
    }
    const auto loaded =
        static_cast<std::int32_t>(Control<CCustomComboBox>(IDC_LOAD_CONFIG).GetSelectedItemData());
    // The stamp is asked for the configuration just loaded, but the file path comes from the save
    // list, whose single row is the user configuration. After a factory load the user file is
    // therefore still looked at, and its language and layout count only if the stamps are equal.
    const std::optional<std::int32_t> stamp = TargetTimestamp(loaded);
    RestoreUserFile(
        stamp,
        static_cast<std::int32_t>(Control<CCustomComboBox>(IDC_SAVE_CONFIG).GetSelectedItemData()),
        RestoreMode::Load);
}

// Prepares the host's file completely, then asks the unit, and only then puts the file in place. A
// failure before the command leaves both sides unchanged, and a refusal by the unit discards the
// new file. If the program stops after the unit has accepted, TakeConfirmedPendingFile can finish
// the job at the next restore.
void CTabUserSettings::OnSave() {
    using namespace tab_user_settings;
    if (TestSetUp()) {
        ShowMessage(kStopBeforeSave);
        return;
    }
    if (!Confirm(kSaveQuestion)) {
        return;
    }
    // Seconds since 1970 as a signed 32-bit value.
    const auto now = static_cast<std::int32_t>(m_clock());
    const auto configuration =
        static_cast<std::int32_t>(Control<CCustomComboBox>(IDC_SAVE_CONFIG).GetSelectedItemData());
    telecom::UserFileContent content;
    content.timeStamp = now;
    content.language = g_nLanguage == 1 ? 1 : 0;
    m_page.GetTelecomPageLayout(content.titles, content.pairs);
    // Logger mode, time format, time zone: RestoreTimeOptions reads them back by position, so the
    // order must stay the same in both places.
    content.timeOptions = {Control<CCustomComboBox>(IDC_LOGGER_MODE).GetCurSel(),
                           Control<CCustomComboBox>(IDC_TIME_FORMAT).GetCurSel(),
                           Control<CCustomComboBox>(IDC_TIME_ZONE).GetCurSel()};
    content.timeslotOption = Control<CCustomComboBox>(IDC_TIMESLOT).GetCurSel();
    // The new file is written whole beside the old one by the careful writer and takes its
    // place only once the target has taken the save: a refused save keeps the file tied to the
    // configuration the target still holds. The writer refuses a file the operator may not
    // write, and a replaced file keeps its mode.
    const std::string folder = m_host.DataFolder();
    // Holds the reason for an empty folder name, because the condition below then skips
    // EnsureFolder. Otherwise EnsureFolder can put its own reason here.
    std::string cause = "no home folder could be found";
    if (folder.empty() || platform::EnsureFolder(folder + "/Configuration", &cause) != 0) {
        // Nothing can be kept: the target is not asked to save either.
        ShowMessage("The settings cannot be saved: the data folder " +
                    (folder.empty() ? std::string("of the program") : folder) +
                    " cannot be used: " + cause + ".");
        return;
    }
    const std::string path = telecom::UserSettingsPath(folder, configuration);
    platform::SafeFileWriter out(path);
    // Only the two permission errors get the read-only message; any other error of the writer goes
    // on to the check after Sync.
    if (out.Failed() && (out.Error() == EACCES || out.Error() == EPERM)) {
        ShowMessage("\n\n " + path + "\n " + kReadOnlyFile + " \n " + kUnitNotAsked + " \n");
        return;
    }
    out.Write(telecom::UserFileText(content));
    // The command to the unit waits for this sync, because the commit later must not find a file
    // that is only partly on disk.
    if (const platform::FileWriteResult written = out.Sync(); !written) {
        // The unit would store a stamp that no host file carries: it is not asked to save.
        out.Discard();
        ShowMessage(UserFileNotSaved(written, kUnitNotAsked).c_str());
        return;
    }
    NotifyRecorder(IDC_SAVE_LABEL);
    BYTE result = 0;
    {
        ui::CWaitCursor wait;
        auto& profile = reinterpret_cast<USER_PROFILE_INFO&>(*m_profile.data());
        profile.requestCode = kSaveCommand;
        profile.configurationSlot = static_cast<DWORD>(configuration);
        // Widening through a signed 64-bit value keeps the sign: -1 is sent as 0xFFFFFFFFFFFFFFFF,
        // and TargetTimestamp cuts it back to -1.
        profile.saveTime = static_cast<ULONGLONG>(static_cast<std::int64_t>(now));
        if (m_pUDS != nullptr) {
            result = m_pUDS->SetUserProfileInfo(profile);
        }
    }
    // Without a data source the result is still 0 and ends here too. The earlier file stays, tied
    // to what the unit still holds.
    if (result != 1) {
        out.Discard();
        ShowMessage(kSaveFailed);
        return;
    }
    // The file is whole and synced; the rename puts it in place in one step, and the folder is
    // synced so a power cut cannot bring back the old file beside the unit's new stamp.
    if (const platform::FileWriteResult failure = out.Commit(); !failure) {
        ShowMessage(UserFileNotSaved(failure, kUnitSaved).c_str());
    }
}

// The row and the mode run opposite ways: row 0, Relative, sends 1, and row 1, Absolute, sends 0.
void CTabUserSettings::OnLoggerMode() {
    if (m_pUDS != nullptr) {
        m_pUDS->SetLoggerTimeStampMode(
            Control<CCustomComboBox>(IDC_LOGGER_MODE).GetCurSel() == 0 ? 1 : 0);
    }
}

// Row 0, ISO, sets form 1 and the other row, USA, form 2. Without a clock the choice stays in the
// list only.
void CTabUserSettings::OnTimeFormat() {
    if (m_pUDS != nullptr && m_pUDS->GetTargetClock() != nullptr) {
        m_pUDS->GetTargetClock()->SetDefaultForm(
            Control<CCustomComboBox>(IDC_TIME_FORMAT).GetCurSel() == 0 ? 1 : 2);
    }
}

void CTabUserSettings::OnTimeZone() {
    ApplyTimeZone();
}

void CTabUserSettings::ApplyTimeZone() {
    TimeStampValue* clock = m_pUDS != nullptr ? m_pUDS->GetTargetClock() : nullptr;
    if (clock == nullptr) {
        return;
    }
    const int choice = Control<CCustomComboBox>(IDC_TIME_ZONE).GetCurSel();
    // Only the unit's own zone follows the unit's clock (its later changes and a reconnection)
    // and shows the unit's times as its local time.
    switch (choice) {
    case kZoneUtc:
        clock->ChooseZone(false, true, 0, 0);
        break;
    case kZoneTestGear:
        // ChooseZone hands over zero offsets, so ApplyTargetZone has to follow it to supply the
        // unit's own; in the reverse order the zeros would come last.
        clock->ChooseZone(true, false, 0, 0);
        ApplyTargetZone();
        break;
    case kZoneRemote:
        // If the host's zone cannot be found, the clock gets the same call as for no selection.
        if (const auto zone = system_pages::HostTimeZone()) {
            clock->ChooseZone(false, true, zone->first, zone->second);
        } else {
            clock->ChooseZone(false, false, 0, 0);
        }
        break;
    default:
        clock->ChooseZone(false, false, 0, 0);
        break;
    }
}

// Called when the unit's zone is chosen and again whenever its clock record changes. Bit 0x02 says
// that the zone offset is present and bit 0x04 the daylight offset: flags of 0x06 set both, 0x02
// only the zone. An offset without its bit keeps its earlier value, and an unfilled record, being
// zero, changes nothing.
void CTabUserSettings::ApplyTargetZone() {
    TimeStampValue* clock = m_pUDS != nullptr ? m_pUDS->GetTargetClock() : nullptr;
    if (clock == nullptr) {
        return;
    }
    REAL_TIME record{};
    m_pUDS->GetRealTime(record, 0);
    const BYTE flags = static_cast<BYTE>(record.fields & 0xFF);
    if ((flags & 0x02) != 0) {
        // The field is read as signed 16 bits, so that zones west of UTC come out negative: 0xFED4
        // becomes -300.
        clock->SetZoneOffset(static_cast<std::int16_t>(record.zoneOffset));
    }
    if ((flags & 0x04) != 0) {
        clock->SetDstOffset(record.dstOffset);
    }
}

// Only row 1, Group, selects numbering 1; anything else, including no selection, gives 0.
void CTabUserSettings::OnTimeslot() {
    if (IReportWriter* writer = m_pUDS != nullptr ? m_pUDS->GetReportWriter() : nullptr) {
        writer->SetChannelNumbering(
            static_cast<BYTE>(Control<CCustomComboBox>(IDC_TIMESLOT).GetCurSel() == 1 ? 1 : 0));
    }
    // Comes after the numbering is set, so the text is rebuilt with the new choice in force. It
    // runs even without a report writer.
    m_host.BuildTestStatusText();
}
