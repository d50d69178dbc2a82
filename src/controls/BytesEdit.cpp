/*
 * Shows a block of bytes in a hex and text editor inside a pop-up that grows to fit it, with an
 * optional number field beside the editor. The caller supplies the data with SetBytes, and the
 * number's limits with SetCountRange, before the dialog opens, because OnInitDialog derives the
 * whole layout from them. Ok and Cancel record the outcome in m_bEdited, and GetBytes later uses
 * that flag to choose between the editor's content and the bytes held before. Focus moves between
 * the editor and the number field switch the on-screen keyboard.
 */
#include "src/controls/BytesEdit.h"

#include "platform/ui/Color.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Font.h"
#include "src/controls/HexEdit.h"
#include "src/controls/PopupKeyboard.h"
#include "src/text/OverheadEngineTexts.h"

#include <QFont>
#include <QFontMetrics>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <utility>

namespace bytes_edit {

using D = CBytesEdit;
using ui::Ctl;
namespace st = ui::style;

// These positions are only the starting layout, as OnInitDialog moves the buttons and sometimes
// the title. IDC_SIZE_BASE serves as a measure: its height is the room the editor has before the
// dialog must grow.
constexpr ui::ControlTemplate kControls[] = {
    {D::IDC_TITLE, Ctl::TvkLabel, "Bytes ID", 0, false, {13, 5, 76, 13}},
    {D::IDC_COUNT_LABEL, Ctl::TvkLabel, "Bytes ID", 0, true, {104, 5, 100, 13}},
    {D::IDC_COUNT, Ctl::Edit, "", st::kAlignCenter | st::kEditNumber, true, {131, 26, 49, 17}},
    {D::IDC_SIZE_BASE, Ctl::Edit, "", st::kDisabled, true, {41, 31, 124, 14}},
    {D::IDC_OK, Ctl::TvkButton, "Ok", 0, false, {17, 74, 46, 21}},
    {D::IDC_INSERT, Ctl::TvkButton, "Insert", 0, false, {79, 74, 46, 21}},
    {D::IDC_CANCEL, Ctl::TvkButton, "Cancel", 0, false, {141, 74, 46, 21}},
    {D::IDC_SPACE_SYMBOL,
     Ctl::TvkButton,
     "Show 'SPACE' symbol",
     st::kTvkToggle | st::kDisabled,
     true,
     {2, 6, 97, 11}},
};

constexpr ui::DialogTemplate kTemplate{D::IDD, 205, 95, kControls, ui::DlgKind::Popup};

// The dialog's own colours, whatever the application's palette holds: edit fields and statics
// on the light brush, buttons and the dialog itself on the page colour.
void PaintBackground(QWidget* widget, COLORREF colour) {
    if (widget == nullptr) {
        return;
    }
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    // Different kinds of widget paint their background from different palette roles, so all three
    // get the colour.
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        palette.setColor(role, ui::ToQColor(colour));
    }
    widget->setPalette(palette);
}

void MoveBy(QWidget* widget, int dx, int dy) {
    if (widget) {
        widget->move(widget->x() + dx, widget->y() + dy);
    }
}

} // namespace bytes_edit

CBytesEdit::CBytesEdit(CWnd* parent, int reserved1, char reserved2, std::string title, int fontSize,
                       char spaceChar)
    : CDialog(bytes_edit::kTemplate, parent), m_strTitle(std::move(title)), m_nFontSize(fontSize),
      m_cSpace(spaceChar), m_nReserved1(reserved1), m_cReserved2(reserved2) {
    MapClick(IDC_OK, [this] { OnOkButton(); });
    MapClick(IDC_CANCEL, [this] { OnCancelButton(); });
}

// The message box is closed first, then the editor and its frame are released, all before the base
// class destructor runs.
CBytesEdit::~CBytesEdit() {
    m_message.CloseChildDialog();
    m_pHexEdit.reset();
    m_pFrame.reset();
}

// The font size is a code, not a pixel count: 1 gives 20 pixels, 2 gives 26 and other values fall
// back to 16.
int CBytesEdit::FontPixels(int fontSize) {
    switch (fontSize) {
    case 1:
        return 20;
    case 2:
        return 26;
    default:
        return 16;
    }
}

void CBytesEdit::SetBytes(const std::uint8_t* bytes, unsigned length, int bytesPerRow, int hexShown,
                          int textShown) {
    // Rejected input leaves the previous bytes and layout untouched.
    if (length > kMaxBytes || (length > 0 && !bytes)) {
        return;
    }
    std::memcpy(m_bytes, bytes, length);
    m_nBytes = length;
    // At least one byte per row, because OnInitDialog divides by this value.
    m_nBytesPerRow = std::max(bytesPerRow, 1);
    m_nHexShown = hexShown;
    m_nTextShown = textShown;
    // An editor that is already open takes the new data at once, but the dialog keeps the size it
    // got in OnInitDialog.
    if (m_pHexEdit) {
        m_pHexEdit->SetBytesPerLine(m_nBytesPerRow);
        m_pHexEdit->SetOptions(0, hexShown, textShown, 0);
        m_pHexEdit->SetData(m_bytes, static_cast<int>(m_nBytes));
    }
}

