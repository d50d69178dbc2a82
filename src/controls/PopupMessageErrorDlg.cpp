/*
 * Shows a text in a modal pop-up whose buttons, picture and way of closing follow from one style
 * word. Bits 0-3 pick the buttons and bits 4-7 the picture, so 0x24 gives Yes, No and Cancel with
 * the question picture. OnInitDialog hides the buttons, has PlaceButtons show the chosen ones, and
 * starts a timer for the button-less style 3. On the owner's side ShowMessage blocks until the box
 * ends, while CloseChildDialog can end that same box through the pointer kept meanwhile.
 */
#include "src/controls/PopupMessageErrorDlg.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/PopupPictures.h"

#include <QWidget>

#include <utility>

namespace popup_message_error_dlg {

using CP = CPopupMessageErrorDlg;
using ui::Ctl;

// Shared start position of the buttons: PlaceButtons changes only x, so the row and the size come
// from here.
constexpr ui::DlgRect kButtonRect{4, 65, 50, 25};
constexpr ui::DlgRect kPictureRect{7, 20, 21, 20};

constexpr ui::ControlTemplate kControls[] = {
    {CP::IDC_MESSAGE, Ctl::TvkLabel, "Message", 0, false, {33, 3, 276, 62}},
    {CP::IDC_OK, Ctl::TvkButton, "Ok", 0, false, kButtonRect},
    {CP::IDC_CANCEL, Ctl::TvkButton, "Cancel", 0, false, kButtonRect},
    {CP::IDC_YES, Ctl::TvkButton, "Yes", 0, false, kButtonRect},
    {CP::IDC_NO, Ctl::TvkButton, "No", 0, false, kButtonRect},
    {CP::IDC_RETRY, Ctl::TvkButton, "Retry", 0, false, kButtonRect},
    {CP::IDC_IGNORE, Ctl::TvkButton, "Ignore", 0, false, kButtonRect},
    {CP::IDC_ABORT, Ctl::TvkButton, "Abort", 0, false, kButtonRect},
    {CP::IDC_PICTURE_ERROR, Ctl::Picture, "", 0, true, kPictureRect, kBitmapError},
    {CP::IDC_PICTURE_QUESTION, Ctl::Picture, "", 0, true, kPictureRect, kBitmapQuestion},
    {CP::IDC_PICTURE_WARNING, Ctl::Picture, "", 0, true, kPictureRect, kBitmapWarning},
    {CP::IDC_PICTURE_INFORMATION, Ctl::Picture, "", 0, true, kPictureRect, kBitmapInformation},
};

constexpr ui::DialogTemplate kTemplate{CP::IDD, 315, 92, kControls, ui::DlgKind::Popup};

constexpr int kAllButtons[] = {CP::IDC_OK,    CP::IDC_CANCEL, CP::IDC_YES,  CP::IDC_NO,
                               CP::IDC_RETRY, CP::IDC_IGNORE, CP::IDC_ABORT};

} // namespace popup_message_error_dlg

// The comma expression registers the pictures before CDialog receives the template that names them
// by id.
CPopupMessageErrorDlg::CPopupMessageErrorDlg(CWnd* parent, std::string text, UINT style,
                                             UINT timeoutMs)
    : CDialog((RegisterPopupPictures(), popup_message_error_dlg::kTemplate), parent),
      m_text(std::move(text)), m_style(style), m_timeoutMs(timeoutMs) {
    // The qualified calls reach the base class, because this class overrides OnOK and OnCancel to
    // do nothing.
    MapClick(IDC_OK, [this] { CDialog::OnOK(); });
    MapClick(IDC_CANCEL, [this] { CDialog::OnCancel(); });
    MapClick(IDC_YES, [this] { EndDialog(IDYES); });
    MapClick(IDC_NO, [this] { EndDialog(IDNO); });
}

