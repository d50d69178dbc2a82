#pragma once
// Dialog templates: what a dialog resource gave, as constant data. Controls without a rectangle
// are laid out in template order on a grid; controls with one are placed there (dialog units).

#include "platform/base/Types.h"

#include <cstdint>
#include <span>

namespace ui {

enum class Ctl : std::uint8_t {
    TvkButton, // the maker's button control (caption, value, toggle, path tag)
    TvkLabel,  // the maker's label control (caption, dimmed look)
    Button,    // a plain push button (BN_CLICKED)
    CheckBox,
    Radio, // radio button: neighbours in template order form a group; kGroup starts a new one
    Combo, // drop-down list
    ListBox,
    Edit,
    Static,  // text; with kStaticNotify it reports clicks
    Picture, // a bitmap (resource id in ControlTemplate::resource)
    Frame,   // etched line or frame, no behaviour
    Slider,
    Progress,
    ListView, // report-style list
    TreeView,
    OwnerDraw, // a control that paints itself through a hook and reports clicks
};

// Style flags of a control (bit values of our own).
namespace style {
inline constexpr UINT kDisabled = 1u << 0;
inline constexpr UINT kEditReadOnly = 1u << 1;
inline constexpr UINT kEditNumber = 1u << 2; // digits only
inline constexpr UINT kEditPassword = 1u << 3;
inline constexpr UINT kAlignRight = 1u << 4;
inline constexpr UINT kAlignCenter = 1u << 5;
inline constexpr UINT kStaticNotify = 1u << 6; // static reports clicks (STN_CLICKED)
inline constexpr UINT kSunken = 1u << 7;
inline constexpr UINT kTvkToggle = 1u << 8; // button flips its value on each click
inline constexpr UINT kFrameHorizontal = 1u << 9;
inline constexpr UINT kSliderVertical = 1u << 10;
inline constexpr UINT kListCheckBoxes = 1u << 11;
inline constexpr UINT kGroup = 1u << 12;         // first control of a radio group
inline constexpr UINT kListOwnerData = 1u << 13; // list view whose owner supplies the cells
inline constexpr UINT kListNoHeader = 1u << 14;  // list view without its column header
inline constexpr UINT kComboDropDown = 1u << 15; // combo box with an edit field (CBN_EDITCHANGE)
inline constexpr UINT kDefPushButton = 1u << 16; // push button drawn as the dialog's default
// Static text that draws "&&" as one "&" and a single "&" (a mnemonic mark) not at all.
inline constexpr UINT kStaticPrefix = 1u << 17;
} // namespace style

// A rectangle in dialog units; an empty one means "lay out on the grid".
struct DlgRect {
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    constexpr bool Empty() const { return cx <= 0 || cy <= 0; }
};

struct ControlTemplate {
    int id = -1;
    Ctl kind = Ctl::Static;
    const char* text = ""; // default caption (UTF-8)
    UINT style = 0;
    bool hidden = false;
    DlgRect rect{};
    int resource = 0; // bitmap id of a picture
};

enum class DlgKind : std::uint8_t {
    Popup,   // top-level window without a caption bar
    Caption, // top-level window with a caption bar
    Child,   // a page placed inside its parent window
};

// Dialog-level flags.
namespace dlgstyle {
inline constexpr UINT kDragByBody = 1u << 0; // a press anywhere drags the window
inline constexpr UINT kTopmost = 1u << 1;
} // namespace dlgstyle

struct DialogTemplate {
    int id = 0;
    int cx = 0; // dialog units
    int cy = 0;
    std::span<const ControlTemplate> controls;
    DlgKind kind = DlgKind::Popup;
    UINT style = 0;
    const char* caption = "";
    int gridColumns = 2; // for controls without a rectangle
};

// Dialog units of the standard dialog font to pixels.
constexpr int DluToPixelsX(int du) {
    return du * 6 / 4;
}
constexpr int DluToPixelsY(int du) {
    return du * 13 / 8;
}

} // namespace ui
