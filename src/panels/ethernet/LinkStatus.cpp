/*
 * Turns link records and control kinds into what a dialog displays: frame sizes, step status
 * lines, BERT counters and background colours. The functions keep no state of their own; the
 * dialog, the record and the constant tables are all they work from. Step codes go through
 * StepStatusOf to a text and colour, which ShowStepStatus puts on the label of one row. Colours go
 * from the control template through KindOf to a rule, whose answer ApplyCtlColours writes into the
 * widget's palette.
 */
#include "src/panels/ethernet/LinkStatus.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/DialogItemTexts.h"
#include "src/opcodes/records/DatacomRecords.h"

#include <string>

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace ethernet_link {

constexpr COLORREF kBlue = kStatusBlue;
constexpr COLORREF kRed = kStatusRed;

// StepStatusOf indexes this table by code, so the row at position n must be the one for code n. A
// null text leaves the label showing its previous step, whereas " " blanks it.
const std::array<StepStatus, 24> kStepStatuses = {{
    {0, " ", kBlue},
    {1, "Verifying Port settings", kBlue},
    {2, "Sending Management Frame", kBlue},
    {3, "Sending learning frames", kBlue},
    {4, nullptr, kBlue},
    {5, nullptr, kBlue},
    {6, "Sending test frames", kBlue},
    {7, "Verifying packets for missing frames", kBlue},
    {8, "Verifying packets for duplicate frames", kBlue},
    {9, "Partial test results", kBlue},
    {10, "Test completed", kBlue},
    {11, " ", kBlue},
    {12, "Initializing", kBlue},
    {13, "Failed: Aborting", kRed},
    {14, "Failed: Link is down", kRed},
    {15, nullptr, kBlue},
    {16, "Failed: Retry Detected", kRed},
    {17, "Failed: Collision Detected", kRed},
    {18, "Failed: Communication loss", kRed},
    {19, "Setup Failed: Remote Speed Incorrect ", kRed},
    {20, "Setup Failed: Remote Duplex Incorrect ", kRed},
    {21, "Setup Failed: Slave Aborted Test ", kRed},
    {22, "Setup Failed: Duplex Incorrect ", kRed},
    {23, "Test Not Measurable", kBlue},
}};

const StepStatus& StepStatusOf(DWORD code) {
    // Static because a reference to it is returned. Code 23 still comes from the table; 24 and
    // above come here.
    static const StepStatus kBlank{24, " ", kBlue};
    return code < kStepStatuses.size() ? kStepStatuses[code] : kBlank;
}

} // namespace ethernet_link

namespace link_status_impl {

// The kind a colour rule sees: the maker's buttons and labels paint themselves.
ethernet_link::ControlKind KindOf(ui::Ctl kind) {
    using ethernet_link::ControlKind;
    // Check boxes and radio buttons are coloured as buttons. TvkLabel and Other match no case in
    // either colour rule, so those controls keep their look.
    switch (kind) {
    case ui::Ctl::Slider:
        return ControlKind::Slider;
    case ui::Ctl::Static:
        return ControlKind::Static;
    case ui::Ctl::Edit:
        return ControlKind::Edit;
    case ui::Ctl::TvkLabel:
        return ControlKind::TvkLabel;
    case ui::Ctl::Button:
    case ui::Ctl::CheckBox:
    case ui::Ctl::Radio:
        return ControlKind::Button;
    case ui::Ctl::ListBox:
        return ControlKind::ListBox;
    default:
        return ControlKind::Other;
    }
}

void SetNumber(CDialog& dialog, int id, DWORD value) {
    if (CWnd* control = dialog.GetDlgItem(id)) {
        control->SetWindowText(std::to_string(static_cast<int>(value)));
    }
}

} // namespace link_status_impl

ethernet_link::CtlColour SetupDlgCtlColor(ethernet_link::ControlKind kind) {
    using ethernet_link::ControlKind;
    switch (kind) {
    case ControlKind::Slider:
        return {false, ethernet_link::kDialogFace, true};
    case ControlKind::Static:
    case ControlKind::Edit:
        return {false, ethernet_link::kFieldFace, true};
    case ControlKind::Dialog:
    case ControlKind::Button:
        return {false, ethernet_link::kDialogFace, false};
    default:
        // A default CtlColour has keep set, so kinds not listed are left unpainted.
        return {};
    }
}