// Divides the client width into equal slots, one per button, and centres each button on its slot,
// shifted by the template's left margin. With a width of 600, style 1 gives the centres 150 and
// 450, and style 4 gives 100, 300 and 500. Integer division drops remainders. The array holds
// three entries, the largest set used here.
void CPopupMessageErrorDlg::PlaceButtons() {
    RECT client;
    GetClientRect(&client);
    const int w = client.Width();
    std::pair<int, int> places[3];
    int count = 0;
    switch (m_style & 0x0F) {
    case 0:
        places[count++] = {IDC_OK, w / 2};
        break;
    case 1:
        places[count++] = {IDC_OK, (w / 2) / 2};
        places[count++] = {IDC_CANCEL, (w / 2) / 2 + w / 2};
        break;
    case 2:
        places[count++] = {IDC_YES, (w / 2) / 2};
        places[count++] = {IDC_NO, (w / 2) / 2 + w / 2};
        break;
    case 4: {
        const int c = w / 3;
        places[count++] = {IDC_YES, c / 2};
        places[count++] = {IDC_NO, c / 2 + c};
        places[count++] = {IDC_CANCEL, c / 2 + 2 * c};
        break;
    }
    case 5:
        places[count++] = {IDC_CANCEL, w / 2};
        break;
    default:
        break; // 3: no button; 6 to 15: none either
    }
    for (int i = 0; i < count; ++i) {
        CWnd* button = GetDlgItem(places[i].first);
        QWidget* widget = button->Widget();
        // Moved right from its template place by (slot centre - width / 2).
        const int x = ui::DluToPixelsX(popup_message_error_dlg::kButtonRect.x) + places[i].second -
                      widget->width() / 2;
        button->MoveWindow(x, widget->y(), widget->width(), widget->height());
        button->ShowWindow(SW_SHOW);
    }
}

BOOL CPopupMessageErrorDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_nTimerId = 0;
    for (int id : popup_message_error_dlg::kAllButtons) {
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    }
    PlaceButtons();
    // Style 3 shows no button, so the timer is what closes the box unless the owner ends it first.
    if ((m_style & 0x0F) == 3) {
        m_nTimerId = SetTimer(kCloseTimerId, m_timeoutMs);
    }
    int picture = 0;
    switch (m_style & 0xF0) {
    case 0x10:
        picture = IDC_PICTURE_ERROR;
        break;
    case 0x20:
        picture = IDC_PICTURE_QUESTION;
        break;
    case 0x30:
        picture = IDC_PICTURE_WARNING;
        break;
    case 0x40:
        picture = IDC_PICTURE_INFORMATION;
        break;
    default:
        break;
    }
    if (picture != 0) {
        GetDlgItem(picture)->ShowWindow(SW_SHOW);
    }
    Control<CTvkStatic>(IDC_MESSAGE).SetCaption(m_text);
    return TRUE;
}

void CPopupMessageErrorDlg::OnTimer(UINT id) {
    if (id != kCloseTimerId) {
        CDialog::OnTimer(id);
        return;
    }
    // Stopped before the dialog ends, so the time-out cannot fire again; the caller gets the same
    // result as from Cancel.
    KillTimer(m_nTimerId);
    m_nTimerId = 0;
    EndDialog(IDCANCEL);
}

INT_PTR PopupMessageOwner::ShowMessage(CWnd* self, const std::string& text, UINT style) {
    CPopupMessageErrorDlg popup(self, text, style, CPopupMessageErrorDlg::kDefaultTimeoutMs);
    // The box lives on this stack frame, so the pointer is valid only while DoModal runs and is
    // cleared straight after.
    m_pMessage = &popup;
    const INT_PTR result = popup.DoModal();
    m_pMessage = nullptr;
    return result;
}

void PopupMessageOwner::CloseChildDialog() {
    if (m_pMessage) {
        m_pMessage->EndDialog(IDCANCEL);
        // Forgotten at once, so a second call before DoModal has returned does nothing.
        m_pMessage = nullptr;
    }
}
