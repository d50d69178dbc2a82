/*
 * Shows the command-line options in a two-column list with a Close button. The control template
 * fixes the layout, Rows builds the option table from fixed entries plus the demo keyword in the
 * settings, and OnInitDialog fills in the captions and copies the rows into the list. The class
 * overrides OnOK and OnCancel with empty bodies, so the command mapped to the Close button is what
 * ends the dialog.
 */
#include "src/app/CmdLineDlg.h"

#include "platform/ui/Color.h"
#include "platform/ui/Views.h"
#include "src/text/DialogTexts.h"

#include <cctype>

namespace cmd_line_dlg {

using ui::ControlTemplate;
using ui::Ctl;

// The list's text background: the dialog colour.
constexpr COLORREF kTextBackground = 0xDAC9BE;

// Each rectangle is left, top, width and height. The list and the Close button share the right
// edge 528 (8 + 520 and 468 + 60) inside the width of 536, so a change to one needs the other and
// the template size checked.
constexpr ControlTemplate kControls[] = {
    {CCmdLineDlg::IDC_TITLE, Ctl::Static, "", 0, false, {8, 6, 300, 12}},
    {CCmdLineDlg::IDC_SUBTITLE, Ctl::Static, "", 0, false, {8, 20, 300, 12}},
    {CCmdLineDlg::IDC_LIST, Ctl::ListView, "", 0, false, {8, 36, 520, 240}},
    {CCmdLineDlg::IDC_CLOSE, Ctl::Button, "Close", 0, false, {468, 282, 60, 16}},
};

constexpr ui::DialogTemplate kTemplate{CCmdLineDlg::IDD,     536, 304,   kControls,
                                       ui::DlgKind::Caption, 0,   "Vurn"};

} // namespace cmd_line_dlg

// The settings are held by reference, not copied: the caller's object must outlive the dialog, and
// a temporary must not be passed.
CCmdLineDlg::CCmdLineDlg(const app::AppSettings& settings, CWnd* parent)
    : CDialog(cmd_line_dlg::kTemplate, parent), m_settings(settings) {
    // Calls EndDialog directly, since going through the empty OnOK would leave the dialog open.
    MapCommand(IDC_CLOSE, BN_CLICKED, [this] { EndDialog(IDOK); });
}

std::vector<std::pair<std::string, std::string>>
CCmdLineDlg::Rows(const app::AppSettings& settings) {
    // This table is text alone and is not tied to any parsing of the options: a new or changed
    // option needs its row edited here by hand.
    std::vector<std::pair<std::string, std::string>> rows = {
        {"-anc", "This help message."},
        {"-version", "Display the four digit version number system and the Update button in the "
                     "About page."},
        {"-ethernet", "Use Ethernet interface."},
        {"-slip", "Use SLIP interface."},
        {"-zelk", "Use Zelk interface."},
        {"-allowaltf4", "ALT-F4 is allowed to close GUI application."},
        {"-silent", "No Popup message for missing acknowledge."},
        {"-commlogger", "Enable the Host and Target communication logger."},
        {"-ip<ip>", "Target ip (eg. -ip192.168.1.64 )"},
        {"-rc<number>", "Retry count, if not specified, using setting in registry that is set to "
                        "a default value of 2."},
        {"-rt<number>", "Retry timeout in ms, if not specified, using setting in registry that "
                        "is set to a default value of 5000."},
        {"-k<Hexa number>", "The 128-bit encryption key; without it encryption is off. Used only "
                            "with the remote-monitoring product."},
        {"-login", "To activate the login Dialog to set the user name and the password (see "
                   "-user and -pwd)."},
        {"-user<UserName>", "Allow to specify the user name. User name to connect to a HXQ is "
                            "always rokenta."},
        {"-pwd<MyPassword>", "Allow to specify the user password. User name to connect to a HXQ "
                             "is always rokenta."},
        {"-move", "Allows to move the SUI around in your window,  without this it is fixed in "
                  "the center of the screen (implicit when using -remote option)"},
        {"-remote", "Run as remote (won't popup virtual keyboard and force -move and -allowaltf4 "
                    "options)."},
        {"-topmost", "Show the window as the topmost window (for the remote-monitoring "
                     "product)."},
        {"-label \"label\"", "The quoted text becomes the window's caption and label."},
        {"-pollingperiod<n>", "Set polling of sui to 2 power n (0 to 6)seconds"},
    };
    // Works on a copy, so the settings keep their upper-case keyword while the list shows it like
    // the other options: "-DEMO" appears as "-demo".
    std::string demo = settings.demoKeyword;
    for (auto& c : demo) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    rows.emplace_back(demo, settings.demoRates);
    return rows;
}

BOOL CCmdLineDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Captions 0 and 1 fill the two empty statics, and caption 2 replaces the template's "Close".
    SetDlgItemText(IDC_TITLE, g_strCommandLineDialogCaptions.Text(0));
    SetDlgItemText(IDC_SUBTITLE, g_strCommandLineDialogCaptions.Text(1));
    SetDlgItemText(IDC_CLOSE, g_strCommandLineDialogCaptions.Text(2));
    auto& list = Control<CListCtrl>(IDC_LIST);
    // No background of its own: black text on the dialog colour, with grid lines.
    list.SetColours(RGB(0, 0, 0), cmd_line_dlg::kTextBackground);
    list.SetGridLines(true);
    list.InsertColumn(0, "", 150);
    list.InsertColumn(1, "", 1000);
    int row = 0;
    for (const auto& [option, description] : Rows(m_settings)) {
        // The item is inserted first, with the option as its column 0 text, because the
        // description needs an existing row to go into.
        list.InsertItem(row, option);
        list.SetItemText(row, 1, description);
        ++row;
    }
    return TRUE;
}