// Unlike the setup rule, edits and statics take the dialog face here, and sliders are not
// recoloured.
ethernet_link::CtlColour ResultDlgCtlColor(ethernet_link::ControlKind kind) {
    using ethernet_link::ControlKind;
    switch (kind) {
    case ControlKind::Edit:
    case ControlKind::Button:
    case ControlKind::Dialog:
    case ControlKind::Static:
        return {false, ethernet_link::kDialogFace, false};
    default:
        return {};
    }
}

void ShowFrameSizes(CDialog& dialog, const LINK_PERFORM& record) {
    std::array<std::string, 7> texts;
    switch (record.FrameSizeMode) {
    case 0:
        // A constant size fills the first row only: 512 shows as "512" followed by six "--".
        texts.fill("--");
        texts[0] = std::to_string(record.ConstantFrameSize);
        break;
    case 1:
        for (std::size_t i = 0; i < texts.size(); ++i) {
            texts[i] = std::to_string(ethernet_link::kRfcFrameSizes[i]);
        }
        break;
    case 2: {
        std::size_t n = 0;
        // The user's sizes end at the first 0: {64, 512, 0, 128} gives two rows, and the 128 is
        // not shown. The bound is tested first, so a list of seven sizes without a 0 is not read
        // past its end.
        while (n < 7 && record.UserFrameSizes[n] != 0) {
            ++n;
        }
        // An empty list leaves the texts already in the dialog, as does an unknown mode.
        if (n == 0) {
            return;
        }
        for (std::size_t i = 0; i < texts.size(); ++i) {
            texts[i] = i < n ? std::to_string(record.UserFrameSizes[i]) : std::string("--");
        }
        break;
    }
    default:
        return;
    }
    SetDlgItemTextsFromTable(dialog, texts.size(), ethernet_link::kFrameSizeIds.data(),
                             texts.data(), true, 1);
}

void ShowStepStatus(CDialog& dialog, const LINK_MSG& record) {
    // The low nibble of the key is the row: 0x13 selects row 3, label 1920. Nibbles 7 to 15 have
    // no row and are ignored. The high nibble is not checked here, so the caller must pass records
    // of its own kind.
    const std::size_t row = record.ResultKey & 0x0F;
    if (row > 6) {
        return;
    }
    const ethernet_link::StepStatus& status = ethernet_link::StepStatusOf(record.LinkMsgCode);
    if (status.text == nullptr) {
        return;
    }
    // Tested first because Control returns a reference and so cannot report a missing label as
    // null.
    if (dialog.GetDlgItem(ethernet_link::kStatusIds[row]) == nullptr) {
        return;
    }
    CTvkStatic& label = dialog.Control<CTvkStatic>(ethernet_link::kStatusIds[row]);
    label.SetTextColor(status.colour);
    label.SetCaption(status.text);
}

// The ids run in step for the two sides: 1928, 1932 and 1935 take speed, sent and received of the
// first, and 1929, 1933 and 1936 those of the second.
void ShowBertRates(CDialog& dialog, const LINK_RESULT_ENTRY& record) {
    link_status_impl::SetNumber(dialog, 1963, record.Iteration);
    link_status_impl::SetNumber(dialog, 1928, record.PortSpeed1);
    link_status_impl::SetNumber(dialog, 1932, record.PacketsTx1);
    link_status_impl::SetNumber(dialog, 1935, record.PacketsRx1);
    link_status_impl::SetNumber(dialog, 1929, record.PortSpeed2);
    link_status_impl::SetNumber(dialog, 1933, record.PacketsTx2);
    link_status_impl::SetNumber(dialog, 1936, record.PacketsRx2);
}

void ApplyCtlColours(CDialog& dialog,
                     ethernet_link::CtlColour (*rule)(ethernet_link::ControlKind)) {
    // Walks the template, so a control created outside it is not painted, and neither is the
    // dialog's own surface.
    for (const ui::ControlTemplate& control : dialog.Template().controls) {
        const ethernet_link::CtlColour colour = rule(link_status_impl::KindOf(control.kind));
        CWnd* window = dialog.GetDlgItem(control.id);
        if (colour.keep || window == nullptr || window->Widget() == nullptr) {
            continue;
        }
        QWidget* widget = window->Widget();
        QPalette palette = widget->palette();
        const QColor brush = ui::ToQColor(colour.brush);
        // Qt widgets take their background from different roles, edits from Base and push buttons
        // from Button, so all three are set to the one colour.
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
            palette.setColor(role, brush);
        }
        widget->setPalette(palette);
        // Without this, Qt does not fill a plain child widget's background from its palette.
        widget->setAutoFillBackground(true);
    }
}
