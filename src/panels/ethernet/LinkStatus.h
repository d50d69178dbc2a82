#pragma once
// What the RFC 2544 setup and result dialogs share: their colour rules, the frame-size column of
// a result dialog, the step status line of one frame size and the BERT rate counters. Each
// function fills the dialog's controls by id and skips a control the dialog lacks.

#include "platform/base/Types.h"
#include "platform/ui/Color.h"

#include <array>
#include <span>

class CDialog;
struct LINK_PERFORM;
struct LINK_MSG;
struct LINK_RESULT_ENTRY;

namespace ethernet_link {

// The seven rows of a result dialog: frame-size edit and status label.
inline constexpr std::array<int, 7> kFrameSizeIds = {1799, 1800, 1801, 1802, 1803, 1804, 1924};
inline constexpr std::array<int, 7> kStatusIds = {1917, 1918, 1919, 1920, 1921, 1922, 1923};

inline constexpr COLORREF kStatusBlue = 0xE00000;
inline constexpr COLORREF kStatusRed = 0x0000C0;
inline constexpr COLORREF kDialogFace = ui::kPageColor;
inline constexpr COLORREF kFieldFace = ui::kFieldColor;
// The text of the result dialogs' summary values.
inline constexpr COLORREF kValueBlue = 0xFF0000;

// One step status code: its text (null: the label is left as it is) and colour.
struct StepStatus {
    DWORD code;
    const char* text;
    COLORREF colour;
};
// Codes 0 to 23; any code above shows " " in blue.
extern const std::array<StepStatus, 24> kStepStatuses;
const StepStatus& StepStatusOf(DWORD code);

// The RFC 2544 frame sizes.
inline constexpr std::array<DWORD, 7> kRfcFrameSizes = {64, 128, 256, 512, 1024, 1280, 1518};

// The kinds of control a colour rule tells apart.
enum class ControlKind { Slider, Static, Edit, TvkLabel, Dialog, Button, ListBox, Other };
// What a colour rule answers: the brush colour, and whether the text background is transparent
// (else it is the brush colour). `keep` when the brush passed in stays.
struct CtlColour {
    bool keep = true;
    COLORREF brush = 0;
    bool transparent = false;
};

} // namespace ethernet_link

ethernet_link::CtlColour SetupDlgCtlColor(ethernet_link::ControlKind kind);
ethernet_link::CtlColour ResultDlgCtlColor(ethernet_link::ControlKind kind);
// Paints each control of the dialog's template as the rule answers for its kind: a control whose
// brush changes is filled with it; the others keep the platform's look.
void ApplyCtlColours(CDialog& dialog, ethernet_link::CtlColour (*rule)(ethernet_link::ControlKind));
void ShowFrameSizes(CDialog& dialog, const LINK_PERFORM& record);
void ShowStepStatus(CDialog& dialog, const LINK_MSG& record);
void ShowBertRates(CDialog& dialog, const LINK_RESULT_ENTRY& record);