// Switches the number field on. It has to be called before the dialog opens, since OnInitDialog is
// where the field is shown and filled. Both limits are inclusive.
void CBytesEdit::SetCountRange(int count, int lower, int upper) {
    m_nCountMode = 1;
    m_nCount = count;
    m_nCountLow = lower;
    m_nCountHigh = upper;
}

void CBytesEdit::GetBytes(std::uint8_t* destination, unsigned length) {
    if (length > kMaxBytes || (length > 0 && !destination)) {
        return;
    }
    // The editor is read only after Ok; after Cancel the bytes from the last SetBytes are
    // returned. Reading after the dialog has ended relies on OnDestroy leaving m_pHexEdit in
    // place.
    if (m_bEdited != 0 && m_pHexEdit) {
        m_pHexEdit->GetData(m_bytes, static_cast<int>(m_nBytes));
    }
    std::memcpy(destination, m_bytes, length);
}

BOOL CBytesEdit::OnInitDialog() {
    CDialog::OnInitDialog();
    bytes_edit::PaintBackground(Widget(), ui::kPageColor);
    for (int id : {IDC_COUNT, IDC_SIZE_BASE}) {
        bytes_edit::PaintBackground(GetDlgItem(id)->Widget(), ui::kFieldColor);
    }
    for (int id : {IDC_OK, IDC_INSERT, IDC_CANCEL, IDC_SPACE_SYMBOL}) {
        bytes_edit::PaintBackground(GetDlgItem(id)->Widget(), ui::kPageColor);
    }
    SetDlgItemText(IDC_TITLE, m_strTitle);

    const QFont font = ui::MakeFont("Courier New", FontPixels(m_nFontSize), true);
    const QFontMetrics metrics(font);
    const int w = std::max(metrics.averageCharWidth(), 1);
    const int h = std::max(metrics.height(), 1);

    // A block shorter than one row needs only its own columns: 8 bytes at 16 per row give n = 8.
    const int n = std::min(m_nBytesPerRow, static_cast<int>(m_nBytes));
    int width = 3;
    if (m_nHexShown != 0) {
        width += 3 * n * w;
    }
    // A byte takes three characters in hex and one as text. With n = 4 and w = 10, both parts give
    // 3 + 120 + 40 = 163; hex alone gives 3 + 120 - 10 = 113, dropping the gap after the last
    // byte.
    width += m_nTextShown != 0 ? n * w : -w;
    // Rounds up, so 10 bytes at 4 per row make (10 + 3) / 4 = 3 rows. An empty block makes 0 rows
    // and still gets one line of height below.
    const int rows = (static_cast<int>(m_nBytes) + m_nBytesPerRow - 1) / m_nBytesPerRow;
    const int height = rows <= 1 ? h : h * rows;

    QWidget* dialog = Widget();
    // The dialog only ever grows: content that fits gives an excess of 0.
    const int widthExcess = std::max(width - dialog->width(), 0);
    int extra = 0;
    if (m_nBytesPerRow >= 7) {
        extra = 35;
    } else if (m_nBytesPerRow >= 4) {
        extra = 20;
    }
    QWidget* base = GetDlgItem(IDC_SIZE_BASE)->Widget();
    const int heightGrowth = std::max(height - base->height(), 0);
    dialog->resize(dialog->width() + widthExcess + extra, dialog->height() + heightGrowth);
    for (int id : {IDC_OK, IDC_INSERT, IDC_CANCEL, IDC_SPACE_SYMBOL}) {
        // The buttons follow half the width excess, without the extra margin, and end up 10 higher
        // than the growth alone would put them.
        bytes_edit::MoveBy(GetDlgItem(id)->Widget(), widthExcess / 2, heightGrowth - 10);
    }

    // Read again after the resize, as the centring below needs the new width.
    const int dialogWidth = dialog->width();
    int left = (dialogWidth - width) / 2 - 1;
    int top = 46;
    m_pHexEdit = std::make_unique<CHexEdit>();
    m_pHexEdit->SetFont(font);
    m_pHexEdit->SetBlankSubstitute(m_cSpace);
    m_pHexEdit->SetBytesPerLine(m_nBytesPerRow);
    m_pHexEdit->SetOptions(0, m_nHexShown, m_nTextShown, 0);
    m_pHexEdit->SetData(m_bytes, static_cast<int>(m_nBytes));

    // The frame goes first so the editor paints over it.
    auto* frame = new QWidget(dialog);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, Qt::black);
    frame->setPalette(palette);
    m_pFrame = std::make_unique<CWnd>(frame);
    m_pFrame->SetDlgCtrlID(IDC_FRAME);
    m_pHexEdit->Create(RECT{left, top, left + width, top + height}, this, IDC_HEX);

    if (m_nCountMode != 0) {
        SetDlgItemText(IDC_COUNT_LABEL, g_strCountCaption.Text(0));
        GetDlgItem(IDC_COUNT_LABEL)->ShowWindow(SW_SHOW);
        left = (dialogWidth - width) / 2 - 85;
        top = 45;
        // The frame shows as a border round the editor: 4 pixels on the left, 3 above, and 2 on
        // the right and below. The editor's left and top must change together with it.
        frame->setGeometry((dialogWidth - width) / 2 - 89, 42, width + 6, height + 5);
        CWnd* count = GetDlgItem(IDC_COUNT);
        count->SetFont(font);
        count->SetWindowText(std::to_string(m_nCount));
        count->ShowWindow(SW_SHOW);
    } else {
        // The frame stays where it was made round the editor at 46; only the editor moves up.
        frame->setGeometry(left - 4, 42, width + 6, height + 5);
        top = 44;
        QWidget* title = GetDlgItem(IDC_TITLE)->Widget();
        title->move(left + (width - title->width()) / 2, title->y() - 5);
    }
    m_pHexEdit->Widget()->move(left, top);
    // Qt does not show a child added to an already visible parent by itself, hence the explicit
    // call; lowering then keeps the frame behind its siblings.
    frame->show();
    frame->lower();
    GetDlgItem(IDC_INSERT)->ShowWindow(SW_HIDE);
    return TRUE;
}

void CBytesEdit::OnDestroy() {
    m_message.CloseChildDialog();
}

// Enter would normally close a dialog through OnOK. Here it only moves the focus, so closing with
// acceptance goes through the Ok button and its range check.
void CBytesEdit::OnOK() {
    SetFocus();
}

void CBytesEdit::OnOkButton() {
    m_bEdited = 1;
    if (m_nCountMode == 0) {
        EndDialog(IDOK);
        return;
    }
    const std::string text = GetDlgItemText(IDC_COUNT);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: an empty field, "12a" and a value too large for int are all
    // refused, and the dialog stays open with a message.
    const bool parsed = !text.empty() && error == std::errc() && end == text.data() + text.size();
    if (parsed && value >= m_nCountLow && value <= m_nCountHigh) {
        m_nCount = value;
        EndDialog(IDOK);
        return;
    }
    char message[128];
    std::snprintf(message, sizeof message, kInvalidCount, m_nCountLow, m_nCountHigh);
    ShowMessage(message, 0x10);
}

void CBytesEdit::OnCancelButton() {
    // Needed even though the flag may start cleared, because an Ok refused for its number has
    // already set it.
    m_bEdited = 0;
    EndDialog(IDCANCEL);
}

INT_PTR CBytesEdit::ShowMessage(const std::string& text, UINT style) {
    return m_message.ShowMessage(this, text, style);
}

void CBytesEdit::CloseChildDialog() {
    m_message.CloseChildDialog();
}

void CBytesEdit::ShowKeyboard(int kind, int xOffset) {
    // A keyboard of the right kind is left standing instead of being destroyed and built again.
    if (KB_GetDisplayedKeyboard() == kind) {
        return;
    }
    DestroyDisplayedKeyboard();
    RECT rect;
    GetWindowRect(&rect);
    // Placed relative to the dialog, just below its vertical middle: with top 100 and bottom 300
    // the keyboard goes to y = 205.
    CreateAppKeyboard(kind, rect.left + xOffset, (rect.top + rect.bottom) / 2 + 5, 1);
}

// Gaining focus brings up the keyboard that suits the control. Losing it removes the keyboard only
// when the focus goes to another control of this dialog; a move between the two fields is left to
// the gaining side, and a move to another window keeps the keyboard up.
void CBytesEdit::OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) {
    if (controlId == IDC_HEX || controlId == IDC_COUNT) {
        if (gained) {
            if (controlId == IDC_HEX) {
                ShowKeyboard(kHexKeyboard, 75);
            } else {
                ShowKeyboard(kCountKeyboard, 100);
            }
        } else if (other.sameThread && other.sameDialog && other.controlId != IDC_HEX &&
                   other.controlId != IDC_COUNT) {
            DestroyDisplayedKeyboard();
        }
    }
    CDialog::OnFocusChange(controlId, gained, other);
}
